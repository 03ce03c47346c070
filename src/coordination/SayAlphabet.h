#ifndef QUORVANE_COORDINATION_SAYALPHABET_H
#define QUORVANE_COORDINATION_SAYALPHABET_H

// The 74 printable characters of team messages and their values 0..73.
constexpr int kSayAlphabetSize = 74;
// What CharToCode answers for a character outside the alphabet.
constexpr int kNotASayCode = 777;

// The character of a value 0..73; '!' (outside the alphabet) otherwise.
char CodeToChar(int value);
// The value of an alphabet character; kNotASayCode otherwise.
int CharToCode(char ch);
// Whether the character belongs to the alphabet; unlike CharToCode it
// reports nothing, so heard text can be checked before it is read.
bool IsSayChar(char ch);

#endif
