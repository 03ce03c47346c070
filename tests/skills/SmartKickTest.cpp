/*
 * Tests the kick skill's request layer, its safe and set-play kicks, and its geometry helpers.
 * SmartKick records the request (speed, direction, type and time) and works out a command.
 * KickInProgress tells whether ContinueKick should repeat that request the next cycle. The safe
 * and set-play kicks each choose between a final kick, turning the ball and turning the body.
 * Results are read from the queued command through Pending, VelocityAfterPending and
 * BallNextPending.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "skills/SmartKickWorld.h"
#include "support/TraceCapture.h"

namespace {

using SmartKickRequests = SmartKickWorld;
using SmartKickSafe = SmartKickWorld;
using SmartKickSetPlay = SmartKickWorld;
using SmartKickGeometry = SmartKickWorld;

// ---- requests and their continuation ----------------------------------------

TEST_F(SmartKickRequests, AnUnsupportedKickTypeSendsNothingButIsRecorded)
{
    // Types 0 and 4 give KR_Error and queue nothing. The request is still recorded, and
    // kick_result keeps its earlier value.
    w.Ball(Vector(0.6f, 0));
    for (const int type : {0, 4}) {
        kick.kick_result = KR_Moved;
        TraceCapture trace;
        EXPECT_EQ(kick.SmartKick(1.5f, 20, static_cast<KickType>(type), false), KR_Error);
        EXPECT_TRUE(trace.Contains("Smart Kick - unimplemented kick type"));
        EXPECT_TRUE(NothingQueued());
        EXPECT_EQ(kick.kick_type, type);
        EXPECT_FLOAT_EQ(kick.RequestedSpeed(), 1.5f);
        EXPECT_FLOAT_EQ(kick.RequestedDirection(), 20);
        EXPECT_EQ(kick.kick_time, m.CurrentTime);
        EXPECT_EQ(kick.kick_result, KR_Moved) << "the last result stays";
    }
}

// A fast kick does not check the ball's path, so a kick at 180 through me is final.
TEST_F(SmartKickRequests, AFastKickIsFinalEvenIntoMyself)
{
    w.Ball(Vector(0.6f, 0));
    EXPECT_EQ(kick.SmartKick(1.0f, 180, KT_Fast), KR_Final);
    EXPECT_EQ(kick.kick_result, KR_Final);
    ASSERT_TRUE(KickQueued());
    EXPECT_NEAR(VelocityAfterPending().x, -1.0f, 1e-3);
}

// KickInProgress holds only in the cycle after a request that was not KR_Final. It is false in the
// request's own cycle, two cycles later, once the ball is out at 3, and after a final kick.
TEST_F(SmartKickRequests, AKickIsInProgressOnlyInTheCycleAfterAnUnfinishedRequest)
{
    // Behind me: a strong kick starts by turning the ball.
    w.Ball(Vector(-0.7f, 0));
    ASSERT_EQ(kick.SmartKick(2.5f, 0, KT_Safe), KR_Moved);
    EXPECT_FALSE(kick.KickInProgress()) << "the cycle of the request";
    w.NextCycle();
    EXPECT_TRUE(kick.KickInProgress());
    w.NextCycle();
    EXPECT_FALSE(kick.KickInProgress()) << "two cycles later";

    // The next cycle, but the ball got away.
    kick.RecordRequest(2.5f, 0, KT_Safe);
    w.NextCycle();
    w.Ball(Vector(3, 0));
    EXPECT_FALSE(kick.KickInProgress());

    // The next cycle after a final kick.
    w.Ball(Vector(0.6f, 0));
    ASSERT_EQ(kick.SmartKick(1.0f, 0, KT_Safe), KR_Final);
    w.NextCycle();
    EXPECT_FALSE(kick.KickInProgress());
}

// With my body at 30, the recorded -40 sends the ball toward global -10 (30 - 40) at 1.2, and
// kick_time moves to now.
TEST_F(SmartKickRequests, ContinueKickRepeatsTheRequestAndSendsIt)
{
    m.OwnBodyAngle = 30;
    w.Ball(m.OwnPos + VectorFromPolar(0.6f, 30));
    kick.RecordRequest(1.2f, -40, KT_Fast);
    kick.kick_result = KR_Moved;
    w.NextCycle();
    ASSERT_TRUE(kick.KickInProgress());
    EXPECT_EQ(kick.ContinueKick(), KR_Final);
    ASSERT_TRUE(KickQueued());
    EXPECT_EQ(kick.kick_time, m.CurrentTime);
    const Vector v = VelocityAfterPending();
    EXPECT_NEAR(v.Length(), 1.2f, 1e-3);
    EXPECT_NEAR(GetNormalizeAngleDeg(v.Direction() - (-10)), 0, 0.01);
}

TEST_F(SmartKickRequests, PointAndGlobalAngleForms)
{
    m.OwnBodyAngle = 170;
    w.Ball(Vector(0, 0.6f));
    // A global direction is made relative to my body without normalising.
    EXPECT_EQ(kick.SmartKickToGlobalAngle(1.0f, -170, KT_Fast), KR_Final);
    // Global -170 minus body 170 is stored as -340. The ball still leaves at global -170.
    EXPECT_FLOAT_EQ(kick.RequestedDirection(), -340);
    EXPECT_NEAR(GetNormalizeAngleDeg(VelocityAfterPending().Direction() + 170), 0, 0.01);

    // To a point: the direction from the ball, not from me.
    EXPECT_EQ(kick.SmartKickToPoint(1.0f, Vector(5, 0.6f), KT_Fast), KR_Final);
    // From the ball at (0, 0.6), the point (5, 0.6) lies at global 0, which is relative 0 - 170.
    EXPECT_NEAR(GetNormalizeAngleDeg(kick.RequestedDirection() - (0 - 170)), 0, 0.01);
    EXPECT_NEAR(VelocityAfterPending().Direction(), 0, 0.01);
}

// With the last argument true, the command is built but not sent. Its power and angle match the
// sent kick, its text is emptied so the earlier dash's text is not reused, and nothing is logged.
TEST_F(SmartKickRequests, APlannedKickIsLeftPendingWithoutBeingSent)
{
    w.Ball(Vector(0.6f, 0.2f));
    // What the kick would be when sent.
    ASSERT_EQ(kick.SmartKick(1.4f, 30, KT_Safe), KR_Final);
    const Command sent = Pending();
    ASSERT_EQ(sent.type, CMD_kick);

    // The text of an older command must not go out under the planned kick.
    m.dash(50);
    ASSERT_NE(Pending().text[0], '\0');
    TraceCapture trace;
    EXPECT_EQ(kick.SmartKick(1.4f, 30, KT_Safe, true), KR_Final);
    EXPECT_EQ(Pending().type, CMD_kick);
    EXPECT_FLOAT_EQ(Pending().power, sent.power);
    EXPECT_FLOAT_EQ(Pending().angle, sent.angle);
    EXPECT_EQ(Pending().time, m.CurrentTime);
    EXPECT_STREQ(Pending().text, "");
    EXPECT_EQ(trace.Count("kick"), 0) << "nothing logged, nothing queued";
    EXPECT_EQ(trace.Count("smartkick_safe"), 0);
    EXPECT_EQ(kick.RequestedType(), KT_Safe);

    // A planned set-play turn to the ball stays a turn.
    w.Ball(Vector(0, -0.9f));
    // A ball at -90 too weak for one kick gives KR_Moved and a body turn of -90.
    EXPECT_EQ(kick.SmartKick(2.7f, 0, KT_SetPlay, true), KR_Moved);
    EXPECT_EQ(Pending().type, CMD_turn);
    EXPECT_FLOAT_EQ(Pending().angle, -90);
}

// ---- the safe kick ------------------------------------------------------------

TEST_F(SmartKickSafe, EachCaseOfTheSafeKick)
{
    const float mid = m.MyMidKickableDistance();
    const struct {
        const char* what;
        Vector ball, ballVel;
        float speed, direction;
        KickResult result;
        float ballNextAngle;  // where the ball lies next cycle, from me
        float ballNextDistance;  // 0: not checked
    } cases[] = {
        {"one kick, the path is clear", Vector(0.6f, 0), Vector(0, 0), 1.0f, 0, KR_Final, 0, 1.6f},
        {"one kick gives 1.91 of 2.7: good enough", Vector(0, 0.85f), Vector(0, 0), 2.7f, 0, KR_Final, 23.945f,
         2.0944f},
        {"one kick would hit me: turn 30 degrees the shorter way", Vector(0.6f, 0), Vector(0, 0), 0.3f, 180,
         KR_Moved, -30, mid},
        {"slow and too weak: the ball comes in front of me", Vector(-0.7f, 0), Vector(0, 0), 2.0f, 0, KR_Moved, 0,
         mid},
        {"strong and too weak: the ball goes 135 degrees off the kick", Vector(-0.7f, 0), Vector(0, 0), 2.01f, 0,
         KR_Moved, -135, mid},
        {"slow, too weak, straight ahead: stopped", Vector(0.5f, 0), Vector(-1.0f, 0), 2.0f, 0, KR_Stopped, 0,
         0.5f},
    };
    // Each case checks where the ball lies next cycle. A kick that would hit me turns the ball 30
    // the shorter way. A weak kick from behind brings the ball in front at speed 2.0 but to -135
    // at 2.01. A ball coming straight at me is stopped at 0.5.
    for (const auto& c : cases) {
        m.CurrentCommand->type = CMD_none;
        w.Ball(c.ball, c.ballVel);
        EXPECT_EQ(kick.SmartKick(c.speed, c.direction, KT_Safe), c.result) << c.what;
        EXPECT_EQ(kick.kick_result, c.result) << c.what;
        ASSERT_TRUE(KickQueued()) << c.what;
        EXPECT_GE(Pending().power, 0) << c.what;
        EXPECT_LE(Pending().power, m.maxpower) << c.what;
        const Vector next = BallNextPending();
        EXPECT_NEAR(GetNormalizeAngleDeg(AngleFromMe(next) - c.ballNextAngle), 0, 0.5f) << c.what;
        EXPECT_NEAR(next.Length(), c.ballNextDistance, 0.01f) << c.what;
    }
}

// Ball already at -135, so the kick speeds it along 0 but keeps it inside my reach. Its speed is
// 0.8 of the distance to where y = start.y meets the kickable circle, sqrt(area² - y²) - x.
TEST_F(SmartKickSafe, AStrongKickFromTheSafePlaceSpeedsTheBallUpInsideMyReach)
{
    // The ball already lies 135 degrees off the kick: no more turning.
    const Vector start = VectorFromPolar(m.MyMidKickableDistance(), -135);
    w.Ball(start);
    EXPECT_EQ(kick.SmartKick(3.0f, 0, KT_Safe), KR_Moved);
    ASSERT_TRUE(KickQueued());
    const Vector v = VelocityAfterPending();
    EXPECT_NEAR(v.Direction(), 0, 0.01f) << "along the kick";
    // Eight tenths of the way to where its path leaves my kickable area.
    const float leave = std::sqrt(m.MyKickableArea() * m.MyKickableArea() - start.y * start.y) - start.x;
    EXPECT_NEAR(v.Length(), 0.8f * leave, 1e-3);
    EXPECT_LT(BallNextPending().Length(), m.MyKickableArea());
}

TEST_F(SmartKickSafe, ATurnOfABallIDoNotKnowSendsNothing)
{
    // One kick would do but hit me, and the ball's place is not trusted.
    w.Ball(Vector(0.6f, 0));
    m.Ball.pos_conf = 0.4f;
    // The safe kick needs a trusted position to turn the ball, so it returns and records
    // KR_NotKickable.
    EXPECT_EQ(kick.SmartKick(0.3f, 180, KT_Safe), KR_NotKickable);
    EXPECT_TRUE(NothingQueued());
    EXPECT_EQ(kick.kick_result, KR_NotKickable);
}

// ---- the set-play kick -------------------------------------------------------

TEST_F(SmartKickSetPlay, TurnsToTheBallWhenOneKickIsTooWeak)
{
    const struct {
        const char* what;
        Vector ball, ballVel;
        float speed;
        KickResult result;
        int command;
        bool reported;
    } cases[] = {
        {"one kick reaches the speed", Vector(0.5f, 0), Vector(0, 0), 2.5f, KR_Final, CMD_kick, false},
        {"one kick reaches 2.0", Vector(0, 0.6f), Vector(0, 0), 2.7f, KR_Final, CMD_kick, false},
        {"too weak, the ball aside: face it", Vector(-0.7f, 0), Vector(0, 0), 2.7f, KR_Moved, CMD_turn, false},
        {"too weak, straight ahead: kick anyway", Vector(1.0f, 0), Vector(-1.5f, 0), 2.7f, KR_Final, CMD_kick, true},
    };
    for (const auto& c : cases) {
        m.CurrentCommand->type = CMD_none;
        w.Ball(c.ball, c.ballVel);
        TraceCapture trace;
        EXPECT_EQ(kick.SmartKick(c.speed, 0, KT_SetPlay), c.result) << c.what;
        EXPECT_EQ(kick.kick_result, c.result) << c.what;
        EXPECT_TRUE(Pending().ValidAt(m.CurrentTime)) << c.what;
        EXPECT_EQ(Pending().type, c.command) << c.what;
        EXPECT_EQ(trace.Contains("setplay_kick::can't kick that hard????"), c.reported) << c.what;
        if (c.command == CMD_turn) {
            EXPECT_FLOAT_EQ(Pending().angle, 180) << c.what;
        }
        if (c.reported) {
            EXPECT_FLOAT_EQ(Pending().power, m.maxpower) << c.what;
        }
    }
}

// ---- what one kick can do, and where to put the ball ---------------------------

TEST_F(SmartKickGeometry, KickCyclesByWhatOneKickGives)
{
    // From the table's numbers, one kick suffices when what it gives reaches 0.9 of the request:
    // 1.89 of 2.1, 1.8 of 2.0, 1.26 of 1.4. Otherwise more cycles are estimated.
    const float t = Touching();
    const struct {
        Vector ball, ballVel;
        float speed;
        int cycles;
    } cases[] = {
        {Vector(t, 0), Vector(0, 0), 2.7f, 1},           // ahead: 2.7 in one kick
        {Vector(t, 0), Vector(0, 0), 3.1f, 4},           // 2.7 < 0.9 x 3.1
        {Vector(-t, 0), Vector(0, 0), 2.1f, 1},          // behind, touching: 2.025 >= 1.89
        {Vector(-t - 0.2f, 0), Vector(0, 0), 2.1f, 4},   // 1.83 < 1.89
        {Vector(-t - 0.2f, 0), Vector(0, 0), 2.0f, 1},   // 1.83 >= 1.8
        {Vector(-t - 0.7f, 0), Vector(0, 0), 2.0f, 3},   // the edge behind: 1.35 < 1.8
        {Vector(-t - 0.7f, 0), Vector(0, 0), 1.4f, 1},   // 1.35 >= 1.26
        {Vector(t, 0), Vector(1.0f, 0), 3.7f, 1},        // a moving ball: past ball_speed_max
    };
    for (const auto& c : cases) {
        w.Ball(c.ball, c.ballVel);
        EXPECT_EQ(kick.EstimateKickCycles(c.speed, 0), c.cycles) << c.ball << " " << c.speed;
    }
    // The ball's own velocity counts toward the kick, so 3.7 is reachable in one kick.
    w.Ball(Vector(t, 0), Vector(1.0f, 0));
    EXPECT_NEAR(kick.MaxKickSpeedAtAngle(0), 3.7f, 1e-3) << "not capped at ball_speed_max";
}

// With no danger, the side nearer the ball wins, and a tie goes to -135. Otherwise the side away
// from the nearer of an opponent or a teamless player is chosen.
TEST_F(SmartKickGeometry, SafeTurnDirectionKeepsTheBallAwayFromTheDanger)
{
    // Kicking along my body: the candidates are 135 and -135.
    const struct {
        const char* what;
        float ballAngle;
        float teamlessAngle, teamlessDistance;  // distance 0: none
        float opponentAngle, opponentDistance;
        float place;
    } cases[] = {
        {"no danger, ball nearer 135", 100, 0, 0, 0, 0, 135},
        {"no danger, ball nearer -135", -100, 0, 0, 0, 0, -135},
        {"no danger, ball exactly between", 180, 0, 0, 0, 0, -135},
        {"opponent on my left", 0, 0, 0, 90, 3, -135},
        {"opponent on my right", 0, 0, 0, -90, 3, 135},
        {"danger exactly between", 100, 0, 0, 0, 3, 135},
        {"teamless left, nearer opponent right", 0, 90, 5, -90, 3, 135},
        {"teamless left, farther opponent right", 0, 90, 3, -90, 5, -135},
        {"teamless player only", 100, 45, 4, 0, 0, -135},
    };
    for (const auto& c : cases) {
        InterceptWorld world;
        world.Ball(VectorFromPolar(0.6f, c.ballAngle));
        if (c.teamlessDistance > 0)
            PerceivedWorld::Place(*world.m.GetNewPlayer('?', 0), VectorFromPolar(c.teamlessDistance, c.teamlessAngle),
                                  world.m.CurrentTime.cycle);
        if (c.opponentDistance > 0)
            world.Held('r', 7, VectorFromPolar(c.opponentDistance, c.opponentAngle));
        EXPECT_NEAR(kick.SafeTurnDirection(0), c.place, 1e-3) << c.what;
    }
    // Points the global Mem back at the fixture's memory after the per-case worlds.
    Mem = &m;
}

// Body at 90 puts the ball at relative 100, so the 135 side is chosen and shifted by the -30 kick
// direction to 105.
TEST_F(SmartKickGeometry, SafeTurnDirectionIsRelativeToMyBody)
{
    m.OwnBodyAngle = 90;
    w.Ball(VectorFromPolar(0.6f, 90 + 100));
    EXPECT_NEAR(kick.SafeTurnDirection(-30), 135 - 30, 1e-3);
}

TEST_F(SmartKickGeometry, KickOutPointIsWhereThePathLeavesMyReach)
{
    const float area = m.MyKickableArea();
    w.Ball(Vector(-0.5f, 0));
    Vector out;
    ASSERT_TRUE(kick.KickOutPoint(0, out)) << "from inside: one crossing ahead";
    EXPECT_NEAR(out.x, area, 1e-4);
    EXPECT_NEAR(out.y, 0, 1e-4);

    w.Ball(Vector(-1.5f, 0.3f));
    ASSERT_TRUE(kick.KickOutPoint(0, out)) << "from outside: the farther crossing";
    EXPECT_GT(out.x, 0);
    EXPECT_NEAR(out.Length(), area, 1e-4);

    w.Ball(Vector(0, 0.6f));
    // Moving 0.5 along x puts the circle's centre at (0.5, 0).
    m.SetMyVelocity(Vector(0.5f, 0), m.CurrentTime);
    ASSERT_TRUE(kick.KickOutPoint(90, out)) << "around where I will be";
    EXPECT_NEAR(Vector::Distance(out, Vector(0.5f * 1, 0)), area, 1e-3);

    w.Ball(Vector(-1.5f, 1.5f));
    EXPECT_FALSE(kick.KickOutPoint(0, out)) << "the path misses my reach";
}

}  // namespace
