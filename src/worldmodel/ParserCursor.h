#ifndef QUORVANE_WORLDMODEL_PARSERCURSOR_H
#define QUORVANE_WORLDMODEL_PARSERCURSOR_H

#include <cctype>

// Cursor steps of the message parsers that the shared scanners lack. Like
// those, they never step past the terminating NUL of a datagram.

// Moves up to n characters on.
inline void SkipChars(const char*& cursor, int n)
{
    for (; n > 0 && *cursor != '\0'; --n)
        ++cursor;
}

// The character n places on, or NUL when the text ends before it.
inline char CharAt(const char* cursor, int n)
{
    for (; n > 0 && *cursor != '\0'; --n)
        ++cursor;
    return *cursor;
}

inline bool StartsNumber(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Whether a number follows after blanks; the scanners would otherwise run
// over any text, into the next item, to find one.
inline bool NumberAhead(const char* cursor)
{
    while (*cursor == ' ')
        ++cursor;
    return StartsNumber(*cursor);
}

// Whether a number follows anywhere before the text ends.
inline bool NumberLeft(const char* cursor)
{
    while (*cursor != '\0' && !StartsNumber(*cursor))
        ++cursor;
    return *cursor != '\0';
}

#endif
