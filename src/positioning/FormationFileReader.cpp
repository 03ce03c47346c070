/*
 * A text cursor that tracks which file line it is on while reading words, numbers, characters and
 * whole lines. Every move that can pass a line end goes through AdvanceTo, which counts the '\n'
 * characters crossed. Reads that set pos directly move only over non-blank characters, which
 * cannot include a line end. Every typed read first skips white space. On failure it leaves the
 * cursor just past that white space, so the caller can try another kind of read at the same spot.
 */
#include "positioning/FormationFileReader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

FormationFileReader::FormationFileReader(std::string content, int firstLine) : text(std::move(content)), line(firstLine)
{
}

void FormationFileReader::AdvanceTo(std::size_t to)
{
    // Counts only the span from the old position to the new one, so the cursor must never move
    // backwards.
    line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(pos),
                                        text.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    pos = to;
}

void FormationFileReader::SkipWhiteSpace()
{
    std::size_t to = pos;
    while (to < text.size() && IsBlank(text[to]))
        ++to;
    AdvanceTo(to);
}

bool FormationFileReader::NextToken(std::string& token)
{
    SkipWhiteSpace();
    if (AtEnd())
        return false;
    std::size_t to = pos;
    while (to < text.size() && !IsBlank(text[to]))
        ++to;
    token.assign(text, pos, to - pos);
    pos = to;
    return true;
}

bool FormationFileReader::ReadInt(int& value)
{
    SkipWhiteSpace();
    const char* start = text.c_str() + pos;
    char* end = nullptr;
    // strtol sets errno only when it fails, so errno is cleared first to make the ERANGE test
    // meaningful.
    errno = 0;
    const long parsed = std::strtol(start, &end, 10);
    // The INT range test matters where long is wider than int. For " 12x", value becomes 12 and
    // the cursor stops on 'x'.
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    pos += static_cast<std::size_t>(end - start);
    return true;
}

bool FormationFileReader::ReadFloat(float& value)
{
    SkipWhiteSpace();
    const char* start = text.c_str() + pos;
    char* end = nullptr;
    const float parsed = std::strtof(start, &end);
    // strtof accepts "inf" and "nan" and returns infinity on overflow, so all of these are refused
    // here.
    if (end == start || !std::isfinite(parsed))
        return false;
    value = parsed;
    pos += static_cast<std::size_t>(end - start);
    return true;
}

bool FormationFileReader::ReadChar(char& c)
{
    SkipWhiteSpace();
    if (AtEnd())
        return false;
    c = text[pos++];
    return true;
}

bool FormationFileReader::SkipPast(char c, int limit)
{
    // A negative limit becomes 0, which rejects every search. With pos 10 and limit 5, a match is
    // accepted only at index 10 to 14.
    const std::size_t last = std::min(text.size(), pos + static_cast<std::size_t>(std::max(limit, 0)));
    const std::size_t found = text.find(c, pos);
    if (found == std::string::npos || found >= last)
        return false;
    AdvanceTo(found + 1);
    return true;
}

bool FormationFileReader::ReadLine(std::string& content)
{
    if (AtEnd())
        return false;
    // When there is no '\n', find returns npos and the line runs to the end of the text. For
    // "ab\ncd" from 0, content is "ab", the cursor moves to 3 and the line count goes up by one.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    content.assign(text, pos, end - pos);
    AdvanceTo(std::min(end + 1, text.size()));
    return true;
}

void FormationFileReader::SkipLine()
{
    std::string rest;
    ReadLine(rest);
}
