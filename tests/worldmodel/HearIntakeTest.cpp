#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l' at the centre; a teammate tells me where others are.
struct HearIntakeTest : ::testing::Test, PerceivedWorld {
    TraceCapture trace;
    const Time now{100, 0};

    void SetUp() override
    {
        Now(100);
        Me(Vector(0, 0), 100);
    }

    PlayerObject* Held(char side, int unum, const Vector& where)
    {
        PlayerObject* p = m.GetNewPlayer(side, unum);
        if (p != nullptr)
            Place(*p, where, 100);
        return p;
    }
};

// The held object that can stand for a heard player takes his number (and
// his side when it had none); a far one does not.
TEST_F(HearIntakeTest, ANearbyObjectTakesTheHeardNumber)
{
    struct Case {
        char heldSide;
        int heldNumber;
        Vector heldAt;
        char heardSide;
        bool standsForHim;
    } cases[] = {
        {'l', 7, Vector(10, 10), 'l', true},        // already held under that number
        {'l', 4, Vector(10, 10), 'l', true},        // another number: renamed
        {'?', 0, Vector(11, 12), 'l', true},        // teamless: side and number
        {'?', 0, Vector(11, 12), 'r', true},
        {'l', 4, Vector(20, 10), 'l', false},       // beyond the 4.8 m radius
        {'r', 4, Vector(10, 10), 'l', false},       // the other team never stands for him
    };
    for (const Case& c : cases) {
        PerceivedWorld fresh;
        fresh.Now(100);
        fresh.Me(Vector(0, 0), 100);
        PlayerObject* held = fresh.m.GetNewPlayer(c.heldSide, c.heldNumber);
        ASSERT_NE(held, nullptr);
        Place(*held, c.heldAt, 100);

        fresh.m.HearPlayer(c.heardSide, 7, 12, 10, 0.9f, 5, now);
        PlayerObject* him = fresh.m.GetPlayer(c.heardSide, 7);
        if (him == nullptr && held->unum == 7)
            him = held;  // renamed, still in the teamless list until the next sorting
        ASSERT_NE(him, nullptr) << c.heldSide << c.heldNumber;
        EXPECT_EQ(him == held, c.standsForHim) << c.heldSide << c.heldNumber;
        EXPECT_EQ(him->side, c.heardSide);
        EXPECT_EQ(him->heard_pos_flag, 1);
        EXPECT_EQ(him->heard_pos, Vector(12, 10));
        EXPECT_FLOAT_EQ(him->heard_pos_conf, 0.9f);
        Mem = nullptr;
    }
    Mem = &m;
}

TEST_F(HearIntakeTest, ARenamedTeamlessObjectJoinsTheTeamAtTheUpdate)
{
    PlayerObject* p = m.GetNewPlayer('?', 0);
    Place(*p, Vector(11, 12), 100, 0.6f);
    m.HearPlayer('l', 7, 12, 10, 0.9f, 5, now);
    m.UpdatePlayers(now);
    EXPECT_EQ(m.MyPlayer(7), p);
    EXPECT_EQ(m.TeamlessCount, 0);
    EXPECT_EQ(p->pos, Vector(12, 10)) << "the report beats the older sighting";
}

// Reports that name no other player change nothing.
TEST_F(HearIntakeTest, MyselfAndUnknownPlayersAreNotStored)
{
    PlayerObject* near = Held('l', 4, Vector(1, 1));
    m.HearPlayer('l', 5, 1, 1, 1, 5, now);
    EXPECT_EQ(near->unum, 4) << "no teammate object may carry my number";
    EXPECT_EQ(near->heard_pos_flag, 0);

    struct Case {
        char side;
        int unum;
    } bad[] = {{'?', 3}, {'x', 3}, {'l', 0}, {'r', 12}, {'r', -1}};
    for (const Case& c : bad) {
        trace.Clear();
        m.HearPlayer(c.side, c.unum, 1, 1, 1, 5, now);
        EXPECT_TRUE(trace.Contains("HearPlayer: no player")) << c.side << c.unum;
    }
    EXPECT_EQ(m.TeammateCount, 1);
    EXPECT_EQ(m.OpponentCount, 0);
    EXPECT_EQ(m.TeamlessCount, 0);
}

TEST_F(HearIntakeTest, WithoutAnObjectTheReportIsDroppedWithTheNearestDistances)
{
    // Ten numbered teammates, one number twice: no room for number 6.
    const int numbers[] = {1, 2, 3, 4, 4, 7, 8, 9, 10, 11};
    for (int n : numbers)
        ASSERT_NE(Held('l', n, Vector(-30, 3.0f * n)), nullptr);
    m.HearPlayer('l', 6, -30, -10, 0.9f, 5, now);
    EXPECT_TRUE(trace.Contains("Can't get a player to hear (1) l 6 (13.0 -1.0)"));
    EXPECT_EQ(m.MyPlayer(6), nullptr);
}

TEST_F(HearIntakeTest, VelocityAndFacingReportsReachTheObject)
{
    m.HearPlayer('r', 3, 20, 0, 0.8f, 0.3f, 0, 0.7f, 5, now);
    PlayerObject* p = m.TheirPlayer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->heard_vel, Vector(0.3f, 0));
    m.HearPlayer('r', 4, 25, 0, 0.8f, 0, 0, 0.7f, 90, 0.6f, 45, 0.6f, 5, now);
    ASSERT_NE(m.TheirPlayer(4), nullptr);
    EXPECT_FLOAT_EQ(m.TheirPlayer(4)->heard_body_ang, 90);
    EXPECT_FLOAT_EQ(m.TheirPlayer(4)->heard_neck_ang, 45);
}

TEST_F(HearIntakeTest, AHeardBallIsTakenWhenTheBallIsUnknown)
{
    m.HearBall(10, -5, 0.9f, 8, now);
    m.Ball.update(now);
    ASSERT_TRUE(m.BallPositionValid());
    EXPECT_EQ(m.Ball.pos, Vector(10, -5));

    Now(101);
    m.HearBall(11, -5, 0.9f, 0.5f, 0, 0.9f, 8, Time(101, 0));
    m.Ball.update(Time(101, 0));
    EXPECT_EQ(m.Ball.pos, Vector(11, -5));
    EXPECT_EQ(m.Ball.vel, Vector(0.5f, 0));
}

} // namespace
