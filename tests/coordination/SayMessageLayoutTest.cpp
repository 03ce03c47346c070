/*
 * Checks how many symbols each say-message type takes, and that the composer writes exactly that
 * layout after the type symbol. Protocol-owned and invalid types must be refused with a trace
 * line. It then checks how the position, ball and player groups encode clamped coordinates,
 * confidences, and things the sender does not know. The TeamPair fixture supplies a sender whose
 * knowledge of the field can be switched on.
 */
#include <algorithm>
#include <iterator>

#include "coordination/SayAlphabet.h"
#include "coordination/TeamMessageFixture.h"

namespace {

// Symbols written by the composer after the type symbol, over a marked buffer.
int WrittenSymbols(const Communicate& world, int type)
{
    // The four spare bytes and the '#' fill let an overrun show up as extra alphabet symbols. The
    // final NUL ends the string inside the buffer.
    char buffer[Communicate::kSayMessageRoom + 4];
    std::memset(buffer, '#', sizeof(buffer));
    buffer[sizeof(buffer) - 1] = '\0';
    if (!world.ComposeSayMessage(buffer, type))
        return -1;
    // Counts the leading bytes that belong to the say alphabet, so the first untouched '#' ends
    // the count.
    return static_cast<int>(std::strspn(buffer, " ()*+-./0123456789<>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz"));
}

// The counts include the type symbol, so the composer writes one fewer. Types with zero symbols
// are not message types, and values outside 0 to 73 count zero.
TEST(SayMessageLayout, SymbolCountsOfEveryType)
{
    const struct {
        int first, last, symbols;
    } ranges[] = {
        {0, 0, 9},   {1, 5, 10}, {6, 6, 5},   {7, 9, 10},  {10, 10, 8}, {11, 11, 9},  {12, 12, 6},
        {13, 13, 8}, {14, 16, 10}, {17, 19, 0}, {20, 30, 10}, {31, 39, 0}, {40, 62, 10}, {63, 73, 0},
    };
    for (const auto& r : ranges) {
        for (int type = r.first; type <= r.last; ++type) {
            EXPECT_EQ(SayMessageSymbols(type), r.symbols) << type;
            EXPECT_EQ(IsSayMessageType(type), r.symbols > 0) << type;
        }
    }
    EXPECT_EQ(SayMessageSymbols(-1), 0);
    EXPECT_EQ(SayMessageSymbols(777), 0);
}

// The composer writes exactly the type's layout, whether the sender knows
// the things it reports or not; the protocol types it leaves to their owners.
TEST(SayMessageLayout, TheComposerWritesEachLayoutWhole)
{
    const int protocolTypes[] = {SMT_Question, SMT_ScenarioStart, SMT_Pass, SMT_Reserved, SMT_ThroughPassBegin,
                                 SMT_ThroughPassAnswer, SMT_Rest};
    // Each layout must come out whole both with and without field knowledge, for the known
    // teammate 9 as well as for 0 and -4, which name nobody.
    for (bool knows : {true, false}) {
        TeamPair p;
        if (knows)
            p.SenderKnowsTheField();
        for (int report : {0, 9, -4}) {
            p.sender.ReportPlayer = report;
            for (int type = 0; type < kSayAlphabetSize; ++type) {
                if (!IsSayMessageType(type))
                    continue;
                TraceCapture trace;
                const bool protocol = std::find(std::begin(protocolTypes), std::end(protocolTypes), type) !=
                                      std::end(protocolTypes);
                const int written = WrittenSymbols(p.sender, type);
                if (protocol) {
                    EXPECT_EQ(written, -1) << type;
                    EXPECT_EQ(trace.Count("is written by its own protocol"), 1) << type;
                } else {
                    EXPECT_EQ(written, SayMessageSymbols(type) - 1) << type << (knows ? " known" : " unknown");
                    EXPECT_TRUE(trace.Lines().empty()) << type;
                }
            }
        }
    }
    TeamPair p;
    // Zero-symbol types and values outside the alphabet are refused, with exactly one trace line
    // each.
    for (int type : {17, 31, 63, 73, -1, 1000}) {
        TraceCapture trace;
        EXPECT_EQ(WrittenSymbols(p.sender, type), -1);
        EXPECT_EQ(trace.Count("sayType not valid!!!"), 1) << type;
    }
}

TEST(SayMessageLayout, FieldGroupsHoldClampedPositionsAndZerosForTheUnknown)
{
    TeamPair p;
    p.SenderKnowsTheField();
    // Beyond the pitch: held on it, in whole metres from the centre.
    p.sender.SetMyPosition(Vector(60, -40), Time(p.cycle, 0));
    p.sender.MyPlayer(9)->pos = Vector(-70, 50);
    char message[Communicate::kSayMessageRoom] = {};
    SayCursor cursor(message);
    p.sender.EncodeMyPosition(cursor);
    p.sender.EncodePlayer(9, cursor, true);
    float x = 0, y = 0, conf = 0, x9 = 0, y9 = 0, conf9 = 0;
    int number = 0;
    TraceCapture trace;
    SayCursor(message) >> TransferXCoor(&x) >> TransferYCoor(&y) >> TransferConf(&conf) >> TransferXCoor(&x9)
                       >> TransferYCoor(&y9) >> TransferConf(&conf9) >> number;
    // Nine symbols: four for my position and five for player 9, whose last symbol reads back as
    // his number plus 11.
    EXPECT_EQ(std::strlen(message), 9u);
    EXPECT_EQ(Vector(x, y), Vector(52, -34));
    EXPECT_FLOAT_EQ(conf, 1);
    EXPECT_EQ(Vector(x9, y9), Vector(-52, 34));
    EXPECT_FLOAT_EQ(conf9, 0.89f); // 0.9 cut down to 0.01 steps
    EXPECT_EQ(number, 9 + 11);
    EXPECT_TRUE(trace.Lines().empty());

    // Unknown things, numbers that name nobody: zeros.
    p.sender.OwnPosConf = 0;
    // With zero confidence the groups are written as zeros, which the alphabet shows as spaces.
    // The trailing '#' proves that the two groups take exactly eight symbols.
    p.sender.Ball.pos_conf = 0;
    p.sender.Ball.vel_conf = 0;
    std::memset(message, '#', sizeof(message));
    SayCursor unknown(message);
    p.sender.EncodeMyPosition(unknown);
    p.sender.EncodeBallPosition(unknown);
    EXPECT_EQ(std::string(message, 9), std::string(8, ' ') + "#") << "P groups are four symbols";
    std::memset(message, '#', sizeof(message));
    SayCursor nobody(message);
    p.sender.EncodePlayer(0, nobody, false);
    // The call without the number symbol writes four zeros and the one with it writes five, nine
    // in all.
    p.sender.EncodePlayer(-12, nobody, true);
    EXPECT_EQ(std::string(message, 10), std::string(9, ' ') + "#");
    // The zero fill ends the string right after the ten symbols, five for the ball velocity and
    // five for player 12, which names nobody.
    std::memset(message, 0, sizeof(message));
    SayCursor players(message);
    p.sender.EncodeBallVelocity(players);
    p.sender.EncodePlayer(12, players, true);
    EXPECT_STREQ(message, "          ");
}

} // namespace
