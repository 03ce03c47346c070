/*
 * Tests three ball-handling helpers of the kick skill: stopping the ball, placing it at a point,
 * and turning it round me. Each test sets my motion and the ball, has a helper fill a KickCommand,
 * and reads where that command sends the ball through VelocityAfter or BallNext. The sending forms
 * (ExecuteStopBall, MoveBallToPoint, TurnBallNow) are then checked to queue a kick, or nothing
 * when the helper fails. The three aliases only give separate suite names to the one fixture.
 */
#include <gtest/gtest.h>

#include "skills/SmartKickWorld.h"
#include "support/TraceCapture.h"

namespace {

using SmartKickStopBall = SmartKickWorld;
using SmartKickPlaceBall = SmartKickWorld;
using SmartKickTurnBall = SmartKickWorld;

// Stopping means matching my velocity, so the ball goes on at (0.3, 0.1) with me, and stopball
// returns that speed.
TEST_F(SmartKickStopBall, TheBallKeepsMyMotion)
{
    m.SetMyVelocity(Vector(0.3f, 0.1f), m.CurrentTime);
    w.Ball(Vector(0.5f, 0.2f), Vector(0.6f, -0.3f));
    KickCommand cmd;
    const float speed = stopball(cmd);
    const Vector v = VelocityAfter(cmd);
    EXPECT_NEAR(v.x, 0.3f, 1e-4);
    EXPECT_NEAR(v.y, 0.1f, 1e-4);
    EXPECT_NEAR(speed, v.Length(), 1e-4);

    EXPECT_EQ(kick.ExecuteStopBall(), 1);
    EXPECT_TRUE(KickQueued());
}

// A vel_conf of 0.1 marks the ball's velocity as untrusted, and the trace shows the fallback. The
// kick is still expected to bring the ball to (0, 0) next cycle.
TEST_F(SmartKickStopBall, ABallOfUnknownVelocityIsPlayedToMe)
{
    w.Ball(Vector(0.6f, 0.3f), Vector(0, 0));
    m.Ball.vel_conf = 0.1f;
    TraceCapture trace;
    KickCommand cmd;
    stopball(cmd);
    EXPECT_TRUE(trace.Contains("stopball::kick then ball vel not valid"));
    const Vector next = BallNext(cmd);
    EXPECT_NEAR(next.x, 0, 1e-4);
    EXPECT_NEAR(next.y, 0, 1e-4);
}

TEST_F(SmartKickPlaceBall, TheBallLandsAtThePointMovedByMyMotion)
{
    m.SetMyVelocity(Vector(0.2f, 0), m.CurrentTime);
    w.Ball(Vector(0.6f, 0));
    KickCommand cmd;
    ASSERT_TRUE(kick.PlaceBallCommand(Vector(0.2f, 0.6f), cmd));
    const Vector next = BallNext(cmd);
    EXPECT_NEAR(next.x, 0.4f, 1e-4);
    EXPECT_NEAR(next.y, 0.6f, 1e-4);

    EXPECT_TRUE(kick.MoveBallToPoint(Vector(0.2f, 0.6f)));
    EXPECT_TRUE(KickQueued());
}

// From a ball at 0.6, the point (-3, 0) is beyond one kick, so both forms fail and nothing is
// queued.
TEST_F(SmartKickPlaceBall, APointOutOfReachSendsNothing)
{
    w.Ball(Vector(0.6f, 0));
    KickCommand cmd;
    EXPECT_FALSE(kick.PlaceBallCommand(Vector(-3, 0), cmd));
    EXPECT_FALSE(kick.MoveBallToPoint(Vector(-3, 0)));
    EXPECT_TRUE(NothingQueued());
}

// The ball starts dead ahead at the mid kickable distance, and each case checks its angle after
// one kick. The step is 90 in narrow view, 50 in normal view and 5 in wide or unknown view.
// TD_Increasing and TD_Decreasing fix the sign of the step, while TD_Direct, TD_None and an
// out-of-range value go straight to the target.
TEST_F(SmartKickTurnBall, TheStepOfOneKickFollowsTheViewWidth)
{
    const float r = m.MyMidKickableDistance();
    const struct {
        int view;
        TurnDirection way;
        float target, expected;
    } cases[] = {
        {VW_Narrow, TD_Shortest, 90, 90},     {VW_Normal, TD_Shortest, 90, 50},
        {VW_Normal, TD_Increasing, 90, 50},   {VW_Normal, TD_Decreasing, 90, -50},
        {VW_Normal, TD_Direct, 90, 90},       {VW_Wide, TD_Shortest, 90, 5},
        {VW_Wide, TD_Increasing, 90, 5},      {VW_Wide, TD_Decreasing, 90, -5},
        {VW_Wide, TD_Direct, 90, 90},         {VW_Unknown, TD_Shortest, -60, -5},
        {VW_Normal, TD_Shortest, 180, 50},    // both ways equal: toward increasing
        {VW_Normal, TD_Shortest, -170, -50},  // the shorter way round
        {VW_Normal, TD_Shortest, 30, 30},     // within one step
        {VW_Wide, TD_None, 120, 120},         // no limit
        {VW_Wide, static_cast<TurnDirection>(7), 120, 120},
    };
    for (const auto& c : cases) {
        m.CurrentViewWidth = c.view;
        w.Ball(Vector(r, 0));
        KickCommand cmd;
        // Fast mode reports KR_Final even when the step stops short of the target.
        EXPECT_EQ(turnball(c.target, c.way, cmd, TBM_Fast, r), KR_Final);
        const Vector next = BallNext(cmd);
        EXPECT_NEAR(GetNormalizeAngleDeg(AngleFromMe(next) - c.expected), 0, 0.01f)
            << "view " << c.view << " way " << c.way << " to " << c.target;
        EXPECT_NEAR(next.Length(), r, 1e-4);
    }
}

// In safe mode a ball within reach is carried round in one kick. A ball that cannot be carried
// round is first pulled in along its own direction to the given radius, and KR_Moved is returned.
TEST_F(SmartKickTurnBall, SafeModeFirstPullsInABallItCannotCarryRound)
{
    const float r = m.MyMidKickableDistance();
    const struct {
        const char* what;
        Vector ball;
        float target, radius;
        KickResult result;
        Vector next;
    } cases[] = {
        {"within reach: the turn is final", VectorFromPolar(r, 60), 90, r, KR_Final, VectorFromPolar(r, 90)},
        {"out of reach: pulled in where it lies", Vector(-1.0f, 0), 0, r, KR_Moved, Vector(-r, 0)},
        {"within reach but only above 92% power", Vector(-0.9f, 0), 0, 0.567f, KR_Moved, Vector(-0.567f, 0)},
    };
    KickCommand cmd;
    for (const auto& c : cases) {
        w.Ball(c.ball);
        EXPECT_EQ(turnball(c.target, TD_Direct, cmd, TBM_Safe, c.radius), c.result) << c.what;
        const Vector next = BallNext(cmd);
        EXPECT_NEAR(next.x, c.next.x, 1e-3) << c.what;
        EXPECT_NEAR(next.y, c.next.y, 1e-3) << c.what;
    }

    // Safe mode rejects TD_None in the trace but still makes the turn.
    TraceCapture trace;
    w.Ball(VectorFromPolar(r, 60));
    EXPECT_EQ(turnball(-90, TD_None, cmd, TBM_Safe, r), KR_Final);
    EXPECT_TRUE(trace.Contains("turnball - turn dir can't be none, if mode is safe"));
    EXPECT_NEAR(AngleFromMe(BallNext(cmd)), -90, 0.01f) << "carries on without a limit";
}

// A ball too far away and a ball with an invalid position both give KR_NotKickable and an invalid
// command. Mode 7 lies outside the enum and gives KR_Error.
TEST_F(SmartKickTurnBall, NothingIsSentWhenTheTurnCannotBeMade)
{
    const float r = m.MyMidKickableDistance();
    const struct {
        const char* what;
        Vector ball;
        float posConf;
        int mode;
        KickResult result;
    } cases[] = {
        {"ball out of reach", Vector(3, 0), 1, TBM_Fast, KR_NotKickable},
        {"ball position not valid", Vector(0.6f, 0), 0.3f, TBM_Fast, KR_NotKickable},
        {"unknown mode", Vector(0.6f, 0), 1, 7, KR_Error},
    };
    for (const auto& c : cases) {
        m.CurrentCommand->type = CMD_none;
        w.Ball(c.ball);
        m.Ball.pos_conf = c.posConf;
        TraceCapture trace;
        KickCommand cmd;
        EXPECT_EQ(turnball(45, TD_Direct, cmd, static_cast<TurnBallMode>(c.mode), r), c.result) << c.what;
        if (c.result == KR_NotKickable) {
            EXPECT_FALSE(cmd.IsValid()) << c.what;
        } else {
            EXPECT_TRUE(trace.Contains("turnball - unimplemented kick mode")) << c.what;
        }
        // TurnBallNow returns the same result and queues neither a kick nor a neck turn.
        EXPECT_EQ(kick.TurnBallNow(45, TD_Direct, static_cast<TurnBallMode>(c.mode), r), c.result) << c.what;
        EXPECT_TRUE(NothingQueued()) << c.what;
        EXPECT_FALSE(m.NeckCommand.ValidAt(m.CurrentTime)) << c.what;
    }

    w.Ball(Vector(0.6f, 0));
    EXPECT_EQ(kick.TurnBallNow(45, TD_Direct, TBM_Fast, r), KR_Final);
    EXPECT_TRUE(KickQueued());
}

// A neck turn toward the ball's next angle is added to the KickCommand only when SightDue is set.
TEST_F(SmartKickTurnBall, TheNeckFollowsTheBallWhenASightIsDue)
{
    const float r = m.MyMidKickableDistance();
    w.Ball(Vector(r, 0));
    KickCommand cmd;
    turnball(40, TD_Direct, cmd, TBM_Fast, r);
    EXPECT_FALSE(cmd.HasTurnNeck()) << "no sight due";

    SightDue();
    turnball(40, TD_Direct, cmd, TBM_Fast, r);
    ASSERT_TRUE(cmd.HasTurnNeck());
    EXPECT_NEAR(cmd.NeckAngle(), 40, 0.01f);

    // Already looking there, or out of the neck's range: no neck turn.
    m.OwnNeckAngle = 40;
    turnball(40, TD_Direct, cmd, TBM_Fast, r);
    EXPECT_FALSE(cmd.HasTurnNeck());
    m.OwnNeckAngle = 0;
    // Narrow view lets the ball go from 120 to 150 in one kick, which is too far for the neck to
    // follow.
    m.CurrentViewWidth = VW_Narrow;
    w.Ball(VectorFromPolar(r, 120));
    turnball(150, TD_Direct, cmd, TBM_Fast, r);
    EXPECT_FALSE(cmd.HasTurnNeck());
}

}  // namespace
