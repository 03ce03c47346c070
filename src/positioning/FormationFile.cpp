// The formation file's top level: its sections, the begin positions and the player labels.
#include "positioning/FormationFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "positioning/FormationFileReader.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

// Array index and type agree, and a header must match a token whole, so "[433_offense" is never
// taken for "[433".
const FormationName FormationNameTable[kFormationTypes] = {
    {"[433", 0},
    {"[433_offense", 1},
    {"[523_defense", 2},
};

namespace {

// How far the reader looks for the '=' before each fracture count.
constexpr int kMaxSkipToCount = 100;
// Caps the entries scanned for mine at one per uniform number.
constexpr int kMaxPlayerEntries = 11;

// "[Players]": my entry's second word is my label; the section ends there.
bool ReadPlayerLabels(FormationFileReader& file, int me, std::string& label, FormationFault& fault)
{
    // Entries before mine are skipped line by line. Entries after mine fall to the top-level loop,
    // which passes over plain words. If mine is not among the first eleven, the label stays as it
    // was.
    for (int entry = 0; entry < kMaxPlayerEntries; ++entry) {
        int n = 0;
        if (!file.ReadInt(n)) {
            if (file.AtEnd())
                return fault.Note(file.Line(), "Error in loading [Players]; end of file after %d entries", entry);
            return fault.Note(file.Line(), "Error in loading [Players]; no uniform number");
        }
        if (n != me) {
            file.SkipLine();
            continue;
        }
        std::string word;
        // The first word after the number is passed over, and the second becomes the label.
        if (!file.NextToken(word) || !file.NextToken(label))
            return fault.Note(file.Line(), "Error in loading [Players]; no label of player %d", n);
        return true;
    }
    return true;
}

// "[BeginPos]": the count of sets, then x y pairs set by set; a later
// section replaces an earlier one.
bool ReadBeginPositions(FormationFileReader& file, BeginPositions& begin, FormationFault& fault)
{
    int count = 0;
    if (!file.ReadInt(count))
        return fault.Note(file.Line(), "Error in loading [BeginPos]; no count");
    // A count below 1 is refused, so the last set always exists once the section has been read.
    if (count < 1)
        return fault.Note(file.Line(), "Error in loading [BeginPos]; wrong count:%d", count);
    BeginPositions table;
    table.count = count;
    // Read before storing, so that a count bigger than the section allocates nothing.
    for (int set = 0; set < count; ++set) {
        for (int n = 1; n <= BeginPositions::kPlayers; ++n) {
            Vector position;
            // The line is taken after x is read, so an off-pitch fault names the line of that x.
            const bool xRead = file.ReadFloat(position.x);
            const int line = file.Line();
            if (!xRead || !file.ReadFloat(position.y)) {
                if (file.AtEnd())
                    return fault.Note(file.Line(), "Error in loading [BeginPos]; end of file at player %d of set %d",
                                      n, set + 1);
                return fault.Note(file.Line(),
                                  "Error in loading [BeginPos]; position of player %d of set %d is not a number", n,
                                  set + 1);
            }
            // Bounds are inclusive: (52.5, -34) passes, while (52.6, 0) fails.
            const bool onPitch = std::fabs(position.x) <= FormationData::kHalfLength &&
                                 std::fabs(position.y) <= FormationData::kHalfWidth;
            if (!onPitch)
                return fault.Note(line, "Error in loading [BeginPos]; (%g, %g) of player %d of set %d is off the pitch",
                                  static_cast<double>(position.x), static_cast<double>(position.y), n, set + 1);
            table.positions.push_back(position);
        }
    }
    // Only a fully read section replaces the earlier table; a failed one leaves it unchanged,
    // though the whole read then fails.
    begin = std::move(table);
    return true;
}

// A formation header: two fracture counts, each after an '=', and a closing token.
bool ReadFormationSection(FormationFileReader& file, const std::string& header, int type, FormationData& data,
                          FormationFault& fault)
{
    const char* name = header.c_str();
    // Every header fault names the reader's line as the header began to be read.
    const int line = file.Line();
    int fracture_x = 0;
    if (!file.SkipPast('=', kMaxSkipToCount))
        return fault.Note(line, "Error in loading formation %s]; no '=' before fracture_x", name);
    if (!file.ReadInt(fracture_x))
        return fault.Note(line, "Error in loading formation %s]; fracture_x is not a number", name);
    if (fracture_x < 0 || fracture_x > FormationData::kMaxFractures)
        return fault.Note(line, "Error in loading formation %s]; wrong fracture_x:%d", name, fracture_x);
    int fracture_y = 0;
    std::string closing;
    if (!file.SkipPast('=', kMaxSkipToCount))
        return fault.Note(line, "Error in loading formation %s]; no '=' before fracture_y", name);
    if (!file.ReadInt(fracture_y))
        return fault.Note(line, "Error in loading formation %s]; fracture_y is not a number", name);
    // Any token is accepted as the closing one; its text is not checked.
    if (!file.NextToken(closing))
        return fault.Note(line, "Error in loading formation %s]; end of file in the header", name);
    // fracture_y is range-checked only after the closing token is read, so a header cut short
    // reports end of file first.
    if (fracture_y < 0 || fracture_y > FormationData::kMaxFractures)
        return fault.Note(line, "Error in loading formation %s]; wrong fracture_y:%d", name, fracture_y);
    return data.Load(file, type, fracture_x, fracture_y, fault);
}

} // namespace

// Answers -1 for any token not in the table.
int FormationTypeByName(const std::string& token)
{
    for (const FormationName& entry : FormationNameTable) {
        if (token == entry.token)
            return entry.type;
    }
    return -1;
}

// 0 marks an unknown letter, so no role constant may be 0; the letters are case-sensitive, so 'g'
// fails.
int ParsePlayerRole(char letter)
{
    switch (letter) {
    case 'G':
        return PR_Goalie;
    case 'S':
        return PR_Sweeper;
    case 'D':
        return PR_Defender;
    case 'M':
        return PR_Midfielder;
    case 'F':
        return PR_Forward;
    default:
        return 0;
    }
}

int ParsePlayerSide(char letter)
{
    switch (letter) {
    case 'L':
        return PS_Left;
    case 'C':
        return PS_Centre;
    case 'R':
        return PS_Right;
    default:
        return 0;
    }
}

// Reads exactly (threshold,offset,slope) and stops at the first mismatch; on failure the point may
// already hold some of the numbers read.
bool ReadFracturePoint(FormationFileReader& line, FracturePoint& point)
{
    char open = 0;
    char first = 0;
    char second = 0;
    char close = 0;
    return line.ReadChar(open) && open == '(' && line.ReadFloat(point.threshold) && line.ReadChar(first) &&
           first == ',' && line.ReadFloat(point.offset) && line.ReadChar(second) && second == ',' &&
           line.ReadFloat(point.slope) && line.ReadChar(close) && close == ')';
}

// Each top-level token is dispatched: '#' drops the rest of its line, known headers read their
// sections, "[EndFile]" stops, any other bracketed token is a fault, and other words are passed
// over. Sections may come in any order; a repeated formation section is read again into the same
// data.
bool ReadFormationText(const std::string& text, int me, FormationFileContent& content, FormationFault& fault)
{
    FormationFileReader file(text);
    bool sectionRead[kFormationTypes] = {};
    bool beginPositionsRead = false;
    std::string token;
    while (file.NextToken(token)) {
        const int line = file.Line();
        if (token[0] == '#') {
            file.SkipLine();
        } else if (token == "[Players]") {
            if (!ReadPlayerLabels(file, me, content.label, fault))
                return false;
        } else if (token == "[BeginPos]") {
            if (!ReadBeginPositions(file, content.begin, fault))
                return false;
            beginPositionsRead = true;
        } else if (token == "[EndFile]") {
            // Text after "[EndFile]" is never read, yet the required sections are still checked.
            break;
        } else if (const int type = FormationTypeByName(token); type >= 0) {
            if (!ReadFormationSection(file, token, type, content.data[type], fault))
                return false;
            sectionRead[type] = true;
        } else if (token[0] == '[') {
            // A misspelt header would leave its formation empty without a word.
            return fault.Note(line, "unknown section %.40s", token.c_str());
        }
    }
    // Every formation type must have appeared at least once.
    for (const FormationName& section : FormationNameTable) {
        if (!sectionRead[section.type])
            return fault.Note(file.Line(), "no section %s", section.token);
    }
    // Without them the players have nowhere to stand before kick-off.
    if (!beginPositionsRead)
        return fault.Note(file.Line(), "no section [BeginPos]");
    return true;
}

// The whole file is read at once; a fault comes back as "path:line: text", and success as an empty
// string.
std::string ReadFormationFile(const char* path, int me, FormationFileContent& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string("Not find file \"") + path + "\" !!!";
    std::ostringstream text;
    text << in.rdbuf();
    FormationFault fault;
    if (ReadFormationText(text.str(), me, content, fault))
        return "";
    return std::string(path) + ":" + std::to_string(fault.line) + ": " + fault.what;
}

// The [Players] section depends on the uniform number, so the file is read once as each of the
// eleven, and the first fault found is returned.
std::string CheckFormationFile(const char* path)
{
    for (int me = 1; me <= FormationData::kPlayers; ++me) {
        FormationFileContent content;
        const std::string fault = ReadFormationFile(path, me, content);
        if (!fault.empty())
            return fault;
    }
    return "";
}

void LoadFormationFile()
{
    // Without the world model there is neither a path nor a uniform number, so nothing is loaded.
    if (Mem == nullptr) {
        MyError("LoadFormationFile: no world model");
        return;
    }
    // Read into a local first, so the shared tables change only after the whole file has read
    // without fault.
    FormationFileContent content;
    const std::string fault = ReadFormationFile(Mem->formation_conf, Mem->MyNumber, content);
    // Any fault is printed and then ends the process with status 1.
    if (!fault.empty()) {
        fprintf(stderr, "%s\n", fault.c_str());
        fflush(nullptr);
        exit(1);
    }
    for (int type = 0; type < kFormationTypes; ++type)
        TheFormationData[type] = std::move(content.data[type]);
    BeginPositionTable = std::move(content.begin);
    PlayerLabel = content.label;
    // Printed by player 1 only, so the line appears once among the eleven.
    if (Mem->MyNumber == 1)
        printf("Initialize file team.conf\n");
}
