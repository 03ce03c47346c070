/*
 * Tests Memory's accessors for the player's own state: position and velocity validity by
 * confidence, geometry measured from the own position, body and neck, the parameters of the
 * player's type, and turn effectiveness. The fixture uses number 4, a list of 22 types all set to
 * 0, and full confidence. The player's type is looked up as PlayerTypes[MyNumber − 1]. Error
 * reports are read through TraceCapture.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/Memory.h"
#include "support/TraceCapture.h"

namespace {

struct OwnAccessors : ::testing::Test {
    Memory m;
    void SetUp() override
    {
        m.MyNumber = 4;
        m.PlayerTypes.assign(22, 0);
        m.OwnPosConf = 1;
        m.OwnVelConf = 1;
    }
};

TEST_F(OwnAccessors, OwnPositionAndVelocityCountOnlyAboveTheThreshold)
{
    struct Case {
        float conf, valid;
    } cases[] = {{1, 1}, {0.51f, 0.51f}, {0.5f, 0}, {0, 0}};
    for (const Case& c : cases) {
        m.OwnPos = Vector(3, -2);
        m.OwnVel = Vector(0.3f, 0.4f);
        m.OwnPosConf = c.conf;
        m.OwnVelConf = c.conf;
        TraceCapture capture;
        EXPECT_FLOAT_EQ(m.MyPosValid(), c.valid);
        EXPECT_FLOAT_EQ(m.MyVelValid(), c.valid);
        // The stored values come back either way; only the report tells.
        EXPECT_EQ(m.MyPos(), Vector(3, -2));
        EXPECT_FLOAT_EQ(m.MySpeed(), 0.5f);
        // Each accessor call on an unknown value writes one report.
        const int reports = c.valid > 0 ? 0 : 1;
        EXPECT_EQ(capture.Count("MyError: Don't know my pos"), reports) << c.conf;
        EXPECT_EQ(capture.Count("MyError: Don't know my vel"), reports) << c.conf;
    }
}

TEST_F(OwnAccessors, GlobalNeckDirection)
{
    m.OwnBodyAngle = 170;
    m.OwnNeckAngle = 30;
    // The body angle plus the neck angle gives 170 + 30 = 200, which is normalized to −160.
    EXPECT_FLOAT_EQ(m.MyNeckGlobalAng(), -160);
}

TEST_F(OwnAccessors, GeometryFromMyPosition)
{
    m.OwnPos = Vector(1, 1);
    m.OwnBodyAngle = 90;
    m.OwnNeckAngle = 30;
    // (4, 5) − (1, 1) = (3, 4), whose length is 5.
    EXPECT_FLOAT_EQ(m.DistanceTo(Vector(4, 5)), 5);
    // AngleTo is measured from the body at 90. Straight up is 90 − 90 = 0 and along +x is 0 − 90 =
    // −90. From the neck, at 120 globally, the same points give −30 and −120.
    EXPECT_NEAR(m.AngleTo(Vector(1, 3)), 0, 1e-4);
    EXPECT_NEAR(m.AngleTo(Vector(3, 1)), -90, 1e-4);
    EXPECT_NEAR(m.AbsoluteAngleTo(Vector(1, 3)), 90, 1e-4);
    EXPECT_NEAR(m.AngleToFromNeck(Vector(1, 3)), -30, 1e-4);
    EXPECT_NEAR(m.AngleToFromNeck(Vector(3, 1)), -120, 1e-4);

    m.OwnPos = Vector(0, 0);
    // A distance of 10 at 90 relative to a body at 90 points along global 180, which gives (−10,
    // 0).
    const Vector p = m.Polar2Gpos(10, 90);
    EXPECT_NEAR(p.x, -10, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
}

TEST_F(OwnAccessors, GeometryWithoutAPositionReportsAndStillAnswers)
{
    m.OwnPos = Vector(1, 1);
    m.OwnPosConf = 0.2f;
    TraceCapture capture;
    // With low confidence every call still computes its result, with the body at its default
    // angle. Each call also writes one report, and the three angle calls share the AngleTo report,
    // which makes five lines in all.
    EXPECT_FLOAT_EQ(m.DistanceTo(Vector(4, 5)), 5);
    EXPECT_NEAR(m.AngleTo(Vector(1, 3)), 90, 1e-4);
    EXPECT_NEAR(m.AbsoluteAngleTo(Vector(1, 3)), 90, 1e-4);
    EXPECT_NEAR(m.AngleToFromNeck(Vector(1, 3)), 90, 1e-4);
    EXPECT_NEAR(m.Polar2Gpos(2, 0).x, 3, 1e-4);
    EXPECT_EQ(capture.Count("MyError: DistanceTo: no conf"), 1);
    EXPECT_EQ(capture.Count("MyError: AngleTo: no conf"), 3);
    EXPECT_EQ(capture.Count("MyError: Polar2Gpos: no conf"), 1);
    EXPECT_EQ(capture.Lines().size(), 5u);
}

TEST_F(OwnAccessors, MyTypeIsMyEntryOfTheTypeList)
{
    // This only defines type 2. The player's own entry, index 3, is still 0, so the default type's
    // values are returned.
    m.Parse_Player_Type_message("(player_type (id 2)(player_speed_max 1.1)(stamina_inc_max 50)(player_decay 0.5)"
                                "(inertia_moment 7)(dash_power_rate 0.008)(player_size 0.4)(kickable_margin 0.8)"
                                "(extra_stamina 30)(effort_max 0.9)(effort_min 0.5))");
    EXPECT_EQ(m.MyPlayerType(), 0);
    EXPECT_FLOAT_EQ(m.MyPlayerSize(), 0.3f);

    // Index 3 is player number 4 minus 1. Setting it to 2 makes every My* accessor read type 2's
    // parsed values.
    m.PlayerTypes[3] = 2;
    EXPECT_EQ(m.MyPlayerType(), 2);
    EXPECT_FLOAT_EQ(m.MySpeedMax(), 1.1f);
    EXPECT_FLOAT_EQ(m.MyStaminaIncMax(), 50);
    EXPECT_FLOAT_EQ(m.MyPlayerDecay(), 0.5f);
    EXPECT_FLOAT_EQ(m.MyInertiaMoment(), 7);
    EXPECT_FLOAT_EQ(m.MyDashPowerRate(), 0.008f);
    EXPECT_FLOAT_EQ(m.MyKickableMargin(), 0.8f);
    EXPECT_FLOAT_EQ(m.MyExtraStamina(), 30);
    EXPECT_FLOAT_EQ(m.MyEffortMax(), 0.9f);
    EXPECT_FLOAT_EQ(m.MyEffortMin(), 0.5f);
    EXPECT_FLOAT_EQ(m.MyKickableArea(), 0.4f + 0.8f + 0.085f);
    EXPECT_FLOAT_EQ(m.MyMidKickableDistance(), 0.4f + 0.085f + 0.4f);

    // A number the list does not hold gets the default type.
    for (int number : {0, -3, 23}) {
        m.MyNumber = number;
        EXPECT_EQ(m.MyPlayerType(), 0) << number;
    }
    Memory unsized;
    unsized.MyNumber = 4;
    EXPECT_EQ(unsized.MyPlayerType(), 0);
}

TEST_F(OwnAccessors, EffectiveTurn)
{
    // The expected values fit moment / (1 + 5 × speed) + 1. For example, −180 / 6 = −30, plus 1
    // gives −29, and a moment of 0 always gives 1.
    EXPECT_NEAR(m.EffectiveTurn(180, 0.5f), 180 / 3.5 + 1, 1e-4);
    EXPECT_NEAR(m.EffectiveTurn(-180, 1), -29, 1e-4);
    for (float speed : {0.0f, 0.5f, 1.2f})
        EXPECT_FLOAT_EQ(m.EffectiveTurn(0, speed), 1) << speed;

    m.OwnVel = Vector(0, 0.5f);
    // This uses the length of OwnVel, 0.5, so it equals EffectiveTurn(180, 0.5).
    EXPECT_NEAR(m.MaxEffectiveTurn(), 180 / 3.5 + 1, 1e-4);
}

TEST_F(OwnAccessors, StoppingBeforeATurnPaysWhenTheSpeedCostsMoreThanOneTurn)
{
    // From rest one turn reaches 170; at speed 1 it takes three, at 0.2 two.
    struct Case {
        float speed;
        bool stop;
    } cases[] = {{0, false}, {0.2f, false}, {1.0f, true}};
    for (const Case& c : cases) {
        // The form that takes explicit values and the form that reads OwnVel must agree for each
        // speed.
        EXPECT_EQ(m.ShouldStopBeforeTurnAt(170, c.speed, 0), c.stop) << c.speed;
        m.OwnVel = Vector(c.speed, 0);
        EXPECT_EQ(m.ShouldStopBeforeTurn(170), c.stop) << c.speed;
    }
    // OwnVel is still at speed 1 from the last case, which needs three turns to reach 170.
    EXPECT_EQ(m.MyNumTurnsToAngle(170), 3);
}

} // namespace
