#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l', fresh and rested; cycle 100.
struct Predictions : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    void SetUp() override
    {
        Now(100);
        Me(Vector(0, 0), 100);
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        m.CurrentPlayMode = PM_PlayOn;
    }

    void Ball(const Vector& at, const Vector& velocity, float velConf = 1)
    {
        Place(m.Ball, at, 100);
        Move(m.Ball, velocity, 100, velConf);
    }

    PlayerObject& Opponent(int n, const Vector& at)
    {
        PlayerObject& p = *m.GetNewPlayer('r', n);
        Place(p, at, 100);
        return p;
    }
};

TEST_F(Predictions, AKickIsAddedOnceToTheBallsVelocity)
{
    Ball(Vector(0.5f, 0), Vector(0.2f, 0));
    m.OwnBodyAngle = 90;
    const Vector kick = VectorFromPolar(m.BallKickRate() * 50, 90 - 90);
    const float d = m.ball_decay;
    const Vector v = Vector(0.2f, 0) + kick;
    const Vector expected = Vector(0.5f, 0) + v + v * d + v * d * d;
    const Vector after = m.PredictBallPositionAfterKick(3, 50, -90);
    EXPECT_NEAR(after.x, expected.x, 1e-4);
    EXPECT_NEAR(after.y, expected.y, 1e-4);

    // The pending kick is what counts; without one the ball just rolls.
    m.CurrentCommand->type = CMD_kick;
    m.CurrentCommand->power = 50;
    m.CurrentCommand->angle = -90;
    EXPECT_EQ(m.PredictBallPositionWithPendingKick(3), after);
    m.CurrentCommand->type = CMD_dash;
    EXPECT_EQ(m.PredictBallPositionWithPendingKick(3), m.PredictBallPosition(3));
    EXPECT_FALSE(trace.Contains("Need to know ball velocity for prediction"));

    // With no velocity known the prediction starts from rest, the kick dropped.
    Ball(Vector(0.5f, 0), Vector(0.2f, 0), 0);
    EXPECT_EQ(m.PredictBallPositionAfterKick(3, 50, -90), Vector(0.5f, 0));
    EXPECT_TRUE(trace.Contains("Need to know ball velocity for prediction"));
}

TEST_F(Predictions, KickableAfterADashAndTheCollisionTest)
{
    // My kickable area is 0.3 + 0.7 + 0.085 = 1.085; a dash of 100 takes me 0.6.
    struct Case {
        Vector ball;
        float power;
        bool kickable;  // BallWillBeKickable(1, power, 0.1)
        bool collides;  // DashCollidesWithBall(power, 0.1)
    };
    const Case cases[] = {
        {{1.5f, 0}, 100, true, false},   // 0.9 from where the dash ends
        {{1.7f, 0}, 100, false, false},  // 1.1: out of reach
        {{0.9f, 0}, 100, true, true},    // the dash ends 0.3 from the ball: into it
        {{1.5f, 0}, 0, false, false},    // no dash: 1.5 away
    };
    for (const Case& c : cases) {
        Ball(c.ball, Vector(0, 0));
        EXPECT_EQ(m.BallWillBeKickable(1, c.power, 0.1f), c.kickable) << c.ball.x << " " << c.power;
        EXPECT_EQ(m.DashCollidesWithBall(c.power, 0.1f), c.collides) << c.ball.x << " " << c.power;
    }
    EXPECT_FALSE(trace.Contains("Can't predict kickable"));
}

TEST_F(Predictions, CyclesAPlayerNeedsToAPoint)
{
    // He stands at the origin, I further off; a dash of 100 adds 0.6 to his
    // speed and his decay is 0.4, so he covers 0.6, 1.44, 2.38, ... and is
    // within 1 m of (10, 0) after 10 cycles.
    struct Case {
        const char* what;
        float bodyConf;
        float body;
        bool goalie;
        Vector point;
        float power;
        float buffer;
        int cycles;
    };
    const Case cases[] = {
        {"body unknown: facing the point", 0, 180, false, {10, 0}, 100, 1, 10},
        {"facing away: one turn first", 1, 180, false, {10, 0}, 100, 1, 11},
        {"already there", 1, 180, false, {0.5f, 0}, 100, 1, 0},
        {"1.5 m: one dash", 0, 0, false, {1.5f, 0}, 100, 1, 1},
        {"their goalie reaches out 2 m", 0, 0, true, {1.5f, 0}, 100, 1, 0},
        {"the goalie's own buffer when larger", 0, 0, true, {2.5f, 0}, 100, 3, 0},
        {"no power: never", 0, 0, false, {10, 0}, 0, 1, 10000},
        {"dashing backwards: never", 0, 0, false, {10, 0}, -100, 1, 10000},
    };
    for (const Case& c : cases) {
        PerceivedWorld w;
        w.Now(100);
        w.Me(Vector(-30, 30), 100);
        PlayerObject& him = *w.m.GetNewPlayer('r', 9);
        Place(him, Vector(0, 0), 100);
        him.body_ang = c.body;
        him.body_conf = c.bodyConf;
        w.m.TheirGoalieNumber = c.goalie ? 9 : 0;
        EXPECT_EQ(w.m.PlayerPredCyclesToPoint('r', 9, c.point, c.power, c.buffer), c.cycles) << c.what;
    }

    // A player whose position is not known.
    PlayerObject& him = Opponent(9, Vector(0, 0));
    him.pos_conf = 0.2f;
    EXPECT_EQ(m.PlayerPredCyclesToPoint('r', 9, Vector(10, 0), 100, 1), 10000);
    EXPECT_TRUE(trace.Contains("Can't predict cycles to point if position invalid r 9"));
    // The full-power form uses at_point_buffer.
    him.pos_conf = 1;
    EXPECT_EQ(m.OpponentCyclesToPoint(9, Vector(10, 0)), 10);
}

TEST_F(Predictions, TirednessTests)
{
    // stamina_max 4000 x effort_dec_thr 0.3 + maxpower 100 + tired_buffer 10.
    m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
    m.tired_buffer = 10;
    m.OwnStamina = 1309.9f;
    EXPECT_TRUE(m.MyTired());
    EXPECT_TRUE(m.TeammateTired(5));
    m.OwnStamina = 1310;
    EXPECT_FALSE(m.MyTired());

    // A teammate is tired for say_tired_interval cycles after he said so.
    m.say_tired_interval = 20;
    m.TeammateTiredTime[7] = Time(85, 0);
    EXPECT_TRUE(m.TeammateTired(7));
    m.TeammateTiredTime[7] = Time(80, 0);
    EXPECT_FALSE(m.TeammateTired(7));
    // Nothing heard counts within the interval after a clock restart.
    m.TeammateTiredTime[7] = Time(95, 0);
    m.PreviousClockStartTime = Time(85, 0);
    EXPECT_FALSE(m.TeammateTired(7));

    // A number outside the team names no record.
    for (int n : {0, -3, 12, 25, 1000}) {
        trace.Clear();
        EXPECT_FALSE(m.TeammateTired(n)) << n;
        EXPECT_TRUE(trace.Contains("TeammateTired: no teammate")) << n;
    }
}

TEST_F(Predictions, ADashNearTheBallAtTheirSetPlay)
{
    // The dash adds 0.6 along my body; the ball lies at the origin.
    struct Case {
        int mode;
        Vector me;
        float body;
        bool kept;
    };
    const Case cases[] = {
        {PM_TheirKickIn, {-5, 0}, 180, false},     // away, but still inside 9.15 m
        {PM_TheirKickIn, {-8.4f, 0}, 180, false},  // ends at 9.0
        {PM_TheirKickIn, {-8.7f, 0}, 180, true},   // ends at 9.3: out of the circle
        {PM_TheirKickIn, {-9.5f, 0}, 0, false},    // toward it, ends at 8.9
        {PM_TheirKickOff, {-9.5f, 0}, 0, false},
        {PM_TheirCornerKick, {-9.5f, 0}, 0, false},
        {PM_TheirFreeKick, {-9.5f, 0}, 0, false},
        {PM_MyOffside, {-9.5f, 0}, 0, false},
        {PM_TheirKickIn, {-9.5f, 0}, 90, true},    // across: ends 9.52 away
        {PM_MyKickIn, {-1, 0}, 0, true},           // our own set play
        {PM_PlayOn, {-1, 0}, 0, true},
        {PM_TheirGoalKick, {-9.5f, 0}, 0, true},   // their goal kick: only their area counts
    };
    for (const Case& c : cases) {
        SetUp();
        Me(c.me, 100, c.body);
        m.CurrentPlayMode = c.mode;
        Ball(Vector(0, 0), Vector(0, 0));
        m.CurrentCommand->type = CMD_none;
        m.dash(100);
        EXPECT_EQ(m.CurrentCommand->type, c.kept ? CMD_dash : CMD_none)
            << "mode " << c.mode << " from (" << c.me.x << ", " << c.me.y << ") body " << c.body;
        if (c.kept) {
            EXPECT_FLOAT_EQ(m.CurrentCommand->power, 100);
        }
    }
}

TEST_F(Predictions, ADashIntoTheirPenaltyAreaAtTheirGoalKick)
{
    // Their penalty area reaches from x = 36 to 52.5 and |y| <= 20.16.
    struct Case {
        Vector me;
        float body;
        bool kept;
    };
    const Case cases[] = {
        {{35.5f, 0}, 0, false},    // ends at 36.1: inside
        {{35.3f, 0}, 0, true},     // ends at 35.9
        {{40, 0}, 180, false},     // ends at 39.4: still inside
        {{36.3f, 0}, 180, true},   // leaves it
        {{40, 19.5f}, 90, false},  // ends at y = 20.1: inside
        {{40, 19.8f}, 90, true},   // ends at y = 20.4: beyond its side
    };
    for (const Case& c : cases) {
        SetUp();
        Me(c.me, 100, c.body);
        m.CurrentPlayMode = PM_TheirGoalKick;
        Ball(Vector(47, 0), Vector(0, 0));
        m.CurrentCommand->type = CMD_none;
        m.dash(100);
        EXPECT_EQ(m.CurrentCommand->type, c.kept ? CMD_dash : CMD_none) << c.me.x << ", " << c.me.y;
    }
}

} // namespace
