#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "behaviour/PlayPosition.h"
#include "skills/InterceptWorld.h"
#include "skills/Movement.h"
#include "skills/VisualControl.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// I am number 5, standing, rested, in play on, body along +x.
struct MovementSkillWorld : ::testing::Test, InterceptWorld {
    ScopedProvider<TeamPositioning> positioning{ThePlayPosition};
    void SetUp() override { m.CurrentCommand->type = CMD_none; }

    const Command& Queued() const { return *m.CurrentCommand; }
    bool MainQueued() const { return Queued().ValidAt(m.CurrentTime); }

    // The queued main command's kind and its dash power or turn moment.
    void ExpectQueued(int type, float value, const std::string& name) const
    {
        if (type == CMD_none) {
            EXPECT_FALSE(MainQueued()) << name;
            return;
        }
        ASSERT_TRUE(MainQueued()) << name;
        EXPECT_EQ(Queued().type, type) << name;
        if (type == CMD_dash)
            EXPECT_NEAR(Queued().power, value, 0.05f) << name;
        else  // a turn of 180 is one of -180
            EXPECT_NEAR(std::remainder(Queued().angle - value, 360.0f), 0, 0.05f) << name;
    }

    // Every queued main command stays within the server's ranges.
    void ExpectWithinServerRanges(const std::string& name) const
    {
        if (!MainQueued())
            return;
        const Command& c = Queued();
        if (c.type == CMD_dash) {
            EXPECT_GE(c.power, m.minpower) << name;
            EXPECT_LE(c.power, m.maxpower) << name;
        } else if (c.type == CMD_turn) {
            EXPECT_GE(c.angle, m.minmoment) << name;
            EXPECT_LE(c.angle, m.maxmoment) << name;
        } else if (c.type == CMD_kick) {
            EXPECT_GE(c.power, 0) << name;
            EXPECT_LE(c.power, m.maxpower) << name;
            EXPECT_GE(c.angle, -180) << name;
            EXPECT_LE(c.angle, 180) << name;
        }
    }
};

// ---- get_ball -------------------------------------------------------------

using MovementGetBall = MovementSkillWorld;

TEST_F(MovementGetBall, GoesStraightToAStillBallAndStopsAtTheTouchLine)
{
    struct Case {
        const char* name;
        Vector me;
        float body;
        Vector velocity;
        Vector ball;
        int type;
        float value;
    };
    const Case cases[] = {
        {"still ball ahead: dash", {0, 0}, 0, {0, 0}, {5, 0}, CMD_dash, 100},
        {"still ball to the side: turn", {0, 0}, 0, {0, 0}, {0, 5}, CMD_turn, 90},
        {"toward the touch line, inside next cycle", {0, 10}, 90, {0, 0.3f}, {0, 13.5f}, CMD_dash, 100},
        // Next cycle I would stand past y = 34: the dash gives way to the
        // stop, which cancels 0.3 m/cycle along the body (backward, at 0.7
        // of the dash rate).
        {"toward the touch line, past it next cycle", {0, 33.5f}, 90, {0, 0.3f}, {0, 37}, CMD_dash,
         -0.3f / (0.006f * 0.7f)},
        // A kick-in's ball on the line, 2.5 m along it: the step that grazes
        // the line is not cancelled, from just inside or just beyond it.
        {"along the line from just inside, body a little out", {0, 33.97f}, 4, {0, 0}, {2.5f, 34}, CMD_dash, 100},
        {"along the line from just beyond it", {0, 34.03f}, -0.66f, {0, 0}, {2.5f, 34}, CMD_dash, 100},
        // Seen a little beyond the line, still within a kick from it.
        {"along the line to a ball seen just beyond it", {0, 33.97f}, 4, {0, 0}, {2.5f, 34.1f}, CMD_dash, 100},
    };
    for (const Case& c : cases) {
        SetUp();
        MeAt(c.me, c.body, c.velocity);
        Ball(c.ball);
        TraceCapture trace;
        get_ball();
        EXPECT_TRUE(trace.Contains("get_ball: ball not moving, going to it's pos")) << c.name;
        ExpectQueued(c.type, c.value, c.name);
    }
}

TEST_F(MovementGetBall, FollowsTheInterceptionOfAMovingBall)
{
    Ball(Vector(10, 0), Vector(-1, 0));
    ASSERT_TRUE(m.MyInterceptionValid());
    const float power = m.MyInterceptionDashPower();
    ASSERT_GT(power, 0);
    TraceCapture trace;
    get_ball();
    EXPECT_TRUE(trace.Contains("get_ball: going to the moving ball ("));
    // Head-on: no turn needed, the interception's own power.
    ExpectQueued(CMD_dash, power, "head-on ball");
}

TEST_F(MovementGetBall, ABallComingIntoReachNeedsNoDash)
{
    Ball(Vector(1.4f, 0.2f), Vector(-0.5f, 0));
    ASSERT_EQ(m.MyInterceptionStatus(), IS_NextCycle);
    TraceCapture trace;
    get_ball();
    EXPECT_TRUE(trace.Contains("get_ball: i need make only turn to point"));
    EXPECT_FALSE(MainQueued() && Queued().type == CMD_dash);
    ExpectWithinServerRanges("next cycle");
}

TEST_F(MovementGetBall, MissingKnowledgeIsReportedAndTheSkillCarriesOn)
{
    TraceCapture trace;
    get_ball();  // no ball known
    EXPECT_TRUE(trace.Contains("not enough info to get ball"));
    ExpectWithinServerRanges("ball unknown");

    // A ball that runs away faster than I can follow.
    SetUp();
    Ball(Vector(-30, 0), Vector(-2.7f, 0));
    trace.Clear();
    ASSERT_FALSE(m.MyInterceptionValid());
    get_ball();
    EXPECT_TRUE(trace.Contains("Can't get to the ball"));
    EXPECT_TRUE(trace.Contains("get_ball: going to the moving ball, but can't?"));
    ExpectWithinServerRanges("out of reach");
}

// ---- get_on_sides ---------------------------------------------------------

struct MovementOnSides : MovementSkillWorld {
    void SetUp() override
    {
        MovementSkillWorld::SetUp();
        m.TheirOffsideLineX = 20;
        TheVisualControl.ResetRequestState();
    }
    // Their player stands at the ball: they reach it first.
    void TheyHaveTheBall(const Vector& ball)
    {
        Ball(ball);
        Held(m.TheirSide, 9, ball + Vector(-0.5f, 0));
        ThePlayPosition.Fastest();
        ASSERT_TRUE(ThePlayPosition.OpponentFirstToBall());
    }
};

TEST_F(MovementOnSides, WaitsOnTheLineAtThePaceTheSituationAllows)
{
    struct Case {
        const char* name;
        Vector me;
        float body;
        Vector ball;
        float stamina;
        int type;
        float value;
    };
    const Case cases[] = {
        {"facing the line, ball far: full dash", {15, 5}, 0, {-10, 0}, 4000, CMD_dash, 100},
        {"back to the line, ball far: turn", {17, 5}, 180, {-10, 0}, 4000, CMD_turn, 180},
        {"back to the line, ball near: back up", {17, 5}, 180, {0, 5}, 4000, CMD_dash, -100},
        // Below half stamina while they have the ball: 0.9 x stamina_inc_max.
        {"tired while they have the ball", {15, 5}, 0, {-10, 0}, 1900, CMD_dash, 40.5f},
    };
    for (const Case& c : cases) {
        SetUp();
        MeAt(c.me, c.body);
        m.OwnStamina = c.stamina;
        TheyHaveTheBall(c.ball);
        get_on_sides();
        ExpectQueued(c.type, c.value, c.name);
        // The ball is to be seen next cycle without a turn, in a narrow view.
        EXPECT_TRUE(TheVisualControl.ball_request.requested) << c.name;
        EXPECT_EQ(TheVisualControl.ball_request.width, VW_Narrow) << c.name;
        EXPECT_EQ(TheVisualControl.ball_request.type, WithoutTurn) << c.name;
    }
}

TEST_F(MovementOnSides, StepsOutToTheSideWhileATeammateHasTheBall)
{
    // Teammate 7 dribbles from (8, 0) and nobody of theirs is near: we are
    // first. Near the line and in the ball's lane I step out toward the
    // touch line of my side of the ball; far beyond the line I come back.
    struct Case {
        const char* name;
        Vector me;
        bool stepsOut;
        float turn;
    };
    const Case cases[] = {
        {"in the lane, above the ball", {18, 3}, true, 90},
        {"in the lane, below the ball", {18, -3}, true, -90},
        {"far beyond the line: back to it", {25, 3}, false, 180},
    };
    for (const Case& c : cases) {
        SetUp();
        MeAt(c.me, 0);
        Ball(Vector(8.5f, 0));
        Held(m.MySide, 7, Vector(8, 0));
        ThePlayPosition.Fastest();
        ASSERT_TRUE(ThePlayPosition.TeammateFirstToBall()) << c.name;
        TraceCapture trace;
        get_on_sides();
        EXPECT_EQ(trace.Contains("Try to avoid offside"), c.stepsOut) << c.name;
        ExpectQueued(CMD_turn, c.turn, c.name);
    }
}

// ---- clear_ball, stop_ball, recover ---------------------------------------

struct MovementClearBall : MovementSkillWorld {
    // The direction the clearance chose, relative to my body, from its trace.
    static float ChosenDirection(const TraceCapture& trace)
    {
        const std::string head = "clear_ball: target ang == ";
        for (const TraceCapture::Line& line : trace.Lines()) {
            if (line.text.compare(0, head.size(), head) == 0)
                return std::strtof(line.text.c_str() + head.size(), nullptr);
        }
        ADD_FAILURE() << "no clearance direction traced";
        return 999;
    }
    // I stand at `me` with the ball 0.5 m in front of my body.
    void BallAtMyFeet(const Vector& me, float body)
    {
        MeAt(me, body);
        Ball(me + VectorFromPolar(0.5f, body));
    }
};

TEST_F(MovementClearBall, FavoursThirtyDegreesTowardTheBallsOwnSide)
{
    struct Case {
        const char* name;
        Vector me;
        float body;
        float step;
        float direction;  // relative to my body
    };
    const Case cases[] = {
        {"ball at y = 10", {0, 10}, 0, 5, 30},
        {"ball at y = -10: mirrored", {0, -10}, 0, 5, -30},
        {"ball on the x axis counts as the negative side", {0, -0.0001f}, 0, 5, -30},
        {"body turned 90 degrees", {0, 10}, 90, 5, -60},
        {"a step of 7 misses 30: 29 is the nearest", {0, 10}, 0, 7, 29},
    };
    for (const Case& c : cases) {
        SetUp();
        m.clear_ball_ang_step = c.step;
        BallAtMyFeet(c.me, c.body);
        TraceCapture trace;
        const KickResult result = clear_ball();
        EXPECT_NE(result, KR_Error) << c.name;
        EXPECT_NE(result, KR_NotKickable) << c.name;
        EXPECT_NEAR(ChosenDirection(trace), c.direction, 0.05f) << c.name;
        EXPECT_TRUE(MainQueued()) << c.name;
        ExpectWithinServerRanges(c.name);
    }
}

TEST_F(MovementClearBall, AnOpponentOnTheBestWayTurnsTheClearanceAside)
{
    BallAtMyFeet(Vector(0, 10), 0);
    Held(m.TheirSide, 6, m.BallAbsolutePosition() + VectorFromPolar(8, 30));
    TraceCapture trace;
    clear_ball();
    EXPECT_GE(std::fabs(ChosenDirection(trace) - 30), 5);
}

TEST_F(MovementClearBall, AStepThatWouldNeverEndIsReportedAndReplaced)
{
    for (float step : {0.0f, -5.0f, NAN}) {
        SetUp();
        m.clear_ball_ang_step = step;
        BallAtMyFeet(Vector(0, 10), 0);
        TraceCapture trace;
        clear_ball();
        EXPECT_TRUE(trace.Contains("clear_ball_ang_step")) << step;
        EXPECT_NEAR(ChosenDirection(trace), 30, 0.05f) << step;
    }
}

TEST_F(MovementClearBall, AnUnkickableBallIsReported)
{
    MeAt(Vector(0, 10), 0);
    Ball(Vector(5, 10));
    TraceCapture trace;
    clear_ball();
    EXPECT_TRUE(trace.Contains("clear_ball: ball not kickable"));
    EXPECT_FALSE(MainQueued() && Queued().type == CMD_kick);
}

TEST_F(MovementClearBall, StopBallKicksAgainstTheBallsMotion)
{
    MeAt(Vector(0, 0), 0);
    Ball(Vector(0.6f, 0), Vector(0.8f, 0));
    stop_ball();
    ASSERT_TRUE(MainQueued());
    EXPECT_EQ(Queued().type, CMD_kick);
    ExpectWithinServerRanges("stop ball");
}

TEST_F(MovementClearBall, RecoverTracesMyStaminaAndFacesTheBall)
{
    m.OwnStamina = 1234.7f;
    Ball(Vector(5, 5));
    TraceCapture trace;
    const int answer = recover();
    EXPECT_TRUE(trace.Contains("Recovering at stamina: 1234"));
    EXPECT_EQ(answer == 0, MainQueued());
    EXPECT_FALSE(MainQueued() && Queued().type == CMD_dash);
}

} // namespace
