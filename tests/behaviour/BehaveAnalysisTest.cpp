#include <gtest/gtest.h>

#include "behaviour/Behave.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "behaviour/TeamScene.h"
#include "support/TraceCapture.h"

namespace {

// The first decision reads the formation file named by the options; every
// test here names the shipped one, whichever runs first.
struct BehaveTest : ::testing::Test {
    TeamScene s{5};

    void SetUp() override
    {
        s.Me(Vector(-10, 0), 100);
        s.Opponent(2, Vector(30, 0));
        s.Opponent(3, Vector(20, 0));
        s.m.TheirOffsideLinePlayer = -1;
        testing::internal::CaptureStdout();  // the weights files are not beside the tests
    }
    void TearDown() override { testing::internal::GetCapturedStdout(); }
};

// The decision runs the fastest-player estimate and the offside lines before
// anything else, and only with my position and the ball known; otherwise it
// only turns to look.
TEST_F(BehaveTest, TeamAnalysisRunsOnlyWithMeAndTheBallKnown)
{
    s.Ball(Vector(-9, 0), Vector(0, 0), 0);
    s.m.NewSight = 1;
    s.m.LastSightTime = s.m.CurrentTime;
    TraceCapture trace;
    behave();
    EXPECT_EQ(s.m.TheirOffsideLinePlayer, -1);
    EXPECT_FALSE(trace.Contains("Fastest:"));
    EXPECT_TRUE(trace.Contains("scan_field_with_body"));
    EXPECT_TRUE(trace.Contains("behave: calculation time is"));

    s.Ball(Vector(-9, 0));
    behave();
    EXPECT_EQ(s.m.TheirOffsideLinePlayer, 3);
    EXPECT_NEAR(s.m.TheirOffsideLineX, 20, 0.01f);
    EXPECT_EQ(ThePlayPosition.FastestTeammate(), 5);
}

// Once the shoot-out is on, the set plays have the cycle to themselves: not
// even the teammate prediction of the main decision runs.
TEST_F(BehaveTest, TheShootOutBypassesTheMainDecision)
{
    s.Ball(Vector(-9, 0));
    s.Mate(7, Vector(-5, 5));
    TheSetPlay.PenaltyMode = true;
    behave();
    EXPECT_FLOAT_EQ(ThePlayPosition.tm_pos_conf[6], -1);

    TheSetPlay.PenaltyMode = false;
    behave();
    EXPECT_FLOAT_EQ(ThePlayPosition.tm_pos_conf[6], 1);
}

} // namespace
