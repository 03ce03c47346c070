/*
 * Tests how confidences decide what the world model believes. An object at exactly the threshold
 * is valid while my own position is not, and unseen objects fade by decay alone. Heard reports are
 * ranked by confidence, then by the speaker's distance, and heard speed is capped. A heard
 * velocity must outweigh the held one after aging. The future position takes the start vector only
 * with a valid velocity, and my sent kick is applied when dead reckoning passes its cycle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

struct ConfidenceModelTest : ::testing::Test, PerceivedWorld {
    BallObject& ball = m.Ball;

    void SetUp() override
    {
        Now(100);
        Me(Vector(0, 0), 100);
    }

    // Cycles after which an object seen once at cycle 100, and never again,
    // still has a valid position.
    static int ValidCycles(MobileObject& o, PerceivedWorld& w)
    {
        // The world clock moves with the object because update ages against it; the count is 0
        // when the first update already invalidates it and at most 200.
        int valid = 0;
        for (int cycle = 101; cycle <= 300; ++cycle) {
            w.Now(cycle);
            o.update(Time(cycle, 0));
            if (!o.pos_valid())
                break;
            valid = cycle - 100;
        }
        return valid;
    }
};

TEST_F(ConfidenceModelTest, ObjectsAreValidAtTheThresholdAndIAmNot)
{
    Place(ball, Vector(10, 0), 100, m.min_conf);
    // At exactly min_conf the ball is valid, but my own position at the same value is not.
    EXPECT_FLOAT_EQ(ball.pos_valid(), m.min_conf);
    m.OwnPosConf = m.min_conf;
    EXPECT_EQ(m.MyPosValid(), 0);

    // With only the ball known, its direction is still answered, its distance is not.
    TraceCapture trace;
    // Distance needs my position, so it fails and reports; direction is still answered until the
    // ball's own confidence is 0.
    EXPECT_EQ(ball.get_dist(), 0);
    EXPECT_TRUE(trace.Contains("Can't get_dist 1"));
    EXPECT_NEAR(ball.get_ang(), 0, 1e-4);
    EXPECT_FALSE(trace.Contains("Can't get_ang"));

    ball.pos_conf = 0;
    EXPECT_EQ(ball.get_ang(), 0);
    EXPECT_TRUE(trace.Contains("Can't get_ang 1"));
}

TEST_F(ConfidenceModelTest, UnseenObjectsTurnInvalidByDecayAlone)
{
    // Far away and without any sight, nothing forgets them before decay does.
    Place(ball, Vector(30, 0), 100);
    EXPECT_EQ(ValidCycles(ball, *this), 6);  // 0.9^6 = 0.53, 0.9^7 = 0.48

    // ValidCycles left the clock where it stopped, so go back to 100 before placing him.
    Now(100);
    PlayerObject* him = m.GetNewPlayer('r', 3);
    ASSERT_NE(him, nullptr);
    Place(*him, Vector(30, 10), 100);
    EXPECT_EQ(ValidCycles(*him, *this), 68);  // 0.99^68 = 0.505, 0.99^69 = 0.4998
}

TEST_F(ConfidenceModelTest, OfTwoEquallyConfidentReportsTheNearerSpeakerWins)
{
    struct Case {
        float conf1, dist1, conf2, dist2;
        float expectedX;  // the first report says x = 1, the second x = 2
    };
    // Higher confidence wins whatever the distance; at equal confidence the nearer speaker wins,
    // and a tie goes to the later report.
    const Case cases[] = {
        {0.8f, 5, 0.8f, 10, 1},  // the nearer earlier speaker stays
        {0.8f, 10, 0.8f, 5, 2},  // a nearer later speaker replaces him
        {0.8f, 5, 0.8f, 5, 2},   // equally near: the later one
        {0.9f, 20, 0.8f, 1, 1},  // a more confident report stays however far
        {0.7f, 1, 0.8f, 20, 2},
    };
    for (const Case& c : cases) {
        BallObject b(m);
        b.init_ball(1, 0.5f, 0.9f, 0.94f, 2.7f);
        b.set_heard_pos(1, 0, c.conf1, c.dist1, Time(100, 0));
        b.set_heard_pos(2, 0, c.conf2, c.dist2, Time(100, 0));
        EXPECT_FLOAT_EQ(b.heard_pos.x, c.expectedX) << c.conf1 << " " << c.dist1 << " / " << c.conf2 << " " << c.dist2;

        b.set_heard_pos_vel(1, 0, 0.9f, 1, 0, c.conf1, c.dist1, Time(100, 0));
        b.set_heard_pos_vel(2, 0, 0.9f, 2, 0, c.conf2, c.dist2, Time(100, 0));
        // Heard velocities follow the same ranking, capped at 2.7.
        EXPECT_FLOAT_EQ(b.heard_vel.x, std::fmin(c.expectedX, 2.7f));
    }
}

TEST_F(ConfidenceModelTest, HeardSpeedIsCappedAndOnlyAFarExcessIsReported)
{
    TraceCapture trace;
    // A speed of 3.5 is capped to 2.7 and reported with its value.
    ball.set_heard_pos_vel(10, 0, 0.9f, 0, 3.5f, 0.9f, 5, Time(100, 0));
    EXPECT_NEAR(ball.heard_vel.x, 0, 1e-6);
    EXPECT_FLOAT_EQ(ball.heard_vel.y, 2.7f);
    EXPECT_TRUE(trace.Contains("object CAN'T be moving that fast 1 3.50"));

    trace.Clear();
    // Cleared so the next report is not ranked against the first.
    ball.heard_vel_flag = 0;
    ball.set_heard_pos_vel(10, 0, 0.9f, 2.75f, 0, 0.9f, 5, Time(100, 0));
    // 2.75 is capped too, but it is near enough the limit to go unreported.
    EXPECT_FLOAT_EQ(ball.heard_vel.x, 2.7f);
    EXPECT_FALSE(trace.Contains("moving that fast"));
}

TEST_F(ConfidenceModelTest, HeardVelocityWeighsByAgeAndNeverBeatsMyOwnSensing)
{
    struct Case {
        float ballX;
        float heardConf;
        bool adopted;
    };
    // Heard at 98, used at 100: weight 0.81 x conf against a held 0.75.
    const Case cases[] = {{10, 0.9f, false}, {10, 0.95f, true}, {2, 0.95f, false}};
    // 0.9 × 0.81 = 0.729 stays below 0.75, and 0.95 × 0.81 = 0.7695 beats it. With the ball 2 m
    // from me, the heard velocity is refused even at 0.7695.
    for (const Case& c : cases) {
        Place(ball, Vector(c.ballX, 0), 100, 0.95f);
        Move(ball, Vector(0.1f, 0), 100, 0.75f);
        // Cleared so each case hears only its own report.
        ball.heard_pos_flag = 0;
        ball.heard_vel_flag = 0;
        ball.set_heard_pos_vel(c.ballX, 0, 0.1f, 1, 0, c.heardConf, 5, Time(98, 0));
        ball.update_heard(Time(100, 0));

        EXPECT_FLOAT_EQ(ball.pos.x, c.ballX) << "a weak heard position changes nothing";
        if (c.adopted) {
            // Taken at 98 and brought up to 100.
            EXPECT_NEAR(ball.vel.x, 0.94f * 0.94f, 1e-5) << c.ballX;
            EXPECT_NEAR(ball.vel_conf, c.heardConf * 0.81f, 1e-5);
            EXPECT_EQ(ball.vel_time, Time(100, 0));
        } else {
            EXPECT_FLOAT_EQ(ball.vel.x, 0.1f) << c.ballX << " " << c.heardConf;
            EXPECT_FLOAT_EQ(ball.vel_conf, 0.75f);
        }
    }
}

TEST_F(ConfidenceModelTest, FuturePositionDropsTheStartVectorWithoutAVelocity)
{
    Place(ball, Vector(10, 0), 100);
    // The ball has a position but no velocity, so the start vector is dropped and the position
    // stays put for any number of cycles.
    EXPECT_EQ(ball.estimate_future_pos(0, Vector(1, 0), Vector(0, 0)), Vector(10, 0));
    EXPECT_EQ(ball.estimate_future_pos(3, Vector(1, 0), Vector(0, 0)), Vector(10, 0));

    // A valid velocity takes the start once; the speed is capped before each step.
    Move(ball, Vector(2, 0), 100);
    const Vector p = ball.estimate_future_pos(2, Vector(1, 0), Vector(0, 0));
    // 2 + 1 = 3 is capped to 2.7 for the first step, and the second step's 2.538 is under the cap:
    // 10 + 2.7 + 2.538 = 15.238.
    EXPECT_NEAR(p.x, 10 + 2.7f + 2.7f * 0.94f, 1e-4);
}

TEST_F(ConfidenceModelTest, MyKickIsAppliedWhenDeadReckoningPassesItsCycle)
{
    Place(ball, Vector(0.7f, 0), 100);
    Move(ball, Vector(0, 0), 100);
    // A kick of power 100 at angle 0, sent at cycle 100.
    m.LastCommand->type = CMD_kick;
    m.LastCommand->power = 100;
    m.LastCommand->angle = 0;
    m.LastCommand->time = Time(100, 0);
    m.CommandSent = 1;
    const float rate = ball.KickRateAt(0.7f, 0);
    // 0.7 - 0.085 - 0.3 = 0.315, / 0.7 = 0.45, × 0.25 = 0.1125, so the rate is 0.027 × 0.8875 ≈
    // 0.02396 per unit of power.
    EXPECT_NEAR(rate, 0.027f * (1 - 0.25f * (0.7f - 0.085f - 0.3f) / 0.7f), 1e-6);

    Now(101);
    ball.update(Time(101, 0));
    // Passing cycle 100 adds about 2.396 to the still ball, giving x ≈ 3.096 and a velocity
    // decayed to about 2.252.
    EXPECT_NEAR(ball.pos.x, 0.7f + rate * 100, 1e-4);
    EXPECT_NEAR(ball.vel.x, rate * 100 * 0.94f, 1e-4);
    // One predicted cycle leaves the position confidence at 0.9.
    EXPECT_NEAR(ball.pos_conf, 0.9f, 1e-6);
    EXPECT_EQ(ball.vel_time, Time(101, 0));
}

} // namespace
