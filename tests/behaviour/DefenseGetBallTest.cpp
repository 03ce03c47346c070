#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/DefenseScene.h"
#include "support/TraceCapture.h"

namespace {

constexpr const char* kIntercepts = "DefenseGetBall:i`m fastest, so go to ball";
constexpr const char* kBlocks = "DefenseGetBall: i must block opp";

// Defender 4 at (-10, 0), the still ball at (-8, 4), opponent 9 racing me
// to it: a tie goes to me, and a teammate covering the way to our goal
// lets me try two cycles late against an opponent within 5 m of me.
TEST(DefenseGetBallTest, InterceptsWhenFirstOrCoveredElseBlocks)
{
    const struct Case {
        const char* what;
        int later;  // how many cycles he is ahead of me
        int cover;  // the teammate in the cone to our goal, 0: none
        Vector opponent;
        bool intercepts;
    } cases[] = {
        {"level with him", 0, 0, {-6, 0}, true},
        {"one cycle behind him, alone", 1, 0, {-6, 0}, false},
        {"two behind, covered, he 4 m from me", 2, 2, {-6, 0}, true},
        {"two behind, alone", 2, 0, {-6, 0}, false},
        {"two behind, only our goalie covers", 2, 1, {-6, 0}, false},
        {"two behind, covered, he 5 m from me", 2, 2, {-5, 0}, false},
        {"three behind, covered", 3, 2, {-6, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(4, Vector(-10, 0));
        const Vector ball(-8, 4);
        s.Ball(ball);
        s.Opponent(9, c.opponent);
        if (c.cover != 0)
            s.Mate(c.cover, Vector(c.cover == 1 ? -50.0f : -30.0f, 4));
        ASSERT_TRUE(s.m.MyInterceptionValid());
        const int mine = s.m.MyInterceptionCycles();
        ASSERT_GE(mine, 4);
        s.Race(4, mine, ball, 9, mine - c.later, ball);
        TraceCapture trace;
        s.team.DefenseGetBall(100);
        EXPECT_EQ(trace.Contains(kIntercepts), c.intercepts);
        EXPECT_EQ(trace.Contains(kBlocks), !c.intercepts);
        EXPECT_NE(s.QueuedType(), CMD_none);
    }
}

TEST(DefenseGetBallTest, AnUnknownOrUnreachingOpponentLeavesMeTheBall)
{
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known);
        DefenseScene s(4, Vector(-10, 0));
        s.Ball(Vector(-8, 4));
        if (known)
            s.Opponent(9, Vector(-6, 0));
        // Known but with no interception of his own, or not known at all.
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, known ? Positioning::kNoCycles : 1, Vector(-8, 4));
        TraceCapture trace;
        s.team.DefenseGetBall(100);
        EXPECT_TRUE(trace.Contains(kIntercepts));
    }
}

// On his line, 0.3 m from his interception point toward our goal, I turn to
// face him, so that a tackle pushes the ball back where it came from.
TEST(DefenseGetBallTest, OnHisLineIWaitFacingHim)
{
    const Vector J(-20, 0);
    for (const float body : {0.0f, 90.0f}) {
        SCOPED_TRACE(body);
        DefenseScene s(4, Vector(-20.3f, 0), body);
        s.Ball(J + Vector(3, 0), Vector(-0.5f, 0));
        s.Opponent(9, J + Vector(4, 0));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, J);
        TraceCapture trace;
        s.team.DefenseGetBall(100);
        EXPECT_TRUE(trace.Contains("DefenseGetBall: i`m on line"));
        if (body == 0) {
            EXPECT_EQ(s.QueuedType(), CMD_none);
        } else {
            ASSERT_EQ(s.QueuedType(), CMD_turn);
            EXPECT_TRUE(trace.Contains("must turn to tackle (ang -90.00)"));
        }
    }
}

// A midfielder meets an interception point within 10 m of our defence line
// (the sweeper's home x) head on instead of blocking the way behind it.
TEST(DefenseGetBallTest, AMidfielderRunsStraightAtAPointNearOurDefenceLine)
{
    for (const float ahead : {8.0f, 12.0f}) {
        SCOPED_TRACE(ahead);
        DefenseScene s(7, Vector(-5, 20));
        s.Ball(Vector(-10, 0));
        const float lineX = s.team.GetHomePosition(3).x;
        const Vector J(lineX + ahead, 0);
        s.Opponent(9, J + Vector(1, 0));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, J);
        TraceCapture trace;
        s.team.DefenseGetBall(100);
        EXPECT_EQ(trace.Contains("opp too close to our defense line"), ahead < 10);
    }
}

TEST(DefenseGetBallTest, TheTargetOnOurGoalLine)
{
    const Vector goal(-52.5f, 0);
    const struct Case {
        const char* what;
        Vector ball;
        float body;
        float bodyConf;
        float targetY;
    } cases[] = {
        {"deep in our half: the goal's centre", {-35, 20}, 170, 1, 0},
        {"on the wing: his interception point's y", {-25, 20}, 170, 0.95f, 20},
        {"turned away from our goal line", {-10, 5}, 120, 1, 5},
        // He faces 170 degrees from (-10, 5): the ray reaches x = -52.5 at
        // y = 5 + 42.5 tan 10.
        {"facing our goal line", {-10, 5}, 170, 0.95f, 5 + 42.5f * std::tan(10 * 3.14159265f / 180)},
        {"facing it, but not seen clearly", {-10, 5}, 170, 0.9f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(4, Vector(-40, 0));
        s.Ball(c.ball);
        s.Facing(9, c.ball, c.body, c.bodyConf);
        // Two of us on his way to our goal: no breakaway.
        s.Mate(2, c.ball + (goal - c.ball) * 0.3f);
        s.Mate(5, c.ball + (goal - c.ball) * 0.5f);
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, c.ball);
        const Vector T = s.team.GetOpponentTarget();
        EXPECT_FLOAT_EQ(T.x, -52.5f);
        EXPECT_NEAR(T.y, c.targetY, 1e-3f);
    }
}

TEST(DefenseGetBallTest, TheBlockingPoint)
{
    const Vector goal(-52.5f, 0);
    const struct Case {
        const char* what;
        Vector start;
        Vector me;
        Vector opponent;
        Vector ball;
        Vector expected;
    } cases[] = {
        // My projection 0.0005 m from him: no race along the line, 1 m beyond it.
        {"level with him", {-10, 0}, {-20.0005f, 3}, {-20, 0}, {-10, 0}, {-21.0005f, 0}},
        // I stand 10 m off his line, 4 m ahead of him: we meet 10.5 m further on.
        {"ahead of him and off his line", {-20, 0}, {-25, 10}, {-21, 0}, {-10, 0}, {-36.5f, 0}},
        {"no deeper than 2 m before our goal area", {-40, 0}, {-49, 1}, {-41, 0}, {-40, 0}, {-45, 0}},
        {"never ahead of the ball", {-20, 0}, {-25, 10}, {-21, 0}, {-40, 0}, {-40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(4, c.me);
        s.Ball(c.ball);
        const Vector R = s.team.BlockAddVector(c.start, goal, c.me, c.opponent);
        EXPECT_NEAR(R.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(R.y, c.expected.y, 1e-3f);
    }
    // My projection on the target itself still gives a point on the line.
    DefenseScene s(4, Vector(-52.5f, 5));
    s.Ball(Vector(-20, 0));
    const Vector R = s.team.BlockAddVector(Vector(-20, 0), goal, Vector(-52.5f, 5), Vector(-21, 0));
    ASSERT_TRUE(std::isfinite(R.x) && std::isfinite(R.y));
    EXPECT_GE(R.x, -45);
    EXPECT_LE(R.x, -20);
    EXPECT_NEAR(R.y, 0, 1e-4f);
}

} // namespace
