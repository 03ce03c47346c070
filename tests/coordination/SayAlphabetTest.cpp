/*
 * Checks the two-way mapping of the say alphabet. The anchor pairs and every value from 0 up to
 * kSayAlphabetSize must round-trip silently. Across all char values, exactly kSayAlphabetSize
 * characters may decode. Out-of-range values must encode as '!' and foreign characters must decode
 * as 777, each with a single MyError line.
 */
#include <gtest/gtest.h>

#include <climits>

#include "coordination/SayAlphabet.h"
#include "support/TraceCapture.h"

namespace {

TEST(SayAlphabet, HoldsExactlyTheSeventyFourCharactersInValueOrder)
{
    const struct {
        int value;
        char ch;
    } anchors[] = {
        {0, ' '}, {1, '('}, {4, '+'}, {5, '-'}, {7, '/'}, {8, '0'}, {17, '9'}, {18, '<'},
        {19, '>'}, {20, '?'}, {21, 'A'}, {46, 'Z'}, {47, '_'}, {48, 'a'}, {73, 'z'},
    };
    for (const auto& a : anchors) {
        EXPECT_EQ(CodeToChar(a.value), a.ch) << a.value;
        EXPECT_EQ(CharToCode(a.ch), a.value) << a.ch;
    }

    TraceCapture capture;
    for (int v = 0; v < kSayAlphabetSize; ++v)
        EXPECT_EQ(CharToCode(CodeToChar(v)), v);
    EXPECT_TRUE(capture.Lines().empty());

    int members = 0;
    // Walks every char value whether char is signed or not, so each member is counted exactly
    // once.
    for (int c = CHAR_MIN; c <= CHAR_MAX; ++c) {
        const int code = CharToCode(static_cast<char>(c));
        if (code != kNotASayCode) {
            ++members;
            EXPECT_EQ(CodeToChar(code), static_cast<char>(c));
        }
    }
    EXPECT_EQ(members, kSayAlphabetSize);
}

TEST(SayAlphabet, ReportsValuesAndCharactersOutsideIt)
{
    for (int value : {74, -1, -5, INT_MIN, INT_MAX}) {
        TraceCapture capture;
        // '!' itself decodes as 777 below, so a bad value never encodes to a member of the
        // alphabet.
        EXPECT_EQ(CodeToChar(value), '!') << value;
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "MyError: too big val in code function (or <0)");
    }
    for (char ch : {'!', ',', ':', ';', '=', '@', '[', '{', '"', '\0', '\n', static_cast<char>(0xE9)}) {
        TraceCapture capture;
        EXPECT_EQ(CharToCode(ch), 777) << static_cast<int>(ch);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "MyError: not right val in decode function");
    }
}

} // namespace
