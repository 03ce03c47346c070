/*
 * Tests the through-pass code on scripted worlds: GetDirectionOfWidestAngle's search for the
 * widest gap between opponents, the candidate filtering, kick and end speed of ThroughPass and
 * ThroughPassAtTheirPenaltyArea, and TeammateCyclesToPoint. Each case places me, the ball,
 * teammates and opponents, calls the function with no further input, and checks the result, the
 * queued command and the requested kick. The pass decisions are read back by parsing the captured
 * trace lines, so most rows clear the shared trace first. Table rows run one after another on one
 * fixture, so each row resets what an earlier row could have left behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "onball/RoleTeammates.h"
#include "onball/ThroughPass.h"
#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"

namespace {

// Each row gives a window from minAng to maxAng, opponents placed relative to the ball, the
// distance beyond which they are ignored, and the expected middle and half-width of the widest
// gap.
TEST(WidestAngle, GapsBetweenOpponentsAroundTheWindow)
{
    struct Row {
        const char* what;
        Vector ball;
        float minAng, maxAng, maxDist;
        std::vector<Vector> opponents;  // relative to the ball
        float direction, half;
    };
    const Row rows[] = {
        {"no opponent: the middle of the window", {0, 0}, 10, 50, 20, {}, 30, 20},
        {"an opponent beyond maxDist does not count", {0, 0}, 10, 50, 20, {VectorFromPolar(25, 30)}, 30, 20},
        // lo = 10 - 10, hi = 50 + 30: gaps 0..20 and 20..80.
        {"an opponent inside splits it", {0, 0}, 10, 50, 20, {VectorFromPolar(5, 20)}, 50, 30},
        // lo = 10 - 20, hi = 50 + 20: two gaps of 40, the first wins.
        {"equal gaps: the first", {0, 0}, 10, 50, 20, {VectorFromPolar(5, 30)}, 10, 20},
        {"an empty window of no width: a half turn", {0, 0}, 20, 20, 20, {}, -160, 180},
        // The arc from 170 through 180 to -170, not the 340 degrees from -170 up to 170.
        {"a window across 180 degrees", {0, 0}, 170, -170, 20, {}, 180, 10},
        // lo = 170 - 8, hi = 190 + 12: gaps 162..178 and 178..202.
        {"across 180 with an opponent inside", {0, 0}, 170, -170, 20, {VectorFromPolar(5, 178)}, -170, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OnBallWorld w;
        w.MeAt(row.ball - Vector(0.5f, 0));
        w.Ball(row.ball);
        // Opponents are numbered from 1 in row order.
        int n = 1;
        for (const Vector& at : row.opponents)
            w.Opponent(n++, row.ball + at);
        // Starts at -1, so a row fails if the function never writes the half-width.
        float half = -1;
        const float direction = GetDirectionOfWidestAngle(row.ball, row.minAng, row.maxAng, &half, row.maxDist);
        // AngleDiff compares modulo 360, so an expected 180 matches a returned -180 and -170
        // matches 190.
        EXPECT_NEAR(AngleDiff(direction, row.direction), 0, 1e-3) << direction;
        EXPECT_NEAR(half, row.half, 1e-3);
    }
}

TEST(WidestAngle, TheirGoalieClosesTheWindowOnHisSide)
{
    struct Row {
        const char* what;
        Vector ball, me;
        float minAng, maxAng;
        float direction, half;
    };
    // Their goalie at (50, 0); from (40, +-10) he is seen at -+45 degrees
    // and is farther than maxDist (5) from the ball.
    const Row rows[] = {
        {"ball at y > 0: the larger angles end 33 short of him", {40, 10}, {39.5f, 10}, -100, -20, -89, 11},
        {"within 10 m of him: 40 short", {40, 10}, {44, 5}, -100, -20, -92.5f, 7.5f},
        {"ball at y < 0: the smaller angles", {40, -10}, {39.5f, -10}, 20, 100, 89, 11},
        {"a window wholly past his bound shuts", {40, 10}, {39.5f, 10}, -60, -20, 120, 180},
        {"not in their half's far part: no effect", {20, 10}, {19.5f, 10}, -100, -20, -60, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        OnBallWorld w;
        w.MeAt(row.me);
        w.Ball(row.ball);
        // Makes opponent 1 count as their goalie.
        w.m.TheirGoalieNumber = 1;
        w.Opponent(1, Vector(50, 0));
        float half = -1;
        // maxDist 5 keeps the goalie, more than 10 m from the ball, out of the ordinary gap count,
        // so only the goalie rule narrows the window.
        const float direction = GetDirectionOfWidestAngle(row.ball, row.minAng, row.maxAng, &half, 5);
        EXPECT_NEAR(AngleDiff(direction, row.direction), 0, 0.01) << direction;
        EXPECT_NEAR(half, row.half, 0.01);
    }
}

// I am at (10, 0) with the ball at my feet; forward 9 runs from (13, 5)
// to (20, 5), a run the ball sees across 35.7 degrees.
struct ThroughPassWorld : ::testing::Test {
    RoleWorld w;
    Memory& m = w.m;
    // Records every trace line from construction on; ReadPass and the Contains checks read from
    // it.
    TraceCapture trace;

    ThroughPassWorld()
    {
        w.MeAt(Vector(10, 0));
        w.BallAtMyFeet();
        w.Role(9, PR_Forward);
        w.Mate(9, Vector(13, 5));
    }

    // Checks only the command queued in this world, not whether the kick would reach anyone.
    bool Kicked() const { return w.Queued(CMD_kick); }

    // The numbers of the pass's two decision lines.
    struct Made {
        // Each field keeps 0 when no captured line matches its format.
        float cycles = 0, kick = 0, rawEnd = 0, x = 0, y = 0, end = 0;
    };
    // Both formats run on every captured line, so a later matching line overwrites earlier values
    // and the last decision wins; %*f skips the teammate number.
    Made ReadPass(const char* name) const
    {
        Made made;
        const std::string numbers = std::string("***") + name + ": n=%f; kick_speed=%f; end_speed=%f";
        const std::string pass = std::string("***") + name + ": make pass to tm %*f (point (%f,%f)) with end_speed %f";
        for (const TraceCapture::Line& line : trace.Lines()) {
            std::sscanf(line.text.c_str(), numbers.c_str(), &made.cycles, &made.kick, &made.rawEnd);
            std::sscanf(line.text.c_str(), pass.c_str(), &made.x, &made.y, &made.end);
        }
        return made;
    }
};

TEST_F(ThroughPassWorld, IntoTheRunOfAForwardWithTheBallArrivingWhenHeDoes)
{
    // Decides from the world alone; the run is forward 9 from (13, 5) to (20, 5).
    ASSERT_TRUE(ThroughPass());
    ASSERT_TRUE(Kicked());
    const Made made = ReadPass("ThroughPass");
    EXPECT_NEAR(made.y, 5, 0.01) << "on his run";
    EXPECT_GT(made.x, 13);
    EXPECT_LT(made.x, 20);
    EXPECT_EQ(TheActions.RequestedType(), KT_Fast) << "kicked through the one kick state";
    // The requested speed must be the initial speed that reaches the chosen point with the clamped
    // end speed, not the raw one.
    EXPECT_NEAR(TheActions.RequestedSpeed(), m.InitialBallSpeedToPoint(Vector(made.x, made.y), made.end), 0.01);
    EXPECT_GE(made.end, 1);
    EXPECT_LE(made.end, 2);
    // The end speed is rawEnd clamped to 1..2: a raw 0.7 becomes 1, a raw 2.6 becomes 2.
    EXPECT_NEAR(made.end, std::min(std::max(made.rawEnd, 1.0f), 2.0f), 0.01);
}

TEST_F(ThroughPassWorld, EndSpeedIsKeptBetweenOneAndTwo)
{
    struct Row {
        const char* what;
        Vector me;
        Vector mate;
        Vector lead;  // from him to his pass point
        bool raised;  // else lowered
    };
    const Row rows[] = {
        // His run (30, 4) -> (48, 4) is met at (33.8, 4), where he stands:
        // one cycle, and the ball kicked at full speed.
        {"he is there already: a fast ball, lowered to 2", {25, 0}, {34, 4}, {-4, 0}, false},
        // His run (13, 3) -> (20, 3) is met at (15, 3), 10 m ahead of him.
        {"a long run for a short ball: raised to 1", {10, 0}, {5, 3}, {8, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.MeAt(row.me);
        w.BallAtMyFeet();
        w.Mate(9, row.mate);
        // Moves the point where his run is met, relative to him, so each row forces an end speed
        // outside the range.
        w.roleTeammates.lead = row.lead;
        // Without this, ReadPass would also parse the previous row's lines.
        trace.Clear();
        ASSERT_TRUE(ThroughPass());
        const Made made = ReadPass("ThroughPass");
        if (row.raised)
            EXPECT_LT(made.rawEnd, 1);
        else
            EXPECT_GT(made.rawEnd, 2);
        EXPECT_FLOAT_EQ(made.end, row.raised ? 1.0f : 2.0f);
        EXPECT_NEAR(TheActions.RequestedSpeed(), m.InitialBallSpeedToPoint(Vector(made.x, made.y), made.end), 0.01);
    }
}

TEST_F(ThroughPassWorld, WhoIsNoCandidate)
{
    struct Row {
        const char* what;
        int role;
        Vector mate;
        Vector opponent;  // none when beyond the pitch
        bool considered;
    };
    const Row rows[] = {
        {"a defender", PR_Defender, {13, 5}, {200, 200}, false},
        {"a midfielder", PR_Midfielder, {13, 5}, {200, 200}, true},
        {"an opponent 1.9 m from his point", PR_Forward, {13, 5}, {13, 6.9f}, false},
        {"an opponent 2.1 m from it", PR_Forward, {13, 5}, {13, 7.1f}, true},
        {"a point behind the region", PR_Forward, {-20.5f, 5}, {200, 200}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.Role(9, row.role);
        w.Mate(9, row.mate);
        // Rows with the opponent beyond the pitch give him confidence 0, so he drops out of the
        // decision while still overwriting the previous row's position.
        w.Opponent(4, row.opponent).pos_conf = row.opponent.x < 100 ? 1.0f : 0.0f;
        trace.Clear();
        ThroughPass();
        // This line is written only for a teammate who passed every filter.
        EXPECT_EQ(trace.Contains("ThroughPass: for tm 9 orig pos"), row.considered);
    }
}

TEST_F(ThroughPassWorld, TheBallsXDecidesWhetherAndWhere)
{
    w.MeAt(Vector(-1.5f, 0));
    w.BallAtMyFeet();
    // With the ball at x = -1 the function returns before writing any trace line.
    EXPECT_FALSE(ThroughPass()) << "ball at x = -1";
    EXPECT_TRUE(trace.Lines().empty());
    EXPECT_FALSE(Kicked());

    // With the ball at x = 34 the region reaches back to x = -20; at 35 only to 30.
    w.Mate(9, Vector(-15, 5));
    // The ball lies half a metre ahead of me, at x = 34 and x = 35; a mate at x = -15 lies inside
    // the region only in the first case.
    for (float x : {33.5f, 34.5f}) {
        SCOPED_TRACE(x);
        w.MeAt(Vector(x, 0));
        w.BallAtMyFeet();
        trace.Clear();
        ThroughPass();
        EXPECT_EQ(trace.Contains("for tm 9 orig pos"), x < 34);
    }
}

TEST_F(ThroughPassWorld, NarrowGapsAreNoPass)
{
    struct Row {
        const char* what;
        Vector mate;
        bool pass;
    };
    const Row rows[] = {
        {"his run seen across 35.7 degrees", {13, 5}, true},
        {"across 15.3 degrees", {20, 10}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.Mate(9, row.mate);
        // Clears the kick from the previous row, so Kicked reflects only this call.
        m.CurrentCommand->type = CMD_none;
        EXPECT_EQ(ThroughPass(), row.pass);
        EXPECT_EQ(Kicked(), row.pass);
    }
}

TEST_F(ThroughPassWorld, BallOnTheRunLineIsNoPassAndNoKickToTheOrigin)
{
    // His run from (13, 0.5) to (20, 0.5) passes through the ball: the
    // window has no width, and every direction meets the run at the ball.
    w.Mate(9, Vector(13, 0.5f));
    // The offset puts the ball at (10.5, 0.5), on the line y = 0.5 of his run.
    w.BallAtMyFeet(Vector(0.5f, 0.5f));
    EXPECT_FALSE(ThroughPass());
    EXPECT_FALSE(Kicked());
    // The rejection is only visible in the trace; the absence of "make pass" shows no kick target
    // was chosen.
    EXPECT_TRUE(trace.Contains("ThroughPass: for tm 9 no direction meets his run"));
    EXPECT_FALSE(trace.Contains("make pass"));
}

// Their penalty area: I am at (40, -8) with the ball, forward 9 at (42, -3)
// runs to (47, -3).
struct PenaltyAreaPassWorld : ThroughPassWorld {
    // The ball starts at (40.5, -8), 5 m across from his y of -3.
    PenaltyAreaPassWorld()
    {
        w.MeAt(Vector(40, -8));
        w.BallAtMyFeet();
        w.Mate(9, Vector(42, -3));
    }
};

TEST_F(PenaltyAreaPassWorld, AForwardAheadOfTheBallGetsIt)
{
    ASSERT_TRUE(ThroughPassAtTheirPenaltyArea());
    EXPECT_TRUE(Kicked());
    // The penalty-area routine logs its own start line, which shows it ran rather than the general
    // through pass.
    EXPECT_TRUE(trace.Contains("***Start ThroughPassAtTheirPenaltyArea"));
    const Made made = ReadPass("ThroughPassAtTheirPenaltyArea");
    EXPECT_NEAR(made.y, -3, 0.01);
    // The pass point may not lie behind the ball's x.
    EXPECT_GE(made.x, 40.5f);
    EXPECT_GE(made.end, 1);
    EXPECT_LE(made.end, 2);
    EXPECT_EQ(TheActions.RequestedType(), KT_Fast);
}

TEST_F(PenaltyAreaPassWorld, WhatIsPassedOver)
{
    struct Row {
        const char* what;
        Vector me;
        Vector mate;
        int role;
        float conf;
    };
    const Row rows[] = {
        {"ball at x < 30", {29, -8}, {31, -3}, PR_Forward, 1},
        {"a midfielder", {40, -8}, {42, -3}, PR_Midfielder, 1},
        {"a forward seen with confidence 0.93", {40, -8}, {42, -3}, PR_Forward, 0.93f},
        // The mirror: the direction is negative, so no score beats 0.
        {"a direction below zero", {40, 8}, {42, 3}, PR_Forward, 1},
        {"his point less than 5 m across from the ball", {40, -8}, {42, -4}, PR_Forward, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        w.MeAt(row.me);
        w.BallAtMyFeet();
        w.Role(9, row.role);
        // Confidence is set per row; the case at 0.93 shows that this is too little.
        w.Mate(9, row.mate).pos_conf = row.conf;
        // Reset per row so that Kicked cannot see a kick left over from an earlier row.
        m.CurrentCommand->type = CMD_none;
        EXPECT_FALSE(ThroughPassAtTheirPenaltyArea());
        EXPECT_FALSE(Kicked());
    }
}

TEST(TeammateCycles, AreThePlayersCyclesToThePointOnMySide)
{
    OnBallWorld w;
    w.Mate(9, Vector(10, 0));
    w.Opponent(9, Vector(-10, 0));
    const Vector point(20, 0);
    // A teammate's cycles are the same as those of the player on side 'l' with that number.
    EXPECT_EQ(w.m.TeammateCyclesToPoint(9, point), w.m.PlayerCyclesToPoint('l', 9, point));
    // Opponent 9 with the same number stands farther away, so his count must be larger, which
    // shows the side is respected.
    EXPECT_LT(w.m.TeammateCyclesToPoint(9, point), w.m.OpponentCyclesToPoint(9, point));
    // Teammate 8 was never placed, so the unreachable sentinel comes back.
    EXPECT_EQ(w.m.TeammateCyclesToPoint(8, point), PositionInfo::kUnreachableCycles) << "not known";
}

}  // namespace
