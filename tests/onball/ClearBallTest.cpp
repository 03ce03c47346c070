/*
 * Checks ClearBall, which finds a clear direction within the sector of the pitch the ball is in
 * and then kicks. FindClearAngle picks the sector by the ball's x and searches a chord between two
 * sector targets, moving off opponents. ClearByType kicks once at that angle when forced;
 * unforced, it first tries a forward kick for a forward in the offense sector, or a through pass
 * for other roles there. Each case resets my command and the trace so only the call under test
 * shows.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "onball/RoleTeammates.h"
#include "support/TraceCapture.h"

namespace {

struct ClearWorld : ::testing::Test {
    RoleWorld w;
    Memory& m = w.m;
    ClearBall& clear = w.actions;
    TraceCapture trace;

    // I stand there with the ball half a metre ahead of me.
    void At(const Vector& me, float body = 0)
    {
        w.MeAt(me, body);
        w.BallAtMyFeet(VectorFromPolar(0.5f, body));
        // No command left from an earlier case, so Kicked sees only this call's kick.
        m.CurrentCommand->type = CMD_none;
        trace.Clear();
    }
    bool Kicked() const { return w.Queued(CMD_kick); }
    // RequestedDirection is relative to my body, so adding the body angle turns it into a pitch
    // angle.
    float GlobalKickDirection() const { return GetNormalizeAngleDeg(clear.RequestedDirection() + m.MyBodyAng()); }
};

TEST_F(ClearWorld, SectorByTheBallsX)
{
    struct Row {
        float x;
        int type;
    };
    // Bounds from the rows: goal above x 30, offense from 0 to 30, midfield between -35 and 0,
    // defense at -35 and below.
    const Row rows[] = {
        {30.01f, CT_Goal}, {30, CT_Offense}, {0, CT_Offense}, {-0.01f, CT_Midfield},
        {-34.99f, CT_Midfield}, {-35, CT_Defense}, {-50, CT_Defense},
    };
    for (const Row& row : rows) {
        w.MeAt(Vector(row.x - 0.5f, 3));
        w.Ball(Vector(row.x, 3));
        EXPECT_EQ(clear.FindClearAngle().type, row.type) << row.x;
    }
}

TEST_F(ClearWorld, EachSectorSearchesTheChordTowardItsTwoTargets)
{
    struct Row {
        const char* sector;
        Vector me;
        Vector target1, target2;
    };
    // Defense aims up the wing on my side toward y 34 or -34 or at the centre spot, and at y 0
    // takes the -34 side; midfield's targets move with my position.
    const Row rows[] = {
        {"defense", {-45, 10}, {-20, 34}, {0, 0}},
        {"defense", {-45, -10}, {-20, -34}, {0, 0}},
        {"defense", {-45, 0}, {-20, -34}, {0, 0}},
        {"midfield", {-25, -5}, {5, -34}, {5, 34}},
        {"midfield", {-10, -5}, {30, -34}, {0, 34}},
        {"midfield", {-10, 5}, {0, -34}, {30, 34}},
        {"midfield", {-10, -20}, {5, -20}, {5, 0}},
        {"midfield", {-10, 20}, {5, 0}, {5, 20}},
        {"midfield", {-25, 20}, {5, 0}, {5, 20}},
        {"goal", {40, 10}, {52.5f, 0}, {36, 0}},
        {"offense", {10, 5}, {36, 34}, {52.5f, 20.16f}},
        {"offense", {10, 0}, {36, -34}, {52.5f, -20.16f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.sector) + " " + std::to_string(row.me.x) + " " + std::to_string(row.me.y));
        At(row.me);
        const float a1 = (row.target1 - row.me).Direction();
        const float a2 = (row.target2 - row.me).Direction();
        // The chord is searched from the smaller of the two directions upward, whatever order the
        // targets come in.
        const float low = std::min(a1, a2);
        const float up = std::max(a1, a2);
        // No opponent: the chord's first point is free.
        const ClearAngleChoice choice = clear.FindClearAngle();
        EXPECT_NEAR(choice.angle, low, 1e-3);
        char expected[120];
        std::snprintf(expected, sizeof expected, "%s clear:lowang %.2f upang %.2f clearang %.2f widang 360.00",
                      row.sector, static_cast<double>(low), static_cast<double>(up), static_cast<double>(low));
        EXPECT_TRUE(trace.Contains(expected)) << expected;
        // Only the midfield search traces a distance of 25 m.
        EXPECT_EQ(trace.Contains("widang 360.00 dist 25.00"), std::string(row.sector) == "midfield");
    }
}

// The goal and offense chords lie at the farther target's distance: an
// opponent in the first direction just short of it is in the way (at the
// nearer target's distance he would stand beyond every point of the chord).
TEST_F(ClearWorld, TheGoalChordReachesTheFartherTarget)
{
    At(Vector(40, 10));
    const Vector me = m.MyPos();
    const float low = (Vector(36, 0) - me).Direction();
    const float reach = Vector::Distance(me, Vector(52.5f, 0));
    // From (40, 10) the goal centre is about 16.0 m away and (36, 0) about 10.8 m.
    ASSERT_GT(reach, Vector::Distance(me, Vector(36, 0)) + 1);
    // Half a metre short of the far reach, straight along the low direction.
    w.Opponent(6, me + VectorFromPolar(reach - 0.5f, low));
    EXPECT_GT(clear.FindClearAngle().angle, low + 3);
}

TEST_F(ClearWorld, AnOpponentInTheFirstDirectionMovesTheClearAlongTheChord)
{
    At(Vector(-45, 10));
    const Vector me = m.MyPos();
    const float low = (Vector(0, 0) - me).Direction();
    const float up = (Vector(-20, 34) - me).Direction();
    w.Opponent(6, me + VectorFromPolar(10, low));
    const float angle = clear.FindClearAngle().angle;
    EXPECT_GT(angle, low + 20) << "30 degrees clear of him";
    EXPECT_LT(angle, up + 1e-3f);
}

TEST_F(ClearWorld, ForcedIsOneKickAtTheClearAngle)
{
    // Forwards near me, me included, would allow a forward kick or a through pass; a forced clear
    // must use neither.
    w.Role(5, PR_Forward);
    w.Mate(9, Vector(13, 5));
    w.Role(9, PR_Forward);
    At(Vector(10, 0));
    const float angle = clear.FindClearAngle().angle;
    trace.Clear();
    EXPECT_TRUE(clear.ClearByType(true));
    EXPECT_TRUE(Kicked());
    EXPECT_EQ(clear.RequestedType(), KT_Fast);
    // Twice ball_speed_max, the same speed as an unforced clear but with the fast kick type.
    EXPECT_FLOAT_EQ(clear.RequestedSpeed(), 2 * m.ball_speed_max);
    EXPECT_NEAR(GlobalKickDirection(), angle, 1e-3);
    EXPECT_FALSE(trace.Contains("can kick forward"));
    EXPECT_FALSE(trace.Contains("ThroughPass"));
    char message[80];
    std::snprintf(message, sizeof message, "ClearBall::offense clear at global angle %.2f", static_cast<double>(angle));
    EXPECT_STREQ(clear.LastMessage(), message);
    EXPECT_TRUE(trace.Contains(message));
}

TEST_F(ClearWorld, AForwardInTheOffenseSectorKicksForwardWhenTheLineIsFree)
{
    struct Row {
        const char* what;
        Vector me;
        float body;
        Vector opponent;  // from the ball; none beyond the pitch
        bool bodyKnown;
        float stamina;  // of stamina_max
        bool forward;
        bool traced;  // the opponent nearest the line named
    };
    const Vector none(500, 500);
    // Rows read: the forward kick is a safe kick at speed 1 along my body; it needs stamina above
    // 0.6 of the maximum, no opponent on the 5 m line ahead (2.5 m ahead and 0.5 m off blocks it,
    // 2 m off or 6 m ahead does not), and that point on the pitch, which from y 31 facing 90 it is
    // not.
    const Row rows[] = {
        {"nobody near the line", {10, 0}, 0, none, false, 1, true, false},
        {"stamina at exactly 0.6", {10, 0}, 0, none, false, 0.6f, false, false},
        {"an opponent on the line", {10, 0}, 0, {2.5f, 0.5f}, false, 1, false, false},
        {"an opponent beside it, his body not seen", {10, 0}, 0, {2.5f, 2}, false, 1, true, true},
        {"an opponent beside it facing it", {10, 0}, 0, {2.5f, 2}, true, 1, true, true},
        {"an opponent beyond its end", {10, 0}, 0, {6, 0}, false, 1, true, false},
        {"the point 5 m ahead off the pitch", {10, 31}, 90, none, false, 1, false, false},
    };
    w.Role(5, PR_Forward);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        At(row.me, row.body);
        // Every player is forgotten first, so only the opponent set in the row can touch the line.
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        // Seen a little less surely than a micro kick asks, so the clear itself decides.
        if (row.opponent.x < 100)
            w.Held('r', 6, m.BallAbsolutePosition() + row.opponent, Vector(0, 0), row.bodyKnown, -90).pos_conf = 0.9f;
        m.OwnStamina = row.stamina * m.stamina_max;
        EXPECT_TRUE(clear.ClearByType(false));
        const bool forward = clear.RequestedType() == KT_Safe && clear.RequestedSpeed() == 1.0f;
        EXPECT_EQ(forward, row.forward);
        if (row.forward) {
            EXPECT_NEAR(GlobalKickDirection(), row.body, 1e-2);
            EXPECT_EQ(trace.Contains("ClearBall: can kick forward"), row.traced);
            EXPECT_FALSE(trace.Contains("ClearBall::offense clear"));
        }
    }
}

TEST_F(ClearWorld, AForwardWithoutTheForwardKickAimsAtTheFarCornerOfTheirArea)
{
    w.Role(5, PR_Forward);
    for (float y : {0.0f, 0.1f}) {
        SCOPED_TRACE(y);
        // The ball lands at y 0 or 0.1; the corner takes the ball's side, with y 0 counted on the
        // -23.16 side.
        At(Vector(10, y - 0.5f), 90);  // the point 5 m ahead across my body: the line is free
        // Stamina at 0.6 of the maximum turns the forward kick down, so the corner kick shows.
        m.OwnStamina = 0.6f * m.stamina_max;
        EXPECT_TRUE(clear.ClearByType(false));
        const Vector corner(48, y > 0 ? 23.16f : -23.16f);
        const Vector ball = m.BallAbsolutePosition();
        EXPECT_EQ(clear.RequestedType(), KT_Fast);
        // The speed lets the ball cover the distance to the corner over a 50-cycle decay series.
        EXPECT_NEAR(clear.RequestedSpeed(), Vector::Distance(corner, ball) / m.BallDecaySeriesSum(50), 1e-4);
        EXPECT_NEAR(GlobalKickDirection(), (corner - ball).Direction(), 0.5f);
        EXPECT_FALSE(trace.Contains("offense clear at global angle"));
    }
}

TEST_F(ClearWorld, UnforcedOrderOfADefenderAndOfTheOtherSectors)
{
    struct Row {
        const char* what;
        Vector me;
        int role;
        bool throughPass;  // tried
        const char* clear;
    };
    const Row rows[] = {
        {"a defender in the offense sector", {10, 0}, PR_Defender, true, "ClearBall::offense clear"},
        {"a forward in the goal sector", {40, 0}, PR_Forward, false, "ClearBall::goal clear"},
        {"a forward in the midfield sector", {-10, 0}, PR_Forward, false, "ClearBall::midfield clear"},
        {"from our penalty area", {-45, 5}, PR_Forward, false, "ClearBall::defense clear"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.Role(5, row.role);
        w.Role(9, PR_Forward);
        // 20 m ahead and 25 m across is too far for a through pass, so the clear follows whenever
        // one is tried.
        w.Mate(9, row.me + Vector(20, 25));  // a runner too far ahead for a through pass
        At(row.me);
        EXPECT_TRUE(clear.ClearByType(false));
        EXPECT_FALSE(trace.Contains("can kick forward"));
        // Only the defender in the offense sector tries the through pass; the forward rows in
        // other sectors go straight to their sector's clear.
        EXPECT_EQ(trace.Contains("ThroughPass: for tm 9 orig pos"), row.throughPass);
        EXPECT_TRUE(trace.Contains(row.clear));
        // Unforced clears kick safe where the forced one kicks fast, at the same speed.
        EXPECT_EQ(clear.RequestedType(), KT_Safe);
        EXPECT_FLOAT_EQ(clear.RequestedSpeed(), 2 * m.ball_speed_max);
    }
}

TEST_F(ClearWorld, AThroughPassComesBeforeTheClear)
{
    w.Role(5, PR_Defender);
    w.Role(9, PR_Forward);
    w.Mate(9, Vector(13, 5));
    At(Vector(10, 0));
    EXPECT_TRUE(clear.ClearByType(false));
    EXPECT_TRUE(trace.Contains("***ThroughPass: make pass to tm 9"));
    EXPECT_FALSE(trace.Contains("offense clear at global angle"));
    EXPECT_TRUE(Kicked());
}

TEST_F(ClearWorld, AClearThatQueuesNothingClaimsNothing)
{
    At(Vector(-20, 0));
    // With the ball 3 m ahead the clear is still traced, but no kick is queued and ClearByType
    // answers false.
    w.BallAtMyFeet(Vector(3, 0));
    EXPECT_FALSE(clear.ClearByType(false));
    EXPECT_FALSE(Kicked());
    EXPECT_TRUE(trace.Contains("ClearBall::midfield clear at global angle"));
}

}  // namespace
