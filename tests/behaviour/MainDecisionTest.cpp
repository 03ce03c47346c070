#include <gtest/gtest.h>

#include <functional>

#include "behaviour/MainDecision.h"
#include "behaviour/TeamScene.h"
#include "onball/Actions.h"
#include "support/TraceCapture.h"

namespace {

// Which case of the decision acted: its trace, its answer and its command.
struct DecisionCase {
    const char* name;
    int number;
    std::function<void(TeamScene&)> setUp;
    const char* trace;
    bool answer;
    int command;
};

// The first case that applies decides; an earlier one hides every later one.
TEST(MainDecisionTest, TheFirstCaseThatAppliesDecides)
{
    const DecisionCase cases[] = {
        {"a running tackle waits", 7, [](TeamScene& s) { s.m.TackleExpires = 3; }, "NUM CYCLES TO STOP TACKLE: 3",
         false, CMD_none},
        {"a goalie's tackle comes first too", 1, [](TeamScene& s) { s.m.TackleExpires = 2; },
         "NUM CYCLES TO STOP TACKLE: 2", false, CMD_none},
        {"the goalie before his own position", 1, [](TeamScene& s) { s.m.OwnPosConf = 0; }, "Goalie - scanning",
         true, -1},
        {"my position unknown: scan", 7, [](TeamScene& s) { s.m.OwnPosConf = 0; },
         "I don't know my position, so I scan field", true, -1},
        {"an unsure ball: search it", 7, [](TeamScene& s) { s.Ball(Vector(20, 0), Vector(0, 0), 0.5f); },
         "Ball position not valid.Scanning field", true, -1},
        {"before kick-off: the set play", 7, [](TeamScene& s) { s.m.CurrentPlayMode = PM_BeforeKickOff; }, nullptr,
         true, CMD_move},
        {"beside the pitch: back onto it", 7, [](TeamScene& s) { s.Me(Vector(-10, 35), 100, 90); },
         "I`m outside of field, so go to field", false, CMD_dash},
        {"behind their line: off-ball play", 7, [](TeamScene& s) { s.Me(Vector(-10, 0), 100); },
         "Fastest teammate: ", false, -1},
        {"tired: recover", 7, [](TeamScene& s) { s.m.OwnStamina = s.m.EffortDecStamina - 1; },
         "Recovering at stamina", false, -1},
    };
    for (const DecisionCase& c : cases) {
        TeamScene s(c.number);
        s.Me(Vector(-10, 5), 100);
        s.Ball(Vector(20, 0));
        s.m.TheirOffsideLineX = 30;
        c.setUp(s);
        TraceCapture trace;
        EXPECT_EQ(MainDecision(), c.answer) << c.name;
        if (c.trace != nullptr) {
            EXPECT_TRUE(trace.Contains(c.trace)) << c.name;
        }
        if (c.command >= 0) {
            EXPECT_EQ(s.QueuedType(), c.command) << c.name;
        }
    }
}

// A multi-kick begun by a set play in the previous step goes on, but only
// while the clock runs.
TEST(MainDecisionTest, ASetPlayKickGoesOnOnlyOnARunningClock)
{
    for (const bool stopped : {false, true}) {
        TeamScene s;
        s.Me(Vector(0, 0), 100);
        s.Ball(Vector(0.6f, 0));
        const Time now = stopped ? Time(100, 1) : Time(100, 0);
        s.m.CurrentTime = now;
        const Time before = now - 1;
        TheMainDecisionState.LastSetPlayTime = before;
        TheActions.RecordRequest(1.5f, 0, KT_Safe);
        TheActions.kick_time = before;
        TheActions.kick_result = KR_Moved;
        TraceCapture trace;
        const bool answer = MainDecision();
        const bool continued = trace.Contains("Kick in progress:: continue kick");
        EXPECT_EQ(continued, !stopped) << stopped;
        if (!stopped) {
            EXPECT_TRUE(answer);
            EXPECT_EQ(TheMainDecisionState.LastSetPlayTime, now);
        }
    }
}

// Beside the pitch the run along y turns after every stretch of more than
// ten steps; the first time after cycle 10 it turns at once toward +64.
TEST(MainDecisionTest, BesideThePitchTheRunTurnsAfterTenSteps)
{
    TeamScene s;
    s.Ball(Vector(20, 0));
    struct Step {
        int cycle;
        int sign;
    } steps[] = {{100, 1}, {105, 1}, {110, 1}, {111, -1}};
    for (const Step& step : steps) {
        s.At(step.cycle);
        s.Me(Vector(-10, 35), step.cycle, 90);
        s.Ball(Vector(20, 0));
        EXPECT_FALSE(MainDecision());
        EXPECT_EQ(TheMainDecisionState.OffPitchSign, step.sign) << step.cycle;
    }
    EXPECT_EQ(TheMainDecisionState.OffPitchSignTime, Time(111, 0));
}

// 0.8 m behind their line: beyond it with the wider margin (the ball's line,
// or before x 35), onside with the narrow one.
TEST(MainDecisionTest, TheOffsideMarginDependsOnWhoSetsTheLine)
{
    struct Case {
        float x;
        int linePlayer;
        bool beyond;
    } cases[] = {{40, 4, false}, {30, 4, true}, {40, 0, true}};
    for (const Case& c : cases) {
        TeamScene s(10);
        s.Me(Vector(c.x, 0), 100);
        s.Ball(Vector(-20, 10));
        s.Mate(6, Vector(-19, 10));
        ThePlayPosition.Fastest();
        s.m.TheirOffsideLineX = c.x + 0.8f;
        s.m.TheirOffsideLinePlayer = c.linePlayer;
        TraceCapture trace;
        EXPECT_FALSE(MainDecision());
        EXPECT_EQ(trace.Contains("Mode: get on side"), c.beyond) << c.x << " " << c.linePlayer;
        EXPECT_EQ(trace.Contains("Fastest teammate: "), !c.beyond) << c.x << " " << c.linePlayer;
    }
}

// Our fastest player reaches the ball only beyond the touch line (2 m out
// and more): nobody chases it, I go home at 30 % power. (The tackle of this
// case needs a tackle chance above 0.75, which the world model's tackle test
// does not give under the current server's tackle parameters.)
TEST(MainDecisionTest, ABallLeavingThePitchIsLeft)
{
    for (const float x : {-1.0f, 10.0f}) {
        TeamScene s(7);
        s.Me(Vector(x, 20), 100, 90);
        s.Ball(Vector(x, 36));
        s.Mate(8, Vector(x, 36.5f), -90);
        ThePlayPosition.Fastest();
        ASSERT_EQ(ThePlayPosition.FastestTeammate(), 8);
        ASSERT_TRUE(ThePlayPosition.FastestTeammateCanIntercept());
        TraceCapture trace;
        EXPECT_FALSE(MainDecision()) << x;
        EXPECT_TRUE(trace.Contains("Think that ball will be outside of field, so rest")) << x;
        EXPECT_TRUE(trace.Contains("GoToHomePosition:  going to home position")) << x;
        EXPECT_FALSE(trace.Contains("Fastest teammate: ")) << x;
    }
}

} // namespace
