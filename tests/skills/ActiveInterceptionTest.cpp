/*
 * Tests ActiveCanGetThere, which searches for the first cycle in which a player can reach a moving
 * ball, and the ball-motion helpers it rests on. InterceptWorld supplies the model m, Held places
 * a player in it, and Search reads his position and body back from m before searching with zero
 * own velocity. Ball motion uses a decay of 0.94 per cycle, and the decay tables follow
 * m.ball_decay when it changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "skills/InterceptWorld.h"
#include "skills/TeamPositioning.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// A stand-in for the team's formation that knows only my role.
struct RoleOnly : TeamPositioning {
    explicit RoleOnly(int role) : role(role) {}
    // Only the role is overridden; the rest of TeamPositioning is left to the base.
    int GetMyRole() const override { return role; }
    int role;
};

struct ActiveInterception : ::testing::Test, InterceptWorld {
    TraceCapture trace;

    InterceptInfo Search(char side, int n, float power, int lookahead, const Vector& ball, const Vector& ballVel)
    {
        const Vector at = m.PlayerAbsolutePosition(side, n);
        // A body angle is passed only when the model holds it as valid, otherwise 0 with bodyKnown
        // false.
        const bool bodyKnown = m.PlayerBodyAngleValid(side, n) != 0;
        const float body = bodyKnown ? m.PlayerAbsoluteBodyAngle(side, n) : 0.0f;
        return m.ActiveCanGetThere(power, lookahead, ball, ballVel, side, n, at, Vector(0, 0), body, bodyKnown,
                                   false);
    }
};

// The ball rolls from (0, 10) along +x at 2.0: after t cycles it is at
// x = 0, 2, 3.88, 5.65, 7.31, 8.87, 10.34, 11.72. Teammate 3 waits without
// dashing (power 0) on that line; his reach is 0.95 x 1.085 = 1.031.
TEST_F(ActiveInterception, CoarseStepsRefineToTheFirstCycleInReach)
{
    struct Row {
        float x;
        int step;
        int lookahead;
        int status;
        int cycles;
    };
    // At x 6.5 the ball at cycle 3 (5.65) is 0.85 away, within reach 1.031, while cycle 2 (3.88)
    // is 2.62 away, so 3. At x 9.5 cycle 6 is also in reach, but 5 is first. At x 11 cycle 5
    // (8.87) is 2.13 away, so lookahead 5 fails and 6 reaches 10.34, 0.66 away. Steps 1 to 3 give
    // the same answer.
    const Row rows[] = {
        {0.5f, 2, 20, IS_Found, 0},   {6.5f, 1, 20, IS_Found, 3},   {6.5f, 2, 20, IS_Found, 3},
        {6.5f, 3, 20, IS_Found, 3},   {9.5f, 1, 20, IS_Found, 5},   {9.5f, 2, 20, IS_Found, 5},
        {9.5f, 3, 20, IS_Found, 5},   {9.5f, 2, 5, IS_Found, 5},    {11.0f, 2, 5, IS_OutOfReach, 0},
        {11.0f, 1, 5, IS_OutOfReach, 0}, {11.0f, 2, 6, IS_Found, 6},
    };
    const Vector ball(0, 10);
    const Vector vel(2, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "x " << row.x << " step " << row.step << " lookahead " << row.lookahead);
        m.intercept_step = row.step;
        Held('l', 3, Vector(row.x, 10));
        const InterceptInfo r = Search('l', 3, 0, row.lookahead, ball, vel);
        EXPECT_EQ(r.status, row.status);
        // Power 0 is passed, so no dash power comes back.
        EXPECT_FLOAT_EQ(r.dashPow, 0);
        if (row.status == IS_Found) {
            EXPECT_EQ(r.numCyc, row.cycles);
            Vector expected;
            // The interception point is where the ball is at that cycle.
            m.BallStateAfterCycles(row.cycles, ball, vel, expected);
            EXPECT_NEAR(r.pos.x, expected.x, 1e-3f);
            EXPECT_NEAR(r.pos.y, expected.y, 1e-3f);
        }
    }
}

TEST_F(ActiveInterception, AStepOfZeroStillEnds)
{
    // A step of 0 must still end, giving the same cycle as step 1.
    m.intercept_step = 0;
    Held('l', 3, Vector(6.5f, 10));
    EXPECT_EQ(Search('l', 3, 0, 20, Vector(0, 10), Vector(2, 0)).numCyc, 3);
}

// A ball at rest 2.1 or less from a player who does not move: only the reach decides.
TEST_F(ActiveInterception, GoaliesReachFartherThanFieldPlayers)
{
    struct Row {
        const char* what;
        char side;
        int n;
        float distance;
        int status;
    };
    // Number 1 is the goalie on both sides.
    m.TheirGoalieNumber = 1;
    m.MyGoalieNumber = 1;
    const Row rows[] = {
        {"their goalie reaches 2.2", 'r', 1, 2.1f, IS_Found},
        {"another opponent reaches 1.302", 'r', 2, 2.1f, IS_OutOfReach},
        {"another opponent, near", 'r', 2, 1.25f, IS_Found},
        {"our goalie reaches 2.0", 'l', 1, 1.95f, IS_Found},
        {"our goalie, too far", 'l', 1, 2.1f, IS_OutOfReach},
        {"a teammate reaches 1.031", 'l', 2, 1.25f, IS_OutOfReach},
        {"a teammate, near", 'l', 2, 1.0f, IS_Found},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Held(row.side, row.n, Vector(20 + row.distance, 0));
        // The ball is at rest, so a find can only be at cycle 0.
        const InterceptInfo r = Search(row.side, row.n, 0, 20, Vector(20, 0), Vector(0, 0));
        EXPECT_EQ(r.status, row.status);
        if (row.status == IS_Found) {
            EXPECT_EQ(r.numCyc, 0);
        }
    }
}

TEST_F(ActiveInterception, ATeammateFacingAwaySpendsOneCycleTurning)
{
    const Vector ball(10, 0);
    auto cycles = [&](char side, bool bodyKnown) {
        // Body 90 lies across the line to the ball at (10, 0), so a known body needs a turn.
        Held(side, 3, Vector(16, 0), Vector(0, 0), bodyKnown, 90);
        const InterceptInfo r = Search(side, 3, 100, 20, ball, Vector(0, 0));
        EXPECT_EQ(r.status, IS_Found);
        return r.numCyc;
    };
    const int running = cycles('l', false);
    EXPECT_GE(running, 4);
    EXPECT_EQ(cycles('l', true), running + 1);
    // An opponent whose body is unknown is counted without a turn.
    EXPECT_EQ(cycles('r', false), running);
    // An opponent only when my role makes me a forward, who presses him.
    struct Row {
        int myRole;
        int extra;
    };
    // Roles 1 and 8 add no turn for a facing-away opponent, 16 and 24 add one.
    for (const Row& row : {Row{1, 0}, Row{8, 0}, Row{16, 1}, Row{24, 1}}) {
        RoleOnly formation(row.myRole);
        ScopedProvider<TeamPositioning> registered(formation);
        EXPECT_EQ(cycles('r', true), running + row.extra) << "my role " << row.myRole;
    }
}

TEST_F(ActiveInterception, ABallLeavingFarBeyondThePitchEndsTheSearch)
{
    Held('r', 3, Vector(0, 20));
    // At speed 400 the ball leaves far beyond the pitch after one cycle, and lookahead 1000 still
    // ends as out of reach.
    const InterceptInfo r = Search('r', 3, 100, 1000, Vector(0, 0), Vector(400, 0));
    EXPECT_EQ(r.status, IS_OutOfReach);
}

TEST(BallMotion, DecaySeriesStatesAndCyclesToDistance)
{
    InterceptWorld w;
    ActionInfo& a = w.m;
    struct SumRow {
        int n;
        float sum;
    };
    // Sum of 0.94^k for k below n: S(2) = 1 + 0.94 = 1.94, S(3) = 1.94 + 0.8836 = 2.8236, and
    // large n tends to 1/0.06 ≈ 16.67.
    for (const SumRow& row : {SumRow{0, 0}, SumRow{1, 1}, SumRow{2, 1.94f}, SumRow{3, 2.8236f},
                              SumRow{99, (1 - std::pow(0.94f, 99.0f)) / 0.06f},
                              SumRow{150, (1 - std::pow(0.94f, 150.0f)) / 0.06f}, SumRow{100000, 1 / 0.06f}})
        EXPECT_NEAR(a.BallDecaySeriesSum(row.n), row.sum, 1e-3f) << row.n;

    Vector pos, vel;
    // Position is start plus velocity times S(3), 1 + 2 × 2.8236; velocity is 2 × 0.94³ = 2 ×
    // 0.830584.
    a.BallStateAfterCycles(3, Vector(1, 1), Vector(2, 0), pos, &vel);
    EXPECT_NEAR(pos.x, 1 + 2 * 2.8236f, 1e-4f);
    EXPECT_NEAR(vel.x, 2 * 0.830584f, 1e-4f);
    a.BallStateAfterCycles(0, Vector(1, 1), Vector(2, 0), pos, &vel);
    EXPECT_EQ(pos, Vector(1, 1));

    struct CycleRow {
        float distance;
        float speed;
        float cycles;
    };
    // Solving d = v·S(t) gives t = log(1 - 0.06·d/v)/log(0.94); 16.6 at speed 1 gives about 89
    // cycles, and a distance of v/0.06 or more, or speed 0, gives kNeverCycles.
    const CycleRow rows[] = {
        {0, 2, 0},
        {1.94f, 1, 2},
        {2 * 2.8236f, 2, 3},
        {16.6f, 1, std::log(1 - 16.6f * 0.06f) / std::log(0.94f)},
        {16.7f, 1, ActionInfo::kNeverCycles},  // beyond its whole travel of 16.67
        {50, 1, ActionInfo::kNeverCycles},
        {3, 0, ActionInfo::kNeverCycles},
    };
    for (const CycleRow& row : rows)
        EXPECT_NEAR(a.BallCyclesToDistance(row.distance, row.speed), row.cycles, 1e-2f) << row.distance;
}

TEST(BallMotion, TablesFollowTheServersBallDecay)
{
    InterceptWorld w;
    ActionInfo& a = w.m;
    EXPECT_NEAR(a.BallDecaySeriesSum(2), 1.94f, 1e-5f);
    EXPECT_NEAR(a.BallCyclesToDistance(1.94f, 1), 2, 1e-3f);
    // The server's parameters arrive after the first use.
    w.m.ball_decay = 0.9f;
    EXPECT_NEAR(a.BallDecaySeriesSum(2), 1.9f, 1e-5f);
    EXPECT_NEAR(a.BallCyclesToDistance(1.9f, 1), 2, 1e-3f);
    EXPECT_NEAR(a.BallDecaySeriesSum(200), 10, 1e-3f);
}

}  // namespace
