/*
 * Small text helpers: number writers that fill backwards from the last character, so callers can
 * right-align into a buffer; an in-place character replacer; a shared buffer of repeated
 * characters; and a file name built from a date line. Only repeat_char and the file name builder
 * write a terminating NUL.
 */
#include "utility/TextUtils.h"

#include <cstdio>
#include <cstdlib>

#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {
char gRepeatBuffer[101];
}

int IntToText(char* end, int value)
{
    // Widened so that negating the most negative int cannot overflow; -45, for example, writes
    // '5', '4' and '-' leftwards and answers 3.
    long long v = value;
    const bool negative = v < 0;
    if (negative)
        v = -v;
    int count = 0;
    do {
        *end-- = static_cast<char>('0' + v % 10);
        v /= 10;
        ++count;
    } while (v != 0);
    if (negative) {
        *end = '-';
        ++count;
    }
    return count;
}

int FloatToText(char* end, float value, int decimals)
{
    // Scales and rounds to an integer: 3.14159 with 2 decimals gives 314, written as "3.14" with
    // count 4.
    long long v = RoundHalfAway(value * NonNegIntPower(10, decimals));
    const bool negative = v < 0;
    if (negative)
        v = -v;
    int count = 0;
    for (int i = 0; i < decimals; ++i) {
        *end-- = static_cast<char>('0' + v % 10);
        v /= 10;
        ++count;
    }
    if (decimals > 0) {
        *end-- = '.';
        ++count;
    }
    // A value below one gets a leading 0, so 0.5 with 1 decimal gives "0.5".
    if (v == 0) {
        *end-- = '0';
        ++count;
    }
    while (v != 0) {
        *end-- = static_cast<char>('0' + v % 10);
        v /= 10;
        ++count;
    }
    if (negative) {
        *end = '-';
        ++count;
    }
    return count;
}

void ReplaceChar(char* text, char from, char to)
{
    for (int i = 0; text[i] != '\0'; ++i) {
        // At 1000 characters it reports once but keeps replacing.
        if (i == 1000)
            MyError("String of length >1000?");
        if (text[i] == from)
            text[i] = to;
    }
}

const char* repeat_char(char ch, int n)
{
    // The request is clamped to 0..100; the next call overwrites the shared buffer.
    if (n > 100) {
        MyError("repeat_char: asking for too many characters");
        n = 100;
    }
    if (n < 0)
        n = 0;
    for (int i = 0; i < n; ++i)
        gRepeatBuffer[i] = ch;
    gRepeatBuffer[n] = '\0';
    return gRepeatBuffer;
}

bool DateStampedFileName(char* buffer, std::size_t size, const char* prefix)
{
    if (size > 0)
        buffer[0] = '\0';
    FILE* file = fopen("../date.log", "r");
    if (file == nullptr)
        return false;
    char line[256];
    const bool read = fscanf(file, "%255[^\n]", line) == 1;
    fclose(file);
    if (!read)
        return false;
    char weekday[32], month[32], zone[32];
    int day, hour, minute, second, year;
    // The line needs eight fields: weekday, month, day, h:m:s, zone and year. Only month, day and
    // time go into the name.
    if (sscanf(line, "%31s %31s %d %d:%d:%d %31s %d", weekday, month, &day, &hour, &minute, &second, zone, &year) != 8)
        return false;
    snprintf(buffer, size, "%s-%s%d-%d:%d:%d.dat", prefix, month, day, hour, minute, second);
    return true;
}
