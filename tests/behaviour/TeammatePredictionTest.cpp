#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/TeamScene.h"
#include "support/TraceCapture.h"

namespace {

// I am midfielder 7 right at the ball (so our fastest player); forward 10
// stands seen at (10, 5).
struct PredictionScene : TeamScene {
    PredictionScene() : TeamScene(7)
    {
        Me(Vector(0, 0), 100);
        Ball(Vector(0.8f, 0));
        Opponent(4, Vector(30, 20));
        Mate(10, Vector(10, 5));
        ThePlayPosition.Fastest();
    }
    // The next cycle, teammate 10 not seen again: his confidence has decayed.
    void NextCycleUnseen(int cycle)
    {
        At(cycle);
        Me(Vector(0, 0), cycle);
        Ball(Vector(0.8f, 0));
        m.GetPlayer(m.MySide, 10)->pos_conf *= 0.99f;
        ThePlayPosition.Fastest();
    }
};

TEST(TeammatePredictionTest, OutsidePlayOnNothingIsRemembered)
{
    PredictionScene s;
    s.m.CurrentPlayMode = PM_MyKickIn;
    ThePlayPosition.UpdateTmPredictPos();
    EXPECT_FLOAT_EQ(ThePlayPosition.tm_pos_conf[9], -1);
    EXPECT_EQ(ThePlayPosition.tm_predict_time[9], Time(-1, 0));
    EXPECT_EQ(ThePlayPosition.GetTeammatePosition(10), Vector(10, 5));
}

// Seen this cycle he is taken as seen; unseen he moves one cycle along the
// decision predicted for him (to his home, at full power).
TEST(TeammatePredictionTest, AnUnseenAttackerMovesAlongHisDecision)
{
    PredictionScene s;
    // Wide of my lane and far behind their line, he has no run to make.
    s.m.TheirOffsideLineX = 30;
    s.Mate(10, Vector(10, 6));
    ASSERT_EQ(ThePlayPosition.PlaysOffense(10), 1);
    ThePlayPosition.UpdateTmPredictPos();
    EXPECT_EQ(ThePlayPosition.tm_pos[9], Vector(10, 6));
    EXPECT_EQ(ThePlayPosition.tm_predict_time[9], s.m.CurrentTime);
    const PositioningDecision d = ThePlayPosition.tm_decision[9];
    EXPECT_EQ(d.type, PositioningDecision::kGoToPoint);
    EXPECT_STREQ(d.reason, "go to home pos at end");
    EXPECT_EQ(ThePlayPosition.GetTmPredictPos(10), d.point);

    // Facing his target he dashes: one full-power step of the default type.
    s.Mate(10, Vector(10, 6), (d.point - Vector(10, 6)).Direction());
    ThePlayPosition.UpdateTmPredictPos();
    s.NextCycleUnseen(101);
    ThePlayPosition.UpdateTmPredictPos();
    const Vector moved = ThePlayPosition.tm_pos[9] - Vector(10, 6);
    EXPECT_NEAR(moved.Length(), 100 * s.m.dash_power_rate, 0.01f);
    EXPECT_NEAR(ThePlayPosition.tm_vel[9].Length(), 100 * s.m.dash_power_rate * s.m.player_decay, 0.01f);
    EXPECT_EQ(ThePlayPosition.GetTeammatePosition(10), ThePlayPosition.tm_pos[9]);
}

TEST(TeammatePredictionTest, OneCycleAlongADecision)
{
    struct Case {
        const char* name;
        Vector target;
        float body;
        Vector velocity;
        Vector position;  // after the cycle
        float bodyAfter;
    } cases[] = {
        // Within at_point_buffer of the target he only drifts.
        {"at the target: drift", {10.5f, 5}, 0, {0.5f, 0}, {10.5f, 5}, 0},
        // 20 degrees to turn across the back: the body wraps to -170.
        {"turn across 180", {0, 3.2367f}, 170, {0, 0}, {10, 5}, -170},
    };
    for (const Case& c : cases) {
        PredictionScene s;
        ThePlayPosition.tm_pos[9] = Vector(10, 5);
        ThePlayPosition.tm_vel[9] = c.velocity;
        ThePlayPosition.tm_body[9] = c.body;
        ThePlayPosition.decision = PositioningDecision(PositioningDecision::kGoToPoint, c.target, 5, 100, "test");
        ThePlayPosition.AdvanceTmPrediction(10);
        EXPECT_NEAR(ThePlayPosition.tm_pos[9].x, c.position.x, 0.01f) << c.name;
        EXPECT_NEAR(ThePlayPosition.tm_pos[9].y, c.position.y, 0.01f) << c.name;
        EXPECT_NEAR(ThePlayPosition.tm_body[9], c.bodyAfter, 0.1f) << c.name;
        EXPECT_NEAR(ThePlayPosition.tm_vel[9].x, c.velocity.x * s.m.player_decay, 0.001f) << c.name;
    }
}

// The lead pass point: at his place for a teammate who stays, toward his
// target for one who runs, but never beyond it.
TEST(TeammatePredictionTest, SmartPassPointLeadsButNeverPastTheTarget)
{
    struct Case {
        const char* name;
        Vector target;
        Vector point;
    } cases[] = {
        {"standing at his target", {11, 5}, {10, 5}},
        {"target 2.5 m on: the lead stops there", {12.5f, 5}, {12.5f, 5}},
    };
    for (const Case& c : cases) {
        PredictionScene s;
        ThePlayPosition.UpdateTmPredictPos();
        ThePlayPosition.tm_decision[9].point = c.target;
        float speed = 0;
        const Vector p = ThePlayPosition.GetSmartPassPoint(10, speed);
        EXPECT_NEAR(p.x, c.point.x, 0.01f) << c.name;
        EXPECT_NEAR(p.y, c.point.y, 0.01f) << c.name;
        if (c.target == Vector(11, 5)) {
            EXPECT_FLOAT_EQ(speed, 1.4f) << c.name;
        } else {
            EXPECT_GT(speed, 1.4f) << c.name;
        }
        float scenarioSpeed = 0;
        const Vector q = ThePlayPosition.GetSmartPassPoint(10, scenarioSpeed, PlayPosition::ForScenario());
        EXPECT_LE(Vector::Distance(q, Vector(10, 5)), Vector::Distance(c.target, Vector(10, 5)) + 0.01f) << c.name;
        EXPECT_TRUE(std::isfinite(scenarioSpeed)) << c.name;
    }
}

// Our defender is first to a ball in our half: a forward nearly as quick
// defends; one far slower, with the opponents far, supports the attack.
TEST(TeammatePredictionTest, ADefenderOnTheBallInOurHalf)
{
    struct Case {
        float forwardY;
        int offense;
    } cases[] = {{1.5f, 0}, {15, 1}};
    for (const Case& c : cases) {
        const float forwardY = c.forwardY;
        TeamScene s(10);
        s.Ball(Vector(-20, 0));
        s.Mate(4, Vector(-20.8f, 0));
        s.Me(Vector(-20, forwardY), 100, -90);
        s.Opponent(9, Vector(20, 20));
        ThePlayPosition.Fastest();
        ASSERT_EQ(ThePlayPosition.FastestTeammate(), 4);
        const int behind = s.m.MyInterceptionCycles() - ThePlayPosition.FastestTeammateCycles();
        EXPECT_EQ(behind <= 1, c.offense == 0) << forwardY << " " << behind;
        EXPECT_EQ(ThePlayPosition.PlaysOffense(10), c.offense) << forwardY;
        EXPECT_EQ(ThePlayPosition.PlaysOffense(4), 0);
    }
}

} // namespace
