#ifndef QUORVANE_UTILITY_TEXTUTILS_H
#define QUORVANE_UTILITY_TEXTUTILS_H

#include <cstddef>

// Backward writers: the last character goes at `end`; they answer the count written.
int IntToText(char* end, int value);
int FloatToText(char* end, float value, int decimals);

void ReplaceChar(char* text, char from, char to);
// Answers a static text of n copies of ch (at most 100).
const char* repeat_char(char ch, int n);

// Builds "<prefix>-<month><day>-<h>:<m>:<s>.dat" from the first line of
// "../date.log"; answers false (buffer emptied) when that line is missing or malformed.
bool DateStampedFileName(char* buffer, std::size_t size, const char* prefix);

#endif
