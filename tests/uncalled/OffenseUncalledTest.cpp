#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "behaviour/TeamScene.h"
#include "support/TraceCapture.h"
#include "uncalled/OffenseUncalled.h"

namespace {

// The decision record as a routine found it, to tell whether it wrote one.
const PositioningDecision kUntouched(PositioningDecision::kTurnToBall, Vector(-1, -1), 1, 1, "untouched");

struct Attack : TeamScene {
    TraceCapture trace;

    explicit Attack(int number = 7) : TeamScene(number)
    {
        m.TheirOffsideLineX = 40;
        ThePlayPosition.decision = kUntouched;
    }

    static const PositioningDecision& Decision() { return ThePlayPosition.decision; }
    static bool Untouched() { return std::string(Decision().reason) == "untouched"; }
    bool BodyCommandQueued() const { return QueuedType() == CMD_turn || QueuedType() == CMD_dash; }
};

void ExpectDecision(const Vector& point, float tolerance, const char* reason)
{
    const PositioningDecision& d = ThePlayPosition.decision;
    EXPECT_EQ(d.type, PositioningDecision::kGoToPoint);
    EXPECT_NEAR(d.point.x, point.x, 1e-4);
    EXPECT_NEAR(d.point.y, point.y, 1e-4);
    EXPECT_FLOAT_EQ(d.angle_tolerance, tolerance);
    EXPECT_FLOAT_EQ(d.dash_power, Mem->maxpower);
    EXPECT_STREQ(d.reason, reason);
}

// ---- WingForwardBehavior ----

// The run goes 1 m behind their offside line, at his home y, and only while
// that line is within 7 m of the ball.
TEST(OffenseUncalledTest, AWingForwardRunsToTheLineNearTheBall)
{
    struct Row {
        const char* what;
        int n;
        float ballX;  // the line is at 39
        bool decides;
    };
    const Row rows[] = {
        {"line 7 m ahead of the ball", 9, 32, true},
        {"line 7 m behind the ball", 9, 46, true},
        {"line 7.5 m ahead", 9, 31.5f, false},
        {"a midfielder", 6, 35, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Attack s;
        s.Me(Vector(-10, 0), 100);
        s.Ball(Vector(row.ballX, 10));
        s.Mate(row.n, Vector(25, -20));
        EXPECT_EQ(WingForwardBehavior(ThePlayPosition, row.n), row.decides);
        if (row.decides) {
            ExpectDecision(Vector(39, ThePlayPosition.GetHomePosition(row.n).y), 10,
                           "breakaway on wing (or we backward of ball),so go fast forward");
        } else {
            EXPECT_TRUE(Attack::Untouched());
        }
        EXPECT_EQ(s.QueuedType(), CMD_none);
    }
}

// A teammate breaking away with the ball: the fast attack decides for me
// instead of the run to my home y.
TEST(OffenseUncalledTest, OnABreakawayTheFastAttackDecides)
{
    for (bool breakaway : {true, false}) {
        SCOPED_TRACE(breakaway);
        Attack s(9);
        s.Me(Vector(28, -12), 100);
        s.Ball(Vector(35, 0));
        s.Mate(10, breakaway ? Vector(34.7f, 0) : Vector(20, 0));
        ASSERT_EQ(s.m.breakway() != 0, breakaway);
        EXPECT_TRUE(WingForwardBehavior(ThePlayPosition, 9));
        EXPECT_TRUE(s.BodyCommandQueued());
        EXPECT_EQ(s.trace.Contains("fast_attack: new pos"), breakaway);
        EXPECT_EQ(s.trace.Contains("WingForwardBehavior: breakaway on wing"), !breakaway);
        EXPECT_TRUE(Attack::Untouched());
    }
}

// ---- ForwardPlayInCentralZone ----

// On the line 1 m behind theirs, at most 15 m ahead of his home, the point
// around the ball's end y farthest from any opponent, when farther than 4 m.
TEST(OffenseUncalledTest, ACentralForwardTakesTheFreestPointOnTheLine)
{
    struct Row {
        const char* what;
        float offsideLine;
        std::vector<Vector> opponents;  // relative to (line x, ball y)
        bool decides;
        float y;  // relative to the ball's y
    };
    const Row rows[] = {
        {"nobody near: in front of the ball", 30, {}, true, 0},
        {"one in front of the ball: the first 10 m out", 30, {{0, 0}}, true, -10},
        {"and one beside that point", 30, {{0, 0}, {0, -12}}, true, 10},
        {"every point marked", 30, {{0, -10}, {0, -5}, {0, 0}, {0, 5}, {0, 10}}, false, 0},
        {"4 m from each point is not free", 30, {{4, -10}, {4, -5}, {4, 0}, {4, 5}, {4, 10}}, false, 0},
        {"the line far ahead: 15 m ahead of his home", 52, {}, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Attack s;
        s.m.TheirOffsideLineX = row.offsideLine;
        s.Me(Vector(-10, 0), 100);
        const Vector ball(20, 3);
        s.Ball(ball);
        s.Mate(10, Vector(22, 0));
        const float homeX = ThePlayPosition.GetHomePosition(10).x;
        const float x = std::min(row.offsideLine - 1, homeX + 15);
        ASSERT_EQ(row.offsideLine - 1 > homeX + 15, row.offsideLine > 50);
        int number = 1;
        for (const Vector& o : row.opponents)
            s.Opponent(number++, Vector(x, ball.y) + o);
        EXPECT_EQ(ForwardPlayInCentralZone(ThePlayPosition, 10), row.decides);
        if (row.decides) {
            ExpectDecision(Vector(x, ball.y + row.y), 30, "go in ForwardPlayInCentralZone");
        } else {
            EXPECT_TRUE(Attack::Untouched());
        }
    }
}

TEST(OffenseUncalledTest, ForMeTheCentralPointIsAMove)
{
    for (int me : {10, 7}) {
        SCOPED_TRACE(me);
        const bool forward = me == 10;
        Attack s(me);
        s.m.TheirOffsideLineX = 30;
        s.Me(Vector(22, 0), 100, 90);
        s.Ball(Vector(20, 3));
        s.Opponent(4, Vector(29, 3));
        EXPECT_EQ(ForwardPlayInCentralZone(ThePlayPosition, me), forward);
        EXPECT_EQ(s.trace.Contains("ForwardPlayInCentralZone: pos(29.00,-7.00); dist: 10.00"), forward);
        EXPECT_EQ(s.BodyCommandQueued(), forward);
        EXPECT_TRUE(Attack::Untouched());
    }
}

// ---- open_from_point2point and get_dir_to_open_for_pass ----

// The passer at (-10, 0), I at (10, 0) facing away from the ball.
struct Opening : Attack {
    const Vector from{-10, 0};

    Opening()
    {
        Me(Vector(10, 0), 100, 0);
        Ball(Vector(-10, 0));
    }
};

TEST(OffenseUncalledTest, AGoodLongPassLineIsKept)
{
    Opening s;
    EXPECT_TRUE(open_from_point2point(ThePlayPosition, s.from));
    EXPECT_TRUE(s.trace.Contains("open_from_point2point: pass from (-10.00,0.00) is good"));
    // Only the body turns to the ball.
    EXPECT_EQ(s.QueuedType(), CMD_turn);
    Vector target;
    EXPECT_FALSE(get_dir_to_open_for_pass(s.from, target));
}

// An opponent on the line, or a passer near me: no point to open to, and
// I go home (a good line that short is no reason to wait either).
TEST(OffenseUncalledTest, WithoutAnOpponentToOpenFromIGoHome)
{
    struct Row {
        const char* what;
        Vector me;
        bool opponentOnTheLine;
    };
    const Row rows[] = {
        {"a free line 10 m long", {0, 0}, false},
        {"an opponent on a line 10 m long", {0, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Opening s;
        s.Me(row.me, 100, 0);
        if (row.opponentOnTheLine)
            s.Opponent(4, Vector(-5, 0.5f));
        Vector target(7, 7);
        EXPECT_FALSE(get_dir_to_open_for_pass(s.from, target));
        EXPECT_EQ(target, Vector(7, 7));
        EXPECT_TRUE(open_from_point2point(ThePlayPosition, s.from));
        EXPECT_TRUE(s.trace.Contains("go to home position"));
        EXPECT_FALSE(s.trace.Contains("is good"));
    }
}

// Away from the line between the passer and the opponent, on my side of
// it, inside the pitch and behind their offside line.
TEST(OffenseUncalledTest, IOpenAcrossTheLineToTheOpponent)
{
    struct Row {
        const char* what;
        Vector me;
        Vector opponent;
        float offsideLine;
        Vector target;
    };
    // The confidence on every point is the same with an opponent still on
    // the way: the nearest step is kept.
    const Row rows[] = {
        {"opponent above the line: I go below", {10, 0}, {0, 0.5f}, 40, {10.05f, -1}},
        {"opponent below the line: I go above", {10, 0}, {0, -0.5f}, 40, {10.05f, 1}},
        // Away from the line to him is toward our goal here.
        {"the touch line stops me", {10, -32.8f}, {0, -16}, 40, {9.15f, -33}},
        {"their offside line stops me", {10, 0}, {0, 0.5f}, 10.5f, {9.5f, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Opening s;
        s.m.TheirOffsideLineX = row.offsideLine;
        s.Me(row.me, 100, 0);
        s.Opponent(4, row.opponent);
        Vector target;
        ASSERT_TRUE(get_dir_to_open_for_pass(s.from, target));
        EXPECT_NEAR(target.x, row.target.x, 0.05f);
        EXPECT_NEAR(target.y, row.target.y, 0.05f);

        s.trace.Clear();
        EXPECT_TRUE(open_from_point2point(ThePlayPosition, s.from));
        EXPECT_TRUE(s.trace.Contains("open_from_point2point: go to pos("));
        EXPECT_TRUE(s.BodyCommandQueued());
    }
}

// ---- CanOpenForPass ----

// The first to the ball at (0, 10) controls it from (-0.5, 10), his
// interception point; teammate 10 asks.
TEST(OffenseUncalledTest, OpeningForAPassMakesSenseAwayFromOurGoalAndNotTooFar)
{
    struct Row {
        const char* what;
        Vector mate;
        int fastest;  // stands at the ball
        bool opponentFirst;
        bool can;
    };
    const Row rows[] = {
        {"20 m from his interception point", {19.5f, 10}, 8, false, true},
        {"10 m from it", {9.5f, 10}, 8, false, true},
        {"9.5 m", {9, 10}, 8, false, false},
        {"40 m", {39.5f, 10}, 8, false, true},
        {"40.5 m", {40, 10}, 8, false, false},
        {"in our penalty area, 25.8 m from our goal", {-36.2f, 20}, 8, false, false},
        {"24.6 m from our goal", {-30, 10}, 8, false, false},
        {"our goalie is first", {20, 10}, 1, false, false},
        {"an opponent is first", {20, 10}, 8, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Attack s;
        s.Me(Vector(-10, -30), 100);
        const Vector ball(0, 10);
        s.Ball(ball);
        s.Mate(row.fastest, ball + Vector(-0.5f, 0));
        s.Mate(10, row.mate);
        if (row.opponentFirst)
            s.Opponent(4, ball + Vector(0.3f, 0));
        ThePlayPosition.Fastest();
        ASSERT_EQ(ThePlayPosition.FastestTeammate(), row.fastest);
        ASSERT_EQ(ThePlayPosition.FastestTeammateInterceptPoint(), ball + Vector(-0.5f, 0));
        EXPECT_EQ(CanOpenForPass(ThePlayPosition, 10), row.can);
    }
}

TEST(OffenseUncalledTest, NobodyFirstNobodyOpens)
{
    Attack s;
    s.Me(Vector(20, 10), 100);
    s.Ball(Vector(0, 10), Vector(0, 0), 0);
    ThePlayPosition.Fastest();
    ASSERT_EQ(ThePlayPosition.FastestTeammate(), 0);
    EXPECT_FALSE(CanOpenForPass(ThePlayPosition, 7));
}

// ---- OpenForPass ----

struct WingOpening : Attack {
    WingOpening()
    {
        Ball(Vector(0, 10));
        Mate(8, Vector(-0.5f, 10));  // holds the ball
    }
};

TEST(OffenseUncalledTest, OnlyAheadOfTheBallOrOutsidePlayOn)
{
    struct Row {
        const char* what;
        float myX;
        int playMode;
        bool opens;
    };
    const Row rows[] = {
        {"4.9 m ahead", 4.9f, PM_PlayOn, false},
        {"5 m ahead", 5, PM_PlayOn, true},
        {"behind the ball at our kick-in", -2, PM_MyKickIn, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WingOpening s;
        s.m.CurrentPlayMode = row.playMode;
        s.Me(Vector(row.myX, 20), 100);
        EXPECT_EQ(OpenForPass(), row.opens);
        EXPECT_EQ(s.trace.Contains("Open for pass: go to (12.10,26.00)"), row.opens);
        EXPECT_EQ(s.QueuedType() != CMD_none, row.opens);
    }
}

TEST(OffenseUncalledTest, TheFirstCheckLineWhereIAmTheOneToOpen)
{
    struct Row {
        const char* what;
        Vector ball;
        Vector me;
        Vector other;  // another teammate, not at the ball
        float offsideLine;
        bool opens;
        const char* trace;
    };
    const Row rows[] = {
        {"the nearest line ahead", {0, 10}, {12, 20}, {-30, 0}, 40, true, "go to (12.10,26.00)"},
        {"on the ball's side", {0, -10}, {12, -20}, {-30, 0}, 40, true, "go to (12.10,-26.00)"},
        {"a line within 5 m of the ball is passed over", {8, 10}, {14, 24}, {-30, 0}, 40, true,
         "go to (36.50,26.00)"},
        {"another is nearer: the next line", {0, 10}, {20, 20}, {12, 26}, 40, true, "go to (36.50,26.00)"},
        {"more than 30 m from every line", {0, 10}, {6, -10}, {-30, 0}, 40, false, nullptr},
        {"pulled back to the offside line", {0, 10}, {6, 20}, {-30, 0}, 10, true, "go to (9.00,26.00)"},
        {"another is nearer the pulled-back line", {0, 10}, {6, 20}, {9, 26}, 10, false, nullptr},
        {"already there: face the ball", {0, 10}, {12.1f, 26.2f}, {-30, 0}, 40, true, "at (12.10,26.00), face the ball"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Attack s;
        s.m.TheirOffsideLineX = row.offsideLine;
        s.Ball(row.ball);
        s.Mate(8, row.ball - Vector(0.5f, 0));
        s.Mate(6, row.other);
        s.Me(row.me, 100, -90);
        EXPECT_EQ(OpenForPass(), row.opens);
        if (row.trace != nullptr) {
            EXPECT_TRUE(s.trace.Contains(std::string("Open for pass: ") + row.trace));
        } else {
            EXPECT_FALSE(s.trace.Contains("Open for pass:"));
            EXPECT_EQ(s.QueuedType(), CMD_none);
        }
    }
}

// An opponent just short of the middle point cuts the passes to it and
// beyond; the first free point toward the centre wins.
TEST(OffenseUncalledTest, TheWingPointThePassReachesBest)
{
    WingOpening s;
    s.Me(Vector(12, 20), 100);
    s.Opponent(4, Vector(11.6f, 26));
    EXPECT_TRUE(OpenForPass());
    EXPECT_TRUE(s.trace.Contains("Open for pass: go to (12.10,25.00) with conf 1.00"));
}

}  // namespace
