#ifndef QUORVANE_UTILITY_TEXTSCAN_H
#define QUORVANE_UTILITY_TEXTSCAN_H

// Cursor scanners over server text. Each stops at the terminating NUL as
// well as at its own end character, so a datagram cut short is never read
// past its end.

float ParseFloat(const char*& cursor);
float ParseFloatValue(const char* text);
double ParseDouble(const char*& cursor);
int ParseInt(const char*& cursor);
int ParseIntValue(const char* text);

void AdvanceToAlpha(const char*& cursor);
void AdvanceToNextWord(const char*& cursor);
void AdvanceToChar(const char*& cursor, char ch);
void SkipWhiteSpace(const char*& cursor);
void AdvancePastToken(const char*& cursor);

#endif
