#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// A world whose interception answers the test writes into the cache itself,
// so that these tests see the fastest-player queries alone and not the search.
struct AnsweredWorld : PerceivedWorld {
    explicit AnsweredWorld(int number = 5) : PerceivedWorld('l', number)
    {
        m.ActionInfo::Initialize();
        Now(100);
        Me(Vector(0, 0), 100);
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
        m.CurrentPlayMode = PM_PlayOn;
        Rolling(Vector(10, 0), Vector(1, 0));
    }

    void Rolling(const Vector& at, const Vector& velocity)
    {
        Place(m.Ball, at, m.CurrentTime.cycle);
        Move(m.Ball, velocity, m.CurrentTime.cycle);
    }

    PlayerObject& Held(char side, int n, const Vector& at)
    {
        PlayerObject* p = side == m.MySide ? m.MyPlayer(n) : m.TheirPlayer(n);
        if (p == nullptr)
            p = m.GetNewPlayer(side, n);
        Place(*p, at, m.CurrentTime.cycle);
        return *p;
    }

    // The cache's answer for (side, n) in this cycle, at the power the
    // shorthands ask with; a negative cycle count: out of reach.
    void Answer(char side, int n, int cycles, const Vector& point = Vector(0, 0))
    {
        float power = m.maxpower;
        if (side == m.MySide)
            power = n == m.MyNumber ? m.MyInterceptionPower() : m.TeammateInterceptionPower(n);
        InterceptInfo& r = *m.GetPlayerIntInfo(side, n);
        r.time = m.CurrentTime;
        r.askedDashPow = power;
        r.dashPow = power;
        r.lookahead = m.max_int_lookahead;
        r.status = cycles >= 0 ? IS_Found : IS_OutOfReach;
        r.numCyc = cycles >= 0 ? cycles : 0;
        r.pos = point;
    }

    // Teammate n held somewhere and answering in `cycles`.
    void Teammate(int n, int cycles, const Vector& point = Vector(0, 0))
    {
        if (n != m.MyNumber)
            Held(m.MySide, n, Vector(-10, static_cast<float>(n)));
        Answer(m.MySide, n, cycles, point);
    }
    void Opponent(int n, int cycles, const Vector& point = Vector(0, 0))
    {
        Held(m.TheirSide, n, Vector(20, static_cast<float>(n)));
        Answer(m.TheirSide, n, cycles, point);
    }
};

struct FastestPlayer : ::testing::Test, AnsweredWorld {
    TraceCapture trace;
};

TEST_F(FastestPlayer, TheFirstOfEachSideWithTiesToTheLowerNumber)
{
    struct Answer {
        int n;
        int cycles;
    };
    struct Case {
        const char* what;
        int me;  // my number; with 1 I am our goalie
        std::initializer_list<Answer> teammates;
        int expected;
    };
    const Case cases[] = {
        {"the first", 5, {{5, 6}, {3, 4}, {7, 2}}, 7},
        {"a tie keeps the lower number", 5, {{5, 6}, {3, 4}, {7, 4}}, 3},
        {"number 11 is one of the team", 5, {{5, 6}, {3, 4}, {11, 2}}, 11},
        {"our goalie stays in his goal", 5, {{5, 6}, {1, 2}, {3, 4}}, 3},
        {"unless I am he", 1, {{1, 2}, {3, 4}}, 1},
        {"nobody gets there", 5, {{5, -1}, {3, -1}}, 0},
    };
    for (const Case& c : cases) {
        AnsweredWorld w(c.me);
        w.m.goalie = c.me == w.m.goalie_number ? 1 : 0;
        for (const Answer& a : c.teammates)
            w.Teammate(a.n, a.cycles);
        EXPECT_EQ(w.m.FastestTeammateToBall(), c.expected) << c.what;
    }

    // The opponents' goalie is not left out.
    Opponent(1, 2);
    Opponent(4, 3);
    EXPECT_EQ(m.FastestOpponentToBall(), 1);
}

TEST_F(FastestPlayer, ComputedOncePerCycle)
{
    Teammate(5, 6);
    Teammate(3, 4);
    Teammate(7, 5);
    Opponent(2, 8);
    Opponent(6, 7);
    EXPECT_EQ(m.FastestTeammateToBall(), 3);
    EXPECT_EQ(m.FastestOpponentToBall(), 6);
    EXPECT_EQ(m.lookaheadMode, -1) << "from now on each search is bounded by the best so far";

    // New answers in the same cycle change nothing: the winners are kept.
    Answer('l', 7, 1);
    Answer('r', 2, 1);
    EXPECT_EQ(m.FastestTeammateToBall(), 3);
    EXPECT_EQ(m.FastestOpponentToBall(), 6);

    // The next cycle asks again.
    Now(101);
    Teammate(5, 6);
    Teammate(3, 4);
    Teammate(7, 1);
    Opponent(2, 1);
    Opponent(6, 7);
    EXPECT_EQ(m.FastestTeammateToBall(), 7);
    EXPECT_EQ(m.FastestOpponentToBall(), 2);
}

TEST_F(FastestPlayer, ABallAtRestGoesToTheNearestUnlessHeIsTired)
{
    Rolling(Vector(-9, 7), Vector(0, 0));
    Teammate(5, 4);
    Teammate(7, 6);  // at (-10, 7), next to the ball
    Opponent(3, 2);
    EXPECT_EQ(m.FastestTeammateToBall(), 7);
    EXPECT_EQ(m.FastestOpponentToBall(), 3) << "the nearest opponent, whatever his answer";

    // Tired, he is asked at his type's stamina_inc_max and the search decides.
    m.TeammateTiredTime[7] = Time(95, 0);
    ASSERT_TRUE(m.TeammateTired(7));
    Teammate(7, 6);
    EXPECT_EQ(m.FastestTeammateToBall(), 5);
    EXPECT_FLOAT_EQ(m.GetPlayerIntInfo('l', 7)->askedDashPow, m.PlayerStaminaIncMax('l', 7));
}

TEST_F(FastestPlayer, WhoGetsTheBallFirstNeedsAClearMargin)
{
    // possessor_intercept_space: 4 cycles.
    struct Case {
        int ours;  // cycles of teammate 3, -1: nobody of ours
        int theirs;
        int expected;
    };
    const Case cases[] = {
        {5, 8, 0}, {5, 9, 0}, {5, 10, 3}, {10, 5, -6}, {10, 6, 0}, {5, -1, 3}, {-1, 5, -6}, {-1, -1, 0},
    };
    for (const Case& c : cases) {
        AnsweredWorld w;
        w.Answer('l', 5, -1);
        if (c.ours >= 0)
            w.Teammate(3, c.ours);
        if (c.theirs >= 0)
            w.Opponent(6, c.theirs);
        EXPECT_EQ(w.m.FastestPlayerToBall(), c.expected) << c.ours << " against " << c.theirs;
        EXPECT_EQ(w.m.BallSide(), c.expected > 0 ? 'l' : c.expected < 0 ? 'r' : '?');
    }
}

TEST_F(FastestPlayer, WhoHasTheBallOrStandsNearestToItAtRest)
{
    // A teammate who can kick it has it, whatever the interceptions say.
    Teammate(5, 6);
    Teammate(8, 9);
    Opponent(6, 1);
    Held('l', 8, Vector(10.5f, 0));
    EXPECT_EQ(m.FastestPlayerToBall(), 8);

    // At rest the nearer one has it; equally near favours them.
    struct Case {
        Vector teammate;
        Vector opponent;
        int expected;
    };
    const Case cases[] = {
        {{-3, 0}, {5, 0}, 8},
        {{-5, 0}, {3, 0}, -6},
        {{-4, 0}, {4, 0}, -6},
    };
    for (const Case& c : cases) {
        AnsweredWorld w;
        w.Me(Vector(-40, 0), 100);
        w.Rolling(Vector(0, 0), Vector(0, 0));
        w.Held('l', 8, c.teammate);
        w.Held('r', 6, c.opponent);
        EXPECT_EQ(w.m.FastestPlayerToBall(), c.expected) << c.teammate.x << " " << c.opponent.x;
    }
    AnsweredWorld alone;
    alone.Place(alone.m.Ball, Vector(0, 0), 100, 0.2f);
    EXPECT_EQ(alone.m.FastestPlayerToBall(), 0) << "an unknown ball is nobody's";
}

TEST_F(FastestPlayer, TheBallSideAtSetPlaysFollowsThePlayMode)
{
    Teammate(5, 6);
    Opponent(6, 1);
    for (int mode : {PM_TheirKickOff, PM_TheirKickIn, PM_TheirCornerKick, PM_TheirGoalKick, PM_TheirFreeKick,
                     PM_TheirGoalieCatch, PM_MyOffside}) {
        m.CurrentPlayMode = mode;
        EXPECT_EQ(m.BallSide(), 'r') << mode;
    }
    for (int mode : {PM_MyKickOff, PM_MyKickIn, PM_MyCornerKick, PM_MyGoalKick, PM_MyFreeKick, PM_MyGoalieCatch,
                     PM_TheirOffside}) {
        m.CurrentPlayMode = mode;
        EXPECT_EQ(m.BallSide(), 'l') << mode;
    }
    // Otherwise who gets there first: they do, by 5 cycles.
    for (int mode : {PM_NoMode, PM_BeforeKickOff, PM_DropBall, PM_PlayOn, PM_TimeUp, PM_TheirPenaltyTaken}) {
        m.CurrentPlayMode = mode;
        EXPECT_EQ(m.BallSide(), 'r') << mode;
    }
}

struct BallEndPosition : ::testing::Test, AnsweredWorld {
    TraceCapture trace;
};

TEST_F(BallEndPosition, WhereTheFirstPlayerGetsIt)
{
    struct Case {
        int ours;  // -1: nobody
        int theirs;
        Vector expected;
        int cycles;
    };
    const Case cases[] = {
        {5, 5, {15, 0}, 5},  // a tie goes to us
        {5, 4, {14, 0}, 4},
        {3, 4, {13, 0}, 3},
        {-1, 4, {14, 0}, 4},
        {-1, -1, {10, 0}, 1000},  // nobody: where the ball is now
    };
    for (const Case& c : cases) {
        AnsweredWorld w;
        w.Answer('l', 5, -1);
        if (c.ours >= 0)
            w.Teammate(3, c.ours, Vector(10.0f + c.ours, 0));
        if (c.theirs >= 0)
            w.Opponent(6, c.theirs, Vector(10.0f + c.theirs, 0));
        int cycles = -7;
        EXPECT_EQ(w.m.BallEndPosition(&cycles), c.expected) << c.ours << " against " << c.theirs;
        EXPECT_EQ(cycles, c.cycles) << c.ours << " against " << c.theirs;
    }
}

TEST_F(BallEndPosition, ABallAtRestOrUnknown)
{
    Teammate(3, 2, Vector(12, 0));
    Rolling(Vector(10, 0), Vector(0.1f, 0));  // below the moving threshold
    int cycles = -7;
    EXPECT_EQ(m.BallEndPosition(&cycles), Vector(10, 0));
    EXPECT_EQ(cycles, -7);

    Place(m.Ball, Vector(10, 0), 100, 0.2f);
    EXPECT_EQ(m.BallEndPosition(&cycles), Vector(0, 0));
    EXPECT_EQ(cycles, -7);
    EXPECT_TRUE(trace.Contains("BallEndPosition: ball position not valid!"));
    EXPECT_EQ(m.BallEndPosition(), Vector(0, 0)) << "no out value asked for";
}

struct PossessionQueries : ::testing::Test, AnsweredWorld {
    TraceCapture trace;
};

TEST_F(PossessionQueries, HowFreeTheLineToATargetIs)
{
    // The ball at the origin, the target 20 m ahead; clear_ball_cone_ratio 0.5.
    struct Case {
        const char* what;
        std::initializer_list<Vector> opponents;
        float factor;
    };
    const Case cases[] = {
        {"nobody", {}, 1},
        {"1.0 off the line at 4.0 along it", {{4, 1}}, 0.5f},
        {"outside the cone", {{4, 3}}, 1},
        {"beyond the target", {{25, 0}}, 1},
        {"behind the ball", {{-3, 0.1f}}, 1},
        {"two in the way multiply", {{4, 1}, {10, -2.5f}}, 0.25f},
        {"on the ball itself", {{0, 0}}, 0},
        {"on the line", {{10, 0}}, 0},
    };
    for (const Case& c : cases) {
        AnsweredWorld w;
        w.Me(Vector(-5, 5), 100);
        w.Rolling(Vector(0, 0), Vector(0, 0));
        int n = 1;
        for (const Vector& at : c.opponents)
            w.Held('r', n++, at);
        const float factor = w.m.ClearPathFactor(Vector(20, 0));
        EXPECT_FALSE(std::isnan(factor)) << c.what;
        EXPECT_NEAR(factor, c.factor, 1e-5) << c.what;
    }
}

TEST_F(PossessionQueries, OurBreakawayTowardTheirGoal)
{
    // I have the ball at (30, 0); their goal is 22.5 m away.
    Me(Vector(30, 0), 100);
    Rolling(Vector(30.5f, 0), Vector(0, 0));
    EXPECT_EQ(m.breakway(), 5);

    Held('r', 4, Vector(40, 1));
    EXPECT_EQ(m.breakway(), 5) << "one opponent in the way still counts as a breakaway";
    Held('r', 7, Vector(45, -1));
    EXPECT_EQ(m.breakway(), 0);

    // Nobody of ours has the ball, even with the wider area.
    Rolling(Vector(33, 0), Vector(0, 0));
    EXPECT_EQ(m.breakway(), 0);
}

TEST_F(PossessionQueries, TheirBreakawayTowardOurGoal)
{
    // Opponent 9 gets the ball first, next to him, 22.5 m from our goal.
    Me(Vector(0, 20), 100);
    Rolling(Vector(-31, 0), Vector(-1, 0));
    Answer('l', 5, -1);
    Opponent(9, 1);
    Held('r', 9, Vector(-30, 0));
    EXPECT_EQ(m.OpponentBreakaway(), 9);

    Held('l', 2, Vector(-45, 1));
    EXPECT_EQ(m.OpponentBreakaway(), 9) << "one defender in the way";
    Held('l', 3, Vector(-40, -1));
    EXPECT_EQ(m.OpponentBreakaway(), 0);
}

TEST_F(PossessionQueries, NoBreakawayWithTheBallBehindHim)
{
    Me(Vector(0, 20), 100);
    Rolling(Vector(-25, 0), Vector(0.5f, 0));
    Answer('l', 5, -1);
    Opponent(9, 1);
    Held('r', 9, Vector(-30, 0));
    EXPECT_EQ(m.OpponentBreakaway(), 0);

    // Ahead of him, but one of ours has it.
    Now(101);
    Me(Vector(-34.5f, 0), 101);
    Rolling(Vector(-34, 0), Vector(-0.5f, 0));
    Answer('l', 5, -1);
    Opponent(9, 1);
    Held('r', 9, Vector(-30, 0));
    EXPECT_EQ(m.OpponentBreakaway(), 0);
}

} // namespace
