#include <gtest/gtest.h>

#include "behaviour/DefenseScene.h"

namespace {

// With the ball at (-10, 0) the backs' homes lie at y -16 (2), 0 (3 and 4)
// and 16 (5); the defence line is x = -30 and our offside line -32.
struct MarkChoiceScene : DefenseScene {
    explicit MarkChoiceScene(int number, const Vector& at) : DefenseScene(number, at)
    {
        Ball(Vector(-10, 0));
        m.OurOffsideLineX = -32;
        Race(0, Positioning::kNoCycles, Vector(0, 0), 0, Positioning::kNoCycles, Vector(0, 0));
    }
    Vector Line(int n) { return Vector(-30, team.GetHomePosition(n).y); }
};

TEST(DefenseMarkChoiceTest, ATeammateOnTheCrossingPointOrWellNearerItBlocks)
{
    const Vector home(-30, 0);
    const struct Case {
        const char* what;
        Vector teammate;
        Vector opponent;
        bool blocked;
    } cases[] = {
        {"standing on it, the opponent 2 m beyond", {-30, 5}, {-28, 5}, true},
        {"level with the opponent, 3 m from it", {-27, 5}, {-27, 5.5f}, false},
        {"2.5 m nearer it than the opponent", {-26.5f, 5}, {-22, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkChoiceScene s(4, Vector(-40, 0));
        s.Mate(2, c.teammate);
        EXPECT_EQ(s.team.IsBlockedByTeammate(2, home, c.opponent), c.blocked);
    }
    MarkChoiceScene s(4, Vector(-40, 0));
    EXPECT_FALSE(s.team.IsBlockedByTeammate(2, home, Vector(-28, 5))) << "an unknown teammate blocks nobody";
}

TEST(DefenseMarkChoiceTest, TheDefendersOfTheLine)
{
    MarkChoiceScene s(4, Vector(-30, 0));
    s.Ball(Vector(-10, 12));
    int second = 0;
    int nearest = 0;
    s.team.DefendersAroundBall(-30, second, nearest);
    // Homes at y -12.4 (2), 2.4 (3), 3.6 (4) and 19.6 (5).
    EXPECT_EQ(nearest, 5);
    EXPECT_EQ(second, 4);

    // Of the known backs, the one nearest the point (or blocking there)
    // whose home lies nearest it.
    MarkChoiceScene alone(4, Vector(-40, 20));
    EXPECT_EQ(alone.team.ResponsibleDefender(Vector(-30, -16), alone.Line(4)), 4) << "I am the only one known";
    alone.Mate(2, Vector(-30, -15));
    EXPECT_EQ(alone.team.ResponsibleDefender(Vector(-30, -16), alone.Line(4)), 2);
}

// Wing defender 2 with one opponent, who may stand offside by the race.
TEST(DefenseMarkChoiceTest, OffsideCandidates)
{
    const struct Case {
        const char* what;
        bool weFirst;
        float ourLine;
        float x;
        bool offside;
    } cases[] = {
        {"we first, 3 m behind the line", true, -32, -33, true},
        {"we first, 1.9 m behind it", true, -32, -31.9f, false},
        {"they first, 3 m behind our offside line", false, -27, -30, true},
        {"they first, 2 m behind it", false, -27, -29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkChoiceScene s(2, Vector(-30, -16));
        s.m.OurOffsideLineX = c.ourLine;
        if (c.weFirst)
            s.Race(2, 3, Vector(-10, 0), 9, 5, Vector(-10, 0));
        s.Opponent(9, Vector(c.x, -16));
        bool offside = !c.offside;
        EXPECT_EQ(s.team.SelectWingMarkOpp(2, s.Line(2), 2, offside), 9);
        EXPECT_EQ(offside, c.offside);
    }
}

TEST(DefenseMarkChoiceTest, AnOffsideCandidateIsMarkedOnlyWhenHeMayBeOnside)
{
    // Our offside line at -40: one 8 m behind the line is a candidate
    // (they are first), onside when still in front of -40.
    for (const float x : {-38.0f, -41.0f}) {
        SCOPED_TRACE(x);
        MarkChoiceScene s(2, Vector(-30, -16));
        s.m.OurOffsideLineX = -40;
        s.Opponent(9, Vector(x, -16));
        s.Opponent(10, Vector(-25, -20));
        bool offside = false;
        const int mark = s.team.SelectWingMarkOpp(2, s.Line(2), 2, offside);
        EXPECT_EQ(mark, x >= -40 ? 9 : 10);
        EXPECT_EQ(offside, x >= -40);
    }
}

TEST(DefenseMarkChoiceTest, AWingDefenderMarksTheWidestOpponent)
{
    MarkChoiceScene s(2, Vector(-30, -16));
    s.Opponent(9, Vector(-28, 20));
    s.Opponent(10, Vector(-28, -25));
    s.Opponent(11, Vector(-45, -30));  // behind our offside line: only an offside candidate
    bool offside = true;
    EXPECT_EQ(s.team.SelectWingMarkOpp(2, s.Line(2), 2, offside), 10);
    EXPECT_FALSE(offside);

    // A nearer teammate answers for the one on the other wing.
    s.Mate(5, Vector(-30, 18));
    EXPECT_EQ(s.team.SelectWingMarkOpp(2, s.Line(2), 2, offside), 10);
    EXPECT_EQ(s.team.SelectWingMarkOpp(5, s.Line(5), 2, offside), 9);
}

// Opponent 9 stands on the line where both 2 and 4 block him: every
// opponent is blocked, so the choice falls back to all of them.
TEST(DefenseMarkChoiceTest, WithEveryOpponentBlockedAllCount)
{
    MarkChoiceScene s(2, Vector(-29, -15));
    s.Mate(4, Vector(-29.5f, -13.5f));
    s.Opponent(9, Vector(-20, -15));
    EXPECT_EQ(s.team.GetNotBlockedOpponents(2, s.Line(2)).count, 0);
    bool offside = true;
    EXPECT_EQ(s.team.SelectWingMarkOpp(2, s.Line(2), 2, offside), 9);
    EXPECT_FALSE(offside);
}

TEST(DefenseMarkChoiceTest, ACentralDefenderMarksTheOpponentNearestOurGoal)
{
    MarkChoiceScene s(4, Vector(-30, 0));
    s.Opponent(9, Vector(-26, 2));
    s.Opponent(10, Vector(-29, -3));
    s.Opponent(11, Vector(-35, 30));  // behind our offside line: only an offside candidate
    bool offside = true;
    EXPECT_EQ(s.team.SelectCentralMarkOpp(4, s.Line(4), 2, offside), 10);
    EXPECT_FALSE(offside);
    EXPECT_EQ(s.team.SelectCentralMarkOpp(4, s.Line(4), 2, offside), 10) << "asking again changes nothing";
}

} // namespace
