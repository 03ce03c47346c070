#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/PlayPosition.h"
#include "skills/SmartKickWorld.h"
#include "skills/StaticBall.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// The spot is 0.485 from the ball (my size + ball size + 0.1) in play-on.
struct SmartKickStaticBall : SmartKickWorld {
    // Installs ThePlayPosition as the TeamPositioning provider for as long as the fixture lives.
    ScopedProvider<TeamPositioning> positioning{ThePlayPosition};
    float SpotDistance() const { return m.MyPlayerSize() + m.ball_size + 0.1f; }

    // The ball so that the spot (on the ball's -x side) is at `spot`.
    void BallForSpot(const Vector& spot) { w.Ball(spot + Vector(SpotDistance(), 0)); }

    int Step()
    {
        m.CurrentCommand->type = CMD_none;
        m.NeckCommand.type = CMD_none;
        return go_to_static_ball(180);
    }
};

TEST_F(SmartKickStaticBall, OnTheSpotIStopFirstAndThenStandReady)
{
    BallForSpot(Vector(0, 0));
    m.SetMyVelocity(Vector(0.1f, 0), m.CurrentTime);
    EXPECT_EQ(Step(), 0);
    ASSERT_EQ(Pending().type, CMD_dash);
    EXPECT_LT(Pending().power, 0) << "against my drift";

    w.NextCycle();
    m.SetMyVelocity(Vector(0, 0), m.CurrentTime);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(NothingQueued());
}

TEST_F(SmartKickStaticBall, NearTheBallITurnOrDashToTheSpot)
{
    const float off = 0.5f / std::sin(20 * M_PI / 180);     // 0.5 m off my body line
    const float close = 0.2f / std::sin(20 * M_PI / 180);   // 0.2 m off it
    const struct {
        const char* what;
        Vector spot;
        int command;
        float turn;  // for a turn
    } cases[] = {
        {"20 degrees left, off my line", VectorFromPolar(off, 20), CMD_turn, 20},
        {"20 degrees right, off my line", VectorFromPolar(off, -20), CMD_turn, -20},
        {"20 degrees left, near my line", VectorFromPolar(close, 20), CMD_dash, 0},
        {"behind me", Vector(-1, 0), CMD_turn, 180},
        {"ahead", Vector(1, 0), CMD_dash, 0},
    };
    for (const auto& c : cases) {
        BallForSpot(c.spot);
        EXPECT_EQ(Step(), 0) << c.what;
        ASSERT_EQ(Pending().type, c.command) << c.what;
        if (c.command == CMD_turn) {
            EXPECT_NEAR(GetNormalizeAngleDeg(Pending().angle - c.turn), 0, 0.01f) << c.what;
        } else {
            EXPECT_GT(Pending().power, 0) << c.what;
            EXPECT_LE(Pending().power, m.MyStaminaIncMax()) << c.what;
        }
    }

    // Moving, I stop before I turn.
    BallForSpot(VectorFromPolar(off, 20));
    m.SetMyVelocity(Vector(0.2f, 0), m.CurrentTime);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Pending().type, CMD_dash);
    EXPECT_LT(Pending().power, 0);
}

TEST_F(SmartKickStaticBall, TheDashCarriesMeToTheSpotAsMySpeedDecays)
{
    BallForSpot(Vector(0.5f, 0));
    // 0.6 x 0.5 = 0.3 per cycle wanted; 0.1 already there.
    m.SetMyVelocity(Vector(0.1f, 0), m.CurrentTime);
    EXPECT_EQ(Step(), 0);
    ASSERT_EQ(Pending().type, CMD_dash);
    // The power is the missing speed, 0.3 - 0.1 = 0.2, divided by my dash power rate.
    EXPECT_NEAR(Pending().power, (0.3f - 0.1f) / m.MyDashPowerRate(), 0.1f);

    // Already at that speed: nothing to do but wait.
    m.SetMyVelocity(Vector(0.3f, 0), m.CurrentTime);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(NothingQueued());
}

// The ball lies along my body, so the neck turn exactly undoes the neck angle: -60 gets 60 and 40
// gets -40.
TEST_F(SmartKickStaticBall, EveryStepTurnsTheNeckToTheBall)
{
    // Standing ready on the spot, looking away from the ball.
    BallForSpot(Vector(0, 0));
    for (const float neck : {-60.0f, 40.0f}) {
        m.OwnNeckAngle = neck;
        EXPECT_EQ(Step(), 1);
        ASSERT_TRUE(m.NeckCommand.ValidAt(m.CurrentTime));
        EXPECT_NEAR(m.NeckCommand.angle, -neck, 0.01f);
    }
}

// In my kick-in the spot is hardest_kick_ball_dist from the ball, so a ball at that distance finds
// me ready.
TEST_F(SmartKickStaticBall, OurKickInStandsBackForTheHardestKick)
{
    w.Ball(Vector(m.hardest_kick_ball_dist, 0));
    m.CurrentPlayMode = PM_MyKickIn;
    EXPECT_EQ(Step(), 1);
    m.CurrentPlayMode = PM_PlayOn;
    EXPECT_EQ(Step(), 0) << "in play-on the spot is nearer the ball";
}

// A far ball sends me there through go_to_point. At 60% of stamina_max the dash is cut to the
// stamina regained per cycle.
TEST_F(SmartKickStaticBall, FarFromTheBallIGoThereAndALostBallIsReported)
{
    w.Ball(Vector(10, 0));
    EXPECT_EQ(Step(), 0);
    ASSERT_TRUE(Pending().ValidAt(m.CurrentTime)) << "go_to_point moved me";
    ASSERT_EQ(Pending().type, CMD_dash);
    EXPECT_GT(Pending().power, m.MyStaminaIncMax()) << "rested: full power";
    m.OwnStamina = 0.6f * m.stamina_max;
    EXPECT_EQ(Step(), 0);
    ASSERT_EQ(Pending().type, CMD_dash);
    EXPECT_LE(Pending().power, m.MyStaminaIncMax()) << "tired: what stamina comes back each cycle";

    m.Ball.pos_conf = 0.3f;
    TraceCapture trace;
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(trace.Contains("go_to_static_ball: lost ball"));
}

// The table keeps neck plus turn within -90 to 90, and the wanted turn is normalised first. So 80
// + 30 is cut to 10, 200 becomes -160 and is cut to -90, and from 30 a wanted -190 becomes 170 and
// is cut to 60.
TEST(SmartKickNeckLimit, AWantedNeckTurnIsCutToTheNecksRange)
{
    PerceivedWorld w;
    const struct {
        float neck, wanted, turn;
    } cases[] = {{0, 60, 60}, {80, 30, 10}, {-80, -30, -10}, {0, 200, -90}, {30, -190, 60}};
    for (const auto& c : cases) {
        w.m.OwnNeckAngle = c.neck;
        EXPECT_FLOAT_EQ(w.m.LimitNeckTurn(c.wanted), c.turn) << c.neck << " " << c.wanted;
    }
}

}  // namespace
