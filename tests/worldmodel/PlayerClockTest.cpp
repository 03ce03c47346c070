/*
 * Tests how the world model keeps time while the server's clock runs and while it is stopped. A
 * time is a cycle plus a count of stopped steps. While stopped, UpdateCurrentTime derives that
 * count from StoppedClockMSec, which Ticks grows as the timer would, divided by simulator_step.
 * ChangePlayMode starts and stops this clock, moves stamps taken during a stop onto the restart,
 * and resets per-mode state.
 */
#include <gtest/gtest.h>

#include "behaviour/SetPlay.h"
#include "runtime/Memory.h"
#include "support/Providers.h"
#include "support/TeamObjects.h"
#include "support/TraceCapture.h"

namespace {

struct PlayerClockFixture : ::testing::Test {
    ScopedProvider<SetPlayEvents> setPlay{TheSetPlay};
    Memory m;

    void SetUp() override
    {
        // The world model reaches this Memory through Mem; TearDown clears the pointer again.
        Mem = &m;
        ResetTeamObjects();
        m.MySide = 'l';
        m.TheirSide = 'r';
        // With a 100 ms step and a 50 ms timer, two ticks make one stopped step.
        m.simulator_step = 100;
        m.TimerIntervalMSec = 50;
        m.CurrentPlayMode = PM_PlayOn;
        m.CurrentTime = Time(50, 0);
        m.LastDecisionTime = Time(50, 0);
    }
    void TearDown() override
    {
        Mem = nullptr;
        ResetTeamObjects();
    }

    // What the timer tick adds while the clock stands still.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            m.StoppedClockMSec += m.TimerIntervalMSec;
    }
};

TEST_F(PlayerClockFixture, RunningClockTakesTheServerCycle)
{
    // A running clock returns the server's cycle with no stopped steps and moves the old time into
    // PreviousTime.
    EXPECT_EQ(m.UpdateCurrentTime(51), Time(51, 0));
    EXPECT_EQ(m.PreviousTime, Time(50, 0));
    EXPECT_EQ(m.UpdateCurrentTime(53), Time(53, 0));
}

TEST_F(PlayerClockFixture, StoppedClockCountsStepsFromTheTimer)
{
    m.ChangePlayMode(PM_BeforeKickOff);
    ASSERT_EQ(m.ClockStopped, 1);
    Ticks(2);
    // Two ticks (100 ms) give (50, 1). Three more bring the count to 250 ms, which the later
    // update turns into step 2, so an update does not clear the milliseconds.
    EXPECT_EQ(m.UpdateCurrentTime(50), Time(50, 1));
    Ticks(3);
    // A sight or call later in the server's step stays in it; its next body sensor counts on.
    EXPECT_EQ(m.UpdateCurrentTime(50, false), Time(50, 1));
    EXPECT_EQ(m.UpdateCurrentTime(50), Time(50, 2));
    EXPECT_EQ(m.PreviousTime, Time(50, 1));
    EXPECT_EQ(m.UpdateCurrentTime(51), Time(51, 0));
}

TEST_F(PlayerClockFixture, StoppedClockKeepsTheTimeWhenTheServerJumps)
{
    m.ChangePlayMode(PM_MyOffside);
    Ticks(2);
    m.UpdateCurrentTime(50);
    TraceCapture capture;
    // While stopped the server's cycle must not move: 52 is refused, the time stays (50, 1) and
    // the mismatch is reported.
    EXPECT_EQ(m.UpdateCurrentTime(52), Time(50, 1));
    EXPECT_TRUE(capture.Contains("MyError: server time should be the same 50 1 52"));
}

TEST_F(PlayerClockFixture, ZeroStepLengthDoesNotStopTheAgent)
{
    m.ChangePlayMode(PM_BeforeKickOff);
    Ticks(4);
    m.UpdateCurrentTime(50);
    ASSERT_EQ(m.CurrentTime, Time(50, 2));
    // Zero and negative step lengths cannot divide the milliseconds: the time stays (50, 2) with a
    // report, and a new server cycle is still taken.
    for (int step : {0, -100}) {
        m.simulator_step = step;
        TraceCapture capture;
        EXPECT_EQ(m.UpdateCurrentTime(50), Time(50, 2));
        EXPECT_TRUE(capture.Contains("MyError"));
        EXPECT_EQ(m.UpdateCurrentTime(51), Time(51, 0));
        // Puts the time back so the next step length starts from the same state.
        m.CurrentTime = Time(50, 2);
    }
}

TEST_F(PlayerClockFixture, RestartRebasesTheStampsOfTheStop)
{
    m.ChangePlayMode(PM_BeforeKickOff);
    Ticks(10);
    m.UpdateCurrentTime(50); // (50, 5)
    m.LastDecisionTime = Time(50, 3);
    m.LastSightTime = Time(50, 4);
    m.LastHearTime = Time(50, 2);
    m.SenseCounterTime = Time(50, 5);

    m.ChangePlayMode(PM_TheirKickOff);
    EXPECT_EQ(m.ClockStopped, 0);
    EXPECT_EQ(m.StoppedClockMSec, 0);
    // The restart stamp is LastDecisionTime, (50, 3), and no earlier start exists, hence (-1, 0).
    // CurrentTime (50, 5) lies two steps past the restart and becomes (52, 0), sight (50, 4)
    // becomes (51, 0), and hear (50, 2), before the restart, is kept.
    EXPECT_EQ(m.LastClockStartTime, Time(50, 3));
    EXPECT_EQ(m.PreviousClockStartTime, Time(-1, 0));
    EXPECT_EQ(m.CurrentTime, Time(52, 0));
    EXPECT_EQ(m.LastSightTime, Time(51, 0));
    EXPECT_EQ(m.LastHearTime, Time(50, 2));
    EXPECT_EQ(m.SenseCounterTime, Time(52, 0));

    // A late message of the stopped cycle lands on the restart; the next one runs on.
    EXPECT_EQ(m.UpdateCurrentTime(50), Time(50, 3));
    EXPECT_EQ(m.UpdateCurrentTime(51), Time(51, 0));
}

TEST_F(PlayerClockFixture, SanitizeMovesOnlyStepsPastTheRestart)
{
    // A stamp in the restart's cycle with more stopped steps moves to cycle + steps past the
    // restart; one at or before the restart, or in another cycle, stays; a restart at (0, 0)
    // leaves (0, 4) as it is.
    const struct {
        Time start, stamp, expected;
    } cases[] = {
        {Time(50, 3), Time(50, 5), Time(52, 0)},
        {Time(50, 3), Time(50, 3), Time(50, 3)},
        {Time(50, 3), Time(50, 1), Time(50, 1)},
        {Time(50, 3), Time(49, 7), Time(49, 7)},
        {Time(50, 3), Time(51, 0), Time(51, 0)},
        {Time(50, 0), Time(50, 2), Time(52, 0)},
        {Time(0, 0), Time(0, 4), Time(0, 4)},
    };
    for (const auto& c : cases) {
        m.LastClockStartTime = c.start;
        Time stamp = c.stamp;
        m.SanitizeTime(stamp);
        EXPECT_EQ(stamp, c.expected) << c.stamp.cycle << "." << c.stamp.stopped;
    }
}

TEST_F(PlayerClockFixture, AnyModeRestartsTheClockEvenOneThatStopsItAgain)
{
    m.ChangePlayMode(PM_BeforeKickOff);
    Ticks(4);
    TraceCapture capture;
    // Leaving a stopped mode first restarts the clock at LastDecisionTime (50, 0) and clears the
    // milliseconds; then the new mode stops it again, all without a report.
    m.ChangePlayMode(PM_MyCatchFault);
    EXPECT_EQ(m.ClockStopped, 1);
    EXPECT_EQ(m.StoppedClockMSec, 0);
    EXPECT_EQ(m.LastClockStartTime, Time(50, 0));
    EXPECT_FALSE(capture.Contains("MyError"));

    // A running clock with leftover milliseconds breaks the rule that a stop finds them at 0,
    // which ChangePlayMode reports.
    m.ClockStopped = 0;
    m.StoppedClockMSec = 50;
    m.ChangePlayMode(PM_BeforeKickOff);
    EXPECT_TRUE(capture.Contains("MyError: StoppedClockMSec should have been reset already"));
}

TEST_F(PlayerClockFixture, OnlyTheFaultModesStopTheClock)
{
    // Each mode is tried from play on with a clean clock; only modes 1, 15, 16 and 21 to 26 stop
    // it.
    for (int mode = PM_BeforeKickOff; mode <= PM_TheirPenaltyScore; ++mode) {
        m.ClockStopped = 0;
        m.StoppedClockMSec = 0;
        m.CurrentPlayMode = PM_PlayOn;
        m.ChangePlayMode(mode);
        const bool stops = mode == 1 || mode == 15 || mode == 16 || (mode >= 21 && mode <= 26);
        EXPECT_EQ(m.ClockStopped, stops ? 1 : 0) << mode;
    }
}

TEST_F(PlayerClockFixture, ModeChangeRecordsItsTimeAndClearsTheScenario)
{
    m.CurrentTime = Time(60, 0);
    TheSetPlay.ScenarioIsChosen = true;
    // A change to the mode already current keeps the chosen scenario; moving into a set play
    // clears it.
    m.ChangePlayMode(PM_PlayOn);
    EXPECT_TRUE(TheSetPlay.ScenarioIsChosen);
    EXPECT_FALSE(m.InSetPlay);
    EXPECT_EQ(m.PreviousPlayMode, PM_PlayOn);

    m.ChangePlayMode(PM_MyKickIn);
    EXPECT_FALSE(TheSetPlay.ScenarioIsChosen);
    EXPECT_TRUE(m.InSetPlay);
    // PreviousPlayMode is the mode before this change, play on, and PlayModeTime is the current
    // time.
    EXPECT_EQ(m.PreviousPlayMode, PM_PlayOn);
    EXPECT_EQ(m.PlayModeTime, Time(60, 0));
}

TEST_F(PlayerClockFixture, HalfTimeAndExtendedTimeRestoreTheBody)
{
    m.stamina_max = 4000;
    // Both modes refill stamina to stamina_max and set effort and recovery to 1; time up, checked
    // below, leaves stamina alone.
    for (int mode : {PM_HalfTime, PM_TimeExtended}) {
        m.OwnStamina = 900;
        m.OwnEffort = 0.7f;
        m.OwnRecovery = 0.6f;
        m.ChangePlayMode(mode);
        EXPECT_FLOAT_EQ(m.OwnStamina, 4000) << mode;
        EXPECT_FLOAT_EQ(m.OwnEffort, 1) << mode;
        EXPECT_FLOAT_EQ(m.OwnRecovery, 1) << mode;
    }
    m.OwnStamina = 900;
    m.ChangePlayMode(PM_TimeUp);
    EXPECT_FLOAT_EQ(m.OwnStamina, 900);
}

} // namespace
