/*
 * Tests Time, a cycle plus a count of stopped steps within it. Subtraction walks through the
 * clock's last stop, and adding past the current time yields stopped steps. A negative stopped
 * count is reported, and integer comparisons look at the cycle alone. The fixture installs its own
 * now and start times for each test and removes them afterwards.
 */
#include <gtest/gtest.h>

#include "support/TraceCapture.h"
#include "utility/Time.h"

namespace {

// Installs a clock for the arithmetic for the length of one test.
struct TimeArithmetic : ::testing::Test {
    // A start at cycle -1 means the clock has not stopped.
    Time now, lastStart{-1, 0}, previousStart{-1, 0};
    void SetUp() override { Time::UseClock(&now, &lastStart, &previousStart); }
    void TearDown() override { Time::UseClock(nullptr, nullptr, nullptr); }
};

TEST_F(TimeArithmetic, MinusStepsWalksThroughTheLastStop)
{
    // The clock stopped at 100 for 5 steps. Going back 10 from 110 lands on (100, 5), 15 lands on
    // (100, 0) and 16 on (99, 0). So (110, 0) - (100, 0) is 10 cycles plus 5 steps, 15.
    lastStart = Time(100, 5);
    now = Time(110, 0);
    EXPECT_EQ(Time(110, 0) - 10, Time(100, 5));
    EXPECT_EQ(Time(110, 0) - 12, Time(100, 3));
    EXPECT_EQ(Time(110, 0) - 16, Time(99, 0));
    EXPECT_EQ(Time(110, 0) - Time(100, 0), 15);
    EXPECT_EQ(Time(105, 0) - Time(99, 0), 11);
    EXPECT_EQ(Time(100, 5) - 3, Time(100, 2));
}

TEST_F(TimeArithmetic, StoppedMinusTimeCountsBothStops)
{
    lastStart = Time(20, 2);
    now = Time(50, 3);
    // 40 cycles, plus 2 stopped steps at 20, plus the 3 of now: 45.
    EXPECT_EQ(Time(50, 3) - Time(10, 0), 45);
}

TEST_F(TimeArithmetic, PlusPastNowBecomesStoppedStepsAndReports)
{
    now = Time(100, 0);
    TraceCapture capture;
    EXPECT_EQ(Time(99, 0) + 1, Time(100, 0));
    EXPECT_FALSE(capture.Contains("Can't be sure of this addition (3)"));
    // Adding past now gives a stopped step and reports that it can't be sure.
    EXPECT_EQ(Time(100, 0) + 1, Time(100, 1));
    EXPECT_TRUE(capture.Contains("MyError: Can't be sure of this addition (3)"));
    Time t(98, 0);
    ++t;
    EXPECT_EQ(t, Time(99, 0));
}

TEST_F(TimeArithmetic, NegativeStoppedIsReported)
{
    TraceCapture capture;
    EXPECT_EQ(Time(5, -1) - Time(1, 0), 0);
    EXPECT_EQ(Time(5, -1) + 1, Time(0, 0));
    // Each of the two operations reports the negative stopped count once.
    EXPECT_EQ(capture.Count("s shouldn't be <0"), 2);
}

TEST(TimeCompare, IntegerComparisonsLookAtTheCycleOnly)
{
    Time t(-1, 0);
    // A Time compared with an integer looks at the cycle only, so (3, 2) is below 4; against
    // another Time the stopped steps decide.
    EXPECT_TRUE(t == -1);
    EXPECT_TRUE(Time(3, 2) < 4);
    EXPECT_TRUE(Time(3, 2) > Time(3, 1));
    EXPECT_TRUE(Time(0, 0).IsZero());
    t = 7;
    EXPECT_EQ(t, Time(7, 0));
}

} // namespace
