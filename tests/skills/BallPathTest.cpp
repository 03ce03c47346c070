#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l'; ball_decay 0.94.
struct BallWorld : PerceivedWorld {
    BallWorld()
    {
        m.ActionInfo::Initialize();
        Now(100);
        Me(Vector(0, 0), 100);
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.CurrentPlayMode = PM_PlayOn;
    }

    void Ball(const Vector& at, const Vector& velocity = Vector(0, 0))
    {
        Place(m.Ball, at, 100);
        Move(m.Ball, velocity, 100);
    }
};

struct BallPathInterception : ::testing::Test, BallWorld {
    TraceCapture trace;
};

TEST_F(BallPathInterception, TheFootOfThePlayerOnTheBallsPath)
{
    // The player is me; with my body at 90 my body line misses the paths below.
    struct Case {
        const char* what;
        Vector ball;
        Vector velocity;
        Vector me;
        float body;
        int result;
        Vector point;
        float cycles;  // < 0: half_time
    };
    const Case cases[] = {
        {"a ball at rest", {3, 4}, {0, 0}, {10, 5}, 90, 1, {3, 4}, 0},
        {"straight to the foot", {0, 0}, {2, 0}, {10, 5}, 90, 1, {10, 0}, 5.7644f},
        {"rolling away from me behind it", {0, 0}, {1, 0}, {-5, 2}, 90, 0, {-5, 0}, 0},
        {"stops short: its rest point", {0, 0}, {0.5f, 0}, {20, 5}, 90, 1, {8.3333f, 0}, -1},
        {"comes to rest exactly at the foot", {0, 0}, {0.6f, 0}, {10, 5}, 90, 1, {10, 0}, -1},
        {"a foot off the field: back on its border", {40, 0}, {2, 0}, {60, 3}, 90, 1, {52.5f, 0}, 7.5960f},
        {"my body line meets the path near the foot", {0, 0}, {2, 0}, {10, 5}, -80, 1, {10.8816f, 0}, 6.3869f},
        {"but not far from it", {0, 0}, {2, 0}, {10, 5}, -60, 1, {10, 0}, 5.7644f},
    };
    for (const Case& c : cases) {
        Me(c.me, 100, c.body);
        Vector point;
        float cycles = -7;
        EXPECT_EQ(m.ComputeBallPathInterception(point, cycles, c.me, c.ball, c.velocity), c.result) << c.what;
        EXPECT_NEAR(point.x, c.point.x, 1e-3) << c.what;
        EXPECT_NEAR(point.y, c.point.y, 1e-3) << c.what;
        EXPECT_NEAR(cycles, c.cycles < 0 ? static_cast<float>(m.half_time) : c.cycles, 1e-3) << c.what;
    }
}

TEST_F(BallPathInterception, MyCachedInterceptionOfTheBallPath)
{
    // Facing the path: no turn needed, and my body line meets it at the foot.
    Me(Vector(10, 5), 100, -90);
    Ball(Vector(0, 0), Vector(2, 0));
    const Vector point = m.BallPathInterceptionPoint();
    EXPECT_NEAR(point.x, 10, 1e-4);
    EXPECT_NEAR(point.y, 0, 1e-4);
    EXPECT_NEAR(m.BallPathInterceptionDistance(), 5, 1e-4);
    EXPECT_EQ(m.BallPathInterceptionCyclesForBall(), 6);
    EXPECT_TRUE(m.BallPathInterceptionAmIThere(5.01f));
    EXPECT_FALSE(m.BallPathInterceptionAmIThere(4.9f));
    // In its 6 cycles I cover 5.34 m at full power, 0.9 m at power 10.
    EXPECT_TRUE(m.BallPathInterceptionInTime(100));
    EXPECT_FALSE(m.BallPathInterceptionInTime(10));

    // Once per cycle: a new ball changes nothing until the next cycle.
    Ball(Vector(0, 0), Vector(0, 2));
    EXPECT_NEAR(m.BallPathInterceptionPoint().x, 10, 1e-4);
    Now(101);
    Me(Vector(10, 5), 101, 90);
    Place(m.Ball, Vector(-30, 1), 101);
    Move(m.Ball, Vector(-1, 0), 101);
    EXPECT_FALSE(m.BallPathInterceptionAmIThere(1000)) << "the ball rolls away from me";
    m.BallPathInterceptionDistance();
    EXPECT_TRUE(trace.Contains("Calling BallPathInterceptionDistance when I can't get get there"));
}

struct InitialBallSpeed : ::testing::Test, BallWorld {};

TEST_F(InitialBallSpeed, TheSpeedThatArrivesWithTheEndSpeed)
{
    struct Case {
        Vector point;
        float endSpeed;
        float speed;
    };
    const Case cases[] = {
        {{20, 0}, 0, 1.2f},               // 20 x 0.06: its whole travel
        {{1, 0}, 1.0f, 1 / 0.94f},        // one cycle backward
        {{0, 10}, 0.5f, 1.1383f},         // 0.5 + 10 x 0.06 / 0.94
        {{-6, 8}, 0.0005f, 0.6f},         // below 0.001 counts as stopping there
        {{0, 0}, 1.0f, 1.0f},             // already there
    };
    for (const Case& c : cases)
        EXPECT_NEAR(m.InitialBallSpeedToPoint(c.point, c.endSpeed), c.speed, 1e-4)
            << "(" << c.point.x << ", " << c.point.y << ") at " << c.endSpeed;

    // From where I stand, not from the ball.
    Me(Vector(-20, 0), 100);
    EXPECT_NEAR(m.InitialBallSpeedToPoint(Vector(0, 0), 0), 1.2f, 1e-4);
}

TEST_F(InitialBallSpeed, TheSpeedForThePlayersTime)
{
    // 10 m along the angle from the origin; he needs 10 / 1.2 cycles to the
    // end point from the origin, and the ball covers 10 m in that time.
    struct Case {
        int angle;
        Vector player;
        float speed;
    };
    const Case cases[] = {
        {90, {0, 0}, 1.4893f},
        {-90, {0, 0}, 1.4893f},
        {270, {0, 0}, 1.4893f},   // whole turns are taken off before the tables are read
        {-630, {0, 0}, 1.4893f},
        {0, {10, 0}, 2.7f},       // he stands on the spot: as fast as a ball goes
    };
    for (const Case& c : cases)
        EXPECT_NEAR(m.BallSpeedForPlayerTime(10, c.angle, Vector(0, 0), c.player), c.speed, 1e-3) << c.angle;
}

struct StealEstimate : ::testing::Test, BallWorld {
    TraceCapture trace;

    void SetUp() override { Ball(Vector(0.5f, 0)); }

    PlayerObject& Opponent(int n, const Vector& at)
    {
        PlayerObject* p = m.TheirPlayer(n);
        if (p == nullptr)
            p = m.GetNewPlayer('r', n);
        Place(*p, at, 100);
        return *p;
    }
};

TEST_F(StealEstimate, CyclesToMyBall)
{
    // I hold the ball at (0.5, 0). He aims for the point of his kickable
    // area (1.085) toward the ball and runs there to within 1 m.
    struct Case {
        const char* what;
        Vector him;
        bool goalie;
        int cycles;
    };
    const Case cases[] = {
        {"he can kick it already", {1.2f, 0}, false, 0},
        {"3.415 m to run: 4 cycles", {5, 0}, false, 4},
        {"a goalie out of his area: only his larger buffer", {5, 0}, true, 2},
    };
    for (const Case& c : cases) {
        Opponent(9, c.him);
        m.TheirGoalieNumber = c.goalie ? 9 : 0;
        EXPECT_EQ(m.EstimateCyclesToSteal(9), c.cycles) << c.what;
    }
    EXPECT_FALSE(trace.Contains("shouldn't use this if the ball is not kickable"));

    // In their penalty area their goalie reaches 2 m: 1 cycle instead of 4.
    Me(Vector(40, 0), 100);
    Ball(Vector(40.5f, 0));
    Opponent(9, Vector(45, 0));
    m.TheirGoalieNumber = 9;
    EXPECT_EQ(m.EstimateCyclesToSteal(9), 1);
    m.TheirGoalieNumber = 1;
    EXPECT_EQ(m.EstimateCyclesToSteal(9), 4);
}

TEST_F(StealEstimate, MyBodyInHisWayAtASetPlay)
{
    // He comes from behind me: his kick point (-0.585, 0) lies just past my body.
    struct Case {
        float speedMax;  // both players' types
        int added;
    };
    const Case cases[] = {
        {1.2f, 3},  // faster than our two bodies are wide (0.6)
        {0.5f, 4},
    };
    for (const Case& c : cases) {
        BallWorld w;
        w.Ball(Vector(0.5f, 0));
        w.m.player_speed_max = c.speedMax;
        Place(*w.m.GetNewPlayer('r', 9), Vector(-5, 0), 100);
        const int inPlay = w.m.EstimateCyclesToSteal(9);
        w.m.CurrentPlayMode = PM_MyFreeKick;
        EXPECT_EQ(w.m.EstimateCyclesToSteal(9), inPlay + c.added) << c.speedMax;

        // Coming from the other side, my body is not in his way.
        Place(*w.m.TheirPlayer(9), Vector(5, 0), 100);
        const int setPlay = w.m.EstimateCyclesToSteal(9);
        w.m.CurrentPlayMode = PM_PlayOn;
        EXPECT_EQ(w.m.EstimateCyclesToSteal(9), setPlay) << c.speedMax;
    }
}

TEST_F(StealEstimate, APlayerStandingOnThePoint)
{
    // Nothing to scale toward: he is there, at a set play as well.
    m.CurrentPlayMode = PM_MyFreeKick;
    Opponent(9, Vector(20, 0));
    EXPECT_EQ(m.EstimatedCyclesToSteal(9, Vector(20, 0)), 0);

    // The nearest teamless player, judged as the fastest type there is.
    Place(*m.GetNewPlayer('?', 0), Vector(5, 0), 100);
    ASSERT_EQ(m.NumTeamlessPlayers(), 1);
    m.CurrentPlayMode = PM_PlayOn;
    EXPECT_EQ(m.EstimateCyclesToSteal(100), 3);  // ceil(3.415 / 1.2)
    EXPECT_EQ(m.EstimatedCyclesToSteal(100, Vector(5, 0)), 0);
}

TEST_F(StealEstimate, DangerGrades)
{
    EXPECT_EQ(m.StealDangerGrade(0), 1) << "nobody to steal it";
    Opponent(9, Vector(1.2f, 0));
    EXPECT_EQ(m.StealDangerGrade(0), 5) << "he can kick it already";
    Opponent(9, Vector(30, 0));
    EXPECT_EQ(m.StealDangerGrade(0), 1);
}

} // namespace
