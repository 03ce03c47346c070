/*
 * Checks Cross, which chooses where to cross the ball and kicks it there. IsPathFree and
 * PointValue judge one path and one receive point; SelectTarget first looks for a free receive
 * point near a teammate in their area and otherwise picks a target by the ball's x band and their
 * goalie. cross() then kicks toward the chosen target at its end speed. EvaluateGrid scores points
 * a teammate reaches first using the global pass tables, and GoToPoint, the receiver's side,
 * declines in every row here and leaves the decision as it was.
 */
#include <gtest/gtest.h>


#include "onball/OnBallWorld.h"
#include "onball/RoleTeammates.h"
#include "positioning/PositioningDecision.h"
#include "support/TraceCapture.h"

namespace {

struct CrossWorld : ::testing::Test {
    OnBallWorld w;
    Memory& m = w.m;
    Cross& cross = w.actions;
    TraceCapture trace;

    // I stand there with the ball at my feet, still.
    void BallAt(const Vector& ball)
    {
        // Me half a metre behind the ball, so the ball's position alone sets each case.
        w.MeAt(ball - Vector(0.5f, 0));
        w.BallAtMyFeet();
        // No command left from an earlier case.
        m.CurrentCommand->type = CMD_none;
        trace.Clear();
    }
    void Goalie(const Vector& at, float conf)
    {
        m.TheirGoalieNumber = 1;
        // Number 1 is named their goalie, seen with the given confidence.
        w.Opponent(1, at).pos_conf = conf;
    }
};

TEST_F(CrossWorld, WhoBlocksThePath)
{
    struct Row {
        const char* what;
        Vector opponent;
        bool goalie;
        float free;
    };
    // The path from (40, 10) to (50, 10).
    const Row rows[] = {
        {"3.9 m off the path", {45, 13.9f}, false, 0},
        {"4.0 m off it", {45, 14}, false, 1},
        {"beyond its end", {51, 10}, false, 1},
        {"1.5 m from the ball, 1.2 m off", {41.5f, 11.2f}, false, 1},
        {"the same, their goalie", {41.5f, 11.2f}, true, 0},
        {"1.1 m from the ball, 0.5 m off", {41, 10.5f}, false, 0},
        {"their goalie 10 m off it", {45, 20}, true, 0},
        {"their goalie beside its end", {52, 20}, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The opponent is number 3, named goalie or not per row.
        m.TheirGoalieNumber = row.goalie ? 3 : 0;
        w.Opponent(3, row.opponent);
        EXPECT_EQ(cross.IsPathFree(Vector(40, 10), Vector(50, 10)), row.free);
    }
}

TEST_F(CrossWorld, ValueOfAReceivePoint)
{
    struct Row {
        const char* what;
        Vector point;
        bool goalieKnown;
        Vector goalie;
        float offsideLine;
        float value;
    };
    // The ball still at (40, 10); the goal cone seen from it runs from
    // -53.7 to -13.4 degrees.
    const Row rows[] = {
        {"beyond their offside line", {50.5f, -15}, false, {}, 50, 0},
        {"in the goal cone", {48, 0}, false, {}, 50, 0},
        {"their goalie unknown", {36, 20}, false, {}, 50, 12.0f / 40 + 1.0f / 260},
        {"unknown, far from the top touch line", {45, -10}, false, {}, 50, 1},
        // max(7 - 17, 7 - 3) = 4 metres more on his way to a post.
        {"their goalie in his goal", {45, -10}, true, {50, 0}, 50, 4 / 17.5f + 10.0f / 260},
        {"at most 14 m and x up to 52", {52.4f, -19}, true, {52, 30}, 53, 14 / 17.5f + 17.0f / 260},
        {"his posts nearer to him than to the point: 0", {38, 20}, true, {50, 0}, 50, 0},
        // Beyond the line but not beyond where the ball ends.
        {"the ball's end beyond the line counts", {39.5f, -15}, false, {}, 30, 1},
        {"beyond both", {40.5f, -15}, false, {}, 30, 0},
    };
    // Ball fixed for all rows; each row sets only the offside line and their goalie.
    BallAt(Vector(40, 10));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m.TheirOffsideLineX = row.offsideLine;
        m.TheirGoalieNumber = row.goalieKnown ? 1 : 0;
        w.Opponent(1, row.goalie).pos_conf = row.goalieKnown ? 1.0f : 0.0f;
        EXPECT_NEAR(cross.PointValue(row.point), row.value, 1e-5);
    }
}

TEST_F(CrossWorld, WithoutAReceiverTheBallsBandChoosesTheTarget)
{
    struct Row {
        const char* what;
        Vector ball;
        int goalie;  // 0 none, 1 in his goal, 2 out of it, 3 at (51, 3), 4 level with the ball
        bool chosen;
        Vector target;
        float endSpeed;
        const char* trace;
    };
    // Bands from the rows: below x 40 the goalie's place decides; from 40 to 47, and near the
    // middle above 47, the far wing at y 20 or -20 with end speed 1.4; wide above 47, end speed
    // 2.0 with a target past the goalie's back or at (45, -20).
    const Row rows[] = {
        {"x < 40, their goalie in his goal", {38, 5}, 1, true, {39, 0}, 2.0f, "Cross::x<40"},
        {"x < 40, their goalie out", {38, 5}, 2, true, {38, -20}, 1.4f, "Cross::x<40"},
        {"40 <= x < 47: the far wing", {44, 10}, 0, true, {44, -20}, 1.4f, "Cross::x<47&&x>=40"},
        {"the far wing from the other side", {44, -10}, 0, true, {44, 20}, 1.4f, "Cross::x<47&&x>=40"},
        {"x >= 47 near the middle", {50, 5}, 0, true, {50, -20}, 1.4f, "Cross::x<47&&x>=40"},
        {"x >= 47, no goalie seen well", {49, 12}, 0, true, {45, -20}, 2.0f, "Cross::x<52.5&&x>=47"},
        // buf = 3: the line from the ball through (48, 3) meets y = -20 at x = 50 - 40 * 2 / 17.
        {"x >= 47 past the goalie's back", {50, 20}, 3, true, {50 - 80.0f / 17, -20}, 2.0f, "Cross: selct goal_buf=3.00"},
        {"the line past his back is flat", {50, 12}, 4, true, {45, -20}, 2.0f, "Cross::x<52.5&&x>=47"},
        {"in front of their goal", {50, 4}, 0, false, {}, 0, nullptr},
        {"beyond their goal line", {53, 10}, 0, false, {}, 0, "Cross:: all is close!!!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BallAt(row.ball);
        // A teammate level with me, outside their penalty area.
        w.Mate(7, Vector(row.ball.x - 5, -30));
        m.TheirGoalieNumber = row.goalie == 0 ? 0 : 1;
        const Vector goalie = row.goalie == 1   ? Vector(50, 0)
                              : row.goalie == 2 ? Vector(40, 0)
                              : row.goalie == 3 ? Vector(51, 3)
                                                : Vector(51, row.ball.y);
        // Goalie confidence 0.99 counts as seen, 0 as not seen at all.
        w.Opponent(1, goalie).pos_conf = row.goalie == 0 ? 0.0f : 0.99f;
        float angle = 0;
        ASSERT_EQ(cross.SelectTarget(angle), row.chosen);
        if (row.trace != nullptr) {
            EXPECT_TRUE(trace.Contains(row.trace));
        }
        if (!row.chosen)
            continue;
        EXPECT_NEAR(cross.target.x, row.target.x, 1e-3);
        EXPECT_NEAR(cross.target.y, row.target.y, 1e-3);
        EXPECT_FLOAT_EQ(cross.endSpeed, row.endSpeed);
        // The returned angle is the direction of the target taken as a vector.
        EXPECT_FLOAT_EQ(angle, cross.target.Direction());
    }
}

TEST_F(CrossWorld, NoTeammateNearNoCross)
{
    // The cut lies between x 29 and 29.1 for the teammate, with the ball at 44 and me at 43.5.
    BallAt(Vector(44, 10));
    w.Mate(7, Vector(29, -30));
    float angle = 0;
    EXPECT_FALSE(cross.SelectTarget(angle));
    w.Mate(7, Vector(29.1f, -30));
    EXPECT_TRUE(cross.SelectTarget(angle));
}

TEST_F(CrossWorld, AFreeReceivePointInTheirAreaIsCrossedTo)
{
    BallAt(Vector(44, 15));
    w.Mate(9, Vector(46, -5));
    float angle = 0;
    ASSERT_TRUE(cross.SelectTarget(angle));
    EXPECT_TRUE(trace.Contains("Cross::max_val:"));
    EXPECT_EQ(cross.target, Vector(46, -5));
    // A receiver standing still gets a ball arriving at the standing pass speed.
    EXPECT_FLOAT_EQ(cross.endSpeed, TeammatePrediction::kStandingPassSpeed);
    EXPECT_FLOAT_EQ(angle, Vector(46, -5).Direction());

    // An opponent 3.9 m from the path blocks it; a little beyond 4 m he does not.
    const Vector mid(45, 5);
    // A unit vector square to the path from ball to receiver; the path's midpoint is (45, 5), from
    // which the opponent is moved off.
    const Vector across = VectorFromPolar(1, (Vector(46, -5) - Vector(44, 15)).Direction() + 90);
    for (float off : {3.9f, 4.05f}) {
        SCOPED_TRACE(off);
        w.Opponent(4, mid + across * off);
        trace.Clear();
        ASSERT_TRUE(cross.SelectTarget(angle));
        // Either way a target is found; only with the path free does the receive-point search
        // trace max_val.
        EXPECT_EQ(trace.Contains("Cross::max_val:"), off >= 4);
    }
}

TEST_F(CrossWorld, TheKickIsFastWhenTheyAreClose)
{
    struct Row {
        const char* what;
        Vector goalie;  // from the ball
        float conf;
        Vector opponent;  // from the ball; none beyond the pitch
        int type;
    };
    const Vector none(500, 500);
    // Fast when their goalie is 4 m away and seen at 0.99, 5 m being too far and 0.98 too unsure,
    // or when any opponent is under 2 m away; the speed and direction are the same either way.
    const Row rows[] = {
        {"their goalie 4 m away", {0, -4}, 0.99f, none, KT_Fast},
        {"their goalie 4 m away, not seen now", {0, -4}, 0.98f, none, KT_Safe},
        {"their goalie 5 m away", {0, -5}, 0.99f, none, KT_Safe},
        {"an opponent 1.9 m away", {0, -8}, 0.99f, {0, 1.9f}, KT_Fast},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BallAt(Vector(44, 10));
        Goalie(m.BallAbsolutePosition() + row.goalie, row.conf);
        // Opponent 4 counts only when placed on the pitch.
        w.Opponent(4, m.BallAbsolutePosition() + row.opponent).pos_conf = row.opponent.x < 100 ? 1.0f : 0.0f;
        cross.target = Vector(44, -20);
        cross.endSpeed = 1.4f;
        EXPECT_NE(cross.cross(), KR_NotKickable);
        EXPECT_EQ(cross.RequestedType(), row.type);
        EXPECT_NEAR(cross.RequestedSpeed(), m.InitialBallSpeedToPoint(cross.target, 1.4f), 1e-4);
        EXPECT_NEAR(cross.RequestedDirection(), m.AngleFromBallTo(cross.target), 1e-4);
        EXPECT_TRUE(trace.Contains("cross: crossing to pos (44.00,-20.00)"));
        EXPECT_TRUE(w.Queued(CMD_kick));
    }
}

// Every pass that meets no opponent beats an even chance by 0.5; one past an
// opponent answers 0.3 from the flat tables.
TEST_F(CrossWorld, TheGridValuesOnlyThePointsWhereTheTeammateIsNearest)
{
    // Flat pass tables loaded into a global, cleared again at the end so later tests do not see
    // them.
    ASSERT_TRUE(LoadFlatTables(TheShootPassTables.passTables, 0.3));
    BallAt(Vector(44, 0));
    w.Mate(9, Vector(46, -8));
    cross.EvaluateGrid(9);
    // Cells one metre apart, rows from y -10 and columns from x 36.
    const auto cell = [&](float x, float y) { return cross.grid[static_cast<int>(y) + 10][static_cast<int>(x) - 36]; };
    EXPECT_FLOAT_EQ(cell(46, -8), 2.5f);
    EXPECT_FLOAT_EQ(cell(36, -10), 1.5f) << "the outer row gets one less";
    EXPECT_FLOAT_EQ(cell(43, 0), 0) << "I am nearer";
    EXPECT_FLOAT_EQ(cell(50, 9), 0) << "I am nearer";

    w.Opponent(4, Vector(47, -9));
    cross.EvaluateGrid(9);
    // -0.2 is the table's 0.3 less the 0.5 of an even chance.
    EXPECT_FLOAT_EQ(cell(48, -10), -0.2f) << "past the opponent";
    EXPECT_FLOAT_EQ(cell(46, -8), 2.5f) << "short of him";
    TheShootPassTables.passTables.Clear();
}

// The receiver's side, with the team's roles set here and every class of
// the pass tables answering 0.3 for an opponent on the way.
struct CrossReceiver : ::testing::Test {
    RoleWorld w;
    Memory& m = w.m;
    TraceCapture trace;

    CrossReceiver()
    {
        // Same global tables per test, cleared in the destructor; their goalie stays unknown.
        EXPECT_TRUE(LoadFlatTables(TheShootPassTables.passTables, 0.3));
        m.TheirGoalieNumber = 0;
    }
    ~CrossReceiver() override { TheShootPassTables.passTables.Clear(); }
};

TEST_F(CrossReceiver, NoForwardEverGoesToAPointOfHisOwn)
{
    struct Row {
        const char* what;
        float ballX;  // the ball lies still there, at y 0
        int n;        // 5 is me
        int role;
        bool opponentOnTheWay;
        const char* trace;  // for me; nullptr: no cross trace at all
    };
    // Rows read: no point of my own when the ball ends short of x 36, with no forward, when the
    // pass to me is already good, or when every point scores 0; asking about a teammate leaves no
    // cross trace.
    const Row rows[] = {
        {"the ball ends short of x 36", 35.9f, 5, 16, true, nullptr},
        {"no forward", 40, 5, 8, true, nullptr},
        {"the pass to him is good already", 36, 5, 16, false, "Cross: conf of pass is ok, so return false"},
        {"a poor pass: the search finds no point", 40, 5, 16, true, "Cross:all points is 0 !!! (time "},
        {"a teammate in the same place: no trace", 40, 9, 16, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The receiver stands at (46, 10); the ball is not at my feet.
        const Vector receiver(46, 10);
        w.MeAt(row.n == 5 ? receiver : Vector(20, -20));
        w.Mate(9, row.n == 9 ? receiver : Vector(20, 20));
        w.Ball(Vector(row.ballX, 0));
        w.Role(row.n, row.role);
        w.Opponent(4, row.opponentOnTheWay ? Vector(43, 5) : Vector(43, -25));
        trace.Clear();

        Cross cross;
        // Every field set to a distinct mark, so any write by GoToPoint would show.
        PositioningDecision decision(PositioningDecision::kGetBall, Vector(1, 2), 3, 4, "untouched");
        EXPECT_FALSE(cross.GoToPoint(row.n, decision));
        EXPECT_EQ(decision.type, PositioningDecision::kGetBall);
        EXPECT_EQ(decision.point, Vector(1, 2));
        EXPECT_STREQ(decision.reason, "untouched");
        if (row.trace != nullptr) {
            EXPECT_TRUE(trace.Contains(row.trace));
        }
        // At most one Cross line, and exactly one when a trace is expected.
        EXPECT_EQ(trace.Count("Cross:"), row.trace != nullptr ? 1 : 0);
    }
}

}  // namespace
