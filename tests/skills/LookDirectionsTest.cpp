/*
 * Tests VisualControl's view geometry: the half view angle of each width, and which directions the
 * neck can bring into view from the predicted next body angle. It also covers the look limit kept
 * clear on both sides of a target, how a target's angular half width widens while it goes unseen,
 * and how a pending command predicts the next body angle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "skills/VisionWorldFixture.h"
#include "support/TraceCapture.h"

namespace {

struct LookDirectionsTest : ::testing::Test, VisionWorld {
    TraceCapture trace;

    void Normal(float nextBody = 0)
    {
        // Normal width gives half angle 45, and reach is measured from next_body_angle rather than
        // the current body.
        vc.chosen_half_angle = VisualControl::HalfViewAngleFor(VW_Normal);
        vc.next_body_angle = nextBody;
    }
    // An absolute position at the given angle and distance from the origin.
    static Vector At(float angle, float distance = 10) { return VectorFromPolar(distance, angle); }
};

TEST_F(LookDirectionsTest, HalfViewAngles)
{
    EXPECT_EQ(VisualControl::HalfViewAngleFor(VW_Narrow), 22.5f);
    EXPECT_EQ(VisualControl::HalfViewAngleFor(VW_Normal), 45);
    EXPECT_EQ(VisualControl::HalfViewAngleFor(VW_Wide), 90);
    EXPECT_EQ(VisualControl::HalfViewAngleFor(VW_Unknown), 0);
    // Unknown widths, including the out-of-range -1, give 0.
    EXPECT_EQ(VisualControl::HalfViewAngleFor(-1), 0);
}

TEST_F(LookDirectionsTest, TheNeckReachesNinetyPlusTheHalfViewAngle)
{
    struct Row {
        float nextBody;
        float direction;
        bool can;
    } rows[] = {
        {0, 135, true},   {0, 136, false},   {0, -135, true}, {0, -136, false},
        {170, -55, true}, {170, -54, false}, {-90, 45, true}, {0, 495, true},  // 495 is 135
    };
    for (const Row& r : rows) {
        Normal(r.nextBody);
        EXPECT_EQ(vc.CanSeeDirection(r.direction), r.can) << r.nextBody << " " << r.direction;
    }
}

TEST_F(LookDirectionsTest, AnObjectIsReachableOnlyWithItsLookLimitOnBothSides)
{
    Normal();
    vc.ResetLookLimits();  // 15 for every kind
    struct Row {
        float direction;
        bool can;
    } rows[] = {{119.9f, true}, {120.1f, false}, {-119.9f, true}, {-120.1f, false}, {0, true}, {179, false}};
    for (const Row& r : rows) {
        const Vector p = At(r.direction);
        EXPECT_EQ(vc.CanSeePositionWithoutTurn(p.x, p.y), r.can) << r.direction;
        Opp(4, p);
        EXPECT_EQ(vc.CanSeeOpponentWithoutTurn(4), r.can) << r.direction;
    }

    // With 35 for players, the edge for players moves in to 100.
    vc.NormalLookLimits();  // 35 for players
    Opp(4, At(99.9f));
    EXPECT_TRUE(vc.CanSeeOpponentWithoutTurn(4));
    Opp(4, At(100.1f));
    EXPECT_FALSE(vc.CanSeeOpponentWithoutTurn(4));

    // Unknown objects cannot be seen; a target dispatches by its kind.
    EXPECT_FALSE(vc.CanSeeBallWithoutTurn());
    EXPECT_FALSE(vc.CanSeeTeammateWithoutTurn(7));
    EXPECT_FALSE(vc.CanSeeOpponentWithoutTurn(9));
    BallAt(At(30));
    VisualTarget target;
    // A default target has an unknown kind and can never be seen.
    EXPECT_FALSE(vc.CanSeeTarget(target));
    target.kind = VK_Ball;
    EXPECT_TRUE(vc.CanSeeTarget(target));
    target.kind = VK_Position;
    target.request.position = At(170);
    EXPECT_FALSE(vc.CanSeeTarget(target));
    target.request.position = At(-20);
    EXPECT_TRUE(vc.CanSeeTarget(target));
}

TEST_F(LookDirectionsTest, HalfWidthsGrowWithTheCyclesSinceSeenAndStayFinite)
{
    // Five multiplications give the confidence a teammate has after five unseen cycles.
    float decayed = 1;
    for (int i = 0; i < 5; ++i)
        decayed *= m.player_conf_decay;  // as five cycles unseen leave it

    Mate(7, Vector(20, 0), 1);
    Mate(8, Vector(0, 20), 0.95f);
    Mate(9, Vector(0, -20), decayed);
    Mate(10, Vector(0, 0), 0.95f);  // on my spot
    Mate(2, Vector(0, 0), 1);
    Opp(4, Vector(-10, 0), 0.99f);
    vc.opponent_requests[5].half_width = 33;  // opponent 6 is not known
    BallAt(Vector(20, 0), 0.81f);
    // Each half width is asin of unseen cycles times a per-cycle spread over distance; five cycles
    // spread 6 m at 20 m. Cycles round up from confidence, so 0.95 counts as 6 and gives asin(7.2
    // / 20), about 21.1. An unseen target on my spot gives 90, and one seen now gives 0.
    vc.UpdateAngularHalfWidths();

    struct Row {
        const char* what;
        float got;
        float want;
    } rows[] = {
        {"seen now", vc.teammate_requests[6].half_width, 0},
        {"0.95: 6 cycles", vc.teammate_requests[7].half_width, 21.100f},
        {"0.99^5: 5 cycles", vc.teammate_requests[8].half_width, ASinDeg(6.0f / 20)},
        {"on my spot, unseen", vc.teammate_requests[9].half_width, 90},
        {"on my spot, seen now", vc.teammate_requests[1].half_width, 0},
        {"opponent, 1 cycle", vc.opponent_requests[3].half_width, ASinDeg(1.2f / 10)},
        {"unknown keeps its value", vc.opponent_requests[5].half_width, 33},
        {"ball, 2 cycles", vc.ball_request.half_width, ASinDeg(5.4f / 20)},
    };
    for (const Row& r : rows) {
        EXPECT_FALSE(std::isnan(r.got)) << r.what;
        EXPECT_NEAR(r.got, r.want, 0.01) << r.what;
    }

    EXPECT_EQ(vc.CyclesToForgetPlayer(1), 0);
    // ln 0.5 over ln 0.99 is about 68.97, rounded up to 69.
    EXPECT_EQ(vc.CyclesToForgetPlayer(0.5f), 69);
    EXPECT_EQ(vc.CyclesToForgetBall(0.81f), 2);
    EXPECT_EQ(trace.Count("wrong confidence"), 0);
    // Confidence 0 is traced as wrong and answers 0.
    EXPECT_EQ(vc.CyclesToForgetPlayer(0), 0);
    EXPECT_EQ(trace.Count("CyclesToForgetPlayer: wrong confidence 0.00"), 1);
}

TEST_F(LookDirectionsTest, NextBodyTakesThePendingTurnAsItWillHappen)
{
    m.OwnBodyAngle = 170;
    m.SetMyVelocity(Vector(0.5f, 0), Time(100, 0));
    // A turn's effect is the moment over 1 + 5 × 0.5, so 70 turns 20 and the next body becomes
    // 190, normalised to -170. Turns under 0.1 degree, dashes and no command all leave the body
    // angle unchanged.
    struct Row {
        int type;
        float moment;
        float turn;
    } rows[] = {
        {CMD_turn, 70, 70 / 3.5f},  // moment / (1 + inertia 5 x speed 0.5)
        {CMD_turn, -0.3f, 0},       // below 0.1 degrees
        {CMD_dash, 70, 0},
        {CMD_none, 0, 0},
    };
    for (const Row& r : rows) {
        m.CurrentCommand->type = r.type;
        m.CurrentCommand->angle = r.moment;
        m.CurrentCommand->power = r.moment;
        vc.PredictNextBody();
        EXPECT_NEAR(vc.pending_turn, r.turn, 1e-4) << r.type << " " << r.moment;
        EXPECT_NEAR(vc.next_body_angle, GetNormalizeAngleDeg(170 + r.turn), 1e-4) << r.type;
        // The next position is Memory's own prediction, whatever the command.
        EXPECT_EQ(vc.next_position, m.PredictOwnNextPosition());
    }
}

} // namespace
