#include <gtest/gtest.h>

#include "runtime/Memory.h"
#include "support/TraceCapture.h"

namespace {

// A player of the default type (decay 0.4, inertia 5, dash rate 0.006) last
// localised in cycle 19, moving at 0.5 along +x, now in cycle 20.
struct OwnBodyState : ::testing::Test {
    Memory m;
    void SetUp() override
    {
        m.MyNumber = 4;
        m.PlayerTypes.assign(22, 0);
        m.CurrentTime = Time(20, 0);
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        m.SetMyPosition(Vector(0, 0), Time(19, 0));
        m.SetMyVelocity(Vector(0.5f, 0), Time(19, 0));
    }

    void Sense(const Time& t, float speed, float stamina = 4000, float neck = 0)
    {
        m.PreviousSense = m.LastSense;
        m.PreviousSenseCounterTime = m.SenseCounterTime;
        m.LastSense.speed = speed;
        m.LastSense.stamina = stamina;
        m.LastSense.effort = 0.9f;
        m.LastSense.neck = neck;
        m.SenseCounterTime = t;
    }

    // The main command sent in cycle 19, as the server's counters left it.
    void Sent(int type, float power, float angle = 0)
    {
        m.LastCommand->type = type;
        m.LastCommand->power = power;
        m.LastCommand->angle = angle;
        m.LastCommand->time = Time(19, 0);
        m.CommandSent = 1;
    }
};

TEST_F(OwnBodyState, SensorLookupsAnswerForTheLastTwoRecords)
{
    Sense(Time(19, 0), 0.3f, 3000, 10);
    m.LastSense.kicks = 4;
    m.LastSense.turn_necks = 6;
    Sense(Time(20, 0), 0.4f, 2900, 20);
    m.LastSense.kicks = 5;

    EXPECT_FLOAT_EQ(m.SenseSpeedAt(Time(20, 0)), 0.4f);
    EXPECT_FLOAT_EQ(m.SenseSpeedAt(Time(19, 0)), 0.3f);
    EXPECT_FLOAT_EQ(m.SenseStaminaAt(Time(19, 0)), 3000);
    EXPECT_FLOAT_EQ(m.SenseNeckAt(Time(20, 0)), 20);
    EXPECT_EQ(m.SenseKicksAt(Time(19, 0)), 4);
    EXPECT_EQ(m.SenseTurnNecksAt(Time(19, 0)), 6);
    EXPECT_EQ(m.SenseBodyAt(Time(20, 0)), 1);
    EXPECT_EQ(m.SenseBodyAt(Time(18, 0)), 0);

    TraceCapture capture;
    EXPECT_FLOAT_EQ(m.SenseSpeedAt(Time(18, 0)), 0);
    EXPECT_EQ(m.SenseDashesAt(Time(17, 0)), 0);
    EXPECT_FLOAT_EQ(m.SenseEffortAt(Time(20, 1)), 0);
    EXPECT_EQ(capture.Count("Don't know my speed at time 18"), 1);
    EXPECT_EQ(capture.Count("Don't know my dashes at time 17"), 1);
    EXPECT_EQ(capture.Count("Don't know my effort at time 20"), 1);
}

TEST_F(OwnBodyState, WithoutASensorTheVelocityDecaysOncePerCycle)
{
    TraceCapture capture;
    const float positions[] = {0.5f, 0.7f, 0.78f};
    float speed = 0.5f, conf = 1;
    for (int cycle = 20; cycle <= 22; ++cycle) {
        m.CurrentTime = Time(cycle, 0);
        m.UpdateOwnState(m.CurrentTime);
        speed *= 0.4f;
        conf *= 0.98f;
        EXPECT_NEAR(m.OwnPos.x, positions[cycle - 20], 1e-5) << cycle;
        EXPECT_NEAR(m.OwnVel.x, speed, 1e-5) << cycle;
        EXPECT_NEAR(m.OwnVelConf, conf, 1e-5) << cycle;
        EXPECT_NEAR(m.OwnPosConf, conf, 1e-5) << cycle;
        EXPECT_EQ(m.OwnPosTime, m.CurrentTime);
        EXPECT_EQ(m.OwnVelTime, m.CurrentTime);
    }
    EXPECT_EQ(capture.Count("MyError"), 0);
}

TEST_F(OwnBodyState, SensedSpeedSetsTheVelocity)
{
    // Now: the direction kept, the length sensed.
    m.OwnVel = Vector(0.3f, 0.4f);
    Sense(Time(20, 0), 1.0f);
    m.UpdateOwnVelocity(Time(20, 0));
    EXPECT_NEAR(m.OwnVel.x, 0.6f, 1e-5);
    EXPECT_NEAR(m.OwnVel.y, 0.8f, 1e-5);
    EXPECT_FLOAT_EQ(m.OwnVelConf, 1);

    // No direction to keep: along the body.
    m.OwnVel = Vector(0, 0);
    m.OwnVelTime = Time(19, 0);
    m.OwnBodyAngle = 90;
    m.UpdateOwnVelocity(Time(20, 0));
    EXPECT_NEAR(m.OwnVel.y, 1.0f, 1e-5);

    // Only last cycle's sensor, and the velocity not fully trusted: that speed, decayed.
    m.OwnVelConf = 0.3f;
    m.OwnVelTime = Time(20, 0);
    m.CurrentTime = Time(21, 0);
    m.UpdateOwnVelocity(Time(21, 0));
    EXPECT_NEAR(m.OwnVel.y, 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(m.OwnVelConf, 0.98f);
    EXPECT_EQ(m.OwnVelTime, Time(21, 0));
}

TEST_F(OwnBodyState, VelocityCatchUpAndTheLongGapReport)
{
    TraceCapture capture;
    m.CurrentTime = Time(25, 0);
    m.UpdateOwnVelocity(Time(25, 0));
    // Six steps behind: decayed six times.
    EXPECT_NEAR(m.OwnVel.x, 0.5f * 0.4f * 0.4f * 0.4f * 0.4f * 0.4f * 0.4f, 1e-6);
    EXPECT_NEAR(m.OwnVelConf, 0.98f * 0.98f * 0.98f * 0.98f * 0.98f * 0.98f, 1e-5);
    EXPECT_EQ(m.OwnVelTime, Time(25, 0));
    EXPECT_EQ(capture.Count("MyError"), 0);

    // Twelve steps behind: reported, and only the stamp moves.
    m.SetMyVelocity(Vector(0.5f, 0), Time(13, 0));
    m.UpdateOwnVelocity(Time(25, 0));
    EXPECT_EQ(capture.Count("Having trouble in vel update -- must have missed at least 10 cycles 13.0 0.0    1.000000"),
              1);
    EXPECT_EQ(m.OwnVel, Vector(0.5f, 0));
    EXPECT_FLOAT_EQ(m.OwnVelConf, 1);
    EXPECT_EQ(m.OwnVelTime, Time(25, 0));

    // A velocity no longer valid is left alone, stamp and all.
    m.OwnVelConf = 0.4f;
    m.OwnVelTime = Time(24, 0);
    m.UpdateOwnVelocity(Time(25, 0));
    EXPECT_EQ(m.OwnVelTime, Time(24, 0));
}

TEST_F(OwnBodyState, CommandsSentLastCycleMoveTheBody)
{
    struct Case {
        const char* what;
        int type;
        float power, angle;
        float x, body;
    } cases[] = {
        {"dash", CMD_dash, 100, 0, 1.1f, 0},
        // At speed 0.5 a moment of 90 turns 90 / 3.5 degrees.
        {"turn", CMD_turn, 0, 90, 0.5f, 90 / 3.5f},
        {"kick", CMD_kick, 100, 90, 0.5f, 0},
        // The server did not carry it out: the counters emptied it.
        {"missed dash", CMD_none, 100, 0, 0.5f, 0},
    };
    for (const Case& c : cases) {
        OwnBodyState::SetUp();
        m.OwnBodyAngle = 0;
        Sent(c.type, c.power, c.angle);
        m.UpdateOwnState(Time(20, 0));
        EXPECT_NEAR(m.OwnPos.x, c.x, 1e-5) << c.what;
        EXPECT_NEAR(m.OwnVel.Length(), c.x * 0.4f, 1e-5) << c.what;
        EXPECT_NEAR(m.OwnBodyAngle, c.body, 1e-3) << c.what;
    }
}

// After a stop (a goal, the wait for a kick-off) my state stands at the
// stop's last step; the first running cycles step on from there, with the
// turn I sent while waiting (the server turned me in that step).
TEST_F(OwnBodyState, TheFirstCyclesAfterAStopStepOnWithTheLastCommandOfTheStop)
{
    // Two cycles on, the walk goes on from the first (the turn counts once).
    struct Case {
        Time now;
        float x;  // one step at 0.5, then the velocity brought to now at once
    } cases[] = {{Time(241, 0), 0.5f}, {Time(243, 0), 0.5f + 2 * 0.5f * 0.4f * 0.4f * 0.4f}};
    for (const Case& c : cases) {
        OwnBodyState::SetUp();
        const Time stop(240, 51);
        m.LastClockStartTime = stop;
        m.CurrentTime = c.now;
        m.SetMyPosition(Vector(0, 0), stop);
        m.SetMyVelocity(Vector(0.5f, 0), stop);
        m.OwnBodyAngle = 0;
        Sent(CMD_turn, 0, 90);
        m.LastCommand->time = stop;
        m.UpdateOwnState(c.now);
        EXPECT_EQ(m.OwnPosTime, c.now) << c.now.cycle;
        EXPECT_NEAR(m.OwnPos.x, c.x, 1e-5) << c.now.cycle;
        EXPECT_NEAR(m.OwnBodyAngle, 90 / 3.5f, 1e-3) << c.now.cycle;
    }
}

TEST_F(OwnBodyState, ADashTheServerMissedChangesNeitherVelocityNorStamina)
{
    Sent(CMD_dash, 100);
    m.OwnStamina = 1250;
    m.DashesSent = 1;
    m.SenseCounterTime = Time(19, 0);
    // The sensor of cycle 20 still counts no dash.
    m.UpdateCommandCounters(3000, 1, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Time(20, 0));
    m.UpdateOwnState(Time(20, 0));
    m.UpdateOwnStamina(Time(20, 0));
    // Carried out, it would have made 1.1 m, and its cost would have cut the recovery.
    EXPECT_NEAR(m.OwnPos.x, 0.5f, 1e-5);
    EXPECT_NEAR(m.OwnVel.x, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(m.OwnRecovery, 1);
    EXPECT_FLOAT_EQ(m.OwnStamina, 3000);
}

TEST_F(OwnBodyState, ASightOfThisCycleOnlyBringsTheVelocityUp)
{
    // Localised from a sight of cycle 20; the dash of cycle 19 still adds to the velocity.
    m.SetMyPosition(Vector(3, 3), Time(20, 0));
    Sent(CMD_dash, 100);
    m.UpdateOwnState(Time(20, 0));
    EXPECT_EQ(m.OwnPos, Vector(3, 3));
    EXPECT_NEAR(m.OwnVel.x, 1.1f * 0.4f, 1e-5);
    EXPECT_EQ(m.OwnVelTime, Time(20, 0));

    // Both up to date: nothing more happens, or, with the older velocity rule, a report.
    m.UpdateOwnState(Time(20, 0));
    EXPECT_NEAR(m.OwnVel.x, 1.1f * 0.4f, 1e-5);
    TraceCapture capture;
    m.use_new_position_based_vel = 0;
    m.UpdateOwnState(Time(20, 0));
    EXPECT_EQ(capture.Count("my pos and vel already updated\n"), 1);
}

TEST_F(OwnBodyState, NotLocalisedTheVelocityIsForgotten)
{
    m.OwnPosConf = 0.5f;
    m.UpdateOwnState(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnVelConf, 0);
    EXPECT_EQ(m.OwnPosTime, Time(19, 0));
}

TEST_F(OwnBodyState, ALongGapEndsAtTheCap)
{
    TraceCapture capture;
    m.CurrentTime = Time(3000, 0);
    m.UpdateOwnState(m.CurrentTime);
    EXPECT_EQ(m.OwnPosTime, m.CurrentTime);
    EXPECT_FALSE(m.MyPosValid());
    EXPECT_EQ(capture.Count("UpdateOwnState: more than 1000 steps to catch up"), 1);
}

TEST_F(OwnBodyState, NeckFromTheSensor)
{
    Sense(Time(19, 0), 0, 4000, 70);
    m.UpdateOwnNeck(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnNeckAngle, 70);

    // A neck turn still queued from last cycle adds, within the neck's range.
    m.NeckCommand.type = CMD_turn_neck;
    m.NeckCommand.angle = 30;
    m.NeckCommand.time = Time(19, 0);
    m.UpdateOwnNeck(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnNeckAngle, 90);

    Sense(Time(20, 0), 0, 4000, -40);
    m.UpdateOwnNeck(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnNeckAngle, -40);
}

TEST_F(OwnBodyState, StaminaPaysForTheDashSent)
{
    struct Case {
        const char* what;
        int type;
        float power, stamina;
        float stamina_after, recovery_after;
    } cases[] = {
        {"forward", CMD_dash, 100, 4000, 3945, 1},
        // A backward dash costs its power as the server takes it: 1260 - 100
        // falls under the recovery threshold of 1200.
        {"backward", CMD_dash, -100, 1260, 1160 + 45 * 0.998f, 0.998f},
        {"missed", CMD_none, 100, 3000, 3045, 1},
        {"turn", CMD_turn, 0, 3000, 3045, 1},
    };
    for (const Case& c : cases) {
        OwnBodyState::SetUp();
        m.OwnStamina = c.stamina;
        Sent(c.type, c.power);
        m.UpdateOwnStamina(Time(20, 0));
        EXPECT_NEAR(m.OwnStamina, c.stamina_after, 1e-2) << c.what;
        EXPECT_NEAR(m.OwnRecovery, c.recovery_after, 1e-6) << c.what;
    }

    // With a sensor the stamina and effort are the sensed ones, the recovery still drops.
    OwnBodyState::SetUp();
    m.OwnStamina = 1260;
    Sent(CMD_dash, -100);
    Sense(Time(20, 0), 0, 1500);
    m.UpdateOwnStamina(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnStamina, 1500);
    EXPECT_FLOAT_EQ(m.OwnEffort, 0.9f);
    EXPECT_NEAR(m.OwnRecovery, 0.998f, 1e-6);
}

TEST_F(OwnBodyState, EffortFollowsTheStaminaWithoutASensor)
{
    m.OwnStamina = 1000;
    m.OwnEffort = 0.603f;
    m.UpdateOwnStamina(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnEffort, 0.6f);

    m.OwnStamina = 3000;
    m.OwnEffort = 0.995f;
    m.UpdateOwnStamina(Time(20, 0));
    EXPECT_FLOAT_EQ(m.OwnEffort, 1);
}

TEST_F(OwnBodyState, LastCommandSentAt)
{
    Sent(CMD_kick, 50);
    EXPECT_TRUE(m.LastCommandSentAt(Time(19, 0)));
    EXPECT_FALSE(m.LastCommandSentAt(Time(20, 0)));
    m.LastCommand->type = CMD_none;
    EXPECT_FALSE(m.LastCommandSentAt(Time(19, 0)));
}

TEST_F(OwnBodyState, ChangeMyType)
{
    EXPECT_EQ(m.ChangeMyType(3), 0);
    EXPECT_EQ(m.PlayerTypes[3], 3);
    EXPECT_EQ(m.MyPlayerType(), 3);
    EXPECT_EQ(m.ChangeMyType(5), 3);

    TraceCapture capture;
    Memory unsized;
    unsized.MyNumber = 4;
    EXPECT_EQ(unsized.ChangeMyType(2), 0);
    EXPECT_EQ(unsized.MyPlayerType(), 0);
    EXPECT_TRUE(unsized.PlayerTypes.empty());
    EXPECT_EQ(capture.Count("ChangeMyType"), 1);
}

} // namespace
