/*
 * Tests how our defence behaves around our penalty area. Each test builds a DefenseScene with me
 * as back 4 (or midfielder 7), places the ball, teammates and opponents, and where needed fixes
 * the interception race with Race. It then calls one team method and checks its result, the queued
 * command or the trace lines. Each TraceCapture is made just before the calls under test, so only
 * their lines are checked.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "behaviour/DefenseScene.h"
#include "support/TraceCapture.h"

namespace {

// Trace texts are matched as substrings, so they must match the team code's wording exactly,
// backquote included.
constexpr const char* kFirstRule = "AtOurPenaltyArea:i am closest(or fastest) and i go to ball";
constexpr const char* kSecondToBall = "Mode: I`m second to ball so go to take ball";

TEST(DefensePenaltyAreaTest, OurFastestGoesOnlyWhenNearHisInterceptionPoint)
{
    // The fastest's interception point lies 7 or 8 m from me at (-40, 0); only the 7 m case may
    // take the first rule.
    for (const float away : {7.0f, 8.0f}) {
        SCOPED_TRACE(away);
        DefenseScene s(4, Vector(-40, 0));
        s.Ball(Vector(-30, 5), Vector(-1, 0));
        s.Opponent(9, Vector(-25, 5));
        ASSERT_TRUE(s.m.MyInterceptionValid());
        s.Race(4, 5, Vector(-40 + away, 0), 9, 6, Vector(-30, 5));
        TraceCapture trace;
        s.team.AtOurPenaltyArea();
        EXPECT_EQ(trace.Contains(kFirstRule), away <= 7);
    }
}

// The opponents first; our fastest, teammate 5 in front of me or behind,
// needs `his` cycles; I need `mine`, measured.
TEST(DefensePenaltyAreaTest, TheSecondOfUsGoesWhenNotMuchLater)
{
    const struct Case {
        const char* what;
        int behindMe;  // cycles he needs fewer than I
        bool inFront;
        bool goes;
    } cases[] = {
        {"two cycles before me, behind me", 2, false, true},
        {"three before me, behind me", 3, false, false},
        {"four before me, in front of me", 4, true, true},
        {"six before me, in front of me", 6, true, false},
    };
    // The allowed gap depends on where the teammate stands: behind me 2 cycles pass and 3 fail, in
    // front of me 4 pass and 6 fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(4, Vector(-38, 0));
        s.Ball(Vector(-34, 8));
        s.Opponent(9, Vector(-31, 9));
        s.Mate(5, Vector(c.inFront ? -33.0f : -42.0f, 10));
        const int mine = s.m.MyInterceptionCycles();
        // With mine at least 8, mine - behindMe stays at 2 or more for every case.
        ASSERT_GE(mine, 8);
        // Opponent 9 needs only 1 cycle, so the opponents are first and teammate 5 is our fastest.
        s.Race(5, mine - c.behindMe, Vector(-34, 8), 9, 1, Vector(-34, 8));
        TraceCapture trace;
        s.team.AtOurPenaltyArea();
        EXPECT_EQ(trace.Contains(kSecondToBall), c.goes);
    }
    // Our fastest needing 2 cycles: only the teammate nearest the ball's end goes.
    for (const bool nearest : {false, true}) {
        SCOPED_TRACE(nearest);
        DefenseScene s(4, Vector(-37, 8));
        s.Ball(Vector(-34, 8));
        s.Opponent(9, Vector(-31, 9));
        s.Mate(5, nearest ? Vector(-30, 12) : Vector(-35, 8));
        s.Race(5, 2, Vector(-34, 8), 9, 1, Vector(-34, 8));
        TraceCapture trace;
        s.team.AtOurPenaltyArea();
        EXPECT_EQ(trace.Contains(kSecondToBall), nearest);
    }
}

TEST(DefensePenaltyAreaTest, AMarkerLeavesHisMarkOnlyForABallInFrontOfOurGoal)
{
    for (const float ballY : {6.0f, 4.0f}) {
        SCOPED_TRACE(ballY);
        DefenseScene s(4, Vector(-42, 0));
        s.Ball(Vector(-30, ballY));
        s.Opponent(10, Vector(-44, -3));
        // The check on the mark's return value comes first, so the later expectation rests on
        // opponent 10 being the one in question.
        ASSERT_EQ(s.team.CFFOIOPA(), 10);
        // The switch lies between ball y 4, which lets me leave, and 6, which keeps me on the
        // mark.
        EXPECT_EQ(s.team.CanLeaveMarkForBall(), ballY < 5);
    }
}

TEST(DefensePenaltyAreaTest, AnUnseenOpponentRunsTowardOurGoalButNotPastOurLine)
{
    DefenseScene s(4, Vector(-40, 0));
    s.Ball(Vector(-20, 0));
    s.m.OurOffsideLineX = -28;
    s.Opponent(9, Vector(-30, 5));
    // With 0 cycles the prediction is his present x of -30.
    EXPECT_FLOAT_EQ(s.team.PredictOpponentPositionAtOurPenaltyArea(9, 0).x, -30);
    const Vector P = s.team.PredictOpponentPositionAtOurPenaltyArea(9, 3);
    // Our offside line at -28 lies in front of him, and three cycles' prediction lands exactly on
    // it.
    EXPECT_FLOAT_EQ(P.x, -28);
    s.m.OurOffsideLineX = -40;
    EXPECT_LT(s.team.PredictOpponentPositionAtOurPenaltyArea(9, 3).x, -31) << "dashing toward our goal line";
}

TEST(DefensePenaltyAreaTest, TheFarSideCrossReceiver)
{
    const struct Case {
        const char* what;
        Vector opponent;
        bool blocks;
    } cases[] = {
        {"deep and on the far side", {-40, -10}, true},
        {"at x = -32", {-32, -10}, false},
        {"26 m from the ball in y", {-40, -16}, false},
        {"on the ball's side of me", {-40, 5}, false},
    };
    // Ball at (-35, 10), me at (-40, 0); only the deep opponent below my y, 20 m from the ball in
    // y, is blocked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(4, Vector(-40, 0));
        const Vector ball(-35, 10);
        s.Ball(ball);
        s.Opponent(9, c.opponent);
        TraceCapture trace;
        EXPECT_EQ(s.team.BlockCrossAtOurPenaltyArea(ball), c.blocks);
        EXPECT_EQ(trace.Contains("BlockCrossAtOurPenaltyArea: block opp 9"), c.blocks);
    }
    // The same scene returns false for midfielder 7.
    DefenseScene midfielder(7, Vector(-40, 0));
    midfielder.Ball(Vector(-35, 10));
    midfielder.Opponent(9, Vector(-40, -10));
    EXPECT_FALSE(midfielder.team.BlockCrossAtOurPenaltyArea(Vector(-35, 10))) << "the backs' job";
}

TEST(DefensePenaltyAreaTest, NoBlockingPointInFrontOfOurGoalie)
{
    const struct Case {
        float goalieX;
        float bound;
    } cases[] = {{-50, -49}, {-44, -40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goalieX);
        DefenseScene s(4, Vector(-49, 3), 90);
        s.Ball(Vector(-45, 15));
        s.Mate(1, Vector(c.goalieX, 0));
        // Marks teammate 1 as our goalie, so his x sets the bound.
        s.m.MyGoalieNumber = 1;
        // Running straight at the goal line below me.
        s.Opponent(9, Vector(-47, 8));
        PlayerObject* him = s.m.GetPlayer(s.m.TheirSide, 9);
        // Heading at our goal line, a little downward.
        him->vel = Vector(-1, -0.1f);
        TraceCapture trace;
        EXPECT_TRUE(s.team.BlockMovingOpponent(9));
        EXPECT_TRUE(trace.Contains("BlockMovingOpponent:Opponent has speed"));
        // The step's target is the bound itself.
        char at[40];
        // The cast to double matches printf's float promotion, and %.2f matches the trace's two
        // decimals.
        std::snprintf(at, sizeof(at), "MoveToPos: Go to pos (%.2f,", static_cast<double>(c.bound));
        EXPECT_TRUE(trace.Contains(at)) << at;
    }
}

TEST(DefensePenaltyAreaTest, AStandingMarkIsCoveredTowardTheBallARunningOneBlocked)
{
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        DefenseScene s(4, Vector(-42, 0), 180);
        s.Ball(Vector(-30, 4));
        s.Opponent(10, Vector(-44, -3));
        // A running mark gets a block; a standing one is marked with type 2.
        if (running)
            s.m.GetPlayer(s.m.TheirSide, 10)->vel = Vector(-0.5f, 0);
        TraceCapture trace;
        EXPECT_TRUE(s.team.Mark());
        EXPECT_EQ(trace.Contains("Mark: opponent is moving, so block opponent on speed"), running);
        EXPECT_EQ(trace.Contains("Marking opponent 10;type: 2"), !running);
    }
}

} // namespace
