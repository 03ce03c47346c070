/*
 * Checks how the global ThePlayPosition picks dash power, goes home, breaks ties and keeps the
 * goalie's line, each case on a fresh TeamScene. The shared helper sets up a race for the ball and
 * runs Fastest() before any answer that depends on who wins that race. Each test then reads the
 * command queued in the scene, or traces kept by TraceCapture.
 */
#include <gtest/gtest.h>

#include "behaviour/TeamScene.h"
#include "positioning/PositioningDecision.h"
#include "support/TraceCapture.h"

namespace {

// The ball lies still at (1, 0). `ours`: I stand next to it; else an
// opponent does and I am far off.
void RaceForTheBall(TeamScene& s, bool ours)
{
    s.Ball(Vector(1, 0));
    if (ours) {
        s.Me(Vector(0, 0), 100);
        s.Opponent(9, Vector(30, 20));
    } else {
        s.Me(Vector(20, 20), 100);
        s.Opponent(9, Vector(1.5f, 0));
    }
    s.Mate(2, Vector(-30, -10));
    s.Mate(4, Vector(-10, 0));
    // The race must be settled here, so the assert confirms each case starts with the intended
    // winner.
    ThePlayPosition.Fastest();
    ASSERT_EQ(ThePlayPosition.TeammateFirstToBall(), ours);
}

TEST(PositioningTacticsTest, HalfPowerForWhoeverTheRaceDoesNotNeed)
{
    // n is the player whose power is asked, not the scene's own number. Mates 4 at x -10 and 2 at
    // x -30 sit on either side of the x -20 split, so they get 50 and 100.
    struct Case {
        const char* name;
        bool ours;
        int n;
        float power;
    } cases[] = {
        {"we are first: a back", true, 4, 50},
        {"we are first: a midfielder", true, 6, 50},
        {"we are first, ball in their half: a forward", true, 10, 100},
        {"they are first: a midfielder", false, 6, 50},
        {"they are first: a forward", false, 10, 50},
        {"they are first: a back beyond x -20", false, 4, 50},
        {"they are first: a back behind x -20", false, 2, 100},
    };
    for (const Case& c : cases) {
        TeamScene s(7);
        RaceForTheBall(s, c.ours);
        EXPECT_FLOAT_EQ(ThePlayPosition.PlayerDashPowerWithTactics(c.n), c.power) << c.name;
    }
}

TEST(PositioningTacticsTest, OneFullPowerDashWhenAskedFor)
{
    TeamScene s(4);
    RaceForTheBall(s, true);
    // The flag is spent by one call: 100 once, then the tactics' 50 again, with the flag cleared.
    ThePlayPosition.full_power_once = true;
    EXPECT_FLOAT_EQ(ThePlayPosition.PlayerDashPowerWithTactics(4), 100);
    EXPECT_FALSE(ThePlayPosition.full_power_once);
    EXPECT_FLOAT_EQ(ThePlayPosition.PlayerDashPowerWithTactics(4), 50);
}

// I face my home, far from it; the ball is ours.
TEST(PositioningTacticsTest, GoToHomePositionChoosesItsPower)
{
    // ourLine goes into OurOffsideLineX; power is what the caller passes and dash what the test
    // expects queued.
    struct Case {
        const char* name;
        int number;
        Vector me;
        float ourLine;
        float power;
        float dash;
    } cases[] = {
        {"a back above maxpower: the tactics' power", 4, {-40, -20}, -45, 101, 50},
        {"a back within maxpower: as given", 4, {-40, -20}, -45, 80, 80},
        {"a forward behind our last line: full power", 10, {-40, -20}, -30, 30, 100},
    };
    for (const Case& c : cases) {
        TeamScene s(c.number);
        s.Ball(Vector(1, 0));
        s.Mate(7, Vector(0.5f, 0));
        s.Me(c.me, 100);
        ThePlayPosition.Fastest();
        s.m.OurOffsideLineX = c.ourLine;
        const Vector home = ThePlayPosition.GetHomePosition(c.number);
        s.Me(c.me, 100, (home - c.me).Direction());
        EXPECT_TRUE(ThePlayPosition.GoToHomePosition(Positioning::MyHome(), c.power)) << c.name;
        ASSERT_EQ(s.QueuedType(), CMD_dash) << c.name;
        EXPECT_NEAR(s.Queued().power, c.dash, 0.01f) << c.name;
    }
}

TEST(PositioningTacticsTest, AtHomeItFacesTheBallAndAnswersFalse)
{
    // The target is only 0.5 m away, so the call answers false and the queued step is a turn
    // toward the ball at (20, 20).
    TeamScene s(4);
    s.Ball(Vector(20, 20));
    s.Me(Vector(-30, 0), 100, 0);
    TraceCapture trace;
    EXPECT_FALSE(ThePlayPosition.GoToHomePosition(Vector(-30.5f, 0), 100));
    EXPECT_TRUE(trace.Contains("GoToHomePosition:  Already there"));
    EXPECT_EQ(s.QueuedType(), CMD_turn);
}

TEST(PositioningTacticsTest, ClosestTeammateToPointTakesTheLaterOnATie)
{
    // Alone, I (number 7) am the closest midfielder. Mates 6 and 8 then tie at 5 m and 8 wins.
    // PS_Left gives 6, and no forward gives 0.
    TeamScene s(7);
    s.Me(Vector(20, 20), 100);
    s.Ball(Vector(20, 0));
    EXPECT_EQ(ThePlayPosition.ClosestTeammateToPoint(PR_Midfielder, PS_All, Vector(0, 0)), 7);
    s.Mate(6, Vector(0, 5));
    s.Mate(8, Vector(0, -5));
    EXPECT_EQ(ThePlayPosition.ClosestTeammateToPoint(PR_Midfielder, PS_All, Vector(0, 0)), 8);
    EXPECT_EQ(ThePlayPosition.ClosestTeammateToPoint(PR_Midfielder, PS_Left, Vector(0, 0)), 6);
    EXPECT_EQ(ThePlayPosition.ClosestTeammateToPoint(PR_Forward, PS_All, Vector(0, 0)), 0);
}

// The goalie's line keeping: the line along y through (-47, 0); I stand on
// it, body along it toward -y, 0.25 m (or 1 m) short of the point.
TEST(PositioningTacticsTest, MoveToPosAlongLineRestsNearThePoint)
{
    struct Case {
        const char* name;
        float short_of;
        Vector ball;
        int command;
    } cases[] = {
        {"far from the point: dash", 1, {-30, 10}, CMD_dash},
        {"near, ball off the middle: face its touch line", 0.25f, {-30, 10}, CMD_turn},
        {"near, ball in the middle: nothing", 0.25f, {-30, 3}, CMD_none},
    };
    for (const Case& c : cases) {
        TeamScene s(1);
        s.Ball(c.ball);
        s.Me(Vector(-47, c.short_of), 100, -90);
        TraceCapture trace;
        ThePlayPosition.MoveToPosAlongLine(Vector(-47, 0), -90, 0.5f, 1, 2, 12);
        EXPECT_EQ(s.QueuedType(), c.command) << c.name;
        EXPECT_EQ(trace.Contains("MoveToPosAlongLine: can rest"), c.command != CMD_dash) << c.name;
    }
}

// Decisions made for a teammate carry a tolerance and a power even when
// their constructor names none, so that his predicted dashes move him.
TEST(PositioningDecisionTest, ConstructorsGiveToleranceAndPower)
{
    // maxpower is set before construction, so the default power follows it.
    TeamScene s;
    s.m.maxpower = 90;
    const PositioningDecision byDefault;
    EXPECT_EQ(byDefault.type, PositioningDecision::kTurnToBall);
    const PositioningDecision getBall(PositioningDecision::kGetBall, "get ball");
    for (const PositioningDecision* d : {&byDefault, &getBall}) {
        EXPECT_FLOAT_EQ(d->angle_tolerance, 5);
        EXPECT_FLOAT_EQ(d->dash_power, 90);
        EXPECT_EQ(d->point, Vector(0, 0));
    }
    EXPECT_STREQ(getBall.reason, "get ball");
}

} // namespace
