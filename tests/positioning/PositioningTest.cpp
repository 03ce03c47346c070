#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/PlayPosition.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 at the centre spot, body along +x, in play on with full
// stamina and the default player type (dash_power_rate 0.006, speed max 1.2).
struct PositioningMoveTest : ::testing::Test, PerceivedWorld {
    PlayPosition pos;

    void SetUp() override
    {
        Now(100);
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = m.stamina_max;
        m.OwnEffort = 1;
        Me(Vector(0, 0), 100, 0);
        Place(m.Ball, Vector(20, 20), 100);
        m.CurrentCommand->type = CMD_none;
    }

    void Moving(const Vector& v) { m.SetMyVelocity(v, Time(100, 0)); }
    const Command& Queued() const { return *m.CurrentCommand; }

    // The kind of the queued main command and its dash power or turn moment.
    void ExpectQueued(int command, float value, const char* name) const
    {
        EXPECT_EQ(Queued().type, command) << name;
        if (command == CMD_dash) {
            EXPECT_NEAR(Queued().power, value, 0.05f) << name;
        } else if (command == CMD_turn) {
            EXPECT_NEAR(std::fabs(Queued().angle), value, 0.05f) << name;
        }
    }
};

struct MoveCase {
    const char* name;
    Vector velocity;
    Vector target;
    float tolerance;
    float back;
    bool stop;
    float power;  // 777: the step works it out
    bool answer;
    int command;
    float value;  // dash power or turn moment
};

TEST_F(PositioningMoveTest, MoveToPosQueuesTheStepThatFits)
{
    const MoveCase cases[] = {
        // A stop is a backward dash, at 0.7 of the rate: 0.2 / (0.006 x 0.7).
        {"at the point, moving, stop asked: stop", {0.2f, 0}, {0.4f, 0}, 10, 0, true, 777, true, CMD_dash, -47.62f},
        {"at the point, moving, no stop asked", {0.2f, 0}, {0.4f, 0}, 10, 0, false, 777, false, CMD_none, 0},
        {"at the point, standing", {0, 0}, {0.4f, 0}, 10, 0, true, 777, false, CMD_none, 0},
        {"ahead and far: full power", {0, 0}, {10, 0}, 10, 0, false, 777, true, CMD_dash, 100},
        {"ahead: the given power", {0, 0}, {10, 0}, 10, 0, false, 30, true, CMD_dash, 30},
        // 0.9 m ahead at 0.84 m/cycle: 10 would do, the given 30 replaces it.
        {"ahead and near: power covers the rest", {0.84f, 0}, {0.9f, 0}, 10, 0, false, 777, true, CMD_dash, 10},
        {"ahead and near: given power is no cap", {0.84f, 0}, {0.9f, 0}, 10, 0, false, 30, true, CMD_dash, 30},
        {"behind and nearer than back: backward", {0, 0}, {-3, 0}, 10, 5, false, 777, true, CMD_dash, -100},
        {"behind beyond back: turn", {0, 0}, {-3, 0}, 10, 2, false, 777, true, CMD_turn, 180},
        {"beside: turn toward it", {0, 0}, {0, 10}, 10, 0, false, 777, true, CMD_turn, 90},
    };
    for (const MoveCase& c : cases) {
        SetUp();
        Moving(c.velocity);
        TraceCapture trace;
        EXPECT_EQ(pos.MoveToPos(c.target, c.tolerance, c.back, c.stop, c.power), c.answer) << c.name;
        ExpectQueued(c.command, c.value, c.name);
        EXPECT_EQ(trace.Contains("MoveToPos: turn to ang"), c.command == CMD_turn) << c.name;
    }
}

TEST_F(PositioningMoveTest, ShortFormsPassNoPowerOrNoStop)
{
    Moving(Vector(0.2f, 0));
    EXPECT_TRUE(pos.MoveToPos(Vector(0.4f, 0), 10, 0, true));
    EXPECT_EQ(Queued().type, CMD_dash);

    SetUp();
    Moving(Vector(0.2f, 0));
    EXPECT_FALSE(pos.MoveToPos(Vector(0.4f, 0), 10, 0, 50.0f));
    EXPECT_EQ(Queued().type, CMD_none);
    EXPECT_TRUE(pos.MoveToPos(Vector(10, 0), 10, 0, 50.0f));
    EXPECT_NEAR(Queued().power, 50, 0.01f);
}

// Running at 1 m/cycle along +x toward a point at 150 degrees: three turns
// at speed, one from rest, so stopping first pays when the drift leads away
// from the ball and I am the one who must get there.
TEST_F(PositioningMoveTest, StopsBeforeASlowTurnOnlyWhenItMatters)
{
    struct Case {
        const char* name;
        bool goalie;
        Vector ball;
        int command;
    } cases[] = {
        {"goalie drifting away from the ball: stop", true, {-20, 0}, CMD_dash},
        {"goalie drifting toward the ball: turn", true, {20, 0}, CMD_turn},
        {"neither goalie nor fastest: turn", false, {-20, 0}, CMD_turn},
    };
    const Vector target = Vector(1, 0) + VectorFromPolar(10, 150);
    for (const Case& c : cases) {
        SetUp();
        Moving(Vector(1, 0));
        m.goalie = c.goalie ? 1 : 0;
        Place(m.Ball, c.ball, 100);
        TraceCapture trace;
        EXPECT_TRUE(pos.MoveToPos(target, 10, 0, false, 777)) << c.name;
        // A stop cancels 1 m/cycle as far as one dash can; a turn at that
        // speed asks for the largest moment.
        ExpectQueued(c.command, c.command == CMD_dash ? -100 : 180, c.name);
        EXPECT_EQ(trace.Contains("MoveToPos: better first stop, and then turn"), c.command == CMD_dash) << c.name;
    }
    m.goalie = 0;
}

TEST_F(PositioningMoveTest, MoveBackToPosFacesAwayAndDashesBackward)
{
    const MoveCase cases[] = {
        {"behind: the given backward power", {0, 0}, {-3, 0}, 10, 0, false, -50, true, CMD_dash, -50},
        {"behind: worked out backward power", {0, 0}, {-0.9f, 0}, 10, 0, false, 777, true, CMD_dash, -100},
        {"ahead: turn the back to it", {0, 0}, {3, 0}, 10, 0, false, -50, true, CMD_turn, 180},
        {"within half the buffer, moving: stop", {0.2f, 0}, {0.2f, 0}, 10, 0, false, -50, true, CMD_dash, -47.62f},
        {"within half the buffer, standing", {0, 0}, {0.2f, 0}, 10, 0, false, -50, false, CMD_none, 0},
        // 0.4 m is inside MoveToPos's buffer but not inside half of it.
        {"0.4 m behind is not there yet", {0, 0}, {-0.4f, 0}, 10, 0, false, -50, true, CMD_dash, -50},
    };
    for (const MoveCase& c : cases) {
        SetUp();
        Moving(c.velocity);
        EXPECT_EQ(pos.MoveBackToPos(c.target, c.tolerance, 5, c.power), c.answer) << c.name;
        ExpectQueued(c.command, c.value, c.name);
    }
}

TEST_F(PositioningMoveTest, StopMovingCancelsTheVelocityAlongTheBody)
{
    // Body 90: only the 0.3 along the body counts, not the 0.5 across it;
    // the dash against it goes backward, at 0.7 of the rate.
    m.OwnBodyAngle = 90;
    Moving(Vector(0.5f, 0.3f));
    EXPECT_TRUE(pos.StopMoving());
    EXPECT_EQ(Queued().type, CMD_dash);
    EXPECT_NEAR(Queued().power, -0.3f / (0.006f * 0.7f), 0.05f);
}

TEST_F(PositioningMoveTest, StaminaLimitsTheDashUnlessSwitchedOffOnce)
{
    // 20 above the reserve (effort_dec_thr x stamina_max + tired_buffer).
    m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
    m.OwnStamina = m.EffortDecStamina + m.tired_buffer + 20;
    EXPECT_TRUE(pos.MoveToPos(Vector(10, 0), 10, 0, false, 777));
    EXPECT_NEAR(Queued().power, 20, 0.01f);

    pos.SetSaveStamina(false);
    EXPECT_TRUE(pos.MoveToPos(Vector(10, 0), 10, 0, false, 777));
    EXPECT_NEAR(Queued().power, 100, 0.01f);
    EXPECT_TRUE(pos.save_stamina) << "one unlimited dash only";
    EXPECT_TRUE(pos.MoveToPos(Vector(10, 0), 10, 0, false, 777));
    EXPECT_NEAR(Queued().power, 20, 0.01f);
}

} // namespace
