/*
 * Checks the view-timing helpers of Memory against fixed server timing: the fixture sets send_step
 * 150, simulator_step 100, visible_angle 90, two interrupts per cycle and the time to cycle 30,
 * and each test then switches the view width and quality with View. The helpers build on one
 * another: the sight interval in milliseconds gives the number of cycles between sights, the view
 * width in force at a given time gives the view angle, and the gap since the last sight, the ticks
 * already spent this cycle and the last commands decide whether a sight is due or current.
 */
#include <gtest/gtest.h>

#include <utility>

#include "runtime/Memory.h"
#include "support/TraceCapture.h"

namespace {

struct ViewFixture : ::testing::Test {
    Memory m;

    void SetUp() override
    {
        m.send_step = 150;
        m.simulator_step = 100;
        m.visible_angle = 90;
        m.interrupts_per_cycle = 2;
        m.CurrentTime = Time(30, 0);
    }
    void View(int width, int quality)
    {
        m.CurrentViewWidth = width;
        m.CurrentViewQuality = quality;
    }
};

TEST_F(ViewFixture, SightIntervalAndCyclesByViewMode)
{
    const struct {
        int width, quality, interval, cyclesAfterShortGap, cyclesAfterLongGap;
    } cases[] = {
        {VW_Narrow, VQ_Low, 37, 1, 1},  {VW_Narrow, VQ_High, 75, 1, 1}, {VW_Normal, VQ_Low, 75, 1, 1},
        {VW_Normal, VQ_High, 150, 2, 1}, {VW_Wide, VQ_Low, 150, 2, 1},  {VW_Wide, VQ_High, 300, 3, 3},
    };
    TraceCapture capture;
    for (const auto& c : cases) {
        View(c.width, c.quality);
        EXPECT_EQ(m.MySightInterval(), c.interval) << c.width << " " << c.quality;
        m.SightGapSteps = 1;
        EXPECT_EQ(m.SightIntervalCycles(), c.cyclesAfterShortGap) << c.width << " " << c.quality;
        m.SightGapSteps = 2;
        EXPECT_EQ(m.SightIntervalCycles(), c.cyclesAfterLongGap) << c.width << " " << c.quality;
    }
    EXPECT_FALSE(capture.Contains("MyError"));
}

TEST_F(ViewFixture, UnexpectedSightIntervalIsReported)
{
    // 120 ms for normal high matches none of the four known intervals, so SightIntervalCycles
    // reports it and returns 0 instead of guessing a cycle count.
    m.send_step = 120;
    View(VW_Normal, VQ_High);
    TraceCapture capture;
    EXPECT_EQ(m.SightIntervalCycles(), 0);
    EXPECT_TRUE(capture.Contains("MyError: Sight interval should be 37, 75, 150, or 300: 120"));
    View(VW_Narrow, VQ_High);
    EXPECT_EQ(m.SightIntervalCycles(), 1);
}

TEST_F(ViewFixture, ViewAngleFollowsTheWidthInForceAtTheTime)
{
    for (const auto& c : {std::make_pair(VW_Narrow, 22.5f), std::make_pair(VW_Normal, 45.0f),
                          std::make_pair(VW_Wide, 90.0f)}) {
        View(c.first, VQ_High);
        EXPECT_FLOAT_EQ(m.MyViewAngle(), c.second) << c.first;
    }

    // The body sensor of cycle 20 reported a change from normal to wide.
    m.PreviousViewWidth = VW_Normal;
    m.CurrentViewWidth = VW_Wide;
    // From the change cycle onwards the new width holds: cycle 19 still sees with the normal 45
    // degrees, and 20 and 21 see with the wide 90. So a point at 60 degrees is outside the view at
    // 19 and inside at 21.
    m.ViewModeTime = Time(20, 0);
    EXPECT_FLOAT_EQ(m.ViewAngleAt(Time(19, 0)), 45);
    EXPECT_FLOAT_EQ(m.ViewAngleAt(Time(20, 0)), 90);
    EXPECT_FLOAT_EQ(m.ViewAngleAt(Time(21, 0)), 90);
    EXPECT_EQ(m.InViewAngle(Time(19, 0), 60, 0), 0);
    EXPECT_EQ(m.InViewAngle(Time(21, 0), 60, 0), 1);
}

TEST_F(ViewFixture, InViewAngleKeepsTheBufferToSpare)
{
    View(VW_Normal, VQ_High);
    const Time now = m.CurrentTime;
    EXPECT_EQ(m.InViewAngle(now, 40, 0), 1);
    EXPECT_EQ(m.InViewAngle(now, -40, 0), 1);
    EXPECT_EQ(m.InViewAngle(now, 40, 4), 1);
    // The buffer is taken off the half-width: 40 plus 4 is 44, inside 45, but 40 plus 5 reaches 45
    // and no longer counts. A point exactly on the edge at -45 is outside as well.
    EXPECT_EQ(m.InViewAngle(now, 40, 5), 0);
    EXPECT_EQ(m.InViewAngle(now, -45, 0), 0);
}

TEST_F(ViewFixture, SightDueByTimingFromTheGapSinceTheLastSight)
{
    const struct {
        int width, quality, gap, due;
    } cases[] = {
        {VW_Narrow, VQ_Low, 1, 1},  {VW_Narrow, VQ_High, 1, 0}, {VW_Narrow, VQ_High, 2, 1},
        {VW_Normal, VQ_High, 1, 0}, {VW_Normal, VQ_High, 2, 1}, {VW_Wide, VQ_Low, 2, 1},
        {VW_Wide, VQ_High, 2, 0},   {VW_Wide, VQ_High, 3, 0},   {VW_Wide, VQ_High, 4, 1},
    };
    // One tick into a two-interrupt cycle is early enough, so only the gap decides here. For
    // example, wide high needs a 4-cycle gap before a sight is due, while narrow low needs just 1.
    m.TicksThisCycle = 1;
    for (const auto& c : cases) {
        View(c.width, c.quality);
        m.LastSightTime = Time(30 - c.gap, 0);
        EXPECT_EQ(m.SightDueByTiming(), c.due) << c.width << " " << c.quality << " gap " << c.gap;
    }
}

TEST_F(ViewFixture, SightIsNotDueLateInTheCycle)
{
    View(VW_Normal, VQ_High);
    m.LastSightTime = Time(28, 0);
    const struct {
        int interrupts, ticks, due;
    } cases[] = {{2, 1, 1}, {2, 2, 0}, {10, 5, 1}, {10, 6, 0}};
    for (const auto& c : cases) {
        m.interrupts_per_cycle = c.interrupts;
        m.TicksThisCycle = c.ticks;
        EXPECT_EQ(m.SightDueByTiming(), c.due) << c.interrupts << " " << c.ticks;
    }
}

TEST_F(ViewFixture, NewSightIsCurrentUnlessACommandOfLastCycleMovedTheView)
{
    m.LastSightTime = Time(30, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 0);

    m.DecidingAfterSight = 1;
    EXPECT_EQ(m.NewSightIsCurrent(), 1);

    m.LastSightTime = Time(29, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 1);

    // A dash in cycle 29 makes the sight of 29 out of date, but a dash in 28 or a none command in
    // 29 does not. A neck turn in 29 does the same, unless the sight already came in cycle 30.
    m.LastCommand->type = CMD_dash;
    m.LastCommand->time = Time(29, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 0);
    m.LastCommand->time = Time(28, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 1);
    m.LastCommand->type = CMD_none;
    m.LastCommand->time = Time(29, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 1);

    m.NeckCommand.type = CMD_turn_neck;
    m.NeckCommand.time = Time(29, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 0);
    m.LastSightTime = Time(30, 0);
    EXPECT_EQ(m.NewSightIsCurrent(), 1);
}

} // namespace
