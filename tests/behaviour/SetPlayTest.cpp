/*
 * Tests how the set play enters a penalty shoot-out and drops a scenario, on a bare Memory with no
 * formation loaded. The fixture points the global Mem at its own Memory and gives both penalty
 * areas known edges. It tells whether they were exchanged by comparing left edges only. TearDown
 * clears Mem and resets the team objects so the next test starts fresh.
 */
#include <gtest/gtest.h>

#include "behaviour/SetPlay.h"
#include "runtime/Memory.h"
#include "support/TeamObjects.h"
#include "support/TraceCapture.h"

namespace {

struct SetPlayFixture : ::testing::Test {
    Memory m;
    const Rectangle ownArea{-52.5f, -36, -20.16f, 20.16f};
    const Rectangle theirArea{36, 52.5f, -20.16f, 20.16f};

    void SetUp() override
    {
        Mem = &m;
        Reset();
    }
    void Reset()
    {
        ResetTeamObjects();
        m.MyPenaltyArea = ownArea;
        m.TheirPenaltyArea = theirArea;
    }
    void TearDown() override
    {
        Mem = nullptr;
        ResetTeamObjects();
    }

    bool Exchanged() const
    {
        // The left edges -52.5 and 36 differ, so comparing them alone tells the two areas apart.
        return m.MyPenaltyArea.left == theirArea.left && m.TheirPenaltyArea.left == ownArea.left;
    }
    bool Untouched() const
    {
        return m.MyPenaltyArea.left == ownArea.left && m.TheirPenaltyArea.left == theirArea.left;
    }
};

TEST_F(SetPlayFixture, ShootOutAtOurGoalExchangesThePenaltyAreas)
{
    // A shoot-out at our own goal, for either side of ours: the areas swap, the sign becomes -1,
    // and both kick counts, set to 3 and 4 first, go back to 0.
    for (char side : {'l', 'r'}) {
        Reset();
        m.MySide = side;
        m.TheirSide = side == 'l' ? 'r' : 'l';
        TheSetPlay.OurPenaltyKicks = 3;
        TheSetPlay.TheirPenaltyKicks = 4;
        TraceCapture capture;
        TheSetPlay.StartPenaltyMode(side);
        EXPECT_TRUE(TheSetPlay.PenaltyMode) << side;
        EXPECT_EQ(TheSetPlay.PenaltySign, -1) << side;
        EXPECT_TRUE(Exchanged()) << side;
        EXPECT_EQ(TheSetPlay.OurPenaltyKicks, 0);
        EXPECT_EQ(TheSetPlay.TheirPenaltyKicks, 0);
        EXPECT_TRUE(capture.Contains("SetPlay: start penalty mode with sign: -1")) << side;
    }
}

TEST_F(SetPlayFixture, ShootOutAtTheirGoalKeepsThePenaltyAreas)
{
    m.MySide = 'r';
    m.TheirSide = 'l';
    TraceCapture capture;
    TheSetPlay.StartPenaltyMode('l');
    EXPECT_TRUE(TheSetPlay.PenaltyMode);
    EXPECT_EQ(TheSetPlay.PenaltySign, 1);
    EXPECT_TRUE(Untouched());
    EXPECT_TRUE(capture.Contains("SetPlay: start penalty mode with sign: 1"));
}

TEST_F(SetPlayFixture, RepeatedStartDoesNotExchangeTheAreasBack)
{
    m.MySide = 'l';
    m.TheirSide = 'r';
    TheSetPlay.StartPenaltyMode('l');
    // A second start at the same goal must not swap the areas back; a start at their goal then
    // puts them back and the sign becomes 1.
    TheSetPlay.StartPenaltyMode('l');
    EXPECT_TRUE(Exchanged());
    TheSetPlay.StartPenaltyMode('r');
    EXPECT_TRUE(Untouched());
    EXPECT_EQ(TheSetPlay.PenaltySign, 1);
}

TEST_F(SetPlayFixture, WithoutAWorldModelNothingChanges)
{
    // With Mem null, the call traces MyError and leaves PenaltyMode false.
    Mem = nullptr;
    TraceCapture capture;
    TheSetPlay.StartPenaltyMode('l');
    EXPECT_FALSE(TheSetPlay.PenaltyMode);
    EXPECT_TRUE(capture.Contains("MyError"));
}

TEST_F(SetPlayFixture, ClearScenarioDropsTheChoice)
{
    TheSetPlay.ScenarioIsChosen = true;
    TheSetPlay.ClearScenario();
    EXPECT_FALSE(TheSetPlay.ScenarioIsChosen);
}

} // namespace
