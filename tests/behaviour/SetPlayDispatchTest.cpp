/*
 * Checks how the set-play entry point answers each play mode for player 7: whether it claims the
 * cycle and which command it queues. It also checks that play on only drops a chosen scenario, and
 * that the least on-ball decision kicks only a ball within reach.
 */
#include <gtest/gtest.h>

#include "behaviour/TeamScene.h"
#include "onball/Actions.h"
#include "positioning/BeginPositions.h"

namespace {

// Player 7 begins at (-18, 0) by the shipped file.
TEST(SetPlayDispatchTest, PlayersAreMovedToTheirPlacesOnlyWhenTheRulesAllowIt)
{
    struct Case {
        const char* name;
        int mode;
        Vector me;
        bool answer;
        int command;
    } cases[] = {
        {"before kick-off, away: move", PM_BeforeKickOff, {-30, 10}, true, CMD_move},
        {"before kick-off, there: face the centre", PM_BeforeKickOff, {-18, 0.5f}, true, CMD_turn},
        {"half time, away: move", PM_HalfTime, {-30, 10}, true, CMD_move},
        {"drop ball: left to the main decision", PM_DropBall, {-30, 10}, false, CMD_none},
        {"their kick-off: only look", PM_TheirKickOff, {-30, 10}, true, CMD_none},
        {"shoot-out: stand and look", PM_MyPenaltySetup, {-30, 10}, true, CMD_none},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so a command queued or a scenario chosen in one case cannot
        // carry into the next.
        TeamScene s(7);
        s.m.CurrentPlayMode = c.mode;
        s.Me(c.me, 100, 90);
        s.Ball(Vector(0, 0));
        EXPECT_EQ(TheSetPlay.ExecuteSetPlay(), c.answer) << c.name;
        EXPECT_EQ(s.QueuedType(), c.command) << c.name;
        if (c.command == CMD_move) {
            // A move is checked against the begin position, not just its type: from (-30, 10) the
            // player must be sent to his own place.
            EXPECT_EQ(Vector(s.Queued().x, s.Queued().y), GetBeginPosition()) << c.name;
        }
    }
}

TEST(SetPlayDispatchTest, PlayOnOnlyDropsTheChosenScenario)
{
    TeamScene s(7);
    s.Me(Vector(-30, 10), 100);
    TheSetPlay.ScenarioIsChosen = true;
    EXPECT_FALSE(TheSetPlay.ExecuteSetPlay());
    EXPECT_FALSE(TheSetPlay.ScenarioIsChosen);
    EXPECT_EQ(s.QueuedType(), CMD_none);
}

TEST(LeastOnBallDecisionTest, KicksOnlyABallThatIsMine)
{
    TeamScene s(7);
    s.Me(Vector(0, 0), 100);
    s.Ball(Vector(5, 0));
    EXPECT_TRUE(Actions::Init());
    EXPECT_EQ(TheActions.HandleBall(), 0);
    EXPECT_EQ(s.QueuedType(), CMD_none);
    // Only the ball moves between the two calls, so the switch from 0 with no command to 1 with a
    // kick rests on the ball's distance alone: 5 m away is out of reach, 0.6 m is within it.
    s.Ball(Vector(0.6f, 0));
    EXPECT_EQ(TheActions.HandleBall(), 1);
    EXPECT_EQ(s.QueuedType(), CMD_kick);
}

} // namespace
