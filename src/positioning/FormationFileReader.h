#ifndef QUORVANE_POSITIONING_FORMATIONFILEREADER_H
#define QUORVANE_POSITIONING_FORMATIONFILEREADER_H

#include <cstddef>
#include <string>

// A cursor over the text of the formation file, or over one line of it,
// that knows which line it stands on. Each read skips white space first
// (across line ends); one that finds nothing of its kind answers false and
// leaves the cursor after the white space.
class FormationFileReader {
public:
    // firstLine: the file line the text starts on.
    explicit FormationFileReader(std::string text, int firstLine = 1);

    // The next whitespace-delimited word.
    bool NextToken(std::string& token);
    bool ReadInt(int& value);
    // Finite numbers only.
    bool ReadFloat(float& value);
    // The next non-blank character.
    bool ReadChar(char& c);
    // Skips up to and including the next c, looking at no more than limit characters.
    bool SkipPast(char c, int limit);
    // The rest of the current line without its line end, which is consumed;
    // false only when no character at all is left.
    bool ReadLine(std::string& line);
    void SkipLine();
    bool AtEnd() const { return pos >= text.size(); }
    // The line of the next unread character.
    int Line() const { return line; }

private:
    void SkipWhiteSpace();
    // Moves the cursor to `to`, counting the line ends passed.
    void AdvanceTo(std::size_t to);

    std::string text;
    std::size_t pos = 0;
    int line;
};

#endif
