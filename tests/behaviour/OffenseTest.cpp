#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "behaviour/TeamScene.h"

namespace {

void ExpectAt(const Vector& got, const Vector& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// The team's positioning with the race to the ball, the homes and the
// forward nearest a point given by the test.
struct ScriptedPositions : PlayPosition {
    int fastest = 0;
    bool canIntercept = false;
    int closestForward = 0;
    std::map<int, Vector> homes;

    int FastestTeammate() const override { return fastest; }
    bool FastestTeammateCanIntercept() const override { return canIntercept; }
    int ClosestTeammateToPoint(int roleMask, int sideMask, const Vector& point) override
    {
        return closestForward != 0 ? closestForward : PlayPosition::ClosestTeammateToPoint(roleMask, sideMask, point);
    }
    Vector GetHomePosition(int n) override
    {
        const auto home = homes.find(n);
        return home != homes.end() ? home->second : PlayPosition::GetHomePosition(n);
    }
};

// I am midfielder 7 far back at (-30, 0); the test places the rest.
struct OffenseScene : TeamScene {
    OffenseScene() : TeamScene(7)
    {
        Me(Vector(-30, 0), 100);
        m.TheirOffsideLineX = 45;
    }
    // Teammate n seen at the point, taken to be there by the prediction too.
    void Attacker(int n, const Vector& at)
    {
        Mate(n, at);
        team.tm_pos[n - 1] = at;
    }
    PositioningDecision DecisionFor(int n)
    {
        team.decision = PositioningDecision();
        team.OffenseBehavior(n);
        return team.decision;
    }
    ScriptedPositions team;
};

TEST(OffenseTest, TheFastestWithAValidInterceptionGoesToTheBallAheadOfACloserOpponent)
{
    OffenseScene s;
    s.Ball(Vector(10, 0));
    s.Attacker(10, Vector(5, 0));
    s.Opponent(3, Vector(11, 0));
    s.team.fastest = 10;
    const PositioningDecision d = s.DecisionFor(10);
    EXPECT_EQ(d.type, PositioningDecision::kGetBall);
    EXPECT_STREQ(d.reason, "get ball");

    // For me the same step sends a command toward the ball.
    OffenseScene mine;
    mine.Ball(Vector(10, 0));
    mine.Me(Vector(5, 0), 100);
    mine.Opponent(3, Vector(11, 0));
    mine.team.fastest = 7;
    mine.team.OffenseBehavior(7);
    EXPECT_NE(mine.QueuedType(), CMD_none);
}

// Nobody is fastest and teammate 10 is the closest: he goes only when the
// opponent nearest the ball is farther than 6 m from it.
TEST(OffenseTest, NobodysBallIsTakenOnlyWithTheOpponentMoreThanSixMetresAway)
{
    for (const float gap : {6.0f, 6.01f}) {
        SCOPED_TRACE(gap);
        OffenseScene s;
        s.Ball(Vector(10, 0));
        s.Attacker(10, Vector(9, 0));
        s.Opponent(3, Vector(10, gap));
        const PositioningDecision d = s.DecisionFor(10);
        const bool goes = std::strstr(d.reason, "nobody go to ball") != nullptr;
        EXPECT_EQ(goes, gap > 6.0f) << d.reason;
    }
}

TEST(OffenseTest, TheLeftWingForwardTakesHisPlaceAtTheirPenaltyArea)
{
    struct Case {
        Vector ball;
        Vector forward;
        Vector target;
    } cases[] = {
        {{40, 0}, {35, -20}, {44, -7}},
        // The ball 2 m from his lane: 6 m beyond it, on his own side of it.
        {{40, -5}, {35, -20}, {44, -11}},
        {{40, -5}, {35, -2}, {44, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forward.y);
        OffenseScene s;
        s.Ball(c.ball);
        s.Attacker(9, c.forward);
        ASSERT_TRUE(s.team.PITPA(9));
        ExpectAt(s.team.decision.point, c.target);
        EXPECT_STREQ(s.team.decision.reason, "go in PITPA");
        EXPECT_FLOAT_EQ(s.team.decision.angle_tolerance, 20);
    }
    // Not a forward: nothing.
    OffenseScene s;
    s.Ball(Vector(40, 0));
    s.Attacker(6, Vector(30, -15));
    EXPECT_FALSE(s.team.PITPA(6));
}

// Their defenders at y 3 and -3 on the line, the ball at y 0, forward 11
// at y 10 with his home at y 10.
struct DefenceLineScene : OffenseScene {
    explicit DefenceLineScene(float lineAhead)
    {
        m.TheirOffsideLineX = 40;
        Ball(Vector(40 - lineAhead, 0));
        Opponent(2, Vector(39, 3));
        Opponent(3, Vector(39, -3));
        Attacker(11, Vector(20, 10));
        team.homes[11] = Vector(20, 10);
        team.closestForward = 11;
    }
};

TEST(OffenseTest, AForwardGoesIntoTheWidestGapOfTheirLineThatSuitsHim)
{
    DefenceLineScene s(15);
    ASSERT_TRUE(s.team.PositioningOnOpponentDefenseLine(11));
    EXPECT_EQ(s.team.decision.point, Vector(39, 19.5f));
    EXPECT_STREQ(s.team.decision.reason, "go to free pos in defense line");

    DefenceLineScene far(15.01f);
    EXPECT_FALSE(far.team.PositioningOnOpponentDefenseLine(11));

    // A gap that another forward is nearer to is left to him.
    DefenceLineScene other(15);
    other.team.closestForward = 9;
    EXPECT_FALSE(other.team.PositioningOnOpponentDefenseLine(11));
}

TEST(OffenseTest, AWingMidfielderKeepsFiveMetresFromATeammateAheadInHisLane)
{
    OffenseScene s;
    s.Ball(Vector(10, 20));
    s.Attacker(8, Vector(5, 15));
    s.team.homes[8] = Vector(5, 15);
    // The ball on his wing: 5 m short of their line at his home y, kept 7 m
    // beside the ball ...
    ASSERT_TRUE(s.team.WingMidfielderBehavior(8));
    EXPECT_EQ(s.team.decision.point, Vector(40, 13));

    // ... and forward 11 ahead of him at y 16 moves him to 5 m from his lane.
    s.Attacker(11, Vector(30, 16));
    ASSERT_TRUE(s.team.WingMidfielderBehavior(8));
    EXPECT_EQ(s.team.decision.point, Vector(40, 11));

    // The central midfielder has no wing run.
    EXPECT_FALSE(s.team.WingMidfielderBehavior(7));
}

TEST(OffenseTest, AForwardBehindTheBallRunsToTheirLineOutOfTheCarriersLane)
{
    struct Case {
        int n;
        Vector ball;
        Vector at;
        int answer;
        Vector target;
    } cases[] = {
        // Centre forward 10 at y 2 with the ball at y 0: 6 m beside it.
        {10, {20, 0}, {15, 2}, 2, {44, 6}},
        // A wing forward with the ball beyond x 30 keeps his lane at y +-7.
        {11, {35, -10}, {30, 20}, 2, {44, 7}},
        // Ahead of the ball: no run.
        {10, {20, 0}, {25, 2}, 0, {0, 0}},
        // A midfielder: no run.
        {6, {20, 0}, {15, -10}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        OffenseScene s;
        s.Ball(c.ball);
        s.Attacker(c.n, c.at);
        EXPECT_EQ(s.team.fast_attack(c.n), c.answer);
        if (c.answer != 0) {
            EXPECT_EQ(s.team.decision.point, c.target);
            EXPECT_STREQ(s.team.decision.reason, "go in fast attack");
        }
    }
}

TEST(OffenseTest, AnAttackerInFrontOfABreakawayStepsOutOfTheWay)
{
    OffenseScene s;
    s.Ball(Vector(20, 0));
    s.Attacker(10, Vector(30, 2));
    s.team.canIntercept = true;
    ASSERT_TRUE(s.team.CorrectPositionToHelpTmBreakaway(10));
    EXPECT_EQ(s.team.decision.point, Vector(30, 5));

    s.Attacker(10, Vector(36, 2));  // more than 15 m ahead of the ball
    EXPECT_FALSE(s.team.CorrectPositionToHelpTmBreakaway(10));
}

TEST(OffenseTest, WithNothingToDoAnAttackerGoesHome)
{
    OffenseScene s;
    s.Ball(Vector(-10, 0));
    s.Opponent(3, Vector(-10, 1));
    s.Attacker(6, Vector(0, -20));
    s.Attacker(10, Vector(-5, 0));
    s.team.fastest = 7;  // I go, and wing midfielder 6 is ahead of the ball
    const PositioningDecision d = s.DecisionFor(6);
    EXPECT_STREQ(d.reason, "go to home pos at end");
    EXPECT_EQ(d.point, s.team.GetHomePosition(6));
}

} // namespace
