#include <gtest/gtest.h>

#include <cmath>

#include "skills/DribbleWorld.h"

namespace {

using DribbleBallArea = DribbleWorld;

TEST_F(DribbleBallArea, AreasRunRoundThePlayerInTheDribbleFrame)
{
    const Dribble d(Vector(10, 0), 0.5f);
    const float s = m.MyPlayerSize();
    const struct {
        Vector ball;
        int area;
    } cases[] = {
        {Vector(s, 0), 8},  // exactly s ahead is beside, not in front
        {Vector(0.5f, 0), 2},         {Vector(0.5f, -0.4f), 1}, {Vector(0.5f, 0.4f), 3},
        {Vector(0, 0.2f), 4},         {Vector(0, 0), 8},        {Vector(0, -0.2f), 8},
        {Vector(-0.5f, 0.4f), 5},     {Vector(-0.5f, 0), 6},    {Vector(-0.5f, -0.4f), 7},
        {Vector(0.5f, s), 3},         {Vector(-0.5f, -s), 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.GetBallAreaNum(c.ball, Vector(0, 0)), c.area) << c.ball;

    // Within 10 degrees of the dribble the body gives the frame, beyond it the dribble.
    const Vector ball = VectorFromPolar(0.5f, 50);
    w.MeAt(Vector(0, 0), -5);
    EXPECT_EQ(d.GetBallAreaNum(ball, Vector(0, 0)), 4);
    w.MeAt(Vector(0, 0), -15);
    EXPECT_EQ(d.GetBallAreaNum(ball, Vector(0, 0)), 3);
}

TEST_F(DribbleBallArea, TracePointsLieBesideThePathAndTheSideFollowsBallOrLine)
{
    Dribble d(Vector(10, 0), 0.5f);
    const float radius = (d.close_radius + d.mid_radius) / 2 * std::cos(5 * kPi / 180);
    for (int side : {1, 2}) {
        const Vector p = d.TracePoint(side, Vector(3, 1));
        EXPECT_NEAR(Vector::Distance(p, Vector(3, 1)), radius, 1e-4);
        EXPECT_NEAR((p - Vector(3, 1)).Direction(), side == 2 ? 85 : -85, 1e-2);
    }
    BallAt(Vector(0.3f, 0.6f));
    EXPECT_EQ(d.ChooseSide(Vector(0, 0)), 2);
    BallAt(Vector(0.3f, -0.6f));
    EXPECT_EQ(d.ChooseSide(Vector(0, 0)), 1);
    // At the touch line y = 34 the ball goes to the inner side whatever lies where.
    w.MeAt(Vector(0, 33.7f), 0);
    BallAt(Vector(0.3f, 0.2f));
    EXPECT_EQ(d.ChooseSide(m.OwnPos), 1);
}

using DribbleControlling = DribbleWorld;

TEST_F(DribbleControlling, TurnsWithTheBallWhenTheBodyIsOffOrTheLineIsNear)
{
    const struct {
        Vector me;
        float body;
        bool turns;
    } cases[] = {
        {Vector(0, 0), 5, false},   // the body frame, dribble on
        {Vector(0, 0), 15, true},   // beyond 10 degrees
        {Vector(0, 32.5f), 1.5f, true},   // within 2 m of the line, just over 1 degree
        {Vector(0, 32.5f), 0.5f, false},
    };
    for (const auto& c : cases) {
        w.NextCycle();
        w.MeAt(c.me, 0);
        Dribble d(c.me + Vector(10, 0), 0.5f);
        w.MeAt(c.me, c.body);
        BallAt(VectorFromPolar(0.5f, c.body));
        ClearPending();
        trace.Clear();
        EXPECT_EQ(d.ControllingDribble(), 0);
        EXPECT_EQ(trace.Contains("TurnWithBall: we need"), c.turns) << c.me << " body " << c.body;
        EXPECT_EQ(MainCommandsQueued(), 1);
    }

    // Off the field nothing can be done.
    w.MeAt(Vector(0, 34.5f), 0);
    BallAt(Vector(0.5f, 0));
    Dribble off(Vector(10, 34.5f), 0.5f);
    ClearPending();
    EXPECT_EQ(off.ControllingDribble(), 1);
    EXPECT_TRUE(NothingQueued());
    EXPECT_TRUE(trace.Contains("CD: i outside of field so can not go dribble"));
}

TEST_F(DribbleControlling, ARollingBallThatStaysKickableGetsADash)
{
    // A full dash takes me 0.6 on; the ball rolls to 0.9 x rel beyond that.
    Dribble d(Vector(20, 0), 0.5f);
    const float dashStep = m.maxpower * m.MyDashPowerRate() * m.MyEffort();
    const float gap = 0.9f * d.reliable_kick_area;
    BallAt(Vector(0.8f, 0), Vector(dashStep + gap - 0.8f, 0));
    ClearPending();
    EXPECT_EQ(d.ControllingDribble(), 0);
    EXPECT_TRUE(Queued(CMD_dash));
    EXPECT_FLOAT_EQ(Pending().power, m.maxpower);

    // A still ball ahead gets a small kick onto the trace instead.
    w.NextCycle();
    BallAt(Vector(0.5f, 0));
    ClearPending();
    EXPECT_EQ(d.ControllingDribble(), 0);
    EXPECT_TRUE(Queued(CMD_kick));
    const float after = Vector::Distance(BallAfterPendingKick(), m.OwnPos);
    EXPECT_GT(after, m.MyPlayerSize() + m.ball_size);
    EXPECT_LT(after, d.reliable_kick_area);
}

TEST_F(DribbleControlling, PlannedKicksNeitherHitMeNorLoseTheBall)
{
    Dribble d(Vector(20, 0), 0.5f);
    const float touching = m.MyPlayerSize() + m.ball_size;
    // From behind me the kick would roll the ball through my body: lengthened.
    BallAt(Vector(-0.5f, 0));
    Vector planned;
    ClearPending();
    EXPECT_EQ(d.ControllingDribble(&planned), 0);
    EXPECT_TRUE(trace.Contains("CD: predict collision"));
    EXPECT_NEAR(Vector::Distance(planned, m.OwnPos), touching + 0.2f, 1e-3);
    EXPECT_TRUE(NothingQueued());

    // From beside me, out of reach after a dash, the kick ahead would lose
    // the ball, and its path misses my reach: the ball goes just ahead of me.
    w.NextCycle();
    BallAt(Vector(0.3f, 0.9f));
    trace.Clear();
    EXPECT_EQ(d.ControllingDribble(&planned), 0);
    EXPECT_TRUE(trace.Contains("CD: predict lose ball"));
    EXPECT_TRUE(trace.Contains("CD:found no answer, move to base"));
    EXPECT_NEAR(planned.x, touching + 0.11f, 1e-3);
    EXPECT_NEAR(planned.y, 0, 1e-3);
    EXPECT_TRUE(NothingQueued());
}

using DribbleTurnWithBall = DribbleWorld;

TEST_F(DribbleTurnWithBall, TurnsWhenTheBallStaysElseMovesItExactlyOnce)
{
    Dribble d(Vector(0, 10), 0.5f);
    BallAt(Vector(0.5f, 0));
    ClearPending();
    d.TurnWithBall(90);
    EXPECT_TRUE(Queued(CMD_turn));
    EXPECT_TRUE(trace.Contains("TurnWithBall:ball will be kickable so turn"));

    // At the touch line the trace is on the inner side; a ball rolling away on
    // the outer side is moved over first, with one kick and nothing else.
    w.NextCycle();
    w.MeAt(Vector(0, 33.5f), 90);
    Dribble line(Vector(10, 33.5f), 0.5f);
    BallAt(Vector(0, 0.35f), Vector(0, 0.3f));
    ClearPending();
    trace.Clear();
    line.TurnWithBall(0);
    EXPECT_TRUE(trace.Contains("TurnWithBall: ball on wring trace so just move it"));
    EXPECT_EQ(MainCommandsQueued(), 1);
    EXPECT_TRUE(Queued(CMD_kick));
}

using DribbleAggressiveTest = DribbleWorld;

TEST_F(DribbleAggressiveTest, RiskFromSevenTenthsSkipsTheTackleTest)
{
    BallAt(Vector(0.5f, 0));
    Opponent(3, Vector(3, 0.5f), true, 180);
    for (float risk : {0.7f, 0.69f}) {
        w.NextCycle();
        m.TheirPlayer(3)->pos_time = m.CurrentTime;
        Dribble d(Vector(20, 0), risk);
        trace.Clear();
        d.CanAgressiveControllingDribble(1, true);
        EXPECT_EQ(trace.Contains("CheckTackleOpportunity: opp="), risk < 0.7f) << risk;
        EXPECT_TRUE(NothingQueued());
    }

    // A ball whose next 1.5 m leave the field is never dribbled.
    w.MeAt(Vector(0, 33), 90);
    BallAt(Vector(0.5f, 0));
    Dribble out(Vector(0, 40), 0.5f);
    EXPECT_FALSE(out.CanAgressiveControllingDribble(1, false));
    EXPECT_TRUE(trace.Contains("may lost ball outside of field"));
}

}  // namespace
