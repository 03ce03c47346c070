#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
