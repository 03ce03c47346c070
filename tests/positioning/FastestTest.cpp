#include <gtest/gtest.h>

#include "behaviour/PlayPosition.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 at the centre spot, the ball lies still 3 m ahead of me;
// teammate 7 stands far off, opponent 4 farther still.
struct PositioningFastestTest : ::testing::Test, PerceivedWorld {
    PlayPosition pos;

    void SetUp() override
    {
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = m.stamina_max;
        m.OwnEffort = 1;
        m.ActionInfo::Initialize();
        At(100);
        Held('l', 7, Vector(20, 0));
        Held('r', 4, Vector(30, 5));
    }

    // Standing still, body unknown.
    void Held(char side, int n, const Vector& at)
    {
        PlayerObject* p = m.GetPlayer(side, n);
        if (p == nullptr)
            p = m.GetNewPlayer(side, n);
        Place(*p, at, m.CurrentTime.cycle);
        Move(*p, Vector(0, 0), m.CurrentTime.cycle);
    }

    // The same world at another cycle; the ball's confidences as given.
    void At(int cycle, float ballPosConf = 0.9f, float ballVelConf = 0.6f)
    {
        Now(cycle);
        Me(Vector(0, 0), cycle, 0);
        Place(m.Ball, Vector(3, 0), cycle, ballPosConf);
        Move(m.Ball, Vector(0, 0), cycle, ballVelConf);
    }
};

TEST_F(PositioningFastestTest, OwnEstimateWithTheirCyclesAndPoints)
{
    pos.Fastest();
    EXPECT_EQ(pos.FastestTeammate(), 5);
    EXPECT_EQ(pos.FastestOpponent(), 4);
    ASSERT_TRUE(pos.FastestTeammateCanIntercept());
    EXPECT_EQ(pos.FastestTeammateCycles(), m.MyInterceptionCycles());
    EXPECT_NEAR(pos.FastestTeammateInterceptPoint().x, m.MyInterceptionPoint().x, 0.001f);
    // He is named, but too far to get there within the cycle's best search.
    EXPECT_FALSE(pos.FastestOpponentCanIntercept());
    EXPECT_EQ(pos.FastestOpponentCycles(), Positioning::kNoCycles);
    EXPECT_TRUE(pos.TeammateFirstToBall());
    EXPECT_FALSE(pos.OpponentFirstToBall());
}

TEST_F(PositioningFastestTest, TheirNearerPlayerIsFirst)
{
    Held('r', 4, Vector(3.5f, 0.5f));
    pos.Fastest();
    EXPECT_EQ(pos.FastestOpponent(), 4);
    ASSERT_TRUE(pos.FastestOpponentCanIntercept());
    EXPECT_EQ(pos.FastestOpponentCycles(), m.OpponentInterceptionCycles(4));
    EXPECT_EQ(pos.FastestOpponentInterceptPoint(), m.OpponentInterceptionPoint(4));
    EXPECT_TRUE(pos.OpponentFirstToBall());
    EXPECT_FALSE(pos.TeammateFirstToBall());
}

TEST_F(PositioningFastestTest, AnUnknownBallNamesNobodyButKeepsTheCycles)
{
    pos.Fastest();
    const int ourCycles = pos.FastestTeammateCycles();
    const int theirCycles = pos.FastestOpponentCycles();
    const Vector ourPoint = pos.FastestTeammateInterceptPoint();

    At(101, 0);
    pos.Fastest();
    EXPECT_EQ(pos.FastestTeammate(), 0);
    EXPECT_EQ(pos.FastestOpponent(), 0);
    EXPECT_FALSE(pos.FastestTeammateCanIntercept());
    EXPECT_FALSE(pos.FastestOpponentCanIntercept());
    EXPECT_EQ(pos.FastestTeammateCycles(), ourCycles);
    EXPECT_EQ(pos.FastestOpponentCycles(), theirCycles);
    EXPECT_EQ(pos.FastestTeammateInterceptPoint(), ourPoint);
    EXPECT_TRUE(pos.TeammateFirstToBall());
}

// A report of teammate 7 with confidences 0.95 and 0.95 against my own 0.9
// and a velocity below the threshold (0): it ages by ball_conf_decay for
// the position (6 cycles at most) and conf_decay for the velocity (17).
TEST_F(PositioningFastestTest, AHeardReportWinsWhileItsBallIsSurer)
{
    pos.UpdateCommFastest(7, 5, 0.95f, 0.95f);
    struct Case {
        int cycle;
        int fastest;
    } cases[] = {{100, 7}, {103, 7}, {106, 7}, {107, 5}, {117, 5}};
    for (const Case& c : cases) {
        At(c.cycle, 0.9f, 0.4f);
        pos.Fastest();
        EXPECT_EQ(pos.FastestTeammate(), c.fastest) << "cycle " << c.cycle;
    }
}

TEST_F(PositioningFastestTest, WhichReportIsKept)
{
    Held('l', 9, Vector(25, 0));
    auto fastest = [&] {
        pos.Fastest();
        return pos.FastestTeammate();
    };
    At(100, 0.5f, 0.5f);

    // Equal sums: only the strictly nearer player replaces the report.
    pos.UpdateCommFastest(7, 5, 0.95f, 0.95f);
    pos.UpdateCommFastest(9, 6, 0.95f, 0.95f);
    EXPECT_EQ(fastest(), 7);
    pos.UpdateCommFastest(9, 5, 0.95f, 0.95f);
    EXPECT_EQ(fastest(), 7);
    pos.UpdateCommFastest(9, 4, 0.95f, 0.95f);
    EXPECT_EQ(fastest(), 9);

    // A player I do not know is never taken; a number of nobody is refused.
    pos.UpdateCommFastest(10, 1, 1, 1);
    EXPECT_EQ(fastest(), 5);
    TraceCapture trace;
    pos.UpdateCommFastest(12, 0, 1, 1);
    pos.UpdateCommFastest(0, 0, 1, 1);
    EXPECT_EQ(trace.Count("UpdateCommFastest: no teammate"), 2);
}

// When the heard sum equals mine, the report counts only if it was better
// than my view of the ball when it was heard.
TEST_F(PositioningFastestTest, EqualSumsNeedTheReportToHaveBeenBetter)
{
    struct Case {
        float myPosConfWhenHeard;
        int fastest;
    } cases[] = {{0.7f, 7}, {0.9f, 5}};
    for (const Case& c : cases) {
        PlayPosition fresh;
        At(100, c.myPosConfWhenHeard, 0.6f);
        fresh.UpdateCommFastest(7, 5, 0.9f, 0.6f);
        At(100, 0.9f, 0.6f);
        fresh.Fastest();
        EXPECT_EQ(fresh.FastestTeammate(), c.fastest) << c.myPosConfWhenHeard;
    }
}

} // namespace
