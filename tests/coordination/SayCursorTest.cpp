/*
 * Writes integers and coded coordinates, confidences and velocities into a char buffer as one
 * symbol stream with SayCursor, then reads them back in the same order. Reads past the end of the
 * text, or of a symbol outside the alphabet, give 777 and log a trace line. Written values outside
 * the alphabet are clamped and reported.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "coordination/SayCursor.h"
#include "coordination/TransferCoders.h"
#include "support/TraceCapture.h"

namespace {

TEST(SayCursor, WritesAndReadsAMessageSymbolBySymbol)
{
    char buffer[12];
    // The '#' fill shows which bytes the writes touch: ten symbols, with the last two left as they
    // were.
    std::memset(buffer, '#', sizeof(buffer));
    SayCursor(buffer) << 4 << TransferXCoor(-10.0f) << TransferYCoor(5.0f) << TransferConf(0.75f)
                      << TransferVel(1.25f) << TransferVel(0.0f) << TransferConf(1.0f);
    EXPECT_EQ(std::string(buffer, sizeof(buffer)), "+-hSE-m+0c##");

    SayCursor(buffer + 10) << 6 << TransferYCoor(0.0f);
    EXPECT_EQ(std::string(buffer + 10, 2), ".N");

    TraceCapture capture;
    int type = -1;
    int next = -1;
    float x = 0, y = 0, conf = 0, vx = 9, vy = 9, velConf = 0;
    // The read runs on from the first message into the one written at offset 10, so next gets that
    // message's type symbol.
    SayCursor(buffer) >> type >> TransferXCoor(&x) >> TransferYCoor(&y) >> TransferConf(&conf)
                      >> TransferVel(&vx) >> TransferVel(&vy) >> TransferConf(&velConf) >> next;
    EXPECT_EQ(type, 4);
    EXPECT_FLOAT_EQ(x, -10.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
    EXPECT_FLOAT_EQ(conf, 0.75f);
    EXPECT_FLOAT_EQ(vx, 1.25f);
    EXPECT_NEAR(vy, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(velConf, 1.0f);
    EXPECT_EQ(next, 6);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(SayCursor, ReadsStopAtTheEndOfShortHeardText)
{
    // Exact-size heap copies, so reading past the end is caught.
    struct Heard {
        explicit Heard(const char* text) : data(new char[std::strlen(text) + 1])
        {
            std::strcpy(data.get(), text);
        }
        std::unique_ptr<char[]> data;
    };

    TraceCapture capture;
    Heard midPair("+-");
    int type = 0, after = 0, last = 0;
    float x = 0, y = 0;
    // Four reads find nothing: the second symbol of x, then after, y and last. Each gives 777 and
    // one trace line, and x combines its present symbol with that 777.
    SayCursor(midPair.data.get()) >> type >> TransferXCoor(&x) >> after >> TransferYCoor(&y) >> last;
    EXPECT_EQ(type, 4);
    EXPECT_FLOAT_EQ(x, (5 * 73 + 777) / 10.0f - 52);
    EXPECT_EQ(after, 777);
    EXPECT_FLOAT_EQ(y, 777 - 34);
    EXPECT_EQ(last, 777);
    EXPECT_EQ(capture.Count("not right val in decode function"), 4);

    Heard foreign("!N");
    int code = 0;
    // '!' lies outside the alphabet, while 'N' is what the y coder wrote for 0 above.
    SayCursor(foreign.data.get()) >> code >> TransferYCoor(&y);
    EXPECT_EQ(code, 777); // the full value, not a char's remainder of it
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST(SayCursor, ASingleValueOutsideTheAlphabetIsReportedAndHeldAtTheEnd)
{
    char buffer[4] = {};
    TraceCapture capture;
    // 74 is clamped to 73 ('z') and -5 to 0 (' '). The zeroed buffer ends the text after the three
    // symbols.
    SayCursor(buffer) << 74 << -5 << 73;
    EXPECT_STREQ(buffer, "z z");
    EXPECT_EQ(capture.Count("say symbol 74 out of range, sent as 73"), 1);
    EXPECT_EQ(capture.Count("say symbol -5 out of range, sent as 0"), 1);
    EXPECT_EQ(capture.Lines().size(), 2u);
}

} // namespace
