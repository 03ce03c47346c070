#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "behaviour/DefenseScene.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

// The defence line at x = -30, our offside line at -35, the opponents first
// to the ball (their 11 stands far off).
struct MarkingScene : DefenseScene {
    MarkingScene(int number, const Vector& at, const Vector& ball, float body = 0) : DefenseScene(number, at, body)
    {
        Ball(ball);
        m.OurOffsideLineX = -35;
        Opponent(11, Vector(30, 30));
        Race(0, Positioning::kNoCycles, Vector(0, 0), 11, 5, ball);
    }
    Vector Line(int n) { return Vector(-30, team.GetHomePosition(n).y); }
};

TEST(DefenseMarkingTest, AWingDefenderStandsBetweenBallAndMark)
{
    const struct Case {
        Vector ball;
        const char* weights;
    } cases[] = {
        // 1 / (0.5 x 20) and 1 / 2: k = 5, y = 20 - 30 x 5/6.
        {{-10, 20}, "coef1=0.1000;coef2=0.5000;y=-5.00"},
        // The ball on the line itself: (almost) its y.
        {{-30, 20}, "coef1=2000.0000;coef2=0.5000;y=19.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights);
        MarkingScene s(2, Vector(-30, -12), c.ball);
        s.Opponent(9, Vector(-28, -10));
        s.Race(2, 10, c.ball, 11, 5, c.ball);  // I am our fastest, they are first
        TraceCapture trace;
        EXPECT_TRUE(s.team.WingDefenderMark(s.Line(2)));
        EXPECT_TRUE(trace.Contains("WingDefenderMark: stand between ball and opp 9; " + std::string(c.weights)));
    }
}

TEST(DefenseMarkingTest, AWingDefenderRestsWhenTheBallIsOnTheOtherWing)
{
    for (const float across : {35.0f, 30.0f}) {
        SCOPED_TRACE(across);
        const Vector ball(-10, -16 + across);
        MarkingScene s(2, Vector(-25, -16), ball);
        const Vector line = s.Line(2);
        s.Me(Vector(-25, -16), 100, (line - Vector(-25, -16)).Direction());
        s.Opponent(9, Vector(-27, -14));
        TraceCapture trace;
        EXPECT_TRUE(s.team.WingDefenderMark(line));
        const bool rests = trace.Contains("WingDefenderMark: ball is on other wing, so can rest");
        EXPECT_EQ(rests, across > 30);
        if (rests) {
            ASSERT_EQ(s.QueuedType(), CMD_dash);
            EXPECT_FLOAT_EQ(s.Queued().power, 45) << "full stamina x 45 / 4000";
        }
    }
}

// Left back 2 nearest the ball's y marks 9, their fastest or not: he blocks
// him when 9 is near the line or he may leave his post, else he stands
// between ball and mark.
TEST(DefenseMarkingTest, AWingDefenderBlocksHisMarkWhenHeIsTheFastestOpponent)
{
    const struct Case {
        const char* what;
        float markX;
        int fastest;
        int cycles;  // the fastest opponent's
        float stamina;
        bool blocks;
    } cases[] = {
        {"fastest, near the line", -28, 9, 5, 1, true},
        {"fastest, 6 m ahead of the line, I may leave my post", -24, 9, 30, 1, true},
        {"fastest, 6 m ahead of the line, I am tired", -24, 9, 30, 0.5f, false},
        {"not the fastest, near the line", -28, 11, 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector ball(-15, -18);
        MarkingScene s(2, Vector(-30, -12), ball);
        s.Stamina(c.stamina);
        s.Opponent(9, Vector(c.markX, -14));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), c.fastest, c.cycles, ball);
        TraceCapture trace;
        EXPECT_TRUE(s.team.WingDefenderMark(s.Line(2)));
        EXPECT_EQ(trace.Contains("WingDefenderMark:: opp 9 is fastest, so block him"), c.blocks);
        EXPECT_EQ(trace.Contains("DefenseGetBall"), c.blocks);
        EXPECT_EQ(trace.Contains("WingDefenderMark: stand between ball and opp 9"), !c.blocks);
    }
}

// Left back 2, neither of the two backs nearest the ball's y, on the line
// x = -30; our offside line at -35, so 9 behind -37 may stand offside.
TEST(DefenseMarkingTest, AWingDefenderMarksAnOpponentWhoMayBeOffsideFromTheLine)
{
    const Vector line(-30, -16);
    const struct Case {
        const char* what;
        Vector me;
        Vector mark;
        Vector ball;
        bool acts;
        const char* says;
    } cases[] = {
        {"more than 4 m behind our line", {-30, -12}, {-39.5f, -6}, {-14, 0}, false,
         "WingDefenderMark: opp 9 is too far in offside or ball is too far"},
        {"more than 7 m from the ball's y", {-30, -12}, {-38, -6}, {-14, 2}, false,
         "WingDefenderMark: opp 9 is too far in offside or ball is too far"},
        // The point of the line from him to the ball nearest P: (-32.82, -4.71).
        {"near the ball's y", {-30, -12}, {-38, -6}, {-14, 0}, true, "MoveToPos: Go to pos (-30.00,-4.71)"},
        {"the ball across, he no nearer our goal than I", {-30, -5}, {-38, 19}, {-15, 13}, true,
         "WingDefenderMark: can rest if tired at offside opp"},
        {"the ball across, he nearer our goal than I", {-30, -12}, {-38, 19}, {-15, 13}, true,
         "WingDefenderMark: try mark opp 9 at offside"},
        {"the ball across, I behind my line", {-31, -5}, {-38, 19}, {-15, 13}, true,
         "WingDefenderMark: try mark opp 9 at offside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkingScene s(2, c.me, c.ball);
        s.Opponent(9, c.mark);
        bool offside = false;
        ASSERT_EQ(s.team.SelectWingMarkOpp(2, line, 2, offside), 9);
        ASSERT_TRUE(offside);
        TraceCapture trace;
        EXPECT_EQ(s.team.WingDefenderMark(line), c.acts);
        EXPECT_TRUE(trace.Contains(c.says));
        EXPECT_FALSE(trace.Contains("in central zone"));
        const bool rests = trace.Contains("can rest if tired");
        EXPECT_EQ(trace.Contains("MoveToPos: Go to pos"), c.acts && !rests);
    }
}

// The same back and line with his mark 9 onside: onto 9's y, a metre toward
// the middle, or onto my own y at full power once 9 is level with me.
TEST(DefenseMarkingTest, AWingDefenderMarksOntoHisMarksYInTheCentralZone)
{
    const Vector line(-30, -16);
    const struct Case {
        const char* what;
        Vector me;
        Vector mark;
        Vector ball;
        const char* goesTo;  // nullptr: rests
        bool fullPower;
    } cases[] = {
        {"ahead of me", {-30, -12}, {-25, -8}, {-15, 0}, "(-30.00,-7.00)", false},
        {"ahead of me across the middle", {-30, -12}, {-25, 6}, {-15, 2}, "(-30.00,5.00)", false},
        {"level with me", {-28, -12}, {-28, -8}, {-15, 0}, "(-30.00,-12.00)", true},
        {"the ball across, the point no nearer our goal than I", {-30, -5}, {-25, 14}, {-15, 13}, nullptr,
         false},
        {"the ball across, the point nearer our goal than I", {-30, -5}, {-25, 4}, {-15, 12}, "(-30.00,3.00)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkingScene s(2, c.me, c.ball);
        s.Opponent(9, c.mark);
        TraceCapture trace;
        EXPECT_TRUE(s.team.WingDefenderMark(line));
        EXPECT_TRUE(trace.Contains("WingDefenderMark: try mark opp 9 (conf: 1.00) in central zone"));
        EXPECT_EQ(trace.Contains("WingDefenderMark: can rest if tired"), c.goesTo == nullptr);
        if (c.goesTo != nullptr) {
            EXPECT_TRUE(trace.Contains("MoveToPos: Go to pos " + std::string(c.goesTo)));
        }
        EXPECT_EQ(s.team.full_power_once, c.fullPower);
    }
}

// Sweeper 3, neither of the two backs nearest the ball's y, marks 9.
TEST(DefenseMarkingTest, ACentralDefenderRunsBackOrMarksSoftly)
{
    const struct Case {
        Vector mark;
        bool back;
    } cases[] = {{{-29, 2}, true}, {{-27, 2}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark.x);
        MarkingScene s(3, Vector(-28, 0), Vector(-10, 25));
        s.Opponent(9, c.mark);
        TraceCapture trace;
        EXPECT_TRUE(s.team.PassiveCentralDefense(s.Line(3)));
        EXPECT_TRUE(trace.Contains("PassiveCentralDefense: must mark opponent 9"));
        EXPECT_EQ(s.team.full_power_once, c.back);
        if (c.back)
            EXPECT_TRUE(trace.Contains("MoveToPos: Go to pos (-30.00,0.00)")) << "to (min(P.x, his x), my y)";
        else
            EXPECT_TRUE(trace.Contains("CentralDefnseMark: try softly mark opp 9"));
    }
}

TEST(DefenseMarkingTest, ACentralDefenderCountsAMarkWithin3mOfHisLineAsOnIt)
{
    // Defender 4 is the second back nearest the ball's y; nearest 5 is
    // unknown, so the ball is mine: 1 / (0.3 x 20) and 1/3.
    MarkingScene s(4, Vector(-30, 5), Vector(-10, 25));
    s.Opponent(9, Vector(-28, 8));
    TraceCapture trace;
    EXPECT_TRUE(s.team.PassiveCentralDefense(s.Line(4)));
    EXPECT_TRUE(trace.Contains("CentralDefnseMark: stand between ball and opp 9; coef1=0.1667;coef2=0.3333"));
}

// The right back 5 would mark 10, who may stand offside; my own mark 9 is
// onside: that the wing defender's choice is offside must not stop mine.
TEST(DefenseMarkingTest, TheWingDefendersOffsideDoesNotStopMyMarking)
{
    MarkingScene s(4, Vector(-28, 7), Vector(-10, 25));
    s.Mate(5, Vector(-30, 23));
    s.Opponent(9, Vector(-27, 8));
    s.Opponent(10, Vector(-40, 23.5f));
    bool offside = false;
    ASSERT_EQ(s.team.SelectWingMarkOpp(5, s.Line(5), 2, offside), 10);
    ASSERT_TRUE(offside);
    TraceCapture trace;
    EXPECT_TRUE(s.team.PassiveCentralDefense(s.Line(4)));
    EXPECT_TRUE(trace.Contains("PassiveCentralDefense: tm 5 must care about ball in this situation"));
    EXPECT_TRUE(trace.Contains("PassiveCentralDefense: must mark opponent 9"));
}

// With no back on the ball's flank the central defender says so and keeps
// to his own mark: no standing between ball and mark on the line.
TEST(DefenseMarkingTest, WithoutAWingBackTheCentralDefenderMarksHisMan)
{
    MarkingScene s(4, Vector(-30, 5), Vector(-10, 25));
    std::string shape = ReadFile(std::string(QV_TEST_DATA) + "/../../team/formations.conf");
    for (size_t at = shape.find("\n5 D R "); at != std::string::npos; at = shape.find("\n5 D R ", at))
        shape[at + 5] = 'C';
    s.Load(shape);
    ASSERT_EQ(s.team.FirstWithRole(PR_Sweeper | PR_Defender, PS_Right), 0);
    s.Opponent(9, Vector(-28, 8));
    s.Race(4, 10, s.m.BallAbsolutePosition(), 11, 5, s.m.BallAbsolutePosition());
    TraceCapture trace;
    EXPECT_TRUE(s.team.PassiveCentralDefense(s.Line(4)));
    EXPECT_TRUE(trace.Contains("Have no defender of target wing in PassiveCentralDefense"));
    EXPECT_FALSE(trace.Contains("stand between ball and opp"));
    EXPECT_TRUE(trace.Contains("PassiveCentralDefense: must mark opponent 9"));
    EXPECT_TRUE(trace.Contains("CentralDefnseMark: try softly mark opp 9"));
}

TEST(DefenseMarkingTest, MarkOpponentStandsTowardTheBallAndBacksDeepInOurHalf)
{
    // Ball straight behind him: 2 m from him toward it.
    MarkingScene s(4, Vector(-15, 0), Vector(-10, 0), 180);
    s.Opponent(9, Vector(-20, 0));
    TraceCapture trace;
    EXPECT_TRUE(s.team.MarkOpponent(9, Defense::kMarkBallSide, 2, Vector(Defense::kOpponentsPlace, 0)));
    EXPECT_TRUE(trace.Contains("MoveToPos: Go to pos (-18.00,0.00)"));

    // Deep in our half, facing the ball, the spot behind me: a backward dash.
    MarkingScene deep(4, Vector(-36.5f, 0), Vector(-30, 0), 0);
    deep.Opponent(9, Vector(-40, 0));
    EXPECT_TRUE(deep.team.MarkOpponent(9, Defense::kMarkBallSide, 2, Vector(Defense::kOpponentsPlace, 0)));
    ASSERT_EQ(deep.QueuedType(), CMD_dash);
    EXPECT_LT(deep.Queued().power, 0);

    // There already: deep in our half I face our goal line, else the ball.
    for (const float x : {-38.0f, -18.0f}) {
        SCOPED_TRACE(x);
        MarkingScene at(4, Vector(x, 0), Vector(x + 8, 0), 0);
        at.Opponent(9, Vector(x - 2, 0));
        TraceCapture there;
        EXPECT_TRUE(at.team.MarkOpponent(9, Defense::kMarkBallSide, 2, Vector(Defense::kOpponentsPlace, 0)));
        EXPECT_TRUE(there.Contains(x < -30 ? "must turn body to goal" : "must turn body to ball"));
        EXPECT_EQ(at.QueuedType(), x < -30 ? CMD_turn : CMD_none) << "facing the ball already";
    }

    // Goal side and between: toward our goal, and halfway round to the ball.
    MarkingScene side(4, Vector(-10, 10), Vector(-20, 20), 0);
    side.Opponent(9, Vector(-20, 0));
    TraceCapture sides;
    side.team.MarkOpponent(9, Defense::kMarkGoalSide, 2, Vector(Defense::kOpponentsPlace, 0));
    side.team.MarkOpponent(9, Defense::kMarkBetween, 2, Vector(-20, 0));
    EXPECT_TRUE(sides.Contains("MoveToPos: Go to pos (-22.00,"));
    // Goal at 180 degrees, ball at 90: 135 degrees.
    EXPECT_TRUE(sides.Contains("MoveToPos: Go to pos (-21.41,1.41)"));
}

TEST(DefenseMarkingTest, AFreshMidfielderMarksTheOpponentNearHim)
{
    for (const float stamina : {0.74f, 0.75f}) {
        SCOPED_TRACE(stamina);
        MarkingScene s(7, Vector(-15, 0), Vector(0, 10));
        s.Stamina(stamina);
        s.Opponent(9, Vector(-12, 3));
        TraceCapture trace;
        EXPECT_EQ(s.team.MidfielderMark(Vector(-15, 0)), stamina >= 0.75f);
        EXPECT_EQ(trace.Contains("MidfielderMark: opp 9 (conf 1.00) has dist"), stamina >= 0.75f);
    }
}

// Midfielder 7 in his lane y = 0: a runner on the lane's other side from the
// ball (on the lane counts as below it), whose line to the ball passes within
// 7 m of me, is blocked 1.5 m goal side; of several the deepest.
TEST(DefenseMarkingTest, AMidfielderBlocksTheDeepestFarSideRunner)
{
    struct Runner {
        int n;
        Vector at;
    };
    const struct Case {
        const char* what;
        float ballY;
        std::vector<Runner> runners;
        int fastest;
        int blocked;  // 0: nobody
        const char* goesTo;
    } cases[] = {
        {"across my lane", 10, {{9, {-20, -8}}}, 11, 9, "(-21.50,-8.00)"},
        {"on the ball's side", 10, {{9, {-22, 3}}}, 11, 0, ""},
        {"on my lane, the ball above it", 10, {{9, {-23, 0}}}, 11, 9, "(-24.50,0.00)"},
        {"on my lane, the ball below it", -10, {{9, {-23, 0}}}, 11, 0, ""},
        {"above my lane, the ball on it", 0, {{9, {-20, 8}}}, 11, 9, "(-21.50,8.00)"},
        {"his line to the ball 8 m from me", 10, {{9, {-20, -25}}}, 11, 0, ""},
        {"within 7 m of our offside line", 10, {{9, {-29, -8}}}, 11, 0, ""},
        {"the deeper of two", 10, {{9, {-20, -8}}, {10, {-24, -6}}}, 11, 10, "(-25.50,-6.00)"},
        {"the deeper of two is their fastest", 10, {{9, {-20, -8}}, {10, {-24, -6}}}, 10, 9, "(-21.50,-8.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector ball(0, c.ballY);
        MarkingScene s(7, Vector(-15, 0), ball);
        for (const Runner& r : c.runners)
            s.Opponent(r.n, r.at);
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), c.fastest, 5, ball);
        TraceCapture trace;
        EXPECT_EQ(s.team.MidfielderMark(Vector(-15, 0)), c.blocked != 0);
        EXPECT_FALSE(trace.Contains("so mark him"));
        if (c.blocked != 0) {
            char says[96];
            std::snprintf(says, sizeof(says), "MidfielderMark: opp %d (conf 1.00) has project dist", c.blocked);
            EXPECT_TRUE(trace.Contains(says));
            EXPECT_TRUE(trace.Contains("so block cross"));
            EXPECT_TRUE(trace.Contains("MoveToPos: Go to pos " + std::string(c.goesTo)));
        } else {
            EXPECT_FALSE(trace.Contains("MoveToPos"));
        }
    }

    // A teammate nearer the runner leaves him to that teammate.
    MarkingScene s(7, Vector(-15, 0), Vector(0, 10));
    s.Opponent(9, Vector(-20, -8));
    s.Mate(6, Vector(-21, -9));
    EXPECT_FALSE(s.team.MidfielderMark(Vector(-15, 0)));
}

} // namespace
