#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "behaviour/GoalieGeometry.h"
#include "behaviour/GoalieScene.h"
#include "support/TraceCapture.h"

namespace {

void ExpectAt(const Vector& got, const Vector& want, const char* name = "")
{
    EXPECT_NEAR(got.x, want.x, 1e-3f) << name;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << name;
}

TEST(GoalieShotTest, TellsAShotFromABallThatStopsOrMissesOrComesBack)
{
    const float edge = 14.02f / 2 + 3;
    struct Case {
        const char* name;
        Vector me;
        Vector ball;
        Vector velocity;
        float velocityConf;
        bool shot;
        bool backToTheField = false;
    } cases[] = {
        {"straight at the goal", {-50, 0}, {-40, 0}, {-2.5f, 0}, 1, true},
        {"rolls out before the goal line", {-50, 0}, {-40, 0}, {-0.6f, 0}, 1, false},
        {"3 m outside the post still counts", {-50, 0}, {-40, edge}, {-2.5f, 0}, 1, true},
        {"3.01 m outside does not", {-50, 0}, {-40, edge + 0.01f}, {-2.5f, 0}, 1, false},
        // Behind me, a ball rolling back to the field is mine to go after;
        // one moving toward the goal line only when it reaches the mouth.
        {"behind me and back to the field", {-45, 0}, {-50, 2}, {1, 0}, 1, true, true},
        {"behind me into the goal", {-45, 0}, {-50, 2}, {-1, 0}, 1, true},
        {"behind me over the goal line wide of the posts", {-45, 0}, {-50, 2}, {-0.4f, 1.6f}, 1, false},
        // The baseline's: at the byline, rolling along it toward the corner.
        {"along the byline", {-47.2f, -5.5f}, {-51.2f, -26.4f}, {-0.02f, -1.1f}, 1, false},
        {"along the byline toward the goal, wide of it", {-47.2f, -5.5f}, {-51.2f, -26.4f}, {-0.05f, 1.1f}, 1, false},
        {"at the far end", {-47, 0}, {48, 2}, {1, 0}, 1, false},
        {"at the far end, coming back", {-47, 0}, {48, 2}, {-1.5f, 0}, 1, false},
        {"still", {-50, 0}, {-40, 0}, {0, 0}, 1, false},
        {"velocity unknown", {-50, 0}, {-40, 0}, {-2.5f, 0}, 0, false},
    };
    for (const Case& c : cases) {
        GoalieScene s(c.me);
        s.Ball(c.ball, c.velocity);
        s.m.Ball.vel_conf = c.velocityConf;
        TraceCapture trace;
        EXPECT_EQ(IsShoot(s.state, 1), c.shot) << c.name;
        EXPECT_EQ(trace.Contains("IsShoot: ball backward to me and go to field, so go to intercept"),
                  c.backToTheField)
            << c.name;

        // The same shot at the far goal, seen in the mirror.
        GoalieScene mirrored(Vector(-c.me.x, c.me.y), 180);
        mirrored.Ball(Vector(-c.ball.x, c.ball.y), Vector(-c.velocity.x, c.velocity.y));
        mirrored.m.Ball.vel_conf = c.velocityConf;
        EXPECT_EQ(IsShoot(mirrored.state, -1), c.shot) << c.name << " (far goal)";
    }
}

TEST(GoalieShotTest, MeetsTheShotOnTheKeeperLineOrBesideThePost)
{
    struct Case {
        const char* name;
        Vector me;
        Vector ball;
        Vector velocity;
        Vector meet;
    } cases[] = {
        {"on the keeper line", {-50, 0}, {-40, 3}, {-2.5f, 0}, {-50, 3}},
        // From (-45, 12) toward (-52.5, 5) the ball crosses y = 6.5 behind me.
        {"passes behind me near the post", {-50, 6.5f}, {-45, 12}, {-7.5f * 0.3f, -7 * 0.3f},
         {-45 - 7.5f * 5.5f / 7, 6.5f}},
        {"wide of the goal: the post's side", {-50, 0}, {-40, 20}, {-2.5f, 0}, {-50, 7.51f}},
        {"wide of the goal, other side", {-50, 0}, {-40, -20}, {-2.5f, 0}, {-50, -7.51f}},
    };
    for (const Case& c : cases) {
        GoalieScene s(c.me);
        s.Ball(c.ball, c.velocity);
        ExpectAt(GetShootInterceptPoint(s.state, 1), c.meet, c.name);

        GoalieScene mirrored(Vector(-c.me.x, c.me.y), 180);
        mirrored.Ball(Vector(-c.ball.x, c.ball.y), Vector(-c.velocity.x, c.velocity.y));
        ExpectAt(GetShootInterceptPoint(mirrored.state, -1), Vector(-c.meet.x, c.meet.y), c.name);
    }
}

TEST(GoalieGuardTest, HalvesTheBallsViewOfTheGoalOnTheGuardLine)
{
    struct Case {
        const char* name;
        Vector ball;
        int mode;
        Vector guard;
    } cases[] = {
        {"in front of the goal", {-40, 0}, PM_PlayOn, {-47, 0}},
        {"on the guard line itself", {-47, 2}, PM_PlayOn, {-47, 2}},
        {"on the guard line, centred", {-47, 0}, PM_PlayOn, {-47, 0}},
        // Deeper than the guard line and wide: on the bisector at the post's
        // y, 0.47 m in front of the goal line (not 5.5 m in front of the post,
        // where its shot at the near post passes behind him).
        {"deep beyond a post", {-50, 30}, PM_PlayOn, {-52.026f, 7.01f}},
        {"deep beyond the other post", {-50, -30}, PM_PlayOn, {-52.026f, -7.01f}},
        {"deeper than the guard line in front of the goal", {-49, 1}, PM_PlayOn, {-49, 1}},
    };
    for (const Case& c : cases) {
        GoalieScene s;
        s.m.CurrentPlayMode = c.mode;
        const Vector guard = GetGuardPoint(5.5f, 1, c.ball);
        ASSERT_TRUE(std::isfinite(guard.y)) << c.name;
        ExpectAt(guard, c.guard, c.name);
        ExpectAt(GetGuardPoint(5.5f, -1, Vector(-c.ball.x, c.ball.y)), Vector(-c.guard.x, c.guard.y), c.name);
    }

    // In their penalty the point may lie beyond the post.
    GoalieScene s;
    s.m.CurrentPlayMode = PM_TheirPenaltyTaken;
    EXPECT_GT(GetGuardPoint(5.5f, 1, Vector(-50, 30)).y, 7.01f + 1);
}

// Wherever the ball is in our half, the guard point lies between it and the
// goal mouth (in the triangle of the ball and the two posts) and never
// beyond a post's y. Pulled sideways to the post's y on the guard line, a
// wide ball's point stood in front of the post, off every shot's line.
TEST(GoalieGuardTest, NeverStandsBeyondThePost)
{
    GoalieScene s;
    const Vector low(-52.5f, -7.01f), high(-52.5f, 7.01f);
    const auto cross = [](const Vector& a, const Vector& b, const Vector& p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (float x = -52; x <= -20; x += 2) {
        for (float y = -32; y <= 32; y += 4) {
            const Vector ball(x, y);
            const Vector g = GetGuardPoint(5.5f, 1, ball);
            EXPECT_LE(std::fabs(g.y), 7.01f + 1e-3f) << ball;
            // Inside the triangle: on the same side of each edge as the third corner.
            const float eps = 1e-2f;
            EXPECT_GE(cross(ball, low, g) * cross(ball, low, high), -eps) << ball << " " << g;
            EXPECT_GE(cross(ball, high, g) * cross(ball, high, low), -eps) << ball << " " << g;
            EXPECT_GE(g.x, -52.5f - 1e-3f) << ball << " " << g;
        }
    }
}

TEST(GoalieGuardTest, KeepsItsDepthNearTheLineUnlessAWellSeenOpponentIsFarFromTheBall)
{
    struct Case {
        const char* name;
        Vector ball;
        bool opponent;
        Vector opponentAt;
        float opponentConf;
        float d;
    } cases[] = {
        {"ball deep, nobody racing", {-40, 0}, false, {}, 1, 3},
        {"ball not deep", {-29, 0}, false, {}, 1, 5.5f},
        {"a well-seen opponent far from a ball in line with me", {-40, 0}, true, {-32, 0}, 1, 5.5f},
        {"that opponent seen at 0.97 only", {-40, 0}, true, {-32, 0}, 0.97f, 3},
        {"an opponent at the ball", {-40, 0}, true, {-39.5f, 0}, 1, 3},
    };
    for (const Case& c : cases) {
        GoalieScene s(Vector(-49.5f, 0));
        s.Ball(c.ball);
        if (c.opponent) {
            s.Opponent(9, c.opponentAt);
            s.m.GetPlayer(s.m.TheirSide, 9)->pos_conf = c.opponentConf;
        }
        ThePlayPosition.Fastest();
        EXPECT_NEAR(GetDefndDist(s.state, c.ball), c.d, 1e-4f) << c.name;
    }

    // Out of his depth last cycle for that opponent, he stays out while the
    // opponent is still seen at 0.95: the confidence wavers from sight to
    // sight (and so do the opponent's cycles and point).
    GoalieScene s(Vector(-49.5f, 0));
    s.Ball(Vector(-40, 0));
    s.Opponent(9, Vector(-32, 0));
    s.m.GetPlayer(s.m.TheirSide, 9)->pos_conf = 0.95f;
    ThePlayPosition.Fastest();
    EXPECT_NEAR(GetDefndDist(s.state, Vector(-40, 0)), 3, 1e-4f);
    s.state.out_time = Time(99, 0);
    EXPECT_NEAR(GetDefndDist(s.state, Vector(-40, 0)), 5.5f, 1e-4f);
}

// A ball wide of the goal near our area with an unsure velocity: the
// goalie closes the near post, at (-49.75, W/2) on the standard pitch, and
// once there faces along the goal line toward the ball's side.
TEST(GoalieGuardTest, ClosesTheNearCornerAndFacesAlongTheGoalLine)
{
    for (const float sign : {1.0f, -1.0f}) {
        GoalieScene s(Vector(-49.75f * sign, 7.01f), sign > 0 ? 0 : 180);
        s.Ball(Vector(-45 * sign, 12), Vector(0, 0), 1);
        s.m.Ball.vel_conf = 0.5f;
        Vector ball = s.m.BallAbsolutePosition();
        EXPECT_TRUE(DangerForCloseCorner(s.state, ball, 5.5f, sign)) << sign;
        DefendGoalLine(s.state, 5.5f, sign);
        ASSERT_EQ(s.QueuedType(), CMD_turn) << sign;
        EXPECT_NEAR(s.Queued().angle, sign > 0 ? 90 : -90, 1e-3f) << sign;
    }

    // Farther away it walks to that point.
    GoalieScene s(Vector(-47, 0));
    s.Ball(Vector(-48, 10));
    s.m.Ball.vel_conf = 0.5f;
    TraceCapture trace;
    DefendGoalLine(s.state, 5.5f, 1);
    EXPECT_TRUE(trace.Contains("close corner"));
    EXPECT_NE(s.QueuedType(), CMD_none);
}

// At the guard point with the ball straight ahead: a goalie facing the field
// turns along the line toward the ball's end point; one already running
// along it keeps his way.
TEST(GoalieGuardTest, OnTheGuardPointTurnsAlongTheLineOrKeepsItsSide)
{
    struct Case {
        const char* name;
        float body;
        Vector velocity;
        int command;
        float turn;
    } cases[] = {
        {"facing the field", 0, {0, 0}, CMD_turn, 90},
        {"facing the goal", 180, {0, 0}, CMD_turn, -90},
        {"running along the line", -90, {0, -0.1f}, CMD_none, 0},
        // Standing along the line, the ball's end point within his reach of
        // the guard point's y either way: no turn about (it flipped with the
        // estimate from cycle to cycle).
        {"standing along the line, the ball straight ahead", -90, {0, 0}, CMD_none, 0},
    };
    for (const Case& c : cases) {
        GoalieScene s(Vector(-47, 0), c.body);
        s.m.SetMyVelocity(c.velocity, Time(100, 0));
        s.Ball(Vector(-30, 0.3f));
        s.m.Ball.vel_conf = 0.9f;
        DefendGoalLine(s.state, 5.5f, 1);
        EXPECT_EQ(s.QueuedType(), c.command) << c.name;
        if (c.command == CMD_turn) {
            EXPECT_NEAR(GetNormalizeAngleDeg(s.m.MyBodyAng() + s.Queued().angle), 90, 1e-3f) << c.name;
        }
    }
}

// A ball in the goal area with an unsure velocity made him close the near
// corner; a heard message that makes its velocity sure for a cycle does not
// send him back to the line, the ball leaving does.
TEST(GoalieGuardTest, TheNearCornerHoldsWhileTheBallStaysThere)
{
    GoalieScene s(Vector(-47, 0));
    TraceCapture trace;
    // One cycle with the ball seen there (its velocity sure unless said).
    const auto cycle = [&](int c, const Vector& ball, float velocityConf = 1) {
        s.At(c);
        s.Me(Vector(-47, 0), c);
        s.Ball(ball);
        s.m.Ball.vel_conf = velocityConf;
        trace.Clear();
        DefendGoalLine(s.state, 5.5f, 1);
    };
    cycle(100, Vector(-48, 10), 0.5f);
    EXPECT_TRUE(trace.Contains("We have danger for close corner"));
    cycle(101, Vector(-48, 10));
    EXPECT_TRUE(trace.Contains("keep closing the near corner"));
    EXPECT_TRUE(trace.Contains("close corner"));
    cycle(102, Vector(-30, 10));
    EXPECT_FALSE(trace.Contains("close corner"));
}

// Facing -90 along the line last cycle, he does not turn about for a ball
// that lies less than his catching reach (1.2 m) the other way of the guard
// point; without that cycle the rules turn him to it.
TEST(GoalieGuardTest, AlongTheLineHeKeepsHisDirectionForASmallOffset)
{
    for (const bool facedBefore : {false, true}) {
        GoalieScene s(Vector(-47, 0.25f), -90);
        s.m.catchable_area_l = 1.2f;
        s.Ball(Vector(-20, 1.2f));
        if (facedBefore) {
            s.state.line_direction = -90;
            s.state.line_direction_time = Time(99, 0);
        }
        DefendGoalLine(s.state, 5.5f, 1);
        EXPECT_EQ(s.QueuedType() == CMD_turn, !facedBefore) << facedBefore;
        EXPECT_EQ(s.state.line_direction, facedBefore ? -90 : 90) << facedBefore;
    }
}

// The ball in our area, its guard point (-47, 0): 2 m in front of it he
// walks to it (the margin is 1.5 m), but on his line in the last cycle he
// keeps it until off by his catching reach more.
TEST(GoalieGuardTest, KeepsHisLineUntilClearlyOffIt)
{
    for (const bool onLineBefore : {false, true}) {
        GoalieScene s(Vector(-45, 0), 90);
        s.Ball(Vector(-40, 0));
        if (onLineBefore)
            s.state.line_time = Time(99, 0);
        TraceCapture trace;
        DefendGoalLine(s.state, 5.5f, 1);
        EXPECT_EQ(trace.Contains("move along line"), onLineBefore) << onLineBefore;
        EXPECT_EQ(trace.Contains("to guard point"), !onLineBefore) << onLineBefore;
    }
}

// On his line facing along it (body 90) the shot's point lies the other
// way. Turning (one cycle at rest) and running forward gets within 0.5 m of
// a point 6 m away in 8 cycles, backward dashes at 0.7 of the rate in 9;
// 2 m away the backward dash is sooner (3 cycles against 4).
TEST(GoalieRunTest, RunsBackwardOnlyWhereThatIsSooner)
{
    struct Case {
        const char* name;
        Vector point;
        int command;
        float sign;
    } cases[] = {
        {"6 m behind along the line: turn and run", {-47, -6}, CMD_turn, 0},
        {"2 m behind: a backward dash", {-47, -2}, CMD_dash, -1},
        {"ahead: forward", {-47, 6}, CMD_dash, 1},
    };
    for (const Case& c : cases) {
        GoalieScene s(Vector(-47, 0), 90);
        s.Ball(Vector(-30, 0), Vector(-2, 0));
        GoToKeeperLinePoint(s.state, c.point);
        ASSERT_EQ(s.QueuedType(), c.command) << c.name;
        if (c.command == CMD_dash) {
            EXPECT_GT(s.Queued().power * c.sign, 0) << c.name;
        }
    }

    // Facing his goal with the point to his side: the sign of a body near
    // 180 flips with half a degree of the sight's noise; the cycles do not.
    for (const float body : {179.5f, -179.5f}) {
        GoalieScene s(Vector(-47, 0), body);
        EXPECT_FALSE(RunBackward(s.state, Vector(-47, 3), 20)) << body;
    }

    // A choice of the last cycle holds unless the other way is sooner by
    // more than a cycle: 5 m away forward is one cycle sooner, 8 m two.
    for (const auto& [point, backward] : {std::pair<Vector, bool>{{-47, -5}, true}, {{-47, -8}, false}}) {
        GoalieScene s(Vector(-47, 0), 90);
        EXPECT_FALSE(RunBackward(s.state, point, 20)) << point;
        s.state.run_backward = true;
        s.state.run_time = Time(99, 0);
        EXPECT_EQ(RunBackward(s.state, point, 20), backward) << point;
    }
}

// Out at the touch line with his place 30 m behind him: the walk back turns
// and runs, it does not dash backward at 0.7 of the rate all the way.
TEST(GoalieRunTest, WalksBackToHisPlaceFacingIt)
{
    GoalieScene s(Vector(-20, 30), 0);
    s.Ball(Vector(0, 10));
    TraceCapture trace;
    DefendGoalLine(s.state, 5.5f, 1);
    EXPECT_TRUE(trace.Contains("move forward to guard point"));
    EXPECT_EQ(s.QueuedType(), CMD_turn);
}

TEST(GoalieRunOutTest, GoesForABallHeReachesFirstInsideHisAreaOnly)
{
    GoalieScene s(Vector(-45, 0));
    s.Ball(Vector(-42, 3));
    ThePlayPosition.Fastest();
    EXPECT_TRUE(CanIntercept(s.state));

    // In a shoot-out at our goal the areas are exchanged: the one the test
    // reads lies at the other end.
    std::swap(s.m.MyPenaltyArea, s.m.TheirPenaltyArea);
    EXPECT_FALSE(CanIntercept(s.state));
    std::swap(s.m.MyPenaltyArea, s.m.TheirPenaltyArea);

    // Near the line, toward a point not looked at lately: not passable.
    GoalieScene near(Vector(-50, 0));
    near.Ball(Vector(-44, 3));
    ThePlayPosition.Fastest();
    TraceCapture trace;
    EXPECT_FALSE(CanIntercept(near.state));
    EXPECT_TRUE(trace.Contains("pos is not passable"));
}

TEST(GoalieRunOutTest, TheSimplePenaltyPointTakesTheCheaperCrossing)
{
    struct Case {
        const char* name;
        float body;
        Vector ball;
        Vector velocity;
        Vector point;
    } cases[] = {
        {"keeper line nearer than the body line", 45, {-40, 2}, {-2, 0}, {-50, 2}},
        {"the body line is farther out", -45, {-40, 2}, {-2, 0}, {-52, 2}},
        {"kicked the wrong way", 90, {-40, 0}, {2, 0}, {-50, 0}},
        {"behind me", 90, {-51, 1}, {-1, 0}, {-50, 1}},
    };
    for (const Case& c : cases) {
        GoalieScene s(Vector(-50, 0), c.body);
        s.Ball(c.ball, c.velocity);
        ExpectAt(GetSimpleInterceptionPoint(s.state), c.point, c.name);
    }
}

} // namespace
