/*
 * Number and word scanners over server text. Each advances the caller's cursor and leaves it on
 * the character that stopped it. Numbers end at ')', space, newline, comma or NUL. ParseFloat
 * checks its result and ParseDouble does not. The Value forms scan a copy, so the caller's pointer
 * does not move.
 */
#include "utility/TextScan.h"

#include <cctype>

#include "utility/MyError.h"

namespace {

bool EndsNumber(char c)
{
    return c == ')' || c == ' ' || c == '\n' || c == ',' || c == '\0';
}

bool StartsNumber(char c, bool allowPoint)
{
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || (allowPoint && c == '.');
}

template <typename Real>
Real ScanReal(const char*& cursor, bool checked)
{
    // Skips to the first digit, '-' or '.'; text without one leaves the cursor on the NUL and
    // answers 0.
    while (*cursor != '\0' && !StartsNumber(*cursor, true))
        ++cursor;
    Real value = 0;
    Real scale = 1;
    bool fraction = false;
    bool negative = false;
    // A '-' anywhere sets the sign and a '.' starts the fraction. For example, "-12.5)" gives 12,
    // then 0.5 at scale 0.1, then -12.5, stopping on ')'.
    for (; !EndsNumber(*cursor); ++cursor) {
        const char c = *cursor;
        if (c == '.') {
            fraction = true;
            continue;
        }
        if (c == '-') {
            negative = true;
            continue;
        }
        if (checked && c == 'e')
            MyErrorF("There's an e in my float! %s", cursor);
        const int digit = c - '0';
        if (fraction) {
            scale /= 10;
            value += digit * scale;
        } else {
            value = value * 10 + digit;
        }
    }
    if (negative)
        value = -value;
    // In checked mode, a magnitude above 100000 is reported and answered as 0.
    if (checked && (value > 100000 || value < -100000)) {
        MyErrorF("Wrong float value in parser %f", static_cast<double>(value));
        return 0;
    }
    return value;
}

} // namespace

float ParseFloat(const char*& cursor)
{
    return ScanReal<float>(cursor, true);
}

float ParseFloatValue(const char* text)
{
    return ParseFloat(text);
}

double ParseDouble(const char*& cursor)
{
    return ScanReal<double>(cursor, false);
}

int ParseInt(const char*& cursor)
{
    // '.' does not start an integer, unlike a real.
    while (*cursor != '\0' && !StartsNumber(*cursor, false))
        ++cursor;
    int value = 0;
    bool negative = false;
    for (; !EndsNumber(*cursor); ++cursor) {
        if (*cursor == '-') {
            negative = true;
            continue;
        }
        // Unsigned arithmetic: a runaway digit string wraps instead of overflowing.
        value = static_cast<int>(static_cast<unsigned>(value) * 10u + static_cast<unsigned>(*cursor - '0'));
    }
    // Negation is done unsigned too, so the most negative value does not overflow.
    return negative ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
}

int ParseIntValue(const char* text)
{
    return ParseInt(text);
}

void AdvanceToAlpha(const char*& cursor)
{
    while (*cursor != '\0' && !std::isalpha(static_cast<unsigned char>(*cursor)))
        ++cursor;
}

void AdvanceToNextWord(const char*& cursor)
{
    // Leaves the current word, then stops at the first letter of the next word or at the NUL.
    while (std::isalpha(static_cast<unsigned char>(*cursor)))
        ++cursor;
    AdvanceToAlpha(cursor);
}

void AdvanceToChar(const char*& cursor, char ch)
{
    while (*cursor != '\0' && *cursor != ch)
        ++cursor;
}

void SkipWhiteSpace(const char*& cursor)
{
    if (cursor == nullptr)
        return;
    while (std::isspace(static_cast<unsigned char>(*cursor)))
        ++cursor;
}

void AdvancePastToken(const char*& cursor)
{
    if (cursor == nullptr)
        return;
    SkipWhiteSpace(cursor);
    // Leaves the cursor just past the token, on whitespace or the NUL.
    while (*cursor != '\0' && !std::isspace(static_cast<unsigned char>(*cursor)))
        ++cursor;
}
