#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "behaviour/TeamScene.h"
#include "onball/Actions.h"
#include "onball/ShootPassTables.h"
#include "support/TraceCapture.h"
#include "worldmodel/PlayMode.h"

namespace {

// Shipped formation: 2 D L, 3 S C, 4 D C, 5 D R, 6 M L, 7 M C, 8 M R,
// 9 F L, 10 F C, 11 F R.

struct KickScene : TeamScene {
    explicit KickScene(int number, int mode) : TeamScene(number)
    {
        EXPECT_TRUE(Actions::Init());
        m.CurrentPlayMode = mode;
        m.PlayModeTime = Time(90, 0);
        m.LastSightTime = m.CurrentTime;
        m.CurrentViewWidth = VW_Wide;
        std::ifstream in(std::string(QV_TEST_DATA) + "/../../team/weights/passweights/passweights.conf");
        EXPECT_TRUE(TheShootPassTables.passTables.LoadStream(in));
    }
    ~KickScene()
    {
        TheShootPassTables.passTables.Clear();
    }

    // Standing still at the spot behind the ball, facing the direction.
    void Taker(const Vector& ball, float direction, float spot)
    {
        Ball(ball);
        Me(ball - VectorFromPolar(spot, direction), 100, direction);
        m.SetMyNeckAngle(0);
    }
    void Run()
    {
        TheSetPlay.ExecuteSetPlay();
    }
};

std::string Text(const TraceCapture& capture)
{
    std::string all;
    for (const TraceCapture::Line& line : capture.Lines())
        all += line.text + "\n";
    return all;
}

constexpr float kSpot = 0.485f;  // player size + ball size + 0.1

TEST(SetPlayKicksTest, DeepInOurHalfTheBacksMayTakeTheFreeKickAndTheForwardsRunWide)
{
    KickScene s(7, PM_MyFreeKick);
    s.Ball(Vector(-42, 10));
    TheSetPlay.CurrentStartPosition = &Formations::GetMyFreeKickPosition;
    const int deep = TheSetPlay.SelectSetPlayKicker(PR_Sweeper | PR_Defender | PR_Midfielder, PS_All);
    const int midfield = TheSetPlay.SelectSetPlayKicker(PR_Midfielder, PS_All);
    ASSERT_LT(TheSetPlay.GetPlayerRole(deep), PR_Midfielder) << "a back is nearest to the ball";
    ASSERT_NE(deep, midfield);
    // The forward's wide run at the scenario: deep in our half only.
    for (float ballX : {-35.0f, 0.0f}) {
        KickScene f(10, PM_MyFreeKick);
        f.Ball(Vector(ballX, 10));
        f.Me(Vector(-5, 0), 100);
        TheSetPlay.SetScenario(1, "test");
        TraceCapture capture;
        f.Run();
        EXPECT_EQ(capture.Contains("go_to_point 0 (-5.0 32.0)"), ballX < 0) << ballX << Text(capture);
    }
}

TEST(SetPlayKicksTest, LateInTheFreeKickOurFastestPlayerTakesIt)
{
    for (int since : {139, 141}) {
        KickScene s(10, PM_MyFreeKick);  // a forward, never the chosen kicker
        s.m.PlayModeTime = Time(100 - since, 0);
        s.Ball(Vector(0, 0));
        s.Me(Vector(-3, 0), 100);
        s.m.ActionInfo::Initialize();
        TraceCapture capture;
        s.Run();
        EXPECT_EQ(capture.Contains("go_to_point 0 (-0.5"), since > 140) << since << Text(capture);
    }
}

TEST(SetPlayKicksTest, TheFreeKickTakerPassesInOneKick)
{
    KickScene s(7, PM_MyFreeKick);
    s.Ball(Vector(0, 0));
    TheSetPlay.CurrentStartPosition = &Formations::GetMyFreeKickPosition;
    const int kicker = TheSetPlay.SelectSetPlayKicker(PR_Midfielder, PS_All);
    KickScene k(kicker, PM_MyFreeKick);
    k.Taker(Vector(0, 0), 0, kSpot);
    TraceCapture capture;
    k.Run();
    EXPECT_TRUE(capture.Contains("MyKickIn: estimate best kick to")) << Text(capture);
    EXPECT_EQ(k.QueuedType(), CMD_kick);
    EXPECT_FALSE(TheActions.KickInProgress());
}

// With nobody to pass to the taker starts a scenario and waits; after it
// he kicks all the same, in one kick.
TEST(SetPlayKicksTest, WithoutAReceiverTheTakerStartsAScenarioWaitsThenKicks)
{
    struct Case {
        const char* name;
        int mode;
        int taker;
        Vector ball;
        float direction;
        float spot;
        int wait;
    } cases[] = {
        {"kick-in", PM_MyKickIn, 8, {10, 34}, -90, 0.831f, 8},
        {"corner", PM_MyCornerKick, 8, {52.5f, 34}, -100, kSpot, 5},
        {"free kick", PM_MyFreeKick, 0, {0, 0}, 0, kSpot, 8},
    };
    for (const Case& c : cases) {
        int taker = c.taker;
        if (taker == 0) {
            KickScene probe(7, c.mode);
            probe.Ball(c.ball);
            TheSetPlay.CurrentStartPosition = &Formations::GetMyFreeKickPosition;
            taker = TheSetPlay.SelectSetPlayKicker(PR_Midfielder, PS_All);
        }
        KickScene s(taker, c.mode);
        s.Taker(c.ball, c.direction, c.spot);
        TheSetPlay.Taker.kickInArrived = true;
        TheSetPlay.Taker.cornerArrived = true;
        // Every receiver covered closely.
        for (int n = 1; n <= 11; ++n)
            s.Opponent(n, Vector(c.ball.x - 5 - 3 * n, c.ball.y > 0 ? c.ball.y - 6 : c.ball.y));
        for (int n = 2; n <= 11; ++n) {
            if (n != taker)
                s.Mate(n, Vector(c.ball.x - 5 - 3 * n, c.ball.y > 0 ? c.ball.y - 6 : c.ball.y));
        }
        TraceCapture capture;
        s.Run();
        ASSERT_TRUE(TheSetPlay.ScenarioChosen()) << c.name << Text(capture);
        EXPECT_NE(s.QueuedType(), CMD_kick) << c.name;
        for (int i = 0; i < c.wait; ++i) {
            s.At(101 + i);
            s.Run();
            EXPECT_NE(s.QueuedType(), CMD_kick) << c.name << " waiting " << i;
        }
        s.At(101 + c.wait);
        s.m.LastSightTime = s.m.CurrentTime;
        s.Run();
        EXPECT_EQ(s.QueuedType(), CMD_kick) << c.name;
        EXPECT_FALSE(TheActions.KickInProgress()) << c.name;
        const SetPlay::TakerState& t = TheSetPlay.Taker;
        EXPECT_EQ(t.kickInWait + t.cornerWait + t.freeKickWait, 0) << c.name;
    }
}

TEST(SetPlayKicksTest, AtAKickInTheTakerStandsOutsideTheLineAndFacesTheField)
{
    KickScene s(8, PM_MyKickIn);
    s.Ball(Vector(10, 34));
    s.Me(Vector(5, 25), 100);
    TraceCapture capture;
    s.Run();
    // From the field side he rounds the ball, clear of it, toward the spot
    // beyond the touch line.
    EXPECT_TRUE(capture.Contains("go_to_point 0 (8.8 34.0)")) << Text(capture);
    // The other flank's midfielder does not go to the ball.
    KickScene o(6, PM_MyKickIn);
    o.Ball(Vector(10, 34));
    o.Me(Vector(5, -10), 100);
    TraceCapture other;
    o.Run();
    EXPECT_TRUE(other.Contains("SetPlay(kick in):we are going to home position"));
}

// Behind the ball but at the edge of his kickable area (a kick-in that ran
// into the referee's drop ball): he steps up to his spot rather than settle
// where one kick cannot reach the pass's speed.
TEST(SetPlayKicksTest, ATakerAtTheEdgeOfTheKickableAreaStepsUpToTheBall)
{
    KickScene s(8, PM_MyKickIn);
    s.Taker(Vector(10, 34), -90, 1.0f);
    ASSERT_TRUE(s.m.BallKickable());
    TraceCapture capture;
    s.Run();
    EXPECT_TRUE(capture.Contains("go_to_point 0 (10.0 34.5)")) << Text(capture);
    EXPECT_FALSE(TheSetPlay.Taker.kickInArrived);
}

// The taker runs to the ball at full power while he is not tired, even with
// some of his stamina spent: at a walk a long way to a kick-in outlasts the
// referee's patience.
TEST(SetPlayKicksTest, TheTakerRunsToTheBallUnlessTired)
{
    KickScene s(8, PM_MyKickIn);
    s.Ball(Vector(10, 34));
    const Vector at(5, 25);
    s.Me(at, 100, (Vector(8.8f, 34) - at).Direction());
    s.m.OwnStamina = 0.6f * s.m.stamina_max;
    ASSERT_FALSE(s.m.MyTired());
    s.Run();
    ASSERT_EQ(s.QueuedType(), CMD_dash);
    EXPECT_FLOAT_EQ(s.Queued().power, s.m.maxpower);
}

TEST(SetPlayKicksTest, TheGoalKickWaitsForAFlankDefenderStillOnHisWay)
{
    KickScene s(4, PM_MyGoalKick);
    const Vector ball(-47, 9.16f);
    TheSetPlay.CurrentStartPosition = &Formations::GetMyGoalieKickPosition;
    s.Ball(ball);
    ASSERT_EQ(TheSetPlay.SelectSetPlayKicker(PR_Sweeper | PR_Defender, PS_Centre), 4);
    s.Taker(ball, 0, kSpot);
    const Vector place = TheSetPlay.GetMyGoalieKickPosition(5);
    s.Mate(5, place + Vector(0, 3));
    TeamScene::Move(*s.m.GetPlayer(s.m.MySide, 5), Vector(0, -0.5f), s.m.CurrentTime.cycle);
    TraceCapture capture;
    s.Run();
    EXPECT_NE(s.QueuedType(), CMD_kick);
    EXPECT_TRUE(capture.Contains("AtTargetPos: teammate 5")) << Text(capture);
    EXPECT_FALSE(TheSetPlay.ScenarioChosen());
}

TEST(SetPlayKicksTest, TheGoaliesPlanStartsAScenarioOnlyWithTheMidfieldersInPlace)
{
    for (bool inPlace : {true, false}) {
        KickScene s(1, PM_MyGoalieCatch);
        s.Ball(Vector(-45, 0));
        s.Me(Vector(-45.5f, 0), 100);
        for (int n : {6, 7, 8}) {
            const Vector place = TheSetPlay.GetMyGoalieFreeKickPosition(n);
            if (inPlace || n != 7) {
                s.Mate(n, place);
            } else {
                s.Mate(n, place + Vector(0, 4));
                TeamScene::Move(*s.m.GetPlayer(s.m.MySide, n), Vector(0, -0.5f), s.m.CurrentTime.cycle);
            }
        }
        EXPECT_FALSE(TheSetPlay.GoalieMyKickOff(0)) << inPlace;
        EXPECT_EQ(TheSetPlay.ScenarioChosen(), inPlace) << inPlace;
    }
}

TEST(SetPlayKicksTest, TheGoalieClearsAfterAPlanWithoutASureReceiver)
{
    KickScene s(1, PM_MyGoalieCatch);
    s.Ball(Vector(-40, 0));
    s.Me(Vector(-40.5f, 0), 100);
    // Each midfielder closely covered, and a second opponent in his lane
    // halfway out: the pass tables judge a kick of more than 20 m as one of
    // 20 m, so a man at its far end alone does not spoil it.
    for (int n : {6, 7, 8}) {
        const Vector place = TheSetPlay.GetMyGoalieFreeKickPosition(n);
        s.Mate(n, place);
        s.Opponent(n, place + Vector(-0.5f, 0));
        s.Opponent(n + 3, place + Vector(-10, 0));
    }
    TheSetPlay.GoalieMyKickOff(3);
    EXPECT_TRUE(TheSetPlay.GoalieMyKickOff(4));
    EXPECT_EQ(s.QueuedType(), CMD_move);
    ASSERT_EQ(TheSetPlay.Taker.goalieKickTarget.x, 777) << TheSetPlay.Taker.goalieBestConf;
    s.At(101);
    TraceCapture capture;
    EXPECT_TRUE(TheSetPlay.GoalieMyKickOff(2));
    EXPECT_EQ(s.QueuedType(), CMD_kick);
    EXPECT_FALSE(TheActions.KickInProgress());
}

} // namespace
