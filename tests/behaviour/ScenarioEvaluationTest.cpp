/*
 * Evaluates the scenario language's regions, points, values, player-type masks and conditions
 * against one fixed scene. EvaluationScene places the players and ball and sets their offside
 * line, and each test builds its own scene and reads it through World(). Text becomes records
 * through RegionOf and ConditionOf, then goes to CheckRegionContains, RegionCenter,
 * PlayerTypeSideMask, PlayerTypeRoleMask or CheckCondition. Tests that need scenario roles fill
 * them in TheRoleMap before evaluating, and TraceCapture collects the trace lines that some cases
 * check.
 */
#include <gtest/gtest.h>

#include "behaviour/ScenarioScene.h"
#include "support/TraceCapture.h"

namespace {

// I am 7 at (0, 0); the ball at (10, 10); forwards 9 and 10 at (30, -10) and
// (32, 0), forward 11 at (5, 28); opponent 3 at (20, 5).
struct EvaluationScene : ScenarioScene {
    // Everything is placed and the offside line set before Fastest, UseScenarios with an empty
    // list and UpdateTmPredictPos run; the Conditions test relies on this scene making 7 the
    // fastest teammate.
    EvaluationScene()
    {
        Me(Vector(0, 0), 100);
        Ball(Vector(10, 10));
        Mate(9, Vector(30, -10));
        Mate(10, Vector(32, 0));
        Mate(11, Vector(5, 28));
        Opponent(3, Vector(20, 5));
        // Read wherever a value names offside: Vector(ball_x, offside) comes out as (10, 25), and
        // the offside rectangle spans x from 25 to 52.5, so x = 26 lies inside.
        m.TheirOffsideLineX = 25;
        ThePlayPosition.Fastest();
        TheScenarioManager.UseScenarios({});
        ThePlayPosition.UpdateTmPredictPos();
    }
    // Parses the text into a Condition and evaluates it on this scene's world, so the result also
    // depends on the current role map and ball confidence.
    bool Holds(const std::string& condition) { return CheckCondition(World(), ConditionOf(condition)); }
};

TEST(ScenarioEvaluation, RegionsContainTheirPoints)
{
    EvaluationScene s;
    // Worked cases: (3, 4) is exactly 5 from the origin and counts as inside, while (3.1, 4) is
    // about 5.08 away. From (52.5, 0), the point (40, 3) lies about 12.9 m out at about 166
    // degrees, within 5 to 20 m and 150 to 180 degrees, but (40, -3) lies at about -166.
    const struct Case {
        const char* region;
        Vector point;
        bool inside;
    } cases[] = {
        {"(circle Vector(0., 0.) 5.)", Vector(3, 4), true},  // distance exactly 5
        {"(circle Vector(0., 0.) 5.)", Vector(3.1f, 4), false},
        {"(arc Vector(0., 0.) 0. 10. 170. -170.)", Vector(-5, 0), false},  // no wrap-around
        {"(arc Vector(0., 0.) 0. 10. -170. 170.)", Vector(5, 0), true},
        {"(arc Vector(52.5, 0.) 5. 20. 150. 180.)", Vector(40, 3), true},
        {"(arc Vector(52.5, 0.) 5. 20. 150. 180.)", Vector(50, 0), false},  // inside the inner radius
        {"(arc Vector(52.5, 0.) 5. 20. 150. 180.)", Vector(40, -3), false},  // direction below 180 wraps to -166
        {"(rectangle Vector(0., -5.) Vector(10., 5.))", Vector(10, 5), true},  // the corner
        {"(rectangle Vector(10., -5.) Vector(0., 5.))", Vector(5, 0), false},  // corners the wrong way round
        {"Vector(1., 1.)", Vector(1.5f, 1.5f), true},                          // within at_point_buffer
        {"Vector(1., 1.)", Vector(2, 2), false},
        {"(reg Vector(50., 50.) (circle Vector(ball) 1.))", Vector(10.5f, 10), true},
        {"(circle Vector(2., 0. Vector(opp, 3)) 1.)", Vector(22, 5), true},
        // Role 2 is not filled: his point reads as (0, 0).
        {"(circle Vector(our, 2) 1.)", Vector(0.5f, 0), true},
        {"(circle Vector(our, 2) 1.)", Vector(5, 5), false},
        {"(rectangle Vector(offside, -34.) Vector(52.5, 34.))", Vector(26, 0), true},
    };
    // A fresh capture per case collects whatever trace each check writes, and no case asserts on
    // it; the region text is streamed into any failure so the case can be told apart.
    for (const Case& c : cases) {
        TraceCapture quiet;
        EXPECT_EQ(CheckRegionContains(s.World(), RegionOf(c.region), c.point), c.inside) << c.region;
    }
}

TEST(ScenarioEvaluation, RegionCentresAndValues)
{
    EvaluationScene s;
    // Fills scenario role 1 with player 9, so tm1_x and tm1_y read (30, -10) and Vector(3., 0.
    // Vector(our, 1)) lands at (33, -10).
    TheRoleMap.Set(1, 9);
    // A rectangle's centre is its corners' midpoint, a union takes its first part's centre, (1, 2)
    // rather than anything near (9, 9), and a relative point adds its offset to its base: (10, 10)
    // + (1, 2) = (11, 12).
    const struct Case {
        const char* region;
        Vector centre;
    } cases[] = {
        {"Vector(3., 4.)", Vector(3, 4)},
        {"(rectangle Vector(0., -10.) Vector(20., 10.))", Vector(10, 0)},
        {"(circle Vector(45., -15.) 5.)", Vector(45, -15)},
        // The formula: (1 - 30 / 360) x (20 - 5) + 5 = 18.75 m out at 165 degrees.
        {"(arc Vector(52.5, 0.) 5. 20. 150. 180.)", Vector(52.5f, 0) + VectorFromPolar(18.75f, 165)},
        {"(reg (circle Vector(1., 2.) 3.) Vector(9., 9.))", Vector(1, 2)},
        {"Vector(1., 2. Vector(ball))", Vector(11, 12)},
        {"Vector(tm1_x, tm1_y)", Vector(30, -10)},
        {"Vector(3., 0. Vector(our, 1))", Vector(33, -10)},
        {"Vector(ball_x, offside)", Vector(10, 25)},
        {"Vector(opp, 3)", Vector(20, 5)},
    };
    for (const Case& c : cases) {
        const Vector centre = RegionCenter(s.World(), RegionOf(c.region));
        // A tolerance is used because the arc centre comes from a polar conversion in floating
        // point.
        EXPECT_NEAR(centre.x, c.centre.x, 1e-4f) << c.region;
        EXPECT_NEAR(centre.y, c.centre.y, 1e-4f) << c.region;
    }

    // Nobody fills role 3, and opponent 5 is unknown: each reads as 0.
    TraceCapture trace;
    // One capture spans both lookups, so each Contains call searches every trace line written
    // since the capture was made.
    EXPECT_EQ(RegionCenter(s.World(), RegionOf("Vector(tm3_x, 1.)")), Vector(0, 1));
    EXPECT_TRUE(trace.Contains("Value: no tm in scenario with number 3"));
    EXPECT_EQ(RegionCenter(s.World(), RegionOf("Vector(opp, 5)")), Vector(0, 0));
    EXPECT_TRUE(trace.Contains("Point: Opponent 5 position not valid"));
}

// The side mask uses 1, 2 and 4, with Center as 2 and All as 7; the wing with the ball takes 4
// when ball y is positive and 1 when it is zero or negative, and the wing without the ball takes
// the other bit.
TEST(ScenarioEvaluation, WingsFollowTheBall)
{
    EvaluationScene s;
    const struct Case {
        int side;
        float ballY;
        int bits;
    } cases[] = {
        {ScenarioPlayerType::kWingWithBall, 10, 4},     {ScenarioPlayerType::kWingWithBall, -10, 1},
        {ScenarioPlayerType::kWingWithoutBall, 10, 1},  {ScenarioPlayerType::kWingWithoutBall, -10, 4},
        {ScenarioPlayerType::kWingWithBall, 0, 1},      {ScenarioPlayerType::kCenter, 10, 2},
        {ScenarioPlayerType::kAll, 10, 7},
    };
    for (const Case& c : cases) {
        s.Ball(Vector(0, c.ballY));
        ScenarioPlayerType type;
        type.roles = {16};
        type.sides = {c.side};
        EXPECT_EQ(PlayerTypeSideMask(s.World(), type), c.bits) << c.side << " " << c.ballY;
    }
    ScenarioPlayerType both;
    both.sides = {ScenarioPlayerType::kLeft, ScenarioPlayerType::kRight};
    both.roles = {8, 16};
    // Left with Right gives 1 | 4 = 5, and the role bits 8 and 16 combine to 24.
    EXPECT_EQ(PlayerTypeSideMask(s.World(), both), 5);
    EXPECT_EQ(PlayerTypeRoleMask(both), 24);
    // With ball position confidence at zero, a wing named relative to the ball yields all three
    // bits, 7.
    s.m.Ball.pos_conf = 0;
    both.sides = {ScenarioPlayerType::kWingWithoutBall};
    EXPECT_EQ(PlayerTypeSideMask(s.World(), both), 7);
}

TEST(ScenarioEvaluation, Conditions)
{
    EvaluationScene s;
    TheRoleMap.Set(1, 9);
    TheRoleMap.Set(2, 7);
    const int fastest = ThePlayPosition.FastestTeammate();
    // The bowner cases rest on this: role 2, filled by 7, owns the ball, and role 1, filled by 9,
    // does not.
    ASSERT_EQ(fastest, 7);
    // Counts worked through: forwards 9 at (30, -10) and 10 at (32, 0) have x of at least 20 and
    // 11 at (5, 28) does not, so min 2 holds and min 3 fails. Roles 1 and 2, players 9 and 7, both
    // fall in the rectangle; the unfilled role 3 would read (0, 0), also inside, yet the count
    // stays 2. Opponent 3 sits at the circle's centre, (20, 5).
    const struct Case {
        const char* condition;
        bool holds;
    } cases[] = {
        {"(bpos (circle Vector(10., 10.) 1.))", true},
        {"(not (bpos (circle Vector(10., 10.) 1.)))", false},
        {"(and (bpos (circle Vector(10., 10.) 1.)))", true},
        {"(and (bpos (circle Vector(10., 10.) 1.)) (bpos Vector(0., 0.)))", false},
        {"(or (bpos Vector(0., 0.)) (and (bpos Vector(10., 10.)) (bpos (circle Vector(ball) 2.))))", true},
        // Two of the three forwards stand in their half; the count bounds hold.
        {"(ppos (Forward, All) 2 11 (rectangle Vector(20., -34.) Vector(52.5, 34.)))", true},
        {"(ppos (Forward, All) 3 11 (rectangle Vector(20., -34.) Vector(52.5, 34.)))", false},
        {"(ppos (Forward, Left | Center) 0 1 (rectangle Vector(20., -34.) Vector(52.5, 34.)))", false},
        {"(ppos (Forward, Right) 1 1 (circle Vector(our, 1) 100.))", true},
        {"(bowner (Midfielder, Center))", true},
        {"(bowner (Forward | Defender, All))", false},
        {"(bowner 2)", true},
        {"(bowner 1)", false},
        {"(our {1 2} 2 2 (rectangle Vector(-1., -15.) Vector(40., 1.)))", true},
        {"(our {1 2 3} 2 2 (rectangle Vector(-1., -15.) Vector(40., 1.)))", true},  // role 3 is skipped
        {"(opp {All} 1 11 (circle Vector(20., 5.) 1.))", true},
        {"(opp {1 2} 1 11 (circle Vector(20., 5.) 1.))", false},
        {"(opp {3 99} 1 1 (circle Vector(20., 5.) 1.))", true},  // 99 is nobody
    };
    for (const Case& c : cases) {
        TraceCapture quiet;
        EXPECT_EQ(s.Holds(c.condition), c.holds) << c.condition;
    }

    TraceCapture trace;
    EXPECT_FALSE(s.Holds("(bowner 5)"));
    EXPECT_TRUE(trace.Contains("No tm with  number 5 in scenario!!!"));
    // The ball still sits at (10, 10), so the bpos check below fails only for want of position
    // confidence.
    s.m.Ball.pos_conf = 0;
    EXPECT_FALSE(s.Holds("(bpos (circle Vector(10., 10.) 1.))"));
    EXPECT_TRUE(trace.Contains("ball position is not valid!!"));
}

} // namespace
