/*
 * Tests the field-value coders one by one: each coder is built from a value to encode it into one
 * or two alphabet symbols, or from a float pointer to decode symbols into it. Small helpers hide
 * which of the four coders runs, and each test checks the text or number that comes out. A trace
 * capture checks that values in range are coded silently and that bad or short input is reported
 * by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "coordination/TransferCoders.h"
#include "support/TraceCapture.h"

namespace {

// Picks which of the four coders the helpers drive.
enum class Kind { X, Y, Conf, Vel };

// Adds the second symbol only when the coder reports more than one, so the one-symbol coders (Y
// and Conf in the cases) compare as one-character strings.
std::string Symbols(const TransferObject& coder)
{
    std::string s(1, coder.FirstSymbol());
    if (coder.SymbolCount() != 1)
        s += coder.SecondSymbol();
    return s;
}

// A coder built from a value encodes at construction; only its symbols are read back.
std::string Encode(Kind kind, float v)
{
    switch (kind) {
    case Kind::X: return Symbols(TransferXCoor(v));
    case Kind::Y: return Symbols(TransferYCoor(v));
    case Kind::Conf: return Symbols(TransferConf(v));
    case Kind::Vel: return Symbols(TransferVel(v));
    }
    return "";
}

// Built from a pointer, the coder writes its result into `out`; the -999 start value is what comes
// back if nothing is written.
float Decode(Kind kind, const char* text)
{
    float out = -999.0f;
    switch (kind) {
    case Kind::X: TransferXCoor(&out).Decode(text); break;
    case Kind::Y: TransferYCoor(&out).Decode(text); break;
    case Kind::Conf: TransferConf(&out).Decode(text); break;
    case Kind::Vel: TransferVel(&out).Decode(text); break;
    }
    return out;
}

// Each case is a round trip: the value encodes to the listed symbols, and those symbols decode to
// the value on the coder's grid. Y moves in whole metres, so 2.5 becomes 3.0 and -2.5 becomes
// -3.0. Conf drops low confidences to 0 and cuts others down to the next hundredth.
TEST(TransferCoders, EncodeAndDecodeInTheirSteps)
{
    const struct {
        Kind kind;
        float value;
        const char* symbols;
        float decoded;
    } cases[] = {
        {Kind::X, 0.0f, "/1", 0.0f},
        {Kind::X, -10.0f, "-h", -10.0f},
        {Kind::X, 52.0f, "6<", 52.0f},
        {Kind::X, -52.0f, "  ", -52.0f},
        {Kind::X, 12.34f, "0l", 12.3f},   // to 0.1 m, half away from zero
        {Kind::X, 12.36f, "0m", 12.4f},
        {Kind::X, -12.36f, "-K", -12.4f},
        {Kind::X, 488.1f, "zy", 488.1f},  // top of the range
        {Kind::Y, 0.0f, "N", 0.0f},
        {Kind::Y, 5.0f, "S", 5.0f},
        {Kind::Y, -34.0f, " ", -34.0f},
        {Kind::Y, 2.5f, "Q", 3.0f},
        {Kind::Y, -2.5f, "K", -3.0f},
        {Kind::Y, 39.4f, "z", 39.0f},
        {Kind::Conf, 0.75f, "E", 0.75f},
        {Kind::Conf, 0.999f, "b", 0.99f}, // cut down, not rounded
        {Kind::Conf, 1.0f, "c", 1.0f},
        {Kind::Conf, 0.5f, " ", 0.0f},    // the unknown mark, not 0.5
        {Kind::Conf, 0.2f, " ", 0.0f},
        {Kind::Conf, -1.0f, " ", 0.0f},
        {Kind::Vel, 0.0f, "+0", 0.0f},
        {Kind::Vel, 1.25f, "-m", 1.25f},
        {Kind::Vel, -1.5f, ")+", -1.5f},
        {Kind::Vel, -3.0f, "  ", -3.0f},
        {Kind::Vel, 0.017f, "+1", 0.01f},
        {Kind::Vel, -0.017f, "+.", -0.02f},
    };
    TraceCapture capture;
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.kind, c.value), c.symbols) << c.value;
        EXPECT_NEAR(Decode(c.kind, c.symbols), c.decoded, 1e-4) << c.symbols;
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(TransferCoders, OutOfRangeAndNonFiniteValuesAreHeldAtTheEndsOfTheRange)
{
    // Hearers refuse a message with a character outside the alphabet, so a
    // value beyond a coder's range goes out as the nearest one it carries.
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every comparison, so it ends up at the low end of each range, as the cases for all
    // four kinds show.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Kind kind;
        float value;
        const char* symbols;
        float decoded;
    } cases[] = {
        {Kind::X, -52.5f, "  ", -52.0f},
        {Kind::X, -52.1f, "  ", -52.0f},
        {Kind::X, 1e10f, "zy", 488.1f},
        {Kind::X, -1e10f, "  ", -52.0f},
        {Kind::X, inf, "zy", 488.1f},
        {Kind::X, -inf, "  ", -52.0f},
        {Kind::X, nan, "  ", -52.0f},
        {Kind::Y, 39.5f, "z", 39.0f},
        {Kind::Y, -34.5f, " ", -34.0f},
        {Kind::Y, 3e9f, "z", 39.0f},
        {Kind::Y, -inf, " ", -34.0f},
        {Kind::Y, nan, " ", -34.0f},
        {Kind::Conf, 2.0f, "z", 1.23f},
        {Kind::Conf, 1e30f, "z", 1.23f},
        {Kind::Conf, nan, " ", 0.0f}, // unknown
        {Kind::Vel, -3.5f, "  ", -3.0f},
        {Kind::Vel, 1e12f, "zy", 51.01f},
        {Kind::Vel, -inf, "  ", -3.0f},
        {Kind::Vel, nan, "  ", -3.0f},
    };
    TraceCapture capture;
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.kind, c.value), c.symbols) << c.value;
        EXPECT_NEAR(Decode(c.kind, c.symbols), c.decoded, 1e-4) << c.value;
    }
    EXPECT_TRUE(capture.Lines().empty());
}

// The expected count of 6 follows from the symbol counts: X and Vel each report both of their two
// characters, and Y and Conf report their single one, giving 2+2+1+1. The results stay finite even
// though they fall outside the range.
TEST(TransferCoders, ForeignCharactersDecodeToReportedFiniteNumbers)
{
    TraceCapture capture;
    for (Kind kind : {Kind::X, Kind::Y, Kind::Conf, Kind::Vel})
        EXPECT_TRUE(std::isfinite(Decode(kind, "!!")));
    EXPECT_EQ(capture.Count("not right val in decode function"), 6);
    EXPECT_NEAR(Decode(Kind::Conf, "!"), 8.27f, 1e-4);
}

// Empty text gives 4 reports, two per coder. "/" gives 2, one for each missing second symbol, so
// decoding stops at the terminator rather than reading on.
TEST(TransferCoders, DecodingStopsAtTheEndOfTheText)
{
    // Exact-size heap copies, so reading past the end is caught.
    for (const char* text : {"", "/"}) {
        const std::size_t size = std::strlen(text) + 1;
        std::unique_ptr<char[]> heard(new char[size]);
        std::memcpy(heard.get(), text, size);
        TraceCapture capture;
        for (Kind kind : {Kind::X, Kind::Vel})
            EXPECT_TRUE(std::isfinite(Decode(kind, heard.get())));
        EXPECT_EQ(capture.Count("not right val in decode function"), text[0] ? 2 : 4);
    }
}

// Calling Decode on a const coder built from a value leaves its encoded symbols unchanged.
TEST(TransferCoders, AnEncodingCoderDecodesIntoNothing)
{
    const TransferXCoor x(3.0f);
    const TransferConf conf(0.75f);
    x.Decode("/1");
    conf.Decode("E");
    EXPECT_EQ(Symbols(x), "/S");
    EXPECT_EQ(Symbols(conf), "E");
}

} // namespace
