#include <gtest/gtest.h>

#include <cstdio>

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

// Against UvA the team defends in the "[523_defense" shape, where 6 is a
// defender, while the ball is deep in our half and not mine; otherwise it
// plays the "[433_offense" shape, where 6 is a midfielder. The choice is
// made anew each cycle in which the ball is known.
TEST_F(BehaveTest, TheFormationIsChosenEachCycleByOpponentAndBall)
{
    const struct Case {
        const char* what;
        const char* name;  // nullptr: not heard yet
        Vector ball;
        float ballConf;
        Vector me;
        bool defends;
    } cases[] = {
        {"their name not heard yet", nullptr, {-20, 0}, 1, {-10, 0}, false},
        {"UvA, the ball deep in our half", "Team_UvA", {-20, 0}, 1, {-10, 0}, true},
        {"UvA, the ball at -15", "Team_UvA", {-15, 0}, 1, {-10, 0}, false},
        {"UvA, the ball just below -15", "Team_UvA", {-15.1f, 0}, 1, {-10, 0}, true},
        {"UvA, the ball unknown: last cycle's shape stays", "Team_UvA", {0, 0}, 0, {-10, 0}, true},
        {"UvA, the ball deep and kickable for me", "Team_UvA", {-20, 0}, 1, {-20.5f, 0}, false},
        {"UvA, the ball deep again", "Team_UvA", {-20, 0}, 1, {-10, 0}, true},
        {"another team", "Other", {-20, 0}, 1, {-10, 0}, false},
    };
    int cycle = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Their name is heard once in a game; here it changes, so decide afresh.
        std::snprintf(s.m.TheirTeamName, sizeof(s.m.TheirTeamName), "%s", c.name != nullptr ? c.name : "\n");
        Formations::FormationListAnswer = -1;
        s.At(++cycle);
        s.Me(c.me, cycle);
        s.Opponent(2, Vector(30, 0));
        s.Opponent(3, Vector(20, 0));
        s.Ball(c.ball, Vector(0, 0), c.ballConf);
        behave();
        EXPECT_EQ(ThePlayPosition.GetPlayerRole(6), c.defends ? PR_Defender : PR_Midfielder);
    }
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
