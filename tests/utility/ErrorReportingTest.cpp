/*
 * Tests how errors and trace lines are reported. MyError and MyErrorF go only to the trace sink,
 * and long texts are cut to fixed buffers. A trace file takes the lines at or below its level,
 * stamped with the clock. CalcTimeLogger traces on every scope exit, and DumpCore prints who and
 * when before aborting.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <unistd.h>

#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "utility/CalcTimeLogger.h"
#include "utility/CpuTimer.h"
#include "utility/MyError.h"
#include "utility/Time.h"

namespace {

TEST(MyError, ReachesOnlyTheSinkAtLevelFive)
{
    TraceCapture capture;
    // Stdout and stderr are captured to prove MyError writes to neither.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    MyError("plain");
    MyErrorF("%c %d", 'l', 4);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].level, kErrorTraceLevel);
    EXPECT_EQ(capture.Lines()[0].text, "MyError: plain");
    EXPECT_EQ(capture.Lines()[1].text, "MyError: l 4");
}

TEST(MyError, CutsOverlongTextsToTheirBuffers)
{
    TraceCapture capture;
    const std::string longText(400, 'x');
    MyErrorF("%s", longText.c_str());
    TraceLog(10, "%s", longText.c_str());
    ASSERT_EQ(capture.Lines().size(), 2u);
    // MyErrorF keeps 119 of the 400 characters after its prefix; TraceLog keeps 255 in all.
    EXPECT_EQ(capture.Lines()[0].text, "MyError: " + std::string(119, 'x'));
    EXPECT_EQ(capture.Lines()[1].text.size(), 255u);
}

TEST(TraceFile, TakesTheLinesUpToItsLevelAfterTheCycleAndNothingWithoutALevel)
{
    TempDir dir;
    FILE* file = fopen(dir.File("actions.log").c_str(), "w");
    ASSERT_NE(file, nullptr);
    const Time now(1234, 2);
    const Time start(-1, 0);
    // A fixed clock at cycle 1234 with 2 stopped steps stamps each line as 1234.2.
    Time::UseClock(&now, &start, &start);

    SetTraceFile(file, 0); // a level of 0 is no log
    TraceLog(5, "level 0");
    SetTraceFile(file, 40);
    TraceLog(10, "Goalie: %s", "catch");
    TraceLog(40, "at the level");
    // Level 41 is above the file's 40 and is dropped, while MyError's line passes.
    TraceLog(41, "above the level");
    MyError("plain");
    const std::string written = "1234.2 Goalie: catch\n1234.2 at the level\n1234.2 MyError: plain\n";
    EXPECT_EQ(dir.Read("actions.log"), written); // flushed as written
    // Once the file is unset TraceLog writes nothing, so the contents stay as they were.
    SetTraceFile(nullptr, 0);
    TraceLog(5, "after the log is closed");
    fclose(file);
    // Remove the clock so later tests do not read these locals.
    Time::UseClock(nullptr, nullptr, nullptr);
    EXPECT_EQ(dir.Read("actions.log"), written);
}

TEST(CalcTimeLogger, TracesOnceWhenItsScopeEnds)
{
    TraceCapture capture;
    for (int i = 0; i < 3; ++i) {
        // The destructor traces at level 30 however the scope is left, the continue included.
        CalcTimeLogger logger("behave");
        if (i == 0)
            continue; // left early: still traced
    }
    EXPECT_EQ(capture.Count("behave: calculation time is "), 3);
    EXPECT_EQ(capture.Lines()[0].level, 30);

    CpuTimer timer;
    timer.Start();
    timer.Stop();
    const float first = timer.Elapsed();
    // A second Stop without a new Start must not make Elapsed go backwards.
    timer.Stop();
    EXPECT_GE(timer.Elapsed(), first);
}

TEST(DumpCoreDeathTest, SaysWhoAndWhenThenEndsAbnormally)
{
    // The first run matches only the message on stderr; the second sends stdout into stderr so the
    // number and clock printed to stdout are matched too.
    EXPECT_EXIT(DumpCore(7, 123, 4), testing::KilledBySignal(SIGABRT), "dumping core");
    // The number and clock go to standard output, before the end.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            DumpCore(7, 123, 4);
        },
        testing::KilledBySignal(SIGABRT), "7:123.4 dumping core");
}

} // namespace
