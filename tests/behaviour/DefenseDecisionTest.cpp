/*
 * Runs the team's DefenseBehavior and its helpers on worlds built by DefenseScene and checks what
 * they leave behind. Each test reads the trace lines it expects, the queued command, the say
 * buffer or the team's state fields. Most tests loop over a few cases, with SCOPED_TRACE naming
 * the failing one. Races are set through Race with our fastest player and cycles and their fastest
 * opponent and cycles.
 */
#include <gtest/gtest.h>

#include <string>

#include "behaviour/DefenseScene.h"
#include "coordination/SayCursor.h"
#include "coordination/SayMessageType.h"
#include "support/TraceCapture.h"

namespace {

// Each defence type from a prepared world: its log line names it.
TEST(DefenseDecisionTest, TheDefenceTypeFollowsTheBallAndTheRace)
{
    const struct Case {
        const char* what;
        int number;
        Vector me;
        Vector ball;
        int ourFastest;  // our fastest (0: nobody), 4 cycles, against their 9 in 3
        const char* type;
    } cases[] = {
        {"a defender, the ball at x = 22", 4, {-20, 0}, {22, 0}, 0, "Defense: our line is="},
        {"a midfielder, the same ball", 7, {-10, 0}, {22, 0}, 0, "Defense: type - begin_def"},
        {"a defender, the ball at x = 26", 4, {-20, 0}, {26, 0}, 0, "Defense: type - begin_def"},
        {"a defender, the ball at our area", 4, {-35, 0}, {-40, 0}, 0, "Defense: type - at_our_penalty_area."},
        {"a midfielder, the ball at our area", 7, {-30, 5}, {-40, 0}, 0, "Defense: type - at_our_penalty_area."},
        {"a defender, the ball behind him", 4, {-15, 0}, {-25, 20}, 2, "Defense: type - go_to_our_penalty_area"},
        {"a midfielder in midfield", 7, {-10, 0}, {0, 0}, 0, "Defense: play in central zone"},
        {"our fastest, level with theirs", 7, {-10, 0}, {0, 0}, 7, "Defense: i`m fastest and go to ball"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(c.number, c.me);
        s.Ball(c.ball);
        s.m.OurOffsideLineX = -36;
        s.m.TheirOffsideLineX = 40;
        // Their 9 stands one metre ahead of the ball in x, the player in the race.
        s.Opponent(9, c.ball + Vector(1, 0));
        // The sweeper covers the way from the ball to our goal: no breakaway.
        s.Mate(3, c.ball + Vector(-8, 0));
        const int cycles = c.ourFastest == c.number ? 3 : 4;
        // With nobody of ours in the race the cycles are kNoCycles.
        s.Race(c.ourFastest, c.ourFastest == 0 ? Positioning::kNoCycles : cycles, c.ball, 9, 3, c.ball);
        TraceCapture trace;
        s.team.DefenseBehavior();
        EXPECT_TRUE(trace.Contains(c.type));
        EXPECT_EQ(s.team.state.pressing_time, Time(-1, 0)) << "no pressing is ever started";
    }
}

TEST(DefenseDecisionTest, ATiredForwardRestsUnlessTheBallIsAtTheirArea)
{
    // 30 and 40 lie on either side of the x = 35 limit checked below.
    for (const Vector& ball : {Vector(30, 0), Vector(40, 0)}) {
        SCOPED_TRACE(ball.x);
        DefenseScene s(10, Vector(20, 10));
        s.Stamina(0.65f);
        s.Ball(ball);
        s.Opponent(9, ball + Vector(1, 0));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, ball);
        TraceCapture trace;
        s.team.DefenseBehavior();
        const bool rests = ball.x < 35;
        EXPECT_EQ(trace.Contains("Forward tired and can rest"), rests);
        // A resting forward queues no command; at their area he acts.
        if (rests)
            EXPECT_EQ(s.QueuedType(), CMD_none);
        else
            EXPECT_NE(s.QueuedType(), CMD_none);
    }
}

// The ball at (-30, 0), the opponents first, two of ours on the way to our
// goal (no breakaway): play at our area only with an opponent waiting
// between our offside line and x = -35.
TEST(DefenseDecisionTest, AnOpponentWaitingDeepBringsThePlayToOurArea)
{
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        DefenseScene s(4, Vector(-20, 0));
        s.Ball(Vector(-30, 0));
        s.m.OurOffsideLineX = -40;
        s.Mate(3, Vector(-38, 1));
        s.Mate(5, Vector(-42, -1));
        s.Opponent(9, Vector(-29, 0));
        // Opponent 10 at x = -37 waits between our line at -40 and x = -35.
        if (waiting)
            s.Opponent(10, Vector(-37, 10));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, Vector(-30, 0));
        EXPECT_FALSE(s.team.OpponentBreakawayInCenter());
        EXPECT_EQ(s.team.IsPlayInOurPenaltyArea(), waiting);
    }
    // Nobody of ours between the ball and our goal: a breakaway.
    DefenseScene s(4, Vector(-20, 0));
    s.Ball(Vector(-30, 0));
    s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, Vector(-30, 0));
    EXPECT_TRUE(s.team.OpponentBreakawayInCenter());
    EXPECT_TRUE(s.team.IsPlayInOurPenaltyArea());
}

TEST(DefenseDecisionTest, TheFastDefensivePositions)
{
    // The left defender 2 takes y = -7.01 whatever the ball's y, from -20 to 25.
    for (const float ballY : {-20.0f, 0.0f, 25.0f}) {
        DefenseScene left(2, Vector(-20, -10));
        left.Ball(Vector(-30, ballY));
        EXPECT_FLOAT_EQ(left.team.GetFastDefensePos(left.m.BallAbsolutePosition()).y, -7.01f) << ballY;
    }
    DefenseScene centre(4, Vector(-20, 0));
    centre.Ball(Vector(-30, 12));
    const Vector F = centre.team.GetFastDefensePos(centre.m.BallAbsolutePosition());
    EXPECT_FLOAT_EQ(F.x, -43);
    EXPECT_FLOAT_EQ(F.y, centre.team.GetHomePosition(4).y + 3);
    DefenseScene midfielder(7, Vector(-20, 0));
    midfielder.Ball(Vector(-30, 0));
    EXPECT_FLOAT_EQ(midfielder.team.GetFastDefensePos(Vector(-30, 0)).x, -37);
    DefenseScene forward(9, Vector(0, -10));
    forward.Ball(Vector(-30, 0));
    EXPECT_FLOAT_EQ(forward.team.GetFastDefensePos(Vector(-30, 0)).x, -5);
}

// Sweeper 3 with the ball at x = 6.43, which puts his home at x = -20.
TEST(DefenseDecisionTest, ARestingLineStaysBackButHurriesFromFarInFront)
{
    const float ballX = 3 / 0.4667f;
    for (const float ourLine : {-30.0f, -24.0f}) {
        SCOPED_TRACE(ourLine);
        DefenseScene s(3, Vector(-20, 0), 180);
        s.Stamina(0.45f);
        s.Ball(Vector(ballX, 0));
        s.m.OurOffsideLineX = ourLine;
        // A rest set by hand: begun at cycle 95 for 50 cycles, holding the line at x = -30.
        s.team.state.rest_x = -30;
        s.team.state.rest_start = Time(95, 0);
        s.team.state.rest_cycles = 50;
        ASSERT_NEAR(s.team.GetHomePosition(3).x, -20, 0.01f);
        TraceCapture trace;
        s.team.DefenseBehavior();
        EXPECT_TRUE(trace.Contains("Defense: we have rest, so x=-30.00"));
        ASSERT_EQ(s.QueuedType(), CMD_dash);
        // With our line at -30 his home at -20 is 10 in front of it, so he hurries with more than
        // the resting power 1800 * 45 / 4000 = 20.25.
        const bool hurries = ourLine == -30;
        EXPECT_EQ(trace.Contains("DefenderPlay: Go to home position"), hurries);
        if (!hurries)
            EXPECT_FLOAT_EQ(s.Queued().power, 1800 * 45 / 4000.0f) << "the resting power";
        else
            EXPECT_GT(s.Queued().power, 1800 * 45 / 4000.0f);
    }
}

TEST(DefenseDecisionTest, ATiredSweeperStartsHisRestAlsoWhenTheBallIsFarAhead)
{
    DefenseScene s(3, Vector(-20, 0));
    // The say buffers must exist for SayPending to be set.
    s.m.InitSayBuffers();
    s.Stamina(0.5f);
    s.Ball(Vector(26, 0));
    TraceCapture trace;
    s.team.DefenseBehavior();
    EXPECT_TRUE(trace.Contains("Defense: type - begin_def"));
    EXPECT_TRUE(s.team.IsResting());
    EXPECT_TRUE(s.m.SayPending);
}

// The pressing begun in the last cycle: nothing in the team starts one, so
// it is set here by hand.
TEST(DefenseDecisionTest, APressingGoesOnWhileThePressedOpponentKeepsTheBallNearMe)
{
    // The pressing goes on only with the opponent less than 4 from the ball: 3 keeps it and moves
    // pressing_time to cycle 100, while 5 drops it to -1.
    for (const float away : {3.0f, 5.0f}) {
        SCOPED_TRACE(away);
        DefenseScene s(7, Vector(-10, 0));
        s.Ball(Vector(-5, 0));
        s.Opponent(9, Vector(-5 + away, 0));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 1, Vector(-5, 0));
        s.team.state.pressing_time = Time(99, 0);
        s.team.state.pressed_opponent = 9;
        TraceCapture trace;
        s.team.DefenseBehavior();
        const bool goesOn = away < 4;
        EXPECT_EQ(trace.Contains("Defense: pressing opponent 9"), goesOn);
        EXPECT_EQ(trace.Contains("Defense: flash pressing"), !goesOn);
        EXPECT_EQ(s.team.state.pressing_time, goesOn ? Time(100, 0) : Time(-1, 0));
    }
}

TEST(DefenseDecisionTest, AMidfielderOnTheBallsFlankTellsTheBallAtOurArea)
{
    // The left midfielder speaks only when the ball is on his flank, at y < 0.
    for (const float ballY : {-10.0f, 10.0f}) {
        SCOPED_TRACE(ballY);
        DefenseScene s(6, Vector(-30, -10));  // the left midfielder
        s.m.InitSayBuffers();
        s.Ball(Vector(-40, ballY), Vector(0.5f, 0));
        s.Opponent(9, Vector(-40.5f, ballY));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 0, Vector(-40, ballY));
        s.team.DefenseBehavior();
        const bool says = ballY < 0;
        ASSERT_EQ(s.m.SayPending, says);
        if (says) {
            int type = -1;
            // The message's first field is its type.
            SayCursor(s.m.PendingMessage.data()) >> type;
            EXPECT_EQ(type, SMT_BallPosVel);
        }
    }
}

} // namespace
