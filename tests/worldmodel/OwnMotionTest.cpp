#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/Memory.h"
#include "support/TraceCapture.h"

namespace {

// A player of the default type (decay 0.4, inertia 5, dash rate 0.006, top
// speed 1.2) standing at the centre, facing +x, rested.
struct OwnMotion : ::testing::Test {
    Memory m;
    void SetUp() override
    {
        m.MyNumber = 4;
        m.PlayerTypes.assign(22, 0);
        m.CurrentTime = Time(10, 0);
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        m.EffortDecStamina = 1200;
        m.OwnPosConf = 1;
    }
    void MoveWith(const Vector& velocity)
    {
        m.OwnVel = velocity;
        m.OwnVelConf = 1;
    }
};

TEST_F(OwnMotion, DashPowerKeepsAStaminaReserve)
{
    struct Case {
        float power, stamina, expected;
    } cases[] = {
        {100, 3050, 100}, {100, 1250, 40}, {100, 1000, 0},
        // A backward dash costs the same and keeps the same reserve.
        {-100, 3050, -100}, {-100, 1250, -40}, {-100, 1000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(m.LimitDashPowerByStamina(c.power, c.stamina), c.expected, 1e-3)
            << c.power << " at stamina " << c.stamina;
        EXPECT_NEAR(m.LimitDashPowerByStamina(c.power, c.stamina, 0.7f, 0.6f), c.expected, 1e-3);
    }
    m.OwnStamina = 1250;
    EXPECT_NEAR(m.LimitDashPowerByStamina(100), 40, 1e-3);
}

TEST_F(OwnMotion, VerifyDashLowersThePowerForStaminaAndTopSpeed)
{
    struct Case {
        float stamina;
        Vector velocity;
        float power, expected;
    } cases[] = {
        {30, Vector(0, 0), 100, 30},
        {30, Vector(0, 0), -100, -30},
        {4000, Vector(0, 0), 100, 100},
        {4000, Vector(0, 0), -100, -100},
        // Only what is left up to top speed is worth dashing.
        {4000, Vector(1.0f, 0), 100, 0.2f / 0.006f},
        // Backward the server gives 0.7 of the forward rate (back_dash_rate).
        {4000, Vector(-1.0f, 0), -100, -0.2f / (0.006f * 0.7f)},
        {4000, Vector(1.0f, 0), -100, -100},
        {4000, Vector(1.2f, 0), 100, 0},
        // Faster than top speed already: the dash is dropped, not reversed.
        {4000, Vector(1.3f, 0), 100, 0},
    };
    for (const Case& c : cases) {
        m.OwnStamina = c.stamina;
        MoveWith(c.velocity);
        float power = c.power;
        m.PlayerInfo::VerifyDash(power);
        EXPECT_NEAR(power, c.expected, 1e-2) << c.power << " at stamina " << c.stamina << " moving " << c.velocity;
    }

    // A stale velocity counts as standing still.
    m.OwnStamina = 4000;
    m.OwnVel = Vector(1.0f, 0);
    m.OwnVelConf = 0.2f;
    float power = 100;
    m.PlayerInfo::VerifyDash(power);
    EXPECT_FLOAT_EQ(power, 100);
}

TEST_F(OwnMotion, VerifyDashCountsMyTypesExtraStamina)
{
    m.Parse_Player_Type_message("(player_type (id 2)(extra_stamina 20))");
    m.PlayerTypes[3] = 2;
    m.OwnStamina = 30;
    float power = 100;
    m.PlayerInfo::VerifyDash(power);
    EXPECT_NEAR(power, 50, 1e-3);
}

TEST_F(OwnMotion, VelocityAfterDashIsCappedAtTopSpeed)
{
    m.OwnBodyAngle = 90;
    const Vector slow = m.VelocityAfterDash(Vector(0, 0), 50);
    EXPECT_NEAR(slow.x, 0, 1e-5);
    EXPECT_NEAR(slow.y, 0.3f, 1e-5);
    EXPECT_NEAR(m.VelocityAfterDash(Vector(0, 1), 100).Length(), 1.2f, 1e-5);
}

// The server takes a dash's power from the stamina whichever way it goes:
// "(dash 100.00 180)" and "(dash 100.00)" each took 100 (and gave back 45)
// in the baseline games against the sparring team.
TEST_F(OwnMotion, StaminaStepChargesADashItsPower)
{
    struct Case {
        float stamina, effort, recovery, power;
        float stamina_after, effort_after, recovery_after;
    } cases[] = {
        {4000, 1, 1, -100, 3945, 1, 1},
        // 1000 - 40, then recovery and effort drop below the thresholds, then 45 x 0.998 back.
        {1000, 1, 1, -40, 960 + 45 * 0.998f, 0.995f, 0.998f},
        {3900, 0.9f, 1, 100, 3845, 0.91f, 1},
        {3990, 1, 1, 0, 4000, 1, 1},
        // Never below zero, effort never below my minimum.
        {50, 0.6f, 0.5f, 100, 22.5f, 0.6f, 0.5f},
    };
    for (const Case& c : cases) {
        float stamina = c.stamina, effort = c.effort, recovery = c.recovery;
        m.StaminaStepAfterDash(stamina, effort, recovery, c.power);
        EXPECT_NEAR(stamina, c.stamina_after, 1e-2) << "from " << c.stamina << " with " << c.power;
        EXPECT_NEAR(effort, c.effort_after, 1e-5) << "from " << c.stamina << " with " << c.power;
        EXPECT_NEAR(recovery, c.recovery_after, 1e-5) << "from " << c.stamina << " with " << c.power;
    }
}

TEST_F(OwnMotion, PositionAfterDashesWithIdleAndTurnCycles)
{
    // Idle first, then two dashes: 0.6, then 0.24 + 0.6.
    Vector p = m.PredictOwnPositionAfterDashes(3, 100, 1);
    EXPECT_NEAR(p.x, 1.44f, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);

    // A turn of 90 fits in one cycle from rest; the dash then goes along +y.
    p = m.PredictOwnPositionAfterDashes(90, 2, 100, true, 0);
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 0.6f, 1e-4);

    // A known velocity carries on; the world model itself stays as it was.
    MoveWith(Vector(0.5f, 0));
    p = m.PredictOwnPositionAfterDashes(1, 0, 0);
    EXPECT_NEAR(p.x, 0.5f, 1e-5);
    EXPECT_EQ(m.OwnPos, Vector(0, 0));
    EXPECT_FLOAT_EQ(m.OwnStamina, 4000);

    TraceCapture capture;
    m.OwnPosConf = 0.5f;
    m.PredictOwnPositionAfterDashes(1, 100, 0);
    EXPECT_EQ(capture.Count("Can't estimate future if don't know present"), 1);
}

TEST_F(OwnMotion, NextCycleFollowsThePendingCommand)
{
    m.CurrentCommand->type = CMD_dash;
    m.CurrentCommand->power = 100;
    EXPECT_NEAR(m.PredictOwnNextPosition().x, 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(m.PredictedBodyAngle(), 0);

    m.CurrentCommand->type = CMD_turn;
    m.CurrentCommand->angle = 90;
    m.OwnBodyAngle = 170;
    // At rest a moment of 90 turns 91 degrees.
    EXPECT_NEAR(m.PredictedBodyAngle(), -99, 1e-3);
    EXPECT_EQ(m.PredictOwnNextPosition(), Vector(0, 0));
    EXPECT_NEAR(m.PredictedAngleTo(Vector(0, -10)), 9, 1e-3);
}

TEST_F(OwnMotion, CyclesToPoint)
{
    // Five dashes from rest cover 4.34 m; a point behind costs one turn more.
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(0.5f, 0.5f), 100), 0);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(5, 0), 100), 5);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-5, 0), 100), 6);
    EXPECT_EQ(m.OwnBodyAngle, 0);
}

// A step the server made: our goalie at rest, body 90.72, sent
// "(dash 100.00 180)" and moved 0.42 m backward, not the 0.6 of a forward
// dash (a recorded game against the sparring team, cycle 200).
TEST_F(OwnMotion, BackwardDashesRunAtTheServersBackDashRate)
{
    m.OwnPos = Vector(-47.2175f, 4.5301f);
    m.OwnBodyAngle = 90.721f;
    MoveWith(Vector(0, 0));
    const Vector measured(-47.2099f, 4.1113f);
    EXPECT_LT(Vector::Distance(m.PredictOwnPositionAfterDashes(1, -100, 0), measured), 0.02f);
    EXPECT_NEAR(m.VelocityAfterDash(Vector(0, 0), -100).Length(), 0.42f, 1e-5);
    m.CurrentCommand->type = CMD_dash;
    m.CurrentCommand->power = -100;
    EXPECT_LT(Vector::Distance(m.PredictOwnNextPosition(), measured), 0.02f);

    // The server's own rate when it says another one.
    m.ParseServerParamMessage("(server_param (back_dash_rate 0.5))");
    EXPECT_NEAR(m.VelocityAfterDash(Vector(0, 0), -100).Length(), 0.3f, 1e-5);
    EXPECT_NEAR(m.DashPowerFor(-0.3f, 1), -100, 1e-3);
    EXPECT_NEAR(m.DashPowerFor(0.3f, 1), 50, 1e-3);
    EXPECT_NEAR(m.DashPowerFor(-0.9f, 1), -100, 1e-3);
}

TEST_F(OwnMotion, CyclesToPointBackwardOrWithinAnAngle)
{
    // Backward from rest: 0.42, 1.01, 1.66, 2.35, 3.04, 3.74, 4.44 m.
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-5, 0), 100, 5, true, 1), 7);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-5, 0), 100, 5, false, 1), 6);
    // A point ahead: the back turned to it first.
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(5, 0), 100, 5, true, 1), 8);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.5f, 0), 100, 5, true, 1), 2);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.5f, 0), 100, 5, false, 1), 2);

    // Drifting at 0.02 a turn of 180 falls 16 degrees short: within an angle
    // of 20 the dash follows, within 5 a second turn.
    MoveWith(Vector(0.02f, 0));
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.4f, 0), 100, 20, false, 1), 2);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.4f, 0), 100, 5, false, 1), 3);

    // Within 0.5 m: 1.2 m behind is two backward dashes (0.42, 1.01) but a
    // turn and two dashes (0.6, 1.44) forward; within 1 m one of each.
    MoveWith(Vector(0, 0));
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.2f, 0), 100, 20, true, 0.5f), 2);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.2f, 0), 100, 20, false, 0.5f), 3);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.2f, 0), 100, 20, true, 1), 1);
    EXPECT_EQ(m.PredictedCyclesToPoint(Vector(-1.2f, 0), 100, 20, false, 1), 2);
}

TEST_F(OwnMotion, CyclesToPointEndAtTheCapWhenThePointIsNeverReached)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vector point;
        float power;
    } cases[] = {
        {"no power", Vector(5, 0), 0},
        {"dashing away", Vector(5, 0), -100},
        {"nowhere", Vector(nan, nan), 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.PredictedCyclesToPoint(c.point, c.power), PlayerInfo::kUnreachableCycles) << c.what;
}

TEST_F(OwnMotion, FullTurnsToAngle)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float from, speed, to;
        int turns;
    } cases[] = {
        {10, 0, 100, 1},
        {100, 0, 10, 1},
        // 29, 59 and 99 degrees as the speed decays from 1.
        {0, 1.0f, 170, 3},
        {0, 1.0f, -170, 3},
        // A speed at which no moment turns the body ends at the cap.
        {0, inf, 90, 100},
        {0, nan, -90, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.FullTurnsToAngle(c.from, c.speed, c.to), c.turns) << c.from << " to " << c.to << " at " << c.speed;

    m.minmoment = 0;
    EXPECT_EQ(m.FullTurnsToAngle(10, 0, 100), 100) << "no moment";
}

TEST_F(OwnMotion, NumTurnsToAngle)
{
    struct Case {
        float target, current, speed;
        int turns;
    } cases[] = {
        {100, 10, 0, 1},
        {12, 10, 0, 0},
        {170, 0, 1.0f, 3},
        {-170, 360, 1.0f, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.NumTurnsToAngle(c.target, c.current, c.speed), c.turns) << c.current << " to " << c.target;

    TraceCapture capture;
    m.NumTurnsToAngle(100, 10, 0);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, 210);
    EXPECT_EQ(capture.Lines()[0].text, "NumTurnsToAngle: curr: 10.0  targ: 100.0  turn: 90.0");

    // One degree a turn never gets there in time.
    m.maxmoment = 0;
    EXPECT_EQ(m.NumTurnsToAngle(170, 0, 0), 100);
    m.maxmoment = 180;
    EXPECT_EQ(m.NumTurnsToAngle(170, 0, std::numeric_limits<float>::quiet_NaN()), 100);
}

TEST_F(OwnMotion, NeckReach)
{
    // Neck range (-90, 90); normal view adds 45 either side.
    EXPECT_TRUE(m.CanFaceAngleFromBodyWithNeck(89));
    EXPECT_FALSE(m.CanFaceAngleFromBodyWithNeck(90));
    EXPECT_TRUE(m.CanFaceAngleFromBodyWithNeck(-271));
    EXPECT_TRUE(m.CanSeeAngleFromBodyWithNeck(134));
    EXPECT_FALSE(m.CanSeeAngleFromBodyWithNeck(135));

    m.OwnNeckAngle = 60;
    EXPECT_TRUE(m.CanFaceAngleFromNeckWithNeck(20));
    EXPECT_FALSE(m.CanFaceAngleFromNeckWithNeck(40));
    EXPECT_TRUE(m.CanSeeAngleFromNeckWithNeck(70));
    EXPECT_FALSE(m.CanSeeAngleFromNeckWithNeck(80));

    TraceCapture capture;
    EXPECT_FALSE(m.CanSeeAngleFromBodyWithNeck(200));
    EXPECT_EQ(capture.Count("Passing unnormalized angle to CanSeeAngleFromBodyWithNeck: 200.0"), 1);
    EXPECT_TRUE(m.CanSeeAngleFromBodyWithNeck(-230));
}

TEST_F(OwnMotion, PositionAtTopSpeed)
{
    m.OwnPos = Vector(1, 1);
    m.OwnBodyAngle = 90;
    const Vector p = m.PredictOwnPositionAtTopSpeed(2);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3.4f, 1e-5);

    TraceCapture capture;
    m.OwnPosConf = 0;
    m.PredictOwnPositionAtTopSpeed(2);
    EXPECT_EQ(capture.Count("Can't estimate #DEDEDEfuture if don't know present (max speed)"), 1);
}

} // namespace
