/*
 * Tests how BallObject::update merges a sight with its prediction. A sight far from a still
 * prediction drops the velocity, and a ball predicted inside me bounces back. A nearby velocity
 * comes from two sightings less my kick, while two sightings in one cycle give none. A ball
 * missing where it should be seen is forgotten, and an opponent holding it stops it. The fixture
 * puts me still at the origin facing +x with a sight every cycle; SeeBallAt records the ball at a
 * point with no sight correction.
 */
#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I stand still at the centre facing +x; sights come every cycle.
struct BallObjectTest : ::testing::Test, PerceivedWorld {
    BallObject& ball = m.Ball;

    void SetUp() override
    {
        // One step between sights, so every cycle has one.
        m.SightGapSteps = 1;
        At(100);
    }

    void At(int cycle)
    {
        Now(cycle);
        Me(Vector(0, 0), cycle);
    }

    // A sight of this cycle that contains the ball at `where` (no changes).
    void SeeBallAt(const Vector& where)
    {
        const Time t = m.CurrentTime;
        Sight(t.cycle);
        ball.set_seen_polar(where.Length(), where.Direction(), t);
        m.SightCorrection = Vector(0, 0);
        m.SightCorrectionTime = t;
    }
};

TEST_F(BallObjectTest, ASightFarFromThePredictionDropsTheVelocity)
{
    // A ball estimated still, seen sideways of where it was: the limit is
    // 0.81 m at 2 m, 2.03 m at 5 m and 4.06 m at 10 m.
    struct Case {
        float distance;
        float offset;
        bool keeps;
    };
    // Each distance is tried just inside and just outside the limit given above; the position is
    // taken from the sight either way.
    const Case cases[] = {{2, 0.5f, true}, {2, 1.0f, false}, {5, 1.9f, true},
                          {5, 2.2f, false}, {10, 3.9f, true}, {10, 4.2f, false}};
    for (const Case& c : cases) {
        ball.init_ball(1, 0.5f, 0.9f, 0.94f, 2.7f);
        Place(ball, Vector(c.distance, c.offset), 99);
        Move(ball, Vector(0, 0), 99, 0.9f);
        ball.prev_seen_time = Time(90, 0);  // not in the previous sight: no estimate from positions
        SeeBallAt(Vector(c.distance, 0));

        ball.update(Time(100, 0));
        EXPECT_EQ(ball.vel_valid() > 0, c.keeps) << c.distance << " m, " << c.offset << " m off";
        EXPECT_NEAR(ball.pos.x, c.distance, 1e-4);
    }
}

TEST_F(BallObjectTest, ABallRunningIntoMeBouncesBackSlowly)
{
    // Predicted 0.2 m from my centre, inside player_size + ball_size.
    Place(ball, Vector(0.5f, 0), 99);
    Move(ball, Vector(-0.3f, 0), 99, 0.9f);
    ball.prev_seen_time = Time(90, 0);
    SeeBallAt(Vector(0.6f, 0));

    ball.update(Time(100, 0));
    EXPECT_FLOAT_EQ(ball.vel_conf, 0.8f);
    // The predicted 0.2 m is inside me, so the velocity turns round and shrinks to 0.3 × 0.94 ×
    // 0.1 = 0.0282, with confidence 0.8.
    EXPECT_NEAR(ball.vel.x, 0.3f * 0.94f * 0.1f, 1e-6);
    EXPECT_NEAR(ball.vel.y, 0, 1e-6);
    EXPECT_EQ(ball.inval_time, Time(100, 0));
    EXPECT_EQ(ball.inval_consecutive, 0);
}

TEST_F(BallObjectTest, NearVelocityComesFromTwoPositionsLessMyKick)
{
    // Kicked at 101, sensed without velocity at 101 and 102.
    for (bool serverMissedTheKick : {false, true}) {
        ball.init_ball(1, 0.5f, 0.9f, 0.94f, 2.7f);
        ball.prev_seen_time = Time(0, 0);
        At(101);
        SeeBallAt(Vector(0.6f, 0.2f));
        ball.update(Time(101, 0));
        // First sighting at 101 after one long ago: a position, but no velocity yet.
        ASSERT_EQ(ball.vel_valid(), 0);
        ASSERT_EQ(ball.prev_seen_time, Time(101, 0));

        // My kick at 101 is recorded; when the server missed it, forget_kick takes it away again.
        ball.record_kick(20, 0, Time(101, 0));
        const Vector kick = ball.kicks[0].vel;
        ASSERT_GT(kick.x, 0.1f);
        if (serverMissedTheKick)
            ball.forget_kick(Time(101, 0));
        const Vector added = serverMissedTheKick ? Vector(0, 0) : kick;

        At(102);
        SeeBallAt(Vector(1.4f, 0.3f));
        ball.update(Time(102, 0));
        const Vector v = Vector(1.4f, 0.3f) - Vector(0.6f, 0.2f) - added;
        // v is the displacement less whichever kick was kept, so adding it back makes the expected
        // velocity the displacement (0.8, 0.1) decayed once, (0.752, 0.094), in both runs.
        const Vector expected = (v + added) * 0.94f;
        EXPECT_NEAR(ball.vel.x, expected.x, 1e-4) << serverMissedTheKick;
        EXPECT_NEAR(ball.vel.y, expected.y, 1e-4);
        EXPECT_FLOAT_EQ(ball.vel_conf, 1);
        EXPECT_EQ(ball.vel_time, Time(102, 0));
    }
}

TEST_F(BallObjectTest, TwoPositionsOfOneSightGiveNoVelocity)
{
    Place(ball, Vector(1, 0), 99);
    // A previous sighting in this same cycle: the zero time gap must give no velocity and no NaN.
    ball.prev_seen_time = Time(100, 0);
    ball.prev_seen_pos = Vector(1, 0);
    SeeBallAt(Vector(1.5f, 0));

    ball.update(Time(100, 0));
    EXPECT_EQ(ball.vel_valid(), 0);
    EXPECT_FALSE(std::isnan(ball.vel.x));
    EXPECT_NEAR(ball.pos.x, 1.5f, 1e-5);
}

TEST_F(BallObjectTest, ABallMissingFromASightWhereItShouldBeIsForgotten)
{
    // Normal view: half angle 45, narrowed by 3 m; within 2 m it is sensed anyway.
    struct Case {
        Vector where;
        bool forgotten;
    };
    // Straight ahead at 10 m is in view and missing, so it is forgotten, while (10, 9), about 42°,
    // lies outside the narrowed view. 1.5 m behind me is within the sensed 2 m and is forgotten;
    // 2.5 m is not.
    const Case cases[] = {{Vector(10, 0), true},
                          {Vector(10, 9), false},
                          {Vector(-1.5f, 0), true},
                          {Vector(-2.5f, 0), false}};
    for (const Case& c : cases) {
        ball.init_ball(1, 0.5f, 0.9f, 0.94f, 2.7f);
        Place(ball, c.where, 99);
        Move(ball, Vector(0, 0), 99);
        // A sight of cycle 100 that holds no ball.
        Sight(100);
        ball.update(Time(100, 0));
        EXPECT_EQ(ball.pos_conf == 0 && ball.vel_conf == 0, c.forgotten) << c.where.x << " " << c.where.y;
    }
}

TEST_F(BallObjectTest, AnotherPlayerHoldingTheBallStopsIt)
{
    m.CurrentPlayMode = PM_PlayOn;
    // No sight this cycle, so the ball is only predicted.
    NoSight();
    PlayerObject* him = m.GetNewPlayer('r', 3);
    ASSERT_NE(him, nullptr);
    struct Case {
        float hisConf;
        int goalie;
        bool stopped;
    };
    // His position confidence against the ball's velocity confidence of 0.9.
    const Case cases[] = {{0.9f, 0, true}, {0.95f, 0, false}, {0.95f, 1, true}};
    for (const Case& c : cases) {
        m.goalie = c.goalie;
        Place(*him, Vector(5.3f, 0), 100, c.hisConf);
        Place(ball, Vector(5, 0), 100);
        Move(ball, Vector(1, 0), 100, 0.9f);
        // Player 3, 0.3 m from the ball, is the one the world says has it.
        ASSERT_EQ(m.PlayerWithBall(0), -3);

        ball.update(Time(100, 0));
        // At 0.9, equal to the ball's velocity confidence, he stops it; at 0.95 he stops it only
        // when m.goalie is 1. The velocity confidence stays 0.9 either way.
        EXPECT_EQ(ball.vel == Vector(0, 0), c.stopped) << c.hisConf << " " << c.goalie;
        EXPECT_FLOAT_EQ(ball.vel_conf, 0.9f);
    }
}

} // namespace
