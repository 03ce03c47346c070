#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l' at (-20, 20); a ball rolls along the x axis.
struct InterceptShorthands : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    void SetUp() override
    {
        m.ActionInfo::Initialize();
        Now(100);
        Me(Vector(-20, 20), 100);
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
        m.CurrentPlayMode = PM_PlayOn;
        Place(m.Ball, Vector(0, 0), 100);
        Move(m.Ball, Vector(1, 0), 100);
    }

    PlayerObject& Held(char side, int n, const Vector& at)
    {
        PlayerObject& p = *m.GetNewPlayer(side, n);
        Place(p, at, 100);
        Move(p, Vector(0, 0), 100);
        return p;
    }
};

TEST_F(InterceptShorthands, EachAsksWithThePowerOfItsPlayer)
{
    // With too little stamina for a full dash, mine is what my stamina allows.
    m.OwnStamina = 1260;
    const float mine = m.LimitDashPowerByStamina(m.maxpower);
    ASSERT_LT(mine, m.maxpower);
    m.TeammateInterceptionCycles(5);
    EXPECT_FLOAT_EQ(m.GetPlayerIntInfo('l', 5)->askedDashPow, mine);
    EXPECT_EQ(m.TeammateInterceptionValid(5), m.MyInterceptionValid());

    // A teammate who said he is tired runs at his type's stamina_inc_max.
    Held('l', 7, Vector(10, 1));
    m.TeammateInterceptionValid(7);
    EXPECT_FLOAT_EQ(m.GetPlayerIntInfo('l', 7)->askedDashPow, m.maxpower);
    m.TeammateTiredTime[7] = Time(95, 0);
    m.TeammateInterceptionValid(7);
    EXPECT_FLOAT_EQ(m.GetPlayerIntInfo('l', 7)->askedDashPow, m.TeammateStaminaIncMax(7));

    // Both opponent forms reach the one record of this cycle.
    Held('r', 4, Vector(12, -1));
    const Vector point = m.OpponentInterceptionPoint(4);
    InterceptInfo& record = *m.GetPlayerIntInfo('r', 4);
    ASSERT_TRUE(ActionInfo::IsResultStatus(record.status));
    record.pos = Vector(-99, -99);
    EXPECT_EQ(m.OpponentInterceptionPoint(4, m.maxpower), Vector(-99, -99)) << "not computed again";
    record.pos = point;
}

TEST_F(InterceptShorthands, TheFastestPlayersFromTheRealSearch)
{
    // Teammate 3 stands right on the ball's path, 7 far off it; opponent 4
    // is a few metres behind 3 on the same path.
    Held('l', 3, Vector(6, 0.5f));
    Held('l', 7, Vector(30, -25));
    Held('r', 4, Vector(15, 1));
    Held('r', 8, Vector(-10, -30));
    EXPECT_EQ(m.FastestTeammateToBall(), 3);
    EXPECT_EQ(m.FastestOpponentToBall(), 4);
    ASSERT_TRUE(m.TeammateInterceptionValid(3));
    ASSERT_TRUE(m.OpponentInterceptionValid(4));
    EXPECT_LT(m.TeammateInterceptionCycles(3), m.OpponentInterceptionCycles(4));

    int cycles = 0;
    const Vector end = m.BallEndPosition(&cycles);
    EXPECT_EQ(cycles, m.TeammateInterceptionCycles(3));
    EXPECT_EQ(end, m.TeammateInterceptionPoint(3));
    EXPECT_NEAR(end.y, 0, 1.5f) << "on the ball's path";
}

} // namespace
