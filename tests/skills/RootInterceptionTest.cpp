/*
 * Tests the interception solver. GetInterceptionPoints finds candidate points where the player's
 * time along the ball's path crosses the ball's time. NewtonMethod finds one such crossing.
 * SmartCanGetThere picks the final point inside the window the candidates bound, and AddFinalDot
 * closes that window against an opponent's answer. InterceptionByNewton solves for any held
 * player. The fixture's Set writes the same state into the world and into problem, so direct calls
 * and world-based calls agree. It also resets the four candidates to an out-of-reach sentinel at
 * (777, 777), so entries left untouched show up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Line.h"
#include "skills/InterceptWorld.h"
#include "support/TraceCapture.h"

namespace {

struct RootInterception : ::testing::Test, InterceptWorld {
    TraceCapture trace;
    InterceptProblem problem;
    // GetInterceptionPoints fills these slots in order and returns how many it filled.
    InterceptInfo candidates[4];

    void Set(const Vector& me, float body, const Vector& myVel, const Vector& ball, const Vector& ballVel)
    {
        MeAt(me, body, myVel);
        Ball(ball, ballVel);
        problem.ballPos = ball;
        problem.ballVel = ballVel;
        problem.myPos = me;
        problem.myVel = myVel;
        problem.myBodyAng = body;
        problem.myStamina = m.OwnStamina;
        problem.myEffort = m.OwnEffort;
        problem.myRecovery = m.OwnRecovery;
        for (InterceptInfo& c : candidates) {
            c = InterceptInfo();
            c.status = IS_OutOfReach;
            // A sentinel far off the field, so a slot the solver never wrote is easy to spot.
            c.pos = Vector(777, 777);
            c.dashPow = 100;
        }
    }

    // Passes the problem's fields rather than the world's, so edits to problem.myPos reach the
    // call.
    InterceptInfo Smart(float power = 100)
    {
        return m.SmartCanGetThere(power, problem.ballPos, problem.ballVel, problem.myPos, problem.myVel,
                                  problem.myBodyAng);
    }

    // The first crossing of the two time curves, by bisection.
    float FirstRoot(float low, float high)
    {
        const float u = problem.ballVel.Length();
        // f(s) is my time to the point s along the ball's path minus the ball's cycles to roll s
        // at starting speed u; a sign change brackets a crossing.
        auto f = [&](float s) { return m.PlayerTimeAlongPath(s, problem) - m.BallCyclesToDistance(s, u); };
        // Sixty halvings of a 15 m bracket go far below float precision. If f keeps one sign
        // across the bracket, low keeps moving up and the result drifts to high.
        for (int i = 0; i < 60; ++i) {
            const float mid = (low + high) / 2;
            (f(low) > 0) == (f(mid) > 0) ? low = mid : high = mid;
        }
        return (low + high) / 2;
    }

    // Opponent 7 held and answering in `cycles` this cycle.
    void OpponentAnswers(int cycles)
    {
        // Opponent 7 is placed, and his record is stamped with this cycle, full power and the
        // maximum lookahead, then marked found in cycles.
        Held('r', 7, Vector(20, 20));
        InterceptInfo& r = *m.GetPlayerIntInfo('r', 7);
        r.time = m.CurrentTime;
        r.askedDashPow = m.maxpower;
        r.lookahead = m.max_int_lookahead;
        r.status = IS_Found;
        r.numCyc = cycles;
    }
};

TEST_F(RootInterception, NewtonFindsTheCrossingOrGivesUp)
{
    // The ball passes 5 m in front of me at 2.0.
    Set(Vector(0, 0), 0, Vector(0, 0), Vector(-10, 5), Vector(2, 0));
    const float root = FirstRoot(0, 15);
    const float u = 2;
    // The ball's whole roll is u + u·d + u·d² + … = u / (1 − d); a start beyond it lies past where
    // the ball can go.
    const float travel = u / (1 - m.ball_decay);
    // The slope of my time is the ball's at s = 0 when I stand at this angle.
    const float ballSlope = ((m.ball_decay - 1) / std::log(m.ball_decay)) / u;
    const float c = ballSlope * m.MySpeedMax();
    struct Row {
        const char* what;
        float start;
        Vector me;
        bool undeflated;
        float known;
        float expected;  // -1: gives up
    };
    const Row rows[] = {
        {"started at the root: that root", root, {0, 0}, true, 0, root},
        {"started before it: converges to it", 1, {0, 0}, true, 0, root},
        {"a flat start", 0, {-10 - c * 5, 5 + std::sqrt(1 - c * c) * 5}, true, 0, -1},
        {"started beyond the ball's travel", travel + 5, {0, 0}, true, 0, -1},
        {"the only root divided out", 1, {0, 0}, false, root, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        problem.myPos = row.me;
        // With undeflated false, the known root is divided out, so the search must find another
        // crossing or give up.
        const float found = m.NewtonMethod(row.start, row.known, problem, row.undeflated);
        if (row.expected < 0)
            EXPECT_LT(found, 0);
        else
            EXPECT_NEAR(found, row.expected, 0.2f);
    }
    problem.myPos = Vector(0, 0);
    // Started exactly at the bisected root, Newton stays within 0.01 of it and writes no error
    // trace.
    EXPECT_NEAR(m.NewtonMethod(root, 0, problem, true), root, 0.01f);
    EXPECT_FALSE(trace.Contains("Newton method error"));
}

TEST_F(RootInterception, AStoppingBallIsMetWhereItStops)
{
    struct Row {
        const char* what;
        Vector me;
        Vector ball;
        Vector vel;
        int cycles;  // -1: my predicted cycles to the stop point
    };
    const Row rows[] = {
        // 0.15 away from me: it stops at 12.5, and my long run there decides.
        {"rolling away", {-5, 0}, {10, 0}, {0.15f, 0}, -1},
        // Toward me: it stops 0.5 in front of me, within my 1.085 only after 14 cycles.
        {"rolling to me", {0, 0}, {3, 0}, {-0.15f, 0}, 14},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Set(row.me, 0, Vector(0, 0), row.ball, row.vel);
        // The stop point is the whole roll, ball + vel / (1 − d).
        const Vector stop = row.ball + row.vel / (1 - m.ball_decay);
        const int expected = row.cycles >= 0 ? row.cycles : m.PredictedCyclesToPoint(stop, 100);
        if (row.cycles < 0) {
            // For the ball rolling away, my run to the stop point must take longer than 14 cycles,
            // so the row differs from the second one.
            EXPECT_GT(expected, 14);
        }
        // A stopping ball yields exactly one candidate, at the point where it stops.
        ASSERT_EQ(m.GetInterceptionPoints(100, candidates, problem), 1);
        EXPECT_EQ(candidates[0].numCyc, expected);
        EXPECT_NEAR(candidates[0].pos.x, stop.x, 1e-3f);
        const InterceptInfo r = Smart();
        EXPECT_EQ(r.status, IS_Found);
        EXPECT_EQ(r.numCyc, expected);
        EXPECT_NEAR(r.pos.x, stop.x, 1e-3f);
        // Each found answer in these tests carries an angle error of 18.
        EXPECT_FLOAT_EQ(r.angleErr, 18.0f);
    }
}

TEST_F(RootInterception, ABallPassingInFrontIsMetInTheFirstWindowPushedByTheNoiseMargin)
{
    Set(Vector(0, 0), 0, Vector(0, 0), Vector(-10, 5), Vector(2, 0));
    const int roots = m.GetInterceptionPoints(100, candidates, problem);
    ASSERT_GE(roots, 2);
    const InterceptInfo first = candidates[0];
    const InterceptInfo last = candidates[1];
    ASSERT_EQ(first.status, IS_Found);

    const InterceptInfo r = Smart();
    EXPECT_EQ(r.status, IS_Found);
    EXPECT_EQ(r.numCyc, first.numCyc);
    EXPECT_FLOAT_EQ(r.angleErr, 18.0f);
    EXPECT_NEAR(r.pos.y, 5, 1e-4f) << "on the ball's path";
    EXPECT_GE(r.pos.x, first.pos.x - 1e-4f);
    EXPECT_LE(r.pos.x, last.pos.x + 1e-4f);

    // My foot point (0, 5) lies before the first candidate: push it by the margin.
    const float bd0 = Vector::Distance(problem.ballPos, first.pos);
    const float add = m.ball_rand * bd0 + m.player_rand * Vector::Distance(problem.myPos, first.pos);
    // bd0 + add is the first candidate's distance pushed by the noise margins. floor picks the
    // last whole cycle at which the ball has not yet rolled that far, and the expected point is
    // the ball's place then.
    const int k = static_cast<int>(std::floor(m.BallCyclesToDistance(bd0 + add, 2)));
    Vector expected;
    m.BallStateAfterCycles(k, problem.ballPos, problem.ballVel, expected);
    EXPECT_NEAR(r.pos.x, expected.x, 1e-3f);
    EXPECT_GE(r.numCyc, 5) << "about 4 m to run, with a turn";
}

TEST_F(RootInterception, TheGoalieTakesTheBallInsideHisArea)
{
    m.goalie = 1;
    struct Row {
        const char* what;
        Vector me;
        Vector ball;
        Vector vel;
        bool firstCandidate;
    };
    const Row rows[] = {
        {"first candidate inside the area", {-48, 0}, {-30, 8}, {-2, -0.6f}, true},
        {"another inside", {-45, -10}, {-30, 8}, {-2, -0.6f}, true},
        {"first candidate outside: at the border", {-30, 0}, {-10, 5}, {-2.5f, 0}, false},
    };
    // The goalie's area is shrunk by 0.5 so points right on its border count as outside.
    const Rectangle area = m.MyPenaltyArea.Shrink(0.5f);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Set(row.me, 0, Vector(0, 0), row.ball, row.vel);
        ASSERT_GE(m.GetInterceptionPoints(100, candidates, problem), 2);
        const InterceptInfo first = candidates[0];
        const InterceptInfo r = Smart();
        EXPECT_EQ(r.status, IS_Found);
        EXPECT_FLOAT_EQ(r.angleErr, 18.0f);
        if (row.firstCandidate) {
            EXPECT_TRUE(area.IsInside(first.pos));
            EXPECT_EQ(r.numCyc, first.numCyc);
            EXPECT_EQ(r.pos, first.pos);
        } else {
            EXPECT_FALSE(area.IsInside(first.pos));
            EXPECT_LE(r.pos.x, area.right + 1e-3f);
            // Outside the area, the answer is the ball's last place no more than one ball step
            // before the area's right edge.
            EXPECT_GT(r.pos.x, area.right - row.vel.Length());
        }
    }
}

TEST_F(RootInterception, AnOpponentFirstToTheBallEndsTheWindowEarly)
{
    struct Row {
        const char* what;
        int opponentCycles;
        Vector ball;
        int count;
        int lastCycles;  // -1: the end of the ball's roll, not checked
    };
    const Row rows[] = {
        {"he is there 3 cycles before me", 2, {-10, 5}, 1, 0},
        {"... but the ball is in their penalty area: he only cuts my window", 2, {40, 5}, 2, 6},
        {"he is later than me: my window ends 3 cycles before him", 15, {-10, 5}, 2, 12},
        {"he is no candidate at all", 30, {-10, 5}, 2, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        NextCycle();
        Set(Vector(row.ball.x + 10, 0), 0, Vector(0, 0), row.ball, Vector(1, 0));
        OpponentAnswers(row.opponentCycles);
        // A window from 6 to 55 cycles, as GetInterceptionPoints would leave it. AddFinalDot edits
        // count and candidates[1] in place.
        candidates[0].numCyc = 6;
        candidates[1].numCyc = 55;
        int count = 2;
        m.AddFinalDot(problem, count, candidates);
        EXPECT_EQ(count, row.count);
        if (count == 2) {
            EXPECT_EQ(candidates[1].status, IS_Found);
        }
        if (count == 2 && row.lastCycles >= 0) {
            EXPECT_EQ(candidates[1].numCyc, row.lastCycles);
            Vector expected;
            m.BallStateAfterCycles(row.lastCycles, problem.ballPos, problem.ballVel, expected);
            EXPECT_NEAR(candidates[1].pos.x, expected.x, 1e-3f);
        }
        if (row.lastCycles < 0) {
            // When the opponent is no candidate, the window's end stays at the ball's long roll,
            // past 30 cycles.
            EXPECT_GT(candidates[1].numCyc, 30);
        }
    }
}

// The ball rolls away behind me: running backwards saves the turn, and
// counts only when it gets the ball within 5 cycles and 2 cycles sooner.
// At the server's back_dash_rate of 0.7 it never is for these balls; were
// backward dashes as quick as forward ones (a rate of 1), it would be for
// the two close behind.
TEST_F(RootInterception, BackwardsOnlyWhenClearlySooner)
{
    struct Row {
        const char* what;
        Vector myVel;
        Vector ball;
        Vector vel;
        bool backwardsAtFullRate;
    };
    const Row rows[] = {
        {"standing, ball close behind", {0, 0}, {-1.5f, 0}, {-0.5f, 0}, true},
        {"running forward, ball close behind", {1.0f, 0}, {-1.5f, 0}, {-0.3f, 0}, true},
        {"running forward, ball farther behind", {1.0f, 0}, {-2.5f, 0}, {-0.5f, 0}, false},
        {"ball behind but rolling fast away", {0, 0}, {-2, 0}, {-1.0f, 0}, false},
        {"ball ahead", {0, 0}, {5, 0}, {1.5f, 0}, false},
    };
    // The world's back_dash_rate is set for each pass, 0.7 first, then 1.0.
    for (const float rate : {0.7f, 1.0f}) {
        m.back_dash_rate = rate;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            Set(Vector(0, 0), 0, row.myVel, row.ball, row.vel);
            const InterceptInfo r = Smart();
            ASSERT_EQ(r.status, IS_Found);
            const bool backwards = row.backwardsAtFullRate && rate == 1.0f;
            // A negative dash power marks the backwards run.
            EXPECT_EQ(r.dashPow < 0, backwards) << r.dashPow << " at the rate " << rate;
            if (backwards) {
                EXPECT_LE(r.numCyc, 5);
            }
        }
    }
}

TEST(RootInterceptionPriority, OnLinePriorityPrefersTheFartherForwardPoint)
{
    struct Row {
        Vector first;
        Vector second;
        float priority;
    };
    // The exact values are pinned, including −1 for both rows whose first point lies at x −35 or
    // −40.
    const Row rows[] = {
        {{-35, 0}, {10, 0}, -1},
        {{-40, 3}, {-30, 0}, -1},
        {{0, 0}, {5, 0}, 10},
        {{0, 4}, {2, -1}, 7},
        {{10, 0}, {5, 2}, -12},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(ActionInfo::OnLinePriority(row.first, row.second), row.priority);
}

// Nobody who cannot run gets the ball, however long the search for his run.
TEST_F(RootInterception, ARunThatNeverGetsThereIsNoAnswer)
{
    // With dash_power_rate 0 no dash accelerates, so every reach is unreachable: my cycles, my
    // candidates, my smart answer and the Newton answer for opponent 7.
    m.dash_power_rate = 0;
    Set(Vector(0, 0), 0, Vector(0, 0), Vector(10, 0), Vector(0, 0));
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(10, 0), 100), PlayerInfo::kUnreachableCycles);
    EXPECT_EQ(m.GetInterceptionPoints(100, candidates, problem), 0);
    EXPECT_EQ(Smart().status, IS_OutOfReach);

    Held('r', 7, Vector(5, 3));
    InterceptInfo r;
    EXPECT_EQ(m.InterceptionByNewton('r', 7, r, problem), 0);
    EXPECT_EQ(r.status, IS_OutOfReach);
}

TEST_F(RootInterception, InterceptionByNewtonForAnyPlayer)
{
    Held('r', 7, Vector(5, 3));
    // The ball barely moves (0.02 per cycle) at the origin. Player 7's answer is that point, with
    // his own cycles to it.
    Set(Vector(5, 3), 0, Vector(0, 0), Vector(0, 0), Vector(0.02f, 0));
    InterceptInfo r;
    EXPECT_EQ(m.InterceptionByNewton('r', 7, r, problem), 1);
    EXPECT_EQ(r.status, IS_Found);
    EXPECT_EQ(r.pos, Vector(0, 0));
    EXPECT_EQ(r.numCyc, m.PlayerCyclesToPoint('r', 7, Vector(0, 0)));

    Set(Vector(0, 0), 0, Vector(0, 0), Vector(-10, 5), Vector(2, 0));
    problem.myPos = Vector(0, 0);
    EXPECT_EQ(m.InterceptionByNewton('r', 7, r, problem), 1);
    EXPECT_EQ(r.status, IS_Found);
    EXPECT_FLOAT_EQ(r.dashPow, m.maxpower);
    // His cycles equal the ball's cycles to the bisected crossing, rounded up to a whole cycle.
    EXPECT_EQ(r.numCyc, static_cast<int>(std::ceil(m.BallCyclesToDistance(FirstRoot(0, 15), 2))));
    EXPECT_NEAR(r.pos.y, 5, 1e-4f);

    // A ball leaving the field before anybody gets it.
    Set(Vector(0, 0), 0, Vector(0, 0), Vector(50, 30), Vector(2.5f, 0));
    EXPECT_EQ(m.InterceptionByNewton('r', 7, r, problem), 0);
    EXPECT_EQ(r.status, IS_OutOfReach);
}

}  // namespace
