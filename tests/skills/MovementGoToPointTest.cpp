/*
 * Tests go_to_point, the single movement step, from a fixed world where player 5 stands at the
 * centre spot. Each case clears the queued command, places targets, players or ball, and captures
 * the trace. It then calls go_to_point(x, y, buffer, power, dodge mode, flag) and checks three
 * things: the answer (0 when a command is queued, 1 when none is), the kind and value of the
 * queued command, and the trace text that names the branch taken. The randomized test checks the
 * same answer rule over many states, along with the server's power and moment ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "skills/InterceptWorld.h"
#include "skills/Movement.h"
#include "support/TraceCapture.h"

namespace {

// I am number 5 at the centre spot, body along +x, standing, rested, in
// play on; their penalty area spans x 36..52.5 and y -20.16..20.16.
struct MovementGoToPoint : ::testing::Test, InterceptWorld {
    // Loops call SetUp again by hand: gtest runs it once per test, and each case must start with
    // an empty queue.
    void SetUp() override { m.CurrentCommand->type = CMD_none; }

    const Command& Queued() const { return *m.CurrentCommand; }
    // A command counts as queued only if ValidAt the current time, so the helpers test validity
    // rather than the type field alone.
    bool NothingQueued() const { return !Queued().ValidAt(m.CurrentTime); }

    // The kind of the queued main command and its dash power or turn moment.
    void ExpectQueued(int type, float value, const std::string& name) const
    {
        // For CMD_none the expected value is ignored; only the absence of a valid command is
        // checked.
        if (type == CMD_none) {
            EXPECT_TRUE(NothingQueued()) << name;
            return;
        }
        // ASSERT returns from this helper only, so a missing command skips the type and value
        // checks while the caller's loop goes on to the next case.
        ASSERT_TRUE(Queued().ValidAt(m.CurrentTime)) << name;
        EXPECT_EQ(Queued().type, type) << name;
        // A dash is compared by its power field and a turn by its angle field, both within 0.05.
        EXPECT_NEAR(type == CMD_dash ? Queued().power : Queued().angle, value, 0.05f) << name;
    }

    // With the body along +x, the expected turn moment toward a point is this bearing. For
    // example, from (40, 0) to (50, 0.5) it is atan(0.05), about 2.86 degrees.
    static float DegreesTo(const Vector& from, const Vector& to) { return (to - from).Direction(); }
};

// One go_to_point call: target, buffer, power, the expected answer, the command kind and value,
// and a trace substring.
struct StepCase {
    const char* name;
    Vector target;
    float buffer;
    float power;
    int answer;
    int type;
    float value;  // dash power or turn moment
    const char* trace;
};

TEST_F(MovementGoToPoint, StandsTurnsOrDashesByTheTargetsPlace)
{
    // Placing the target at (10, 10·tan θ) puts it θ degrees off the body. For 10 degrees that is
    // y ≈ 1.763, and for 4 degrees y ≈ 0.699.
    const float tenDegrees = std::tan(10 * 3.14159265f / 180);
    const float fourDegrees = std::tan(4 * 3.14159265f / 180);
    // The 10-degree turn and the 4-degree dash bracket the heading tolerance. For the target
    // behind, atan2(0.01, -10) is 180 − 0.057, which gives the 179.94 turn.
    const StepCase cases[] = {
        {"0.4 away with buffer 0.5: stand", {0.4f, 0}, 0.5f, 100, 1, CMD_none, 0, "go_to_point: already at the point"},
        {"10 degrees off: turn", {10, 10 * tenDegrees}, 0.5f, 100, 0, CMD_turn, 10, "go_to_point: turning"},
        {"-10 degrees off: turn", {10, -10 * tenDegrees}, 0.5f, 100, 0, CMD_turn, -10, "go_to_point: turning"},
        {"4 degrees off: dash", {10, 10 * fourDegrees}, 0.5f, 100, 0, CMD_dash, 100, "go_to_point: dashing"},
        {"ahead: the given power", {10, 0}, 0.5f, 40, 0, CMD_dash, 40, "go_to_point: dashing"},
        {"behind: turn round", {-10, 0.01f}, 0.5f, 100, 0, CMD_turn, 179.94f, "go_to_point: turning"},
        // The command operation declines a dash under 1: nothing queued, so 1.
        {"a dash too weak to send", {10, 0}, 0.5f, 0.5f, 1, CMD_none, 0, "go_to_point: dashing"},
    };
    // A fresh TraceCapture per case keeps one case's trace lines out of the next case's checks.
    for (const StepCase& c : cases) {
        SetUp();
        TraceCapture trace;
        // DM_Never keeps any player check from changing the step; the last argument false marks a
        // plain point rather than the ball.
        EXPECT_EQ(go_to_point(c.target.x, c.target.y, c.buffer, c.power, DM_Never, false), c.answer) << c.name;
        ExpectQueued(c.type, c.value, c.name);
        EXPECT_TRUE(trace.Contains(c.trace)) << c.name;
    }
}

TEST_F(MovementGoToPoint, WithoutStaminaReportsRecoveringAndQueuesNothing)
{
    m.OwnStamina = m.EffortDecStamina;  // below the reserve: no dash allowed
    TraceCapture trace;
    // Stdout is captured before the call so the printed recovering line can be compared whole.
    testing::internal::CaptureStdout();
    EXPECT_EQ(go_to_point(10, 0, 0.5f, 100, DM_Never, false), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "5:100.0 recovering\n");
    EXPECT_TRUE(NothingQueued());
    EXPECT_TRUE(trace.Contains("go_to_point: doing nothing?"));
}

TEST_F(MovementGoToPoint, BeforeKickOffNoDashIsReportedAsQueued)
{
    // Before kick-off the step reports 1 and leaves the queue empty, even for a target 10 m
    // straight ahead.
    m.CurrentPlayMode = PM_BeforeKickOff;
    EXPECT_EQ(go_to_point(10, 0, 0.5f, 100, DM_Never, false), 1);
    EXPECT_TRUE(NothingQueued());
}

TEST_F(MovementGoToPoint, UnknownPositionIsReportedAndTheStepStillMade)
{
    // With zero position confidence the trace warns, yet the answer is still 0: a command is
    // queued.
    m.OwnPosConf = 0;
    TraceCapture trace;
    EXPECT_EQ(go_to_point(10, 0, 0.5f, 100, DM_Never, false), 0);
    EXPECT_TRUE(trace.Contains("Can't go to a point if not localized"));
}

TEST_F(MovementGoToPoint, AtThePointNearTheirLineLooksForItsDefender)
{
    struct Case {
        const char* name;
        int useOffside;
        float line;
        float defenderConf;
        bool looks;
    };
    const Case cases[] = {
        {"offside on, near the line, defender unsure: look", 1, 3, 0.8f, true},
        {"defender seen well enough: stand", 1, 3, 0.95f, false},
        {"5 or more from the line: stand", 1, 5, 0.8f, false},
        {"offside off: stand", 0, 3, 0.8f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        m.use_offside = c.useOffside;
        m.TheirOffsideLineX = c.line;
        // Opponent 4 stands on their offside line at y 8 with the given confidence. The rows set
        // it to 0.8, which is looked for, or 0.95, which is not.
        Held(m.TheirSide, 4, Vector(c.line, 8)).pos_conf = c.defenderConf;
        TraceCapture trace;
        // Target 0.2 from me with buffer 0.5, so every row is at the point. Only the line's
        // distance from x 0 (3 or 5), the confidence and use_offside vary.
        const int answer = go_to_point(0.2f, 0, 0.5f, 100, DM_Never, false);
        EXPECT_EQ(trace.Contains("go_to_point: looking for offsides line"), c.looks) << c.name;
        EXPECT_EQ(trace.Contains("go_to_point: already at the point"), !c.looks) << c.name;
        // When it looks, the answer and queue are left unchecked, since a neck action may follow.
        if (!c.looks) {
            EXPECT_EQ(answer, 1) << c.name;
            EXPECT_TRUE(NothingQueued()) << c.name;
        }
        // Only the neck may turn: the body stays.
        EXPECT_FALSE(Queued().ValidAt(m.CurrentTime) && Queued().type == CMD_dash) << c.name;
    }
}

TEST_F(MovementGoToPoint, DodgesAPlayerInTheWayByAStepAside)
{
    // A player 2 m ahead, 0.3 to one side; the step aside goes 0.3 m (my
    // player size) from me at 90 degrees from him: a turn toward that point.
    const float offset = std::atan2(0.3f, 2.0f) * 180 / 3.14159265f;
    struct Case {
        const char* name;
        Vector player;
        int mode;
        Vector ball;
        int type;
        float value;
        const char* trace;
    };
    // The ball at (20, 20) is far from everyone, so the DM_Kicker rows differ only by the ball's
    // place: at (2.5, −0.3) it lies beside player 7. The last row puts him 5 m ahead, out of dodge
    // range.
    const Case cases[] = {
        {"right of my way, mode 1", {2, -0.3f}, DM_Anyone, {20, 20}, CMD_turn, 90 - offset, "dodging right"},
        {"left of my way, mode 1", {2, 0.3f}, DM_Anyone, {20, 20}, CMD_turn, offset - 90, "dodging left"},
        {"mode 0 never dodges", {2, -0.3f}, DM_Never, {20, 20}, CMD_dash, 100, "go_to_point: dashing"},
        {"mode 2 dodges one without the ball", {2, -0.3f}, DM_NonKicker, {20, 20}, CMD_turn, 90 - offset,
         "dodging right"},
        {"mode 3 ignores one without the ball", {2, -0.3f}, DM_Kicker, {20, 20}, CMD_dash, 100,
         "go_to_point: dashing"},
        {"mode 3 dodges one with the ball", {2, -0.3f}, DM_Kicker, {2.5f, -0.3f}, CMD_turn, 90 - offset,
         "dodging right"},
        {"farther than the dodge distance", {5, -0.3f}, DM_Anyone, {20, 20}, CMD_dash, 100, "go_to_point: dashing"},
    };
    for (const Case& c : cases) {
        SetUp();
        Ball(c.ball);
        Held(m.TheirSide, 7, c.player);
        TraceCapture trace;
        EXPECT_EQ(go_to_point(10, 0, 0.5f, 100, c.mode, false), 0) << c.name;
        ExpectQueued(c.type, c.value, c.name);
        EXPECT_TRUE(trace.Contains(c.trace)) << c.name;
        // The dodge step runs at the dodge power: a turn now, or dodge_power.
        Held(m.TheirSide, 7, Vector(-30, -30));
    }
}

TEST_F(MovementGoToPoint, ADodgeThatQueuesNothingAnswersOne)
{
    // The step aside lies straight ahead (dodge_angle 0) and dodge_power is
    // too weak for a dash command: nothing goes out, so nothing is claimed.
    m.dodge_angle = 0;
    // A dodge power of 0.5 is under the 1 the command operation accepts, as in the weak-dash case
    // above.
    m.dodge_power = 0.5f;
    Held(m.TheirSide, 7, Vector(2, -0.1f));
    TraceCapture trace;
    // The dodge branch is taken, as the trace shows, but nothing is queued, so the answer is 1.
    EXPECT_EQ(go_to_point(10, 0, 0.5f, 100, DM_Anyone, false), 1);
    EXPECT_TRUE(trace.Contains("go_to_point: dodging right"));
    EXPECT_TRUE(NothingQueued());
}

TEST_F(MovementGoToPoint, TheirGoalKickLeadsAroundTheirPenaltyArea)
{
    m.CurrentPlayMode = PM_TheirGoalKick;
    const Rectangle& area = m.TheirPenaltyArea;
    // front is 3 m before the area's left edge, 36 − 3 = 33.
    const float front = area.Left() - 3;
    struct Case {
        const char* name;
        Vector me;
        Vector target;
        Vector waypoint;
    };
    const Case cases[] = {
        {"from in front: to the area's front", {20, 0}, {45, 10}, {front, 10}},
        {"from beside, y > 0: round the far corner", {40, 25}, {40, -25}, {front, area.Bottom() + 3}},
        {"from beside, y < 0: round the near corner", {40, -25}, {40, 25}, {front, area.Top() - 3}},
    };
    for (const Case& c : cases) {
        SetUp();
        MeAt(c.me);
        TraceCapture trace;
        EXPECT_EQ(go_to_point(c.target.x, c.target.y, 0.5f, 100, DM_Never, false), 0) << c.name;
        EXPECT_TRUE(trace.Contains("go_to_point: moving around penalty area")) << c.name;
        // The first turn heads for the waypoint, not the target: the bearing from me to (33, 10)
        // in the first row.
        ExpectQueued(CMD_turn, DegreesTo(c.me, c.waypoint), c.name);
    }

    // A way that stays outside needs no waypoint.
    SetUp();
    // From (20, 0) to (30, 0) the way never reaches x 36, so the plain dash at full power follows.
    MeAt(Vector(20, 0));
    TraceCapture trace;
    EXPECT_EQ(go_to_point(30, 0, 0.5f, 100, DM_Never, false), 0);
    EXPECT_FALSE(trace.Contains("moving around penalty area"));
    ExpectQueued(CMD_dash, 100, "outside the area");
}

TEST_F(MovementGoToPoint, ADetourToItsOwnWaypointEndsAtOnce)
{
    m.CurrentPlayMode = PM_TheirGoalKick;
    const Rectangle& area = m.TheirPenaltyArea;
    const Vector corner(area.Left() - 3, area.Bottom() + 3);
    struct Case {
        const char* name;
        Vector target;
        int detours;
    };
    // Behind their goal line the way to the corner waypoint crosses the
    // area again; the nested step finds its own waypoint and gives up, and
    // the outer step passes that answer on instead of claiming a command.
    const Case cases[] = {
        {"the target is the waypoint", corner, 1},
        {"the target lies in the area", {45, 0}, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        MeAt(Vector(55, 5), 180);
        TraceCapture trace;
        EXPECT_EQ(go_to_point(c.target.x, c.target.y, 0.5f, 100, DM_Anyone, false), 1) << c.name;
        EXPECT_EQ(trace.Count("go_to_point: moving around penalty area"), c.detours) << c.name;
        EXPECT_TRUE(trace.Contains("go_to_point: AI- may be infinity cycle, so go out")) << c.name;
        EXPECT_TRUE(NothingQueued()) << c.name;
    }
}

TEST_F(MovementGoToPoint, InTheirAreaAtTheirGoalKickOnlyTheHeadingIsCorrected)
{
    m.CurrentPlayMode = PM_TheirGoalKick;
    // Standing inside the area at (40, 0), a 2.86-degree offset still gets a turn, where in play
    // on 4 degrees already dashed.
    MeAt(Vector(40, 0));
    EXPECT_EQ(go_to_point(50, 0.5f, 0.5f, 100, DM_Never, false), 0);
    ExpectQueued(CMD_turn, DegreesTo(Vector(40, 0), Vector(50, 0.5f)), "a small correction");

    // Straight on: the correction is too small to send, so nothing is claimed.
    SetUp();
    EXPECT_EQ(go_to_point(50, 0, 0.5f, 100, DM_Never, false), 1);
    EXPECT_TRUE(NothingQueued());

    // The same step in play on dashes.
    SetUp();
    m.CurrentPlayMode = PM_PlayOn;
    EXPECT_EQ(go_to_point(50, 0, 0.5f, 100, DM_Never, false), 0);
    ExpectQueued(CMD_dash, 100, "play on");
}

TEST_F(MovementGoToPoint, TowardTheBallTheInterceptionsAngleErrorIsTheTolerance)
{
    // The ball lies still 10 m off at 8 degrees: within the interception's
    // error allowance, outside the default 5 degrees.
    const Vector ball = VectorFromPolar(10, 8);
    Ball(ball);
    // The test is meaningful only if the interception's error allowance exceeds the 8-degree
    // offset.
    ASSERT_GT(m.MyInterceptionAngleError(), 8);
    // Buffer 0, and the final argument true marks the target as the ball. That selects the wider
    // tolerance, so it dashes; with false it turns the full 8 degrees.
    EXPECT_EQ(go_to_point(ball.x, ball.y, 0, 100, DM_Never, true), 0);
    ExpectQueued(CMD_dash, 100, "toward the ball");
    SetUp();
    EXPECT_EQ(go_to_point(ball.x, ball.y, 0, 100, DM_Never, false), 0);
    ExpectQueued(CMD_turn, 8, "toward a point");
}

TEST_F(MovementGoToPoint, RandomStatesQueueAtMostOneCommandWithinTheServersRanges)
{
    // A fixed seed makes every state reproducible; a failure names its index i.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> unit(0, 1);
    auto between = [&](float low, float high) { return low + (high - low) * unit(random); };
    for (int i = 0; i < 3000; ++i) {
        SetUp();
        m.CurrentPlayMode = unit(random) < 0.5f ? PM_PlayOn : PM_TheirGoalKick;
        // My place spans the field ±55 by ±36, with any body angle and a velocity of up to 1.
        MeAt(Vector(between(-55, 55), between(-36, 36)), between(-180, 180),
             VectorFromPolar(between(0, 1), between(-180, 180)));
        // Stamina from EffortDecStamina to the maximum, so some states take the tired branch.
        m.OwnStamina = between(m.EffortDecStamina, m.stamina_max);
        for (int n = 1; n <= 4; ++n)
            Held(m.TheirSide, n, m.OwnPos + VectorFromPolar(between(0.2f, 4), between(-180, 180)));
        const Vector target(between(-55, 55), between(-36, 36));
        const int mode = unit(random) < 0.5f ? DM_Never : DM_Anyone;
        // Power from −10 to 100 includes negative values and values under 1, which the command
        // operation may decline.
        const float power = between(-10, 100);

        testing::internal::CaptureStdout();  // a tired step says "recovering"
        const int answer = go_to_point(target.x, target.y, between(0, 2), power, mode, false);
        // The captured text is discarded; the capture only keeps recovering lines off the test
        // log.
        testing::internal::GetCapturedStdout();
        const std::string state = "state " + std::to_string(i);
        const bool queued = Queued().ValidAt(m.CurrentTime);
        // The answer is 0 exactly when a valid command was queued, whatever branch produced it.
        EXPECT_EQ(answer == 0, queued) << state;
        if (!queued)
            continue;
        ASSERT_TRUE(Queued().type == CMD_turn || Queued().type == CMD_dash) << state;
        if (Queued().type == CMD_turn) {
            EXPECT_TRUE(std::isfinite(Queued().angle)) << state;
            // Turn moments must stay within minmoment..maxmoment, and dash powers (below) within
            // minpower..maxpower.
            EXPECT_GE(Queued().angle, m.minmoment) << state;
            EXPECT_LE(Queued().angle, m.maxmoment) << state;
        } else {
            EXPECT_TRUE(std::isfinite(Queued().power)) << state;
            EXPECT_GE(Queued().power, m.minpower) << state;
            EXPECT_LE(Queued().power, m.maxpower) << state;
        }
    }
}

} // namespace
