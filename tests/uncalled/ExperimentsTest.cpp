#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "uncalled/Experiments.h"
#include "behaviour/TeamScene.h"
#include "onball/Actions.h"
#include "onball/ShootPassTables.h"
#include "skills/VisualControl.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

namespace {

// Shipped formation: 2 D L, 3 S C, 4 D C, 5 D R, 6 M L, 7 M C, 8 M R,
// 9 F L, 10 F C, 11 F R. The experiments' state starts and ends fresh.
struct ExperimentScene : TeamScene {
    WholeTeam team;

    explicit ExperimentScene(int number = 7) : TeamScene(number)
    {
        EXPECT_TRUE(Actions::Init());
        TheExperimentState = ExperimentState();
        // Every scene starts at the same cycle: no shot of an earlier one is kept.
        for (ShootInfo& r : TheActions.records)
            r = ShootInfo();
        TheActions.opponentsTime = Time(-1, 0);
        TheShootPassTables.ForgetPlayers();
    }
    ~ExperimentScene()
    {
        TheExperimentState = ExperimentState();
        static_cast<Kick&>(TheActions) = Kick();
    }
    // The ball still at my feet, ahead of me.
    void WithBall(const Vector& me, float body = 0)
    {
        Me(me, 100, body);
        Ball(me + VectorFromPolar(0.5f, body));
    }
};

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

TEST(PenaltyPlayTest, TheTakerFindsTheBallWaitsForTheKickOffAndPlaysIt)
{
    {
        ExperimentScene s(9);
        s.Me(Vector(-5, 0), 100);
        s.Ball(Vector(0, 0), Vector(0, 0), 0);
        TraceCapture trace;
        EXPECT_FALSE(PenaltyPlay());
        EXPECT_TRUE(trace.Contains("PenaltyPlay:find ball or myself"));
    }
    {
        // Before the kick-off he stands at the spot he is moved to.
        ExperimentScene s(9);
        s.m.CurrentPlayMode = PM_BeforeKickOff;
        s.Me(Vector(-5, 0), 100);
        s.Ball(Vector(0, 0));
        EXPECT_TRUE(PenaltyPlay());
        EXPECT_EQ(s.QueuedType(), CMD_move);
        EXPECT_EQ(Vector(s.Queued().x, s.Queued().y), Vector(-10, 0));
    }
    {
        ExperimentScene s(9);
        s.Me(Vector(-5, 0), 100);
        s.Ball(Vector(0, 0));
        TraceCapture trace;
        EXPECT_TRUE(PenaltyPlay());
        EXPECT_TRUE(trace.Contains("PenaltyPlay: ball not kickable -> get_ball"));
        EXPECT_NE(s.QueuedType(), CMD_none);
    }
    {
        // Far from their goal with nobody near, having looked all round:
        // the dribble toward it.
        ExperimentScene s(9);
        s.WithBall(Vector(0, 0));
        std::fill(std::begin(TheVisualControl.attention), std::end(TheVisualControl.attention), 1.0f);
        TraceCapture trace;
        EXPECT_TRUE(PenaltyPlay());
        std::fill(std::begin(TheVisualControl.attention), std::end(TheVisualControl.attention), 0.0f);
        EXPECT_TRUE(trace.Contains("PenaltyPlay:with dribble go to pos (52.0,0.0)"));
        EXPECT_NE(s.QueuedType(), CMD_none);
    }
    {
        // Hemmed in, he can neither dribble nor dance: the last shot, to the
        // side it scores better at.
        ExperimentScene s(9);
        s.WithBall(Vector(0, 0));
        s.Opponent(2, Vector(1.6f, 0.3f));
        s.Opponent(3, Vector(0.3f, 1.4f));
        s.Opponent(4, Vector(0.3f, -1.4f));
        s.Opponent(5, Vector(1.2f, -1.1f));
        s.Opponent(6, Vector(1.2f, 1.1f));
        TraceCapture trace;
        EXPECT_TRUE(PenaltyPlay());
        EXPECT_TRUE(trace.Contains("PenaltyPlay: nothing to do : shoot at end"));
        EXPECT_TRUE(trace.Contains("PenaltyPlay: c1="));
        EXPECT_EQ(s.QueuedType(), CMD_kick);
    }
    {
        // In front of their goal, their goalie off to one side: the shot.
        ExperimentScene s(9);
        s.WithBall(Vector(47, -3));
        s.Opponent(1, Vector(51.5f, 5));
        std::ifstream in(std::string(QV_TEST_DATA) + "/../../team/weights/shootweights/shootweights.conf");
        ASSERT_TRUE(TheShootPassTables.shootTables.LoadStream(in));
        s.m.TheirGoalieNumber = 1;
        TraceCapture trace;
        EXPECT_TRUE(PenaltyPlay());
        EXPECT_TRUE(trace.Contains("PenaltyPlay: goalie 1; conf = 1.00"));
        EXPECT_TRUE(trace.Contains("PenaltyPlay:shooting with great conf"));
        TheShootPassTables.shootTables.Clear();
        EXPECT_EQ(s.QueuedType(), CMD_kick);
    }
}

TEST(PenaltyPlayTest, HisNeckFollowsTheirGoalieOnlyWithTheBallSeenWell)
{
    for (float ballConf : {1.0f, 0.9f}) {
        ExperimentScene s(9);
        s.Me(Vector(40, 0), 100);
        s.m.SetMyNeckAngle(0);
        s.Ball(Vector(41, -8), Vector(0, 0), ballConf);
        s.Opponent(1, Vector(50, 8));
        s.m.TheirGoalieNumber = 1;
        PenaltyPlayLook();
        const float toGoalie = (Vector(50, 8) - Vector(40, 0)).Direction();
        const float toBall = (Vector(41, -8) - Vector(40, 0)).Direction();
        EXPECT_NEAR(s.m.NeckCommand.angle, ballConf >= 0.95f ? toGoalie : toBall, 1) << ballConf;
    }
}

TEST(ExperimentsTest, EachExperimentPlaysItsPartForAFewCycles)
{
    {
        // Out to the point first, then the interception is timed from there.
        ExperimentScene s(7);
        s.Me(Vector(0, 0), 100);
        s.Ball(Vector(10, 10));
        TestActiveCanGetThere(Vector(-10, 0), Vector(0, 10), Vector(0, -1));
        EXPECT_NE(s.QueuedType(), CMD_none);
        s.Me(Vector(-9.5f, 0), 100);
        TraceCapture trace;
        TestActiveCanGetThere(Vector(-10, 0), Vector(0, 10), Vector(0, -1));
        EXPECT_TRUE(trace.Contains("ActiveCanGetThere: pos of intercept ("));
        EXPECT_TRUE(trace.Contains("Number of roots:"));
    }
    {
        // The left side dribbles and counts what it sent; the right side clears.
        ExperimentScene s(7);
        s.WithBall(Vector(0, 0));
        TraceCapture trace;
        TEST_DRIBBLE();
        EXPECT_TRUE(trace.Contains("TEST_DRIBBLE: dash/kick=0.00 (dash=0; kick=0)"));
        s.m.DashesSent += 6;
        s.m.KicksSent += 2;
        s.At(101);
        s.WithBall(Vector(1, 0));
        TEST_DRIBBLE();
        EXPECT_TRUE(trace.Contains("TEST_DRIBBLE: dash/kick=3.00 (dash=6; kick=2)"));
        s.m.MySide = 'r';
        s.m.TheirSide = 'l';
        s.At(102);
        TEST_DRIBBLE();
        EXPECT_EQ(s.QueuedType(), CMD_kick);
    }
    {
        // Number 1 stays; the others walk home.
        ExperimentScene keeper(1);
        keeper.Me(Vector(-20, 0), 100);
        keeper.Ball(Vector(0, 0));
        HomePositionExperiment();
        EXPECT_EQ(keeper.QueuedType(), CMD_none);
        ExperimentScene s(7);
        s.Me(Vector(-30, 20), 100);
        s.Ball(Vector(0, 0));
        HomePositionExperiment();
        EXPECT_NE(s.QueuedType(), CMD_none);
    }
    {
        // Number 5 lines up at (-5, -15); there he says so. The goalie stays.
        ExperimentScene s(5);
        s.Me(Vector(-20, 0), 100);
        s.Ball(Vector(10, 10));
        LineUpExperiment();
        EXPECT_NE(s.QueuedType(), CMD_none);
        s.Me(Vector(-5, -15), 100);
        TraceCapture trace;
        LineUpExperiment();
        EXPECT_TRUE(trace.Contains("Already at target pos"));
        ExperimentScene keeper(1);
        keeper.WithBall(Vector(-45, 0));
        LineUpExperiment();
        ClearingExperiment();
        EXPECT_EQ(keeper.QueuedType(), CMD_none);
    }
    {
        // A field player clears the ball he can kick.
        ExperimentScene s(4);
        s.WithBall(Vector(-30, 5));
        ClearingExperiment();
        EXPECT_EQ(s.QueuedType(), CMD_kick);
    }
    {
        // The left side stops a ball no scenario plays; the right side defends.
        ExperimentScene s(7);
        s.Me(Vector(0, 0), 100);
        s.Ball(Vector(0.5f, 0), Vector(0.4f, 0));
        ScenarioExperiment();
        EXPECT_EQ(s.QueuedType(), CMD_kick);
        ExperimentScene right(7);
        right.m.MySide = 'r';
        right.m.TheirSide = 'l';
        right.Me(Vector(-20, 0), 100);
        right.Ball(Vector(-10, 5));
        right.Opponent(9, Vector(-11, 5));
        ScenarioExperiment();
        EXPECT_NE(right.QueuedType(), CMD_none);
    }
    {
        // Number 3 of the left side not first to the ball watches it; the goalie does nothing.
        ExperimentScene s(3);
        s.Me(Vector(-20, 0), 100, 90);
        s.Ball(Vector(10, 0));
        s.Mate(7, Vector(9, 0));
        ThePlayPosition.Fastest();
        ThroughPassExperiment();
        EXPECT_NE(s.QueuedType(), CMD_none);
        ExperimentScene keeper(1);
        keeper.WithBall(Vector(-45, 0));
        ThroughPassExperiment();
        EXPECT_EQ(keeper.QueuedType(), CMD_none);
    }
    {
        ExperimentScene s(7);
        s.Me(Vector(0, 0), 100);
        s.Ball(Vector(0.5f, 0));
        s.Mate(9, Vector(12, 5));
        s.Opponent(4, Vector(6, 3));
        TraceCapture trace;
        PassInf();
        EXPECT_EQ(trace.Count("PassInf: conf="), 1);
        EXPECT_EQ(trace.Count("Cycles: opponent"), 1);
        EXPECT_TRUE(trace.Contains("My conf:"));
    }
}

// Each trial's spot lies behind the ball, 0.1 m farther and 18 degrees
// further round than the last; the tackle goes once he faces through it.
TEST(ExperimentsTest, TheTackleTrialsMoveRoundTheBall)
{
    ExperimentScene s(7);
    s.Ball(Vector(0, 0));
    s.Me(Vector(-5, 0), 100);
    TackleExperiment();
    EXPECT_NE(s.QueuedType(), CMD_none) << "to the first spot";
    s.Me(Vector(-0.5f, 0), 100, 0);
    TraceCapture trace;
    TackleExperiment();
    EXPECT_EQ(s.QueuedType(), CMD_tackle);
    EXPECT_TRUE(trace.Contains("(num=0)"));
    EXPECT_EQ(TheExperimentState.tackleTrial, 1);
    s.m.TackleExpires = 5;
    TackleExperiment();
    EXPECT_TRUE(trace.Contains("I`m tackling, so wait"));
    s.m.TackleExpires = 0;
    const Vector second = VectorFromPolar(-0.6f, 18);
    s.At(101);
    s.Me(second, 101, 18);
    trace.Clear();
    TackleExperiment();
    EXPECT_TRUE(trace.Contains("(num=1)"));
}

TEST(ExperimentsTest, ThePositionTrialsWriteWhereTheySayAndRefuseAPathTheyCannotWrite)
{
    TempDir dir;
    {
        ExperimentScene s(7);
        s.m.CurrentPlayMode = PM_BeforeKickOff;
        s.Me(Vector(-20, 0), 100);
        s.Ball(Vector(0, 0));
        TheExperimentState.sresPath = dir.File("sres.out");
        testing::internal::CaptureStdout();
        SresExperiment();
        EXPECT_NE(testing::internal::GetCapturedStdout().find("SresExperiment: writing the trials to " + dir.Path()),
                  std::string::npos);
        ASSERT_EQ(s.QueuedType(), CMD_move);
        const Vector target(s.Queued().x, s.Queued().y);
        EXPECT_GE(Vector::Distance(target, Vector(-20, 0)), 4);
        EXPECT_LE(target.x, 0);
        // Looked round, then measured after the next sight.
        s.At(101);
        s.Me(target + Vector(0.3f, -0.1f), 101);
        SresExperiment();
        EXPECT_EQ(s.m.ViewCommand.view_width, VW_Wide);
        s.m.LastSightTime = s.m.CurrentTime;
        TraceCapture trace;
        SresExperiment();
        EXPECT_TRUE(trace.Contains("Write line at i=0"));
        ASSERT_EQ(TheExperimentState.sresTrials.size(), 1u);
        EXPECT_TRUE(WriteSresSummary(TheExperimentState));
        const std::string text = dir.Read("sres.out");
        EXPECT_EQ(text.rfind("0 ", 0), 0u) << text;
        EXPECT_NE(text.find("Mean: 0.300 -0.100 0.316\nDiv: 0.000 0.000 0.000\n"), std::string::npos) << text;
    }
    {
        ExperimentScene s(7);
        s.m.CurrentPlayMode = PM_BeforeKickOff;
        s.Me(Vector(-20, 0), 100);
        s.Ball(Vector(0, 0));
        TheExperimentState.sresPath = dir.File("no-such-folder/sres.out");
        testing::internal::CaptureStderr();
        SresExperiment();
        SresExperiment();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("SresExperiment: cannot write " + dir.File("no-such-folder/sres.out")), 0u) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";
        EXPECT_EQ(s.QueuedType(), CMD_none);
    }
}

// A few cycles of the ordinary decision, set plays and play on, in a
// folder of its own: no experiment's file appears.
TEST(ExperimentsTest, NormalPlayNeverWritesThePositionTrialsFile)
{
    TempDir dir;
    WorkingDir inside(dir.Path());
    ExperimentScene s(7);
    s.Me(Vector(-10, 0), 100);
    s.Ball(Vector(0, 0));
    for (int mode : {PM_BeforeKickOff, PM_MyKickOff, PM_PlayOn, PM_TheirFreeKick}) {
        s.m.CurrentPlayMode = mode;
        for (int cycle = 0; cycle < 3; ++cycle) {
            s.At(100 + cycle);
            MainDecision();
        }
    }
    EXPECT_FALSE(Exists(dir.File("sres.out")));
}

} // namespace
