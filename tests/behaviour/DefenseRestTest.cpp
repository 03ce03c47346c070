/*
 * Tests the defenders' rest protocol. A tired defender asks the sweeper by a say message, while a
 * tired sweeper rests at once and tells the line, and each of them handles rest messages it hears.
 * RestScene fixes the cycle, stamina and ball, and readies the say buffers so CheckForStartRest
 * can queue a message. Queued decodes that message with the same SayCursor and transfer coders
 * that RestText uses to build a heard one, so both directions share one field order. The sweeper
 * listens to one defender per cycle, so each test picks its cycle to choose whose turn it is.
 */
#include <gtest/gtest.h>

#include <string>

#include "behaviour/DefenseScene.h"
#include "coordination/SayCursor.h"
#include "coordination/SayMessageType.h"
#include "coordination/TransferCoders.h"
#include "positioning/FormationData.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// The -1 type and cycles mean nothing was queued, because Queued returns these defaults untouched
// when SayPending is false.
struct RestMessage {
    int type = -1;
    float x = 0;
    int cycles = -1;
    float senderX = 0;
};

// The message queued for this cycle's say, read back.
RestMessage Queued(Memory& m)
{
    RestMessage r;
    if (!m.SayPending)
        return r;
    float y = 0;
    float conf = 0;
    // Fields are read in the order RestText writes them: type, rest x, cycles, sender x, sender y
    // and confidence. The last two only move the cursor on and are dropped.
    SayCursor(m.PendingMessage.data()) >> r.type >> TransferXCoor(&r.x) >> r.cycles >> TransferXCoor(&r.senderX) >>
        TransferYCoor(&y) >> TransferConf(&conf);
    return r;
}

// Defenders 2, 4 and 5 in the iteration order; sweeper 3.
struct RestScene : DefenseScene {
    RestScene(int number, const Vector& at, float stamina, float ballX, int cycle = 100)
        : DefenseScene(number, at)
    {
        // The cycle decides whose turn it is in the sweeper's rotation, so the clock and the
        // player's own position are both set to it.
        At(cycle);
        Me(at, cycle);
        // Without the say buffers there is nowhere to queue a message for Queued to read back.
        m.InitSayBuffers();
        m.OwnStamina = stamina;
        Ball(Vector(ballX, 0));
    }
};

TEST(DefenseRestTest, ATiredDefenderAsksTheSweeperInHisTurn)
{
    // Cycle 100: 100 mod 3 = 1, the second defender, 4.
    RestScene s(4, Vector(-16, 0), 2400, 0);
    // This 45 per cycle regained is the divisor in the rest lengths checked below.
    ASSERT_FLOAT_EQ(s.m.MyStaminaIncMax(), 45);
    s.team.CheckForStartRest();
    const RestMessage r = Queued(s.m);
    EXPECT_EQ(r.type, SMT_Rest);
    EXPECT_NEAR(r.x, -16, 0.5f);
    EXPECT_EQ(r.cycles, 35) << "1600 / 45 = 35.6, whole cycles";
    EXPECT_NEAR(r.senderX, -16, 0.5f);
    EXPECT_FALSE(s.team.IsResting()) << "only the sweeper's answer starts it";

    // At cycle 101, 101 mod 3 = 2 picks the third defender, 2, so defender 4 must stay silent.
    RestScene other(4, Vector(-16, 0), 2400, 0, 101);
    other.team.CheckForStartRest();
    EXPECT_FALSE(other.m.SayPending) << "not his turn";
}

TEST(DefenseRestTest, ATiredSweeperRestsAtOnceAndTellsTheLine)
{
    RestScene s(3, Vector(-30, 0), 0, -10);
    s.team.CheckForStartRest();
    const RestMessage r = Queued(s.m);
    EXPECT_EQ(r.type, SMT_Rest);
    EXPECT_NEAR(r.x, -20, 0.5f) << "never further back than -20";
    EXPECT_EQ(r.cycles, 73) << "4000 / 45 = 88.9, more than a symbol holds";
    EXPECT_TRUE(s.team.IsResting());
    EXPECT_FLOAT_EQ(s.team.state.rest_x, -20);
    EXPECT_EQ(s.team.state.rest_start, Time(101, 0));

    // A type that regains no stamina rests as long as a message tells.
    RestScene still(3, Vector(-30, 0), 0, -10);
    // With no stamina regained, the rest length falls back to the 73 cycles a message can carry.
    still.m.stamina_inc_max = 0;
    ASSERT_EQ(still.m.MyStaminaIncMax(), 0);
    still.team.CheckForStartRest();
    EXPECT_EQ(Queued(still.m).cycles, 73);
}

TEST(DefenseRestTest, NobodyRestsOutsideTheZoneFreshOrWithTheBallNear)
{
    const struct Case {
        const char* what;
        float x;
        float stamina;
        float ballX;
        bool rests;
    } cases[] = {
        {"in the zone", -20, 2400, 0, true},
        {"at the front of our area", -36, 2400, 0, false},
        {"at x = -15", -15, 2400, 10, false},
        {"above six tenths of stamina", -20, 2401, 0, false},
        {"the ball 14.9 m ahead", -20, 2400, -5.1f, false},
    };
    // 2400 is six tenths of the 4000 used in the sweeper test above, so 2401 is just over the
    // limit. A ball at x = -5.1 lies 14.9 m ahead of a player at -20.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestScene s(3, Vector(c.x, 0), c.stamina, c.ballX);
        s.team.CheckForStartRest();
        EXPECT_EQ(s.m.SayPending, c.rests);
        EXPECT_EQ(s.team.IsResting(), c.rests);
    }
}

TEST(DefenseRestTest, TheSweeperListensToEachDefenderInTurn)
{
    RestScene s(3, Vector(-30, 0), 4000, 0);
    const struct {
        int cycle;
        int stopped;
        int defender;
    } turns[] = {{100, 0, 4}, {101, 0, 5}, {102, 0, 2}, {100, 1, 5}};
    // The defenders rotate in the order 2, 4, 5 by (cycle + stopped) mod 3. For example, 100 gives
    // 1 and so defender 4, 102 gives 0 and so defender 2, and 100 with stopped 1 gives 2 and so
    // defender 5.
    for (const auto& t : turns)
        EXPECT_EQ(s.team.SweeperAttentionAtTime(t.cycle, t.stopped), t.defender) << t.cycle << "." << t.stopped;

    EXPECT_EQ(s.team.GetDefenseAttention(), 4) << "cycle 100";
    RestScene defender(5, Vector(-30, 10), 4000, 0);
    EXPECT_EQ(defender.team.GetDefenseAttention(), 3) << "a defender listens to the sweeper";
    RestScene near(3, Vector(-30, 0), 4000, -16);
    EXPECT_EQ(near.team.GetDefenseAttention(), 0) << "the ball 14 m ahead";
    TraceCapture trace;
    RestScene midfielder(7, Vector(-30, 0), 4000, 0);
    EXPECT_EQ(midfielder.team.GetDefenseAttention(), 0);
    EXPECT_TRUE(trace.Contains("Wrong call of GetDefenseAttention"));

    // Without defenders nobody is listened to, and nothing divides by zero.
    RestScene none(3, Vector(-30, 0), 4000, 0);
    // Formation 1's defenders become midfielders, which leaves the sweeper with an empty rotation.
    for (int n : {2, 4, 5})
        TheFormationData[1].role[n - 1] = PR_Midfielder;
    trace.Clear();
    EXPECT_EQ(none.team.SweeperAttentionAtTime(100, 0), 0);
    EXPECT_TRUE(trace.Contains("Error in SweeperAttentionAtTime"));
}

// A rest message of the sender's at (-25, 5): x, cycles and his position.
std::string RestText(float x, int cycles)
{
    // The zeroed buffer ends the std::string right after the encoded fields, and the quotes wrap
    // it the way a heard say text arrives.
    char message[Communicate::kSayMessageRoom] = {};
    SayCursor(message) << SMT_Rest << TransferXCoor(x) << cycles << TransferXCoor(-25) << TransferYCoor(5)
                       << TransferConf(1);
    return "\"" + std::string(message) + "\"";
}

TEST(DefenseRestTest, TheSweepersMessageRestsTheLineAndGrantsRequests)
{
    // A defender, resting on an earlier message, takes the sweeper's new one.
    RestScene defender(4, Vector(-30, 0), 4000, 0, 200);
    // This lets the heard message reach this team's rest handling, which the checks on state below
    // depend on.
    ScopedProvider<TeamPlayMessages> provider(defender.team);
    // The state sets rest_x to -25, rest_start to cycle 190 and rest_cycles to 30, so the message
    // heard at 200 replaces an earlier rest.
    defender.team.state = {Time(-1, 0), 0, -25, Time(190, 0), 30};
    defender.m.HearTeammateMessage(RestText(-18, 40).c_str(), 3, defender.m.CurrentTime);
    EXPECT_NEAR(defender.team.state.rest_x, -18, 0.5f);
    EXPECT_EQ(defender.team.state.rest_cycles, 40);
    EXPECT_EQ(defender.team.state.rest_start, Time(200, 0));
    EXPECT_FALSE(defender.m.SayPending);

    // Another defender's request changes nothing for a defender.
    defender.At(201);
    defender.m.HearTeammateMessage(RestText(-16, 60).c_str(), 5, defender.m.CurrentTime);
    EXPECT_EQ(defender.team.state.rest_cycles, 40);

    // The sweeper, resting until 250, drops a request ending at 241 and
    // grants one ending at 261.
    for (const int cycles : {40, 60}) {
        SCOPED_TRACE(cycles);
        RestScene sweeper(3, Vector(-28, 0), 4000, 0, 200);
        ScopedProvider<TeamPlayMessages> own(sweeper.team);
        // The sweeper has rested since 150 for 100 cycles, up to 250. A request counted from 201
        // ends at 241 for 40 cycles and at 261 for 60, and only the later end is granted.
        sweeper.team.state = {Time(-1, 0), 0, -22, Time(150, 0), 100};
        sweeper.m.HearTeammateMessage(RestText(-16, cycles).c_str(), 4, sweeper.m.CurrentTime);
        const bool granted = cycles == 60;
        EXPECT_EQ(sweeper.m.SayPending, granted);
        EXPECT_EQ(sweeper.team.state.rest_cycles, granted ? 60 : 100);
        if (granted) {
            EXPECT_EQ(sweeper.team.state.rest_start, Time(201, 0));
            const RestMessage r = Queued(sweeper.m);
            EXPECT_EQ(r.cycles, 60);
            EXPECT_NEAR(r.x, -16, 0.5f);
            EXPECT_NEAR(r.senderX, -28, 0.5f) << "in the sweeper's own name";
        }
    }

    // Other types are not the rest protocol's.
    RestScene s(4, Vector(-30, 0), 4000, 0);
    char text[] = "abc";
    SayCursor cursor(text);
    // SMT_Me is not a rest type, so the handler declines it before the text "abc" matters.
    EXPECT_FALSE(s.team.HearRestMessage(SMT_Me, cursor, 3, s.m.CurrentTime));
}

} // namespace
