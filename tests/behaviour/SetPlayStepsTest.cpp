/*
 * Exercises the single steps that set plays are built from: the play-mode dispatch with its
 * start-position function, the way home round the ball's circle, the kicker choice, the in-place
 * check for mates, the stamina pause, marking at their set plays and the scenario sign. Each test
 * makes a fresh TeamScene, places me, the ball and others, runs one step and checks its return
 * value, the queued command or a trace line caught by TraceCapture. Traces are matched as exact
 * substrings, so their spacing and number format matter.
 */
#include <gtest/gtest.h>

#include "behaviour/TeamScene.h"
#include "coordination/TeamPlayMessages.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"
#include "worldmodel/PlayMode.h"

namespace {

// Shipped formation: 2 D L, 3 S C, 4 D C, 5 D R, 6 M L, 7 M C, 8 M R,
// 9 F L, 10 F C, 11 F R.

void Moving(TeamScene& s, int n, const Vector& at, const Vector& velocity)
{
    s.Mate(n, at);
    // Mate leaves the player standing still; this Move overwrites that velocity in the same cycle,
    // so the mate is seen moving.
    TeamScene::Move(*s.m.GetPlayer(s.m.MySide, n), velocity, s.m.CurrentTime.cycle);
}

TEST(SetPlayStepsTest, APlayModeWithoutHandlerIsReportedAndLeavesNoStartPositions)
{
    TeamScene s(7);
    s.Me(Vector(-10, 0), 100);
    s.Ball(Vector(0, 0));
    TheSetPlay.CurrentStartPosition = &Formations::GetMyFreeKickPosition;
    // Each unhandled mode must also clear the start-position function set just before the loop, so
    // an old one cannot be used later.
    for (int mode : {PM_DropBall, PM_TimeUp, PM_TimeExtended}) {
        s.m.CurrentPlayMode = mode;
        TraceCapture capture;
        EXPECT_FALSE(TheSetPlay.ExecuteSetPlay()) << mode;
        EXPECT_TRUE(capture.Contains("Not know type of play mode")) << mode;
        EXPECT_EQ(TheSetPlay.CurrentStartPosition, nullptr) << mode;
    }
    // A handled mode afterwards shows the function is filled in again, here with their kick-in
    // positions.
    s.m.CurrentPlayMode = PM_TheirKickIn;
    TheSetPlay.ExecuteSetPlay();
    EXPECT_EQ(TheSetPlay.CurrentStartPosition, &Formations::GetTheirKickInPosition);
}

// Their free kick with the ball at the centre spot: I am at (-20, 0) and
// belong at (20, 0), on the far side of the ball's circle.
TEST(SetPlayStepsTest, TheWayHomeLeadsRoundTheBallsCircleByTheSquaresCorners)
{
    struct Case {
        Vector me;
        const char* trace;
    } cases[] = {
        {{-20, 0}, "GoToHomePosition:i go to  backward dot 0"},
        {{-10, -10}, "GoToHomePos: i can avoid cycle to dot number 1"},
        {{10, -10}, "GoToHomePosition:  going to home position (20.0, 0.0)"},
    };
    // The three starting points lead to the three routes that the traces name: a backward dot,
    // skirting the circle by dot 1, and going straight home.
    for (const Case& c : cases) {
        TeamScene s(7);
        s.m.CurrentPlayMode = PM_TheirFreeKick;
        s.Me(c.me, 100, 90);
        s.Ball(Vector(0, 0));
        TraceCapture capture;
        EXPECT_TRUE(TheSetPlay.GoToHomePosition(Vector(20, 0))) << c.trace;
        EXPECT_TRUE(capture.Contains(c.trace)) << c.trace;
        EXPECT_FALSE(capture.Contains("Not solution in GoToHomePos!!")) << c.trace;
    }
}

TEST(SetPlayStepsTest, AtTheirKickInATargetNearTheBallMovesBehindIt)
{
    TeamScene s(7);
    s.m.CurrentPlayMode = PM_TheirKickIn;
    s.Me(Vector(15, 15), 100, 90);
    s.Ball(Vector(10, 34));
    TraceCapture capture;
    EXPECT_TRUE(TheSetPlay.GoToHomePosition(Vector(15, 30)));
    // The target (15, 30) lies near the ball at (10, 34). The trace expects it moved to (-0.50,
    // 30.00), which keeps its y but puts it behind the ball in x.
    EXPECT_TRUE(capture.Contains("GoToHomePosition: correct home pos - new pos (-0.50,30.00)"));
}

TEST(SetPlayStepsTest, TheKickerIsJudgedByHisStartPositionAndTiesGoToTheHigherNumber)
{
    TeamScene s(7);
    s.m.CurrentPlayMode = PM_MyFreeKick;
    s.Me(Vector(-10, 0), 100);
    s.Ball(Vector(0, 0));
    TheSetPlay.CurrentStartPosition = &Formations::GetMyFreeKickPosition;
    // 6 and 8 stand mirrored about the ball's line.
    ASSERT_FLOAT_EQ(Vector::Distance(TheSetPlay.StartPosition(6), Vector(0, 0)),
                    Vector::Distance(TheSetPlay.StartPosition(8), Vector(0, 0)));
    // Players 6 and 8 tie on distance, so 8 wins as the higher number. No right-side goalie is
    // found, and 0 stands for no kicker.
    EXPECT_EQ(TheSetPlay.SelectSetPlayKicker(PR_Midfielder, PS_Left | PS_Right), 8);
    EXPECT_EQ(TheSetPlay.SelectSetPlayKicker(PR_Goalie, PS_Right), 0);
}

TEST(SetPlayStepsTest, ATeammateStandingStillNearHisTargetCountsAsThere)
{
    TeamScene s(7);
    s.m.CurrentPlayMode = PM_MyFreeKick;
    s.Me(Vector(-10, 0), 100);
    s.Ball(Vector(0, 0));
    TheSetPlay.CurrentStartPosition = &Formations::GetMyFreeKickPosition;
    const Vector target = TheSetPlay.StartPosition(6);
    s.Mate(6, target + Vector(4, 0));
    // Standing 4 m off his target still counts as there; at the same spot while moving 0.5 per
    // cycle he does not.
    EXPECT_TRUE(TheSetPlay.AtTargetPos(6));
    Moving(s, 6, target + Vector(4, 0), Vector(0.5f, 0));
    EXPECT_FALSE(TheSetPlay.AtTargetPos(6));
    // Player 9 was never placed, and an unseen player counts as in place.
    EXPECT_TRUE(TheSetPlay.AtTargetPos(9));  // not seen
}

TEST(SetPlayStepsTest, TheStaminaPauseStopsFirstThenRestsWhileTimeIsLeft)
{
    struct Case {
        const char* name;
        float speed;
        float stamina;
        bool acts;
        int command;
    } cases[] = {
        {"moving: stop", 0.35f, 4000, true, CMD_dash},
        {"tired: rest", 0.2f, 3500, true, CMD_none},
        {"fresh enough", 0.2f, 3700, false, CMD_none},
    };
    // At a speed of 0.35 he first gets a stopping dash. At rest, a stamina of 3500 makes him rest
    // with no command, while at 3700 he skips the pause and Recovery returns false, so the limit
    // lies between those values for this scene.
    for (const Case& c : cases) {
        TeamScene s(7);
        s.m.CurrentPlayMode = PM_MyFreeKick;
        // The mode began at cycle 50 and the scene stands at 100, which leaves the pause some of
        // the mode's time.
        s.m.PlayModeTime = Time(50, 0);
        s.Me(Vector(-10, 0), 100);
        s.m.SetMyVelocity(Vector(c.speed, 0), s.m.CurrentTime);
        s.m.OwnStamina = c.stamina;
        s.Ball(Vector(0, 0));
        EXPECT_EQ(TheSetPlay.Recovery(), c.acts) << c.name;
        EXPECT_EQ(s.QueuedType(), c.command) << c.name;
    }
}

TEST(SetPlayStepsTest, AtTheirCornerTheForwardsTakeTheirPlacesAndTheOthersMark)
{
    for (int me : {4, 10}) {
        TeamScene s(me);
        s.m.CurrentPlayMode = PM_TheirCornerKick;
        s.m.PlayModeTime = Time(99, 0);
        s.Me(Vector(-40, 5), 100, 0);
        s.Ball(Vector(-52.5f, -34));
        s.Opponent(9, Vector(-44, 8));
        // CFFOIOPA is taken as it is. The test asks only that for player 4 it names opponent 9,
        // who is then marked, and that forward 10 marks nobody.
        const int o = ThePlayPosition.CFFOIOPA();
        TraceCapture capture;
        EXPECT_TRUE(TheSetPlay.ExecuteSetPlay());
        if (me == 4) {
            ASSERT_EQ(o, 9);
            EXPECT_TRUE(capture.Contains("TheirSetPlay:Marking opponent 9"));
        } else {
            EXPECT_FALSE(capture.Contains("TheirSetPlay:Marking")) << o;
        }
    }
}

TEST(SetPlayStepsTest, AtTheirFreeKickAMidfielderMarksTheOpponentAtHisPlace)
{
    TeamScene s(7);
    s.m.CurrentPlayMode = PM_TheirFreeKick;
    s.m.PlayModeTime = Time(99, 0);
    s.Ball(Vector(10, 0));
    TheSetPlay.CurrentStartPosition = &Formations::GetTheirFreeKickPosition;
    const Vector place = TheSetPlay.StartPosition(7);
    s.Me(place, 100);
    s.Opponent(3, Vector(place.x + 2, place.y + 3));  // nearer to me than to the ball's circle
    s.Opponent(4, Vector(11, 1));                      // the taker
    const float toBall = Vector::Distance(Vector(place.x + 2, place.y + 3), Vector(10, 0));
    // These two asserts keep opponent 3 between free_kick_distance and 20 from the ball, so the
    // case still tests what it means to if the place or the kick distance changes.
    ASSERT_GT(toBall, s.m.free_kick_distance);
    ASSERT_LT(toBall, 20);
    EXPECT_EQ(TheSetPlay.MarkInSetPlay(7), 3);
    TraceCapture capture;
    EXPECT_TRUE(TheSetPlay.ExecuteSetPlay());
    EXPECT_TRUE(capture.Contains("TheirSetPlay:Marking opponent 3"));
}

TEST(SetPlayStepsTest, AStartedScenarioAndAHeardOneSetTheSign)
{
    TeamScene s(7);
    s.Me(Vector(-10, 0), 100);
    s.Ball(Vector(0, 0));
    TraceCapture capture;
    // Code 8 starts a scenario traced as type 2 with sign -1; a scenario heard from a teammate
    // gives sign 1.
    TheSetPlay.StartScenarioWithCode(8);
    EXPECT_TRUE(TheSetPlay.ScenarioChosen());
    EXPECT_EQ(TheSetPlay.ScenarioSign, -1);
    EXPECT_TRUE(capture.Contains("Start scenario of type 2"));
    TheSetPlay.ClearScenario();
    // For this test only, ThePlayPosition stands behind TheTeamPlayMessages(), so SetScenario
    // reaches the set play as a heard message.
    ScopedProvider<TeamPlayMessages> heard(ThePlayPosition);
    TheTeamPlayMessages().SetScenario(1);
    EXPECT_TRUE(TheSetPlay.ScenarioChosen());
    EXPECT_EQ(TheSetPlay.ScenarioSign, 1);
}

} // namespace
