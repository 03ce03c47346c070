#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "behaviour/GoalieState.h"
#include "behaviour/TeamScene.h"
#include "onball/Actions.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

namespace {

// A player of side 'l' in the shoot-out at the goal of x sign `sign`:
// -1 our own goal (the referee names side 'l'), +1 theirs.
struct ShootOutScene : TeamScene {
    WholeTeam team;

    ShootOutScene(int number, int sign, int mode) : TeamScene(number)
    {
        EXPECT_TRUE(Actions::Init());
        for (ShootInfo& r : TheActions.records)
            r = ShootInfo();
        TheActions.opponentsTime = Time(-1, 0);
        m.goalie = number == 1 ? 1 : 0;
        m.CurrentPlayMode = mode;
        TheSetPlay.StartPenaltyMode(sign < 0 ? 'l' : 'r');
        EXPECT_EQ(TheSetPlay.PenaltySign, sign);
    }
    ~ShootOutScene() { static_cast<Kick&>(TheActions) = Kick(); }

    Vector Spot() const { return TheSetPlay.PenaltySpot(); }
    bool Run() { return TheSetPlay.ExecuteSetPlay(); }
    // Their goalie, number 1, seen at the point.
    void TheirGoalie(const Vector& at, float conf)
    {
        Opponent(1, at);
        m.TheirGoalieNumber = 1;
        m.GetPlayer(m.TheirSide, 1)->pos_conf = conf;
    }
};

std::string GoTo(const Vector& p)
{
    char text[80];
    std::snprintf(text, sizeof(text), "MoveToPos: Go to pos (%.2f,%.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return text;
}

TEST(PenaltyShootOutTest, TheTakersComeInTurnFromTheLastNumberDown)
{
    const struct {
        int kicks;
        int taker;
    } cases[] = {{0, 11}, {1, 10}, {10, 1}, {11, 11}, {21, 1}};
    for (const auto& c : cases) {
        for (int n = 1; n <= 11; ++n) {
            ShootOutScene s(n, 1, PM_MyPenaltySetup);
            TheSetPlay.OurPenaltyKicks = c.kicks;
            EXPECT_EQ(TheSetPlay.IAmPenaltyTaker(), n == c.taker) << c.kicks << " kicks, player " << n;
        }
    }
}

// The miss or score mode lasts several cycles, and a miss may turn into a
// score of the same kick: each kick counts once, ours and theirs apart.
TEST(PenaltyShootOutTest, EachKickIsCountedOnceWhateverItsModesLast)
{
    ShootOutScene s(7, -1, PM_MyPenaltyMiss);
    s.At(500);
    TraceCapture trace;
    s.Run();
    for (int cycle : {501, 502}) {
        s.At(cycle);
        s.m.CurrentPlayMode = PM_MyPenaltyScore;
        EXPECT_TRUE(s.Run());
    }
    EXPECT_EQ(TheSetPlay.OurPenaltyKicks, 1);
    EXPECT_EQ(trace.Count("MyPenaltyMissScore: we make next kick"), 1);

    // Their kick in between has its own count and time.
    s.At(550);
    s.m.CurrentPlayMode = PM_TheirPenaltyMiss;
    s.Run();
    s.m.CurrentPlayMode = PM_TheirPenaltyScore;
    s.At(552);
    s.Run();
    EXPECT_EQ(TheSetPlay.TheirPenaltyKicks, 1);

    // Our next kick, more than pen_setup_wait cycles later.
    s.At(500 + s.m.pen_setup_wait);
    s.m.CurrentPlayMode = PM_MyPenaltyMiss;
    s.Run();
    EXPECT_EQ(TheSetPlay.OurPenaltyKicks, 1);
    s.At(501 + s.m.pen_setup_wait);
    s.Run();
    EXPECT_EQ(TheSetPlay.OurPenaltyKicks, 2);
    EXPECT_EQ(TheSetPlay.TheirPenaltyKicks, 1);
}

TEST(PenaltyShootOutTest, AtTheSetupEachWaitsAtHisPlaceForEitherGoal)
{
    for (int sign : {-1, 1}) {
        const float s = static_cast<float>(sign);
        SCOPED_TRACE(sign);
        {
            // Our taker walks to the spot, 11 m in front of the goal in use.
            ShootOutScene taker(11, sign, PM_MyPenaltySetup);
            EXPECT_EQ(taker.Spot(), Vector(41.5f * s, 0));
            taker.Me(Vector(0, 0), 100);
            taker.Ball(taker.Spot());
            TraceCapture trace;
            EXPECT_TRUE(taker.Run());
            EXPECT_TRUE(trace.Contains("MyPenaltySetup: go to fixed pos there must be ball"));
            EXPECT_TRUE(trace.Contains(GoTo(taker.Spot())));
            EXPECT_NE(taker.QueuedType(), CMD_none);
            // At the spot he steps behind the ball as seen from the goal.
            taker.Me(taker.Spot() + Vector(-2 * s, 1), 100);
            trace.Clear();
            taker.Run();
            EXPECT_TRUE(trace.Contains("MyPenaltySetup: go to static ball"));
        }
        {
            // Our goalie waits beside the goal and takes the ball to be on the spot.
            ShootOutScene goalie(1, sign, PM_MyPenaltySetup);
            goalie.Me(Vector(-50, 0), 100);
            goalie.Ball(Vector(0, 0), Vector(0, 0), 0.5f);
            TraceCapture trace;
            goalie.Run();
            EXPECT_TRUE(trace.Contains(GoTo(Vector(54.5f * s, 17))));
            EXPECT_EQ(goalie.m.GetBall().heard_pos, goalie.Spot());
            EXPECT_EQ(goalie.m.ViewCommand.view_width, VW_Narrow);
        }
        {
            // The rest on the centre circle, on the side of the goal in use;
            // at their kick a metre and a half nearer the centre.
            ShootOutScene other(7, sign, PM_MyPenaltySetup);
            other.Me(Vector(-20, 0), 100);
            other.Ball(other.Spot());
            const float x = std::sqrt(64 - 1.5f * 1.5f);
            TraceCapture trace;
            other.Run();
            EXPECT_TRUE(trace.Contains(GoTo(Vector(x * s, 1.5f))));
            other.m.CurrentPlayMode = PM_TheirPenaltySetup;
            trace.Clear();
            other.Run();
            EXPECT_TRUE(trace.Contains(GoTo(Vector((x - 1.5f) * s, 1.5f))));
        }
    }
}

// Our goalie stands 4 m (pen_max_goalie_dist_x) out when the taker may
// dribble, else as near the line as his catch allows; never beyond 11 m.
TEST(PenaltyShootOutTest, OurGoalieWaitsForTheirKickAtHisDistance)
{
    const struct {
        bool multipleKicks;
        float maxGoalieDistance;
        float d;
    } cases[] = {{true, 4, 4}, {false, 4, 1.2f}, {true, 14, 11}, {true, 0.5f, 1.2f}};
    for (int sign : {-1, 1}) {
        for (const auto& c : cases) {
            ShootOutScene s(1, sign, PM_TheirPenaltySetup);
            s.m.pen_allow_mult_kicks = c.multipleKicks ? 1 : 0;
            s.m.pen_max_goalie_dist_x = c.maxGoalieDistance;
            s.Me(Vector(0, 10), 100);
            s.Ball(s.Spot());
            TraceCapture trace;
            s.Run();
            EXPECT_TRUE(trace.Contains(GoTo(Vector((52.5f - c.d) * static_cast<float>(sign), 0))))
                << sign << " " << c.multipleKicks << " " << c.maxGoalieDistance;
        }
    }
}

TEST(PenaltyShootOutTest, TheReadyTakerAimsJustInsideThePostAwayFromTheirGoalie)
{
    for (int sign : {-1, 1}) {
        const float s = static_cast<float>(sign);
        const struct {
            float ballY;
            float t;
        } aims[] = {{0, 6.81f}, {0.05f, 6.4492f}};
        for (const auto& a : aims) {
            ShootOutScene taker(11, sign, PM_MyPenaltyReady);
            const Vector ball = taker.Spot() + Vector(0, a.ballY);
            taker.Ball(ball);
            taker.Me(ball + Vector(-0.5f * s, 0), 100, sign > 0 ? 0 : 180);
            TraceCapture trace;
            EXPECT_TRUE(taker.Run());
            EXPECT_NEAR(std::fabs(TheSetPlay.PenaltyTargetY), a.t, 1e-3) << a.ballY;
            EXPECT_TRUE(trace.Contains("pen_allow_mult_kicks is false, so use simple kick"));
            EXPECT_EQ(taker.QueuedType(), CMD_kick);
        }
        // Their goalie seen off the middle: the far side, whatever the draw.
        for (int draw = 0; draw < 8; ++draw) {
            ShootOutScene taker(11, sign, PM_MyPenaltyReady);
            taker.Ball(taker.Spot());
            taker.Me(taker.Spot() + Vector(-0.5f * s, 0), 100, sign > 0 ? 0 : 180);
            taker.TheirGoalie(Vector(50 * s, 0.5f), 0.95f);
            taker.Run();
            EXPECT_FLOAT_EQ(TheSetPlay.PenaltyTargetY, -6.81f);
        }
    }
    // Everyone else does nothing; with several kicks allowed the taker only stops the ball.
    ShootOutScene other(7, 1, PM_MyPenaltyReady);
    other.Ball(other.Spot());
    other.Me(other.Spot() + Vector(-0.5f, 0), 100);
    EXPECT_TRUE(other.Run());
    EXPECT_EQ(other.QueuedType(), CMD_none);
    ShootOutScene dribbler(11, 1, PM_MyPenaltyReady);
    dribbler.m.pen_allow_mult_kicks = 1;
    dribbler.Ball(dribbler.Spot(), Vector(0.3f, 0));
    dribbler.Me(dribbler.Spot() + Vector(-0.5f, 0), 100);
    TheSetPlay.PenaltyTargetY = 3;
    TraceCapture trace;
    dribbler.Run();
    EXPECT_TRUE(trace.Contains("IN PEN READY: stop ball"));
    EXPECT_EQ(dribbler.QueuedType(), CMD_kick);
    EXPECT_EQ(TheSetPlay.PenaltyTargetY, 3);
}

// The ready taker's draw reseeds the generator; nothing else of the
// shoot-out does.
TEST(PenaltyShootOutTest, OnlyTheReadyTakersDrawReseedsTheRandomGenerator)
{
    srandom(42);
    const long first = random();
    const struct {
        int number;
        int mode;
    } others[] = {{11, PM_MyPenaltySetup},   {7, PM_MyPenaltySetup},   {1, PM_MyPenaltySetup},
                  {1, PM_TheirPenaltySetup}, {7, PM_MyPenaltyReady},   {1, PM_TheirPenaltyReady},
                  {7, PM_MyPenaltyTaken},    {1, PM_TheirPenaltyTaken}, {7, PM_MyPenaltyMiss}};
    for (const auto& o : others) {
        ShootOutScene s(o.number, -1, o.mode);
        s.Me(Vector(-30, 5), 100);
        s.Ball(s.Spot());
        srandom(42);
        s.Run();
        EXPECT_EQ(random(), first) << o.number << " in mode " << o.mode;
    }
    ShootOutScene taker(11, -1, PM_MyPenaltyReady);
    taker.Ball(taker.Spot());
    taker.Me(taker.Spot() + Vector(0.5f, 0), 100, 180);
    srandom(42);
    taker.Run();
    EXPECT_NE(random(), first);
}

TEST(PenaltyShootOutTest, AtTheKickOurTakerPlaysTheBallAndTheOthersWatch)
{
    for (int sign : {-1, 1}) {
        const float s = static_cast<float>(sign);
        {
            ShootOutScene watcher(7, sign, PM_MyPenaltyTaken);
            watcher.Me(Vector(8 * s, 0), 100, 90);
            watcher.Ball(watcher.Spot());
            watcher.m.CurrentViewWidth = VW_Wide;
            watcher.Run();
            EXPECT_EQ(watcher.m.ViewCommand.view_width, VW_Narrow);
            EXPECT_NE(watcher.QueuedType(), CMD_none) << "turns to the ball";
        }
        {
            // One kick allowed: the kick goes to the side chosen when ready.
            ShootOutScene taker(11, sign, PM_MyPenaltyTaken);
            taker.Ball(taker.Spot());
            taker.Me(taker.Spot() + Vector(-0.5f * s, 0), 100, sign > 0 ? 0 : 180);
            TheSetPlay.PenaltyTargetY = -6.81f;
            TraceCapture trace;
            taker.Run();
            EXPECT_TRUE(trace.Contains("MyPenaltyTaken: make smartkick to y = -6.81"));
            EXPECT_EQ(taker.QueuedType(), CMD_kick);
        }
        {
            // Several kicks allowed: a ball out of reach is fetched.
            ShootOutScene taker(11, sign, PM_MyPenaltyTaken);
            taker.m.pen_allow_mult_kicks = 1;
            taker.Ball(taker.Spot() + Vector(4 * s, 0));
            taker.Me(taker.Spot(), 100, sign > 0 ? 0 : 180);
            TraceCapture trace;
            taker.Run();
            EXPECT_TRUE(trace.Contains("MyPenaltyTaken: get ball"));
            EXPECT_NE(taker.QueuedType(), CMD_none);
        }
        {
            // Several kicks allowed, the ball at my feet: I play it on toward the goal.
            ShootOutScene taker(11, sign, PM_MyPenaltyTaken);
            taker.m.pen_allow_mult_kicks = 1;
            taker.Ball(taker.Spot() + Vector(0.5f * s, 0));
            taker.Me(taker.Spot(), 100, sign > 0 ? 0 : 180);
            taker.TheirGoalie(Vector(48 * s, 0), 1);
            taker.Run();
            EXPECT_EQ(taker.QueuedType(), CMD_kick);
        }
    }
}

TEST(PenaltyShootOutTest, OurGoalieAgainstTheirTaker)
{
    for (int sign : {-1, 1}) {
        const float s = static_cast<float>(sign);
        SCOPED_TRACE(sign);
        {
            // Their taker may dribble: he waits pen_max_goalie_dist_x out,
            // nearer the line when the taker comes in from the side.
            const struct {
                float ballY;
                const char* text;
            } cases[] = {{0, "TheirPenaltyTaken: select x=4.00"}, {13.01f, "TheirPenaltyTaken: select x=2.50"}};
            for (const auto& c : cases) {
                ShootOutScene g(1, sign, PM_TheirPenaltyTaken);
                g.m.pen_allow_mult_kicks = 1;
                g.Me(Vector(48 * s, 0), 100, sign > 0 ? 180 : 0);
                g.Ball(Vector(30 * s, c.ballY));
                TraceCapture trace;
                g.Run();
                EXPECT_TRUE(trace.Contains(c.text)) << c.ballY;
                EXPECT_TRUE(trace.Contains("PenaltyBehavior:"));
            }
        }
        {
            // One kick: a still ball within reach is caught, at either goal.
            ShootOutScene g(1, sign, PM_TheirPenaltyTaken);
            g.Me(Vector(50 * s, 0), 100, sign > 0 ? 180 : 0);
            g.Ball(Vector(49 * s, 0.5f));
            g.Run();
            EXPECT_EQ(g.QueuedType(), CMD_catch);
        }
        {
            // A shot 1.8 m away that comes within reach of my next dash:
            // the dash now, the catch in the next cycle.
            ShootOutScene g(1, sign, PM_TheirPenaltyTaken);
            g.Me(Vector(50 * s, 0), 100, 90);
            g.Ball(Vector(50.1f * s, 1.8f), Vector(0, -0.5f));
            TraceCapture trace;
            g.Run();
            EXPECT_TRUE(trace.Contains("Catch will be better in next cycle"));
            EXPECT_EQ(g.QueuedType(), CMD_dash);
            EXPECT_GT(g.Queued().power, 0);
            g.At(101);
            g.Me(Vector(50 * s, 0.6f), 101, 90);
            g.Ball(Vector(50.1f * s, 1.3f), Vector(0, -0.47f));
            g.Run();
            EXPECT_EQ(g.QueuedType(), CMD_catch);
        }
        {
            // Everyone else watches their kick.
            ShootOutScene other(7, sign, PM_TheirPenaltyTaken);
            other.Me(Vector(8 * s, 0), 100);
            other.Ball(other.Spot());
            other.m.CurrentViewWidth = VW_Normal;
            other.Run();
            EXPECT_EQ(other.m.ViewCommand.view_width, VW_Narrow);
        }
    }
}

TEST(PenaltyShootOutTest, OurGoalieLooksAtTheBallWhenTheyAreReady)
{
    ShootOutScene g(1, -1, PM_TheirPenaltyReady);
    g.Me(Vector(-48.5f, 0), 100, 0);
    g.Ball(Vector(-41.5f, 5));
    EXPECT_TRUE(g.Run());
    EXPECT_EQ(g.m.NeckCommand.type, CMD_turn_neck);
    EXPECT_EQ(g.QueuedType(), CMD_none);
}

} // namespace
