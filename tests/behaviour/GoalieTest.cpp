#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "behaviour/GoalieScene.h"
#include "coordination/SayAlphabet.h"
#include "coordination/SayMessageType.h"
#include "onball/Actions.h"
#include "positioning/FormationData.h"
#include "support/RecordedTrace.h"
#include "support/TraceCapture.h"
#include "uncalled/MustDestroyOpponent.h"
#include "utility/NumericUtils.h"
#include "worldmodel/ViewMode.h"

namespace {

// The ball at the goalie's feet after his catch, with a sight last cycle
// when asked; the cycle's main command type comes back. The midfielders are
// seen far from their places for his kick, so no plan of his finds them
// ready.
int FreeKickCycle(GoalieScene& s, int cycle, bool sightLastCycle, bool ballAtFeet = true)
{
    s.At(cycle);
    s.m.CurrentPlayMode = PM_MyGoalieCatch;
    for (int n : {6, 7, 8})
        s.Mate(n, Vector(20, 10.0f * (n - 7)));
    s.Me(Vector(-40, 0), cycle, 90);
    s.Ball(ballAtFeet ? Vector(-39.5f, 0) : Vector(-30, 0));
    s.m.LastSightTime = Time(sightLastCycle ? cycle - 1 : cycle - 2, 0);
    GoalieBehavior(s.state);
    return s.QueuedType();
}

TEST(GoalieKickOffTest, MovesLooksWaitsAndKicksOnlyAfterASight)
{
    GoalieScene s;
    ASSERT_TRUE(Actions::Init());
    const GoalieKickOffState& k = TheGoalieKickOffState;

    ASSERT_EQ(FreeKickCycle(s, 1, true), CMD_move);
    EXPECT_EQ(Vector(s.Queued().x, s.Queued().y), Vector(-40, 0));
    EXPECT_EQ(FreeKickCycle(s, 2, true), CMD_turn);
    ASSERT_TRUE(s.m.ViewCommand.ValidAt(s.m.CurrentTime));
    EXPECT_EQ(s.m.ViewCommand.view_width, VW_Wide);
    for (int c = 3; c <= 28; ++c)
        EXPECT_EQ(FreeKickCycle(s, c, true), CMD_none) << c;

    // Without a sight in the previous cycle the plan waits.
    FreeKickCycle(s, 29, false);
    EXPECT_EQ(k.count_steps, 28);
    EXPECT_EQ(k.wait_counter, -1);
    FreeKickCycle(s, 30, true);
    EXPECT_EQ(k.count_steps, 20);
    EXPECT_EQ(k.wait_counter, 54);
    EXPECT_FALSE(k.first_wait);
}

// No scenario is ever chosen: the plan fails every 9 counted cycles until
// the forced one, 54 counted cycles after the first failure, and the kick,
// a clear, follows at once; it waits for a ball the model has at his feet.
TEST(GoalieKickOffTest, AFailingPlanIsForcedAndTheKickTriedUntilItGoes)
{
    GoalieScene s;
    ASSERT_TRUE(Actions::Init());
    const GoalieKickOffState& k = TheGoalieKickOffState;
    int moves = 0;
    int cycle = 1;
    for (; cycle <= 83; ++cycle) {
        const int type = FreeKickCycle(s, cycle, true);
        moves += type == CMD_move ? 1 : 0;
        ASSERT_NE(type, CMD_kick) << cycle;
    }
    // To his kick place after the catch, and to the spot the forced plan chose.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(k.count_steps, 29);
    EXPECT_EQ(k.wait_counter, -1);

    EXPECT_EQ(FreeKickCycle(s, cycle++, true, false), CMD_none);
    EXPECT_EQ(k.count_steps, 29);
    EXPECT_EQ(FreeKickCycle(s, cycle++, true), CMD_kick);
    // A clear, out of his reach at once: caught again, his own kick would be
    // a back pass.
    Vector ballAt, ballVelocity;
    s.m.predict_ball_after_kick(ballAt, ballVelocity);
    EXPECT_GT(ballVelocity.Length(), 1.5f);
    static_cast<Kick&>(TheActions) = Kick();

    // Out of the catch mode everything starts again.
    s.m.CurrentPlayMode = PM_PlayOn;
    GoalieKickOff(s.state);
    EXPECT_EQ(k.count_steps, 0);
    EXPECT_EQ(k.wait_counter, -1);
    EXPECT_TRUE(k.first_wait);
}

TEST(GoalieTest, BeforeKickOffMovesToHisPlaceEveryCycle)
{
    GoalieScene s(Vector(-20, -30));
    s.m.CurrentPlayMode = PM_BeforeKickOff;
    s.Ball(Vector(0, 0));
    for (int c = 100; c < 103; ++c) {
        s.At(c);
        GoalieBehavior(s.state);
        ASSERT_EQ(s.QueuedType(), CMD_move);
        EXPECT_EQ(Vector(s.Queued().x, s.Queued().y), Vector(-48, 0));
    }
}

// The catch rules in play on: at once when the ball is unsure, not a shot
// or an opponent is at it; a dash first when the shot comes into reach after
// it (forward when the meeting point lies within 15 degrees of the body).
TEST(GoalieTest, CatchesAtOnceOrDashesWhenTheShotComesNearer)
{
    struct Case {
        const char* name;
        float body;
        float velocityConf;
        bool opponentAtBall;
        int command;
        float power;
    } cases[] = {
        {"a shot into reach, facing the meeting point", -90, 1, false, CMD_dash, 100},
        // (With its back to it, body 90, the ball at -106 degrees could not be
        // caught: he would turn first.)
        {"the meeting point far off the body", 60, 1, false, CMD_dash, -100},
        {"an unsure velocity", -90, 0.89f, false, CMD_catch, 0},
        {"an opponent at the ball", -90, 1, true, CMD_catch, 0},
    };
    for (const Case& c : cases) {
        GoalieScene s(Vector(-50, 0.5f), c.body);
        s.Ball(Vector(-48.3f, 0), Vector(-1, 0));
        s.m.Ball.vel_conf = c.velocityConf;
        if (c.opponentAtBall)
            s.Opponent(9, Vector(-47, 1));
        GoalieBehavior(s.state);
        EXPECT_EQ(s.QueuedType(), c.command) << c.name;
        if (c.command == CMD_dash) {
            EXPECT_FLOAT_EQ(s.Queued().power, c.power) << c.name;
        }
    }

    // A still ball in reach that is no shot is caught.
    GoalieScene s(Vector(-50, 0));
    s.Ball(Vector(-49, 1));
    GoalieBehavior(s.state);
    EXPECT_EQ(s.QueuedType(), CMD_catch);
    EXPECT_EQ(s.state.last_catch_time, Time(100, 0));
}

TEST(GoalieTest, TheCatchBanNeedsMoreThanItsCycles)
{
    GoalieScene s(Vector(-50, 0));
    s.state.last_catch_time = Time(95, 0);
    s.Ball(Vector(-49, 1));
    EXPECT_FALSE(GoalieCanCatchNow(s.state));
    GoalieBehavior(s.state);
    EXPECT_NE(s.QueuedType(), CMD_catch);

    s.At(101);
    s.Me(Vector(-50, 0), 101);
    s.Ball(Vector(-49, 1));
    EXPECT_TRUE(GoalieCanCatchNow(s.state));

    // Outside the penalty area nothing is caught: the ball at his feet is cleared.
    GoalieScene out(Vector(-30, 0));
    out.Ball(Vector(-29.5f, 0));
    TraceCapture trace;
    GoalieBehavior(out.state);
    EXPECT_EQ(out.QueuedType(), CMD_kick);
    EXPECT_TRUE(trace.Contains("Ball is kickable, so clear ball"));
}

// The server catches only within [min_catch_angle, max_catch_angle] of the
// body (-90..90), along a strip catchable_area_w wide: a catch sent at the
// ball's own direction behind him misses and starts the ban. The two of the
// baseline games: at -161 with the ball 1.10 m away and at -178 at 0.57 m.
TEST(GoalieTest, NeverSendsACatchTheServerCannotExecute)
{
    const Vector me(-50, 2);
    struct Case {
        const char* name;
        float angle, distance;
        int command;
        float catchAngle;
    } cases[] = {
        {"behind him out of kicking reach: a turn to it first", -161, 1.10f, CMD_turn, 0},
        {"behind him at his feet: a kick goes any way at once", -178, 0.57f, CMD_kick, 0},
        {"just past the range: caught along its edge", -100, 1.0f, CMD_catch, -90},
        {"in front", 30, 1.0f, CMD_catch, 30},
    };
    for (const Case& c : cases) {
        GoalieScene s(me, 0);
        ASSERT_TRUE(Actions::Init());
        s.m.catchable_area_l = 1.2f;  // the server's
        s.Ball(me + VectorFromPolar(c.distance, c.angle), Vector(-0.05f, 0));
        GoalieBehavior(s.state);
        ASSERT_EQ(s.QueuedType(), c.command) << c.name;
        if (c.command == CMD_catch) {
            EXPECT_NEAR(s.Queued().angle, c.catchAngle, 1e-3f) << c.name;
            EXPECT_EQ(s.state.last_catch_time, Time(100, 0)) << c.name;
        } else {
            EXPECT_EQ(s.state.last_catch_time, Time(-1, 0)) << c.name << ": no ban without a catch";
        }
    }

    // The turn faces the ball's next position, where the next cycle's catch
    // is one the server executes.
    GoalieScene s(me, 0);
    s.m.catchable_area_l = 1.2f;
    const Vector ball = me + VectorFromPolar(1.10f, -161);
    s.Ball(ball, Vector(-0.05f, 0));
    GoalieBehavior(s.state);
    ASSERT_EQ(s.QueuedType(), CMD_turn);
    const float body = s.Queued().angle;
    s.At(101);
    s.Me(me, 101, body);
    s.Ball(ball + Vector(-0.05f, 0), Vector(-0.047f, 0));
    GoalieBehavior(s.state);
    ASSERT_EQ(s.QueuedType(), CMD_catch);
    EXPECT_NEAR(s.Queued().angle, 0, 1);
}

TEST(GoalieTest, MeetsAShotOnHisKeeperLineAndTellsTheBall)
{
    GoalieScene s(Vector(-50, 0));
    s.Ball(Vector(-30, 3), Vector(-2.5f, 0));
    TraceCapture trace;
    GoalieBehavior(s.state);
    EXPECT_TRUE(trace.Contains("Shoot to point (-50.00,3.00)"));
    EXPECT_NE(s.QueuedType(), CMD_none);
    EXPECT_EQ(CharToCode(s.m.PendingMessage[0]), SMT_BallPosVel);

    // Unsure of the ball's velocity: only the line, and the wing midfielder is heard.
    GoalieScene unsure(Vector(-50, 0));
    unsure.Ball(Vector(-30, -3), Vector(0, 0), 1);
    unsure.m.Ball.vel_conf = 0;
    trace.Clear();
    GoalieBehavior(unsure.state);
    EXPECT_TRUE(trace.Contains("Ball velocity not valid, so just guard line"));
    EXPECT_EQ(unsure.m.PendingMessage[0], '\0');
    ASSERT_TRUE(unsure.m.AttentionCommand.ValidAt(unsure.m.CurrentTime));
    const int wing = unsure.m.AttentionCommand.target;
    EXPECT_NE(ThePlayPosition.GetPlayerRole(wing) & PR_Midfielder, 0);
    EXPECT_EQ(ThePlayPosition.GetPlayerSide(wing), PS_Left);
}

TEST(GoalieScanTest, LeavesNeckAndViewAloneWithoutASightOrABodyTurn)
{
    GoalieScene s(Vector(-50, 0));
    s.Ball(Vector(-30, 0));
    s.NoSight();
    s.m.LastSightTime = Time(99, 0);
    s.state.last_look_time = Time(99, 0);
    GoalieScan(s.state);
    EXPECT_FALSE(s.m.NeckCommand.ValidAt(s.m.CurrentTime));
    EXPECT_FALSE(s.m.ViewCommand.ValidAt(s.m.CurrentTime));

    // A body turn is made up for by the neck.
    s.m.turn(40);
    GoalieScan(s.state);
    ASSERT_TRUE(s.m.NeckCommand.ValidAt(s.m.CurrentTime));
    EXPECT_NEAR(s.m.NeckCommand.angle, -40, 1e-3f);
}

// A narrow view and an unsure ball: with the opponent holding it deep in our
// area the view stays narrow; farther out it widens to normal and the neck
// looks 2.7 m from the ball toward the penalty spot.
TEST(GoalieScanTest, WidensANarrowViewForAnUnsureBallFarOut)
{
    for (const float holderX : {-45.0f, -30.0f}) {
        GoalieScene s(Vector(-50, 0));
        s.m.CurrentViewWidth = VW_Narrow;
        const Vector ball(holderX - 0.5f, 5);
        s.Ball(ball, Vector(0, 0), 0.9f);
        s.m.Ball.vel_conf = 0;
        s.Opponent(9, Vector(holderX, 5));
        s.Sight(100);
        GoalieScan(s.state);
        const bool widened = s.m.ViewCommand.ValidAt(s.m.CurrentTime);
        EXPECT_EQ(widened, holderX > -40) << holderX;
        if (!widened)
            continue;
        EXPECT_EQ(s.m.ViewCommand.view_width, VW_Normal);
        const Vector toSpot = Vector(-41.5f, 0) - ball;
        const Vector aim = ball + toSpot * (2.7f / toSpot.Length());
        const float expected = (aim - s.m.PredictOwnNextPosition()).Direction();
        ASSERT_TRUE(s.m.NeckCommand.ValidAt(s.m.CurrentTime));
        EXPECT_NEAR(s.m.NeckCommand.angle, GetNormalizeAngleDeg(expected), 1e-2f);
    }
}

TEST(GoalieTest, MustDestroyOpponentOnlyWhenNobodyBlocksHim)
{
    GoalieScene s(Vector(-47, 0));
    s.Ball(Vector(-42, 0));
    s.Opponent(9, Vector(-41.5f, 0));
    ThePlayPosition.Fastest();
    EXPECT_TRUE(MustDestroyOpponent(s.state));

    s.Mate(4, Vector(-45, 0.5f));
    TraceCapture trace;
    EXPECT_FALSE(MustDestroyOpponent(s.state));
    EXPECT_TRUE(trace.Contains("teammate 4 block opponent"));
}

// I stand at (-50, 0) facing up field; the ball off the middle of our area.
TEST(GoalieTest, AnUnsureBallNearInOurAreaWantsALook)
{
    const struct {
        const char* what;
        Vector ball;
        float conf;
        float body;
        bool look;
    } cases[] = {
        {"unsure, 7 m away, off the middle", {-45, 5}, 0.9f, 0, true},
        {"seen well", {-45, 5}, 0.96f, 0, false},
        {"near the middle", {-45, 4.9f}, 0.9f, 0, false},
        {"beyond 10 m", {-41, 6}, 0.9f, 0, false},
        {"outside our area", {-50, -21}, 0.9f, 0, false},
        {"behind my back, out of the neck's reach", {-47, 5}, 0.9f, -120, false},
    };
    for (const auto& c : cases) {
        GoalieScene s(Vector(-50, 0), c.body);
        s.Ball(c.ball, Vector(0, 0), c.conf);
        EXPECT_EQ(BallUnseenNearInOurArea(s.state), c.look) << c.what;
    }
}

// After our goalie's catch a field player beside the ball leaves it to him.
TEST(GoalieKickOffTest, TheFieldPlayersLeaveTheCaughtBallToTheGoalie)
{
    TeamScene s(3);
    s.m.CurrentPlayMode = PM_MyGoalieCatch;
    s.Me(Vector(-39, 0.5f), 100);
    s.Ball(Vector(-39.5f, 0));
    ASSERT_TRUE(s.m.BallKickable());
    EXPECT_TRUE(MainDecision());
    EXPECT_NE(s.QueuedType(), CMD_kick);
    EXPECT_NE(s.QueuedType(), CMD_none);
}

// In a shoot-out at the far goal: a ball in reach is caught without the
// catch ban, a shot is met, and otherwise he keeps the mirrored guard line.
TEST(GoaliePenaltyTest, CatchesWithoutTheBanAndGuardsTheFarGoal)
{
    GoalieScene s(Vector(50, 0), 180);
    s.m.CurrentPlayMode = PM_TheirPenaltyTaken;
    s.state.last_catch_time = Time(99, 0);
    s.Ball(Vector(49, 1));
    PenaltyBehavior(s.state, 5.5f, -1);
    EXPECT_EQ(s.QueuedType(), CMD_catch);

    // A shot he cannot reach is met where its path crosses his line.
    GoalieScene shot(Vector(47, 0), 180);
    shot.m.CurrentPlayMode = PM_TheirPenaltyTaken;
    shot.Ball(Vector(40, 5), Vector(2.5f, 0));
    TraceCapture trace;
    PenaltyBehavior(shot.state, 5.5f, -1);
    EXPECT_TRUE(trace.Contains("PenaltyBehavior:was shoot"));
    EXPECT_NE(shot.QueuedType(), CMD_none);

    // A still ball far out: the guard point of the far goal.
    GoalieScene still(Vector(47, 0), 180);
    still.m.CurrentPlayMode = PM_TheirPenaltyTaken;
    still.Ball(Vector(30, 0));
    trace.Clear();
    PenaltyBehavior(still.state, 5.5f, -1);
    EXPECT_TRUE(trace.Contains("PenaltyBehavior:Need defend goal line"));
}

// Our goal kick is a defender's: the goalie keeps his line even with the
// ball at his feet, and a tired goalie rests and looks around.
TEST(GoalieTest, LeavesOurGoalKickToTheDefender)
{
    GoalieScene s(Vector(-47.1f, -8.7f));
    s.m.CurrentPlayMode = PM_MyGoalKick;
    s.Mate(3, Vector(-47.5f, -2.6f));
    s.Ball(Vector(-47, -9.16f));
    ASSERT_TRUE(Actions::Init());
    ThePlayPosition.Fastest();
    GoalieBehavior(s.state);
    EXPECT_NE(s.QueuedType(), CMD_kick);

    GoalieScene tired(Vector(-47.1f, -8.7f));
    tired.m.CurrentPlayMode = PM_MyGoalKick;
    tired.m.OwnStamina = 0.5f * tired.m.stamina_max;
    tired.Ball(Vector(-40, -9));
    ThePlayPosition.Fastest();
    TraceCapture trace;
    GoalieBehavior(tired.state);
    EXPECT_TRUE(trace.Contains("Recovery:"));
}

} // namespace

// A real game's shot that reached the goalie behind his shoulder and rolled
// on toward our goal: the state one cycle after his kick at it, with the
// server's parameters of a recorded game. Each cycle he decides, his command
// moves him by his own model of motion and the ball rolls on, until he
// catches it or it crosses the goal line.
struct BallBehindHim {
    Vector me;
    float body;
    Vector ball;
    Vector velocity;
};

// The cycles until his catch, or -1 when the ball went in first; `plan`
// counts the cycles in which he went for a catch before the line.
int PlayUntilCatchOrGoal(const BallBehindHim& start, int& plan)
{
    GoalieScene s(start.me, start.body);
    for (const std::string& message : ServerMessages("v9-left1-goalie.txt")) {
        if (message.rfind("(server_param", 0) == 0)
            s.m.ParseServerParamMessage(message.c_str());
    }
    if (!Actions::Init()) {
        ADD_FAILURE() << "the on-ball decision does not start";
        return -1;
    }
    Vector me = start.me;
    Vector myVelocity(0, 0);
    float body = start.body;
    Vector ball = start.ball;
    Vector velocity = start.velocity;
    plan = 0;
    for (int cycle = 100; cycle < 120; ++cycle) {
        if (ball.x < -s.m.pitch_length / 2)
            return -1;
        s.At(cycle);
        s.Me(me, cycle, body);
        s.m.SetMyVelocity(myVelocity, s.m.CurrentTime);
        s.Ball(ball, velocity);
        TraceCapture trace;
        GoalieBehavior(s.state);
        plan += trace.Contains("Ball goes into the goal behind me, catch it at") ? 1 : 0;
        if (s.QueuedType() == CMD_catch)
            return cycle - 100;
        const Vector next = s.m.PredictOwnNextPosition();
        myVelocity = (next - me) * s.m.player_decay;
        me = next;
        body = s.m.PredictedBodyAngle();
        ball += velocity;
        velocity *= s.m.ball_decay;
    }
    return -1;
}

TEST(GoalieTest, CatchesABallGoingInBehindHimWhenHeGetsThereFirst)
{
    int plan = 0;
    // The game's: 1.3 m in front of the ball, facing along the line, it
    // crosses between the posts eight cycles later.
    const int caught = PlayUntilCatchOrGoal({{-46.66f, -2.56f}, 92.7f, {-47.97f, -2.68f}, {-0.76f, 0.39f}}, plan);
    EXPECT_GE(caught, 1) << "the ball went in";
    EXPECT_GE(plan, 1);

    struct Case {
        const char* name;
        BallBehindHim start;
    } stays[] = {
        // Half a metre from the line and fast: nobody gets there.
        {"too near the line for him", {{-46, 0}, 90, {-51.8f, 1}, {-1.5f, 0}}},
        // Wide of the far post: no goal to save.
        {"wide of the post", {{-47, 0}, 90, {-49, 1}, {-0.6f, 1.2f}}},
    };
    for (const Case& c : stays) {
        PlayUntilCatchOrGoal(c.start, plan);
        EXPECT_EQ(plan, 0) << c.name;
    }
}
