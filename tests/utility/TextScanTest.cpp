/*
 * Tests the text scanners and writers used on server messages. ParseFloat and ParseInt skip to a
 * number and leave the cursor just past it. Each cursor mover stops at a string's NUL, even when
 * the closing parenthesis is missing or the cursor is null. The writers put digits backwards,
 * ending at a given character.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "support/TraceCapture.h"
#include "utility/TextScan.h"
#include "utility/TextUtils.h"

namespace {

TEST(ParseFloat, ReadsUpToTheEndCharacter)
{
    const char* text = "-12.5)";
    EXPECT_FLOAT_EQ(ParseFloat(text), -12.5f);
    // The cursor is left on the first character after the number.
    EXPECT_EQ(*text, ')');

    TraceCapture capture;
    const char* exponent = "1e3 ";
    ParseFloat(exponent);
    // An exponent is reported, quoting the text from the e on.
    EXPECT_TRUE(capture.Contains("There's an e in my float! e3 "));

    const char* huge = "200000 ";
    // 200000 is refused and 0 is returned.
    EXPECT_EQ(ParseFloat(huge), 0);
    EXPECT_TRUE(capture.Contains("Wrong float value in parser"));
    // The Value forms take a whole string and skip to the first number in it.
    EXPECT_DOUBLE_EQ(ParseFloatValue("x 0.25,"), 0.25);
}

TEST(ParseInt, SkipsToTheDigits)
{
    const char* text = "(see 123 ";
    EXPECT_EQ(ParseInt(text), 123);
    // Leading non-digits are skipped; the cursor stops on the space after 123.
    EXPECT_EQ(*text, ' ');
    EXPECT_EQ(ParseIntValue("(x -7)"), -7);
    const char* big = "999999999999999999999)";
    ParseInt(big); // wraps, no overflow trap
    EXPECT_EQ(*big, ')');
}

TEST(Scanners, StopAtTheEndOfACutText)
{
    // A datagram cut short has no closing parenthesis: nothing is read past its NUL.
    const char* samples[] = {"(see 12", "(see", "", "-", "((f c 3.", "abc"};
    for (const char* s : samples) {
        const char* end = s + strlen(s);
        const char* c = s;
        ParseFloat(c);
        EXPECT_EQ(c, end) << s;
        c = s;
        ParseInt(c);
        EXPECT_EQ(c, end) << s;
        c = s;
        AdvanceToChar(c, ')');
        EXPECT_EQ(c, end) << s;
        c = s;
        AdvanceToNextWord(c);
        EXPECT_LE(c, end) << s;
    }
    const char* nothing = nullptr;
    SkipWhiteSpace(nothing);
    AdvancePastToken(nothing);
    EXPECT_EQ(nothing, nullptr);
}

TEST(Scanners, RandomTextNeverRunsPastItsEnd)
{
    // A fixed seed makes a failing text the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 40, ' ');
        // Each character is drawn from 20 that mix digits, signs, separators and letters.
        for (char& ch : text)
            ch = "0123456789-.e() ,\nab"[random() % 20];
        const char* c = text.c_str();
        const char* end = c + text.size();
        while (c < end) {
            const char* before = c;
            ParseFloat(c);
            ParseInt(c);
            AdvanceToAlpha(c);
            ASSERT_LE(c, end);
            // Step past a character none of the scanners moved over, so the loop ends.
            if (c == before)
                ++c;
        }
    }
}

TEST(CursorMovers, FindWordsCharactersAndTokens)
{
    const char* c = "  (see ball";
    // Spaces and the parenthesis are skipped to the first letter; the next call skips that word
    // and the space after it.
    AdvanceToAlpha(c);
    EXPECT_EQ(std::string(c), "see ball");
    AdvanceToNextWord(c);
    EXPECT_EQ(std::string(c), "ball");
    const char* t = "  token rest";
    // Leading spaces and the token are passed, and the cursor stops on the space before rest.
    AdvancePastToken(t);
    EXPECT_EQ(std::string(t), " rest");
}

TEST(TextWriters, WriteNumbersBackwards)
{
    char buffer[16] = {};
    // Writers put the last character at end and return their length, so the text runs from end - n
    // + 1 to end.
    char* end = buffer + 10;
    int n = IntToText(end, -305);
    EXPECT_EQ(std::string(end - n + 1, end + 1), "-305");
    n = IntToText(end, 0);
    EXPECT_EQ(std::string(end - n + 1, end + 1), "0");
    n = FloatToText(end, -0.25f, 2);
    EXPECT_EQ(std::string(end - n + 1, end + 1), "-0.25");
    // With no decimals 3.7 rounds to 4.
    n = FloatToText(end, 3.7f, 0);
    EXPECT_EQ(std::string(end - n + 1, end + 1), "4");

    char text[] = "a:b:c";
    ReplaceChar(text, ':', ' ');
    EXPECT_STREQ(text, "a b c");
    EXPECT_STREQ(repeat_char('x', 3), "xxx");
    TraceCapture capture;
    // The result is capped at 100 characters and the oversized request is reported.
    EXPECT_EQ(strlen(repeat_char('y', 500)), 100u);
    EXPECT_TRUE(capture.Contains("repeat_char: asking for too many characters"));
}

} // namespace
