#include <gtest/gtest.h>

#include "behaviour/DefenseScene.h"
#include "support/TraceCapture.h"

namespace {

// The real server's tackle parameters.
void ServerTackle(Memory& m)
{
    m.tackle_dist = 2;
    m.tackle_back_dist = 0;
    m.tackle_width = 1.25f;
    m.tackle_exponent = 6;
}

TEST(DefensePressingTest, TheMidfielderOrForwardNearestTheBallsEndPresses)
{
    // Midfielders 6 and 8 level with the still ball: the role order keeps 6.
    DefenseScene tie(7, Vector(-20, 0));
    tie.Ball(Vector(0, 0));
    tie.Mate(6, Vector(0, 5));
    tie.Mate(8, Vector(0, -5));
    EXPECT_EQ(tie.team.FastestByRole(PR_Midfielder | PR_Forward, PS_All), 6);
    EXPECT_EQ(tie.team.FastestByRole(PR_Defender, PS_All), 0) << "no known defender";

    // I am the midfielder nearest the ball, defender 4 nearer still.
    for (const bool velocityKnown : {true, false}) {
        SCOPED_TRACE(velocityKnown);
        DefenseScene s(7, Vector(0, 5));
        s.Ball(Vector(0, 0));
        if (!velocityKnown)
            s.m.Ball.vel_conf = 0;
        s.Mate(4, Vector(0, -3));
        s.Mate(6, Vector(0, 8));
        TraceCapture trace;
        EXPECT_TRUE(s.team.SelectPressingPlayer());
        EXPECT_EQ(s.team.FastestByRole(PR_Midfielder | PR_Forward, PS_All), velocityKnown ? 7 : 0);
        EXPECT_EQ(trace.Contains("I`m closest to fastest opp"), velocityKnown);
        EXPECT_EQ(trace.Contains("I don`t know fastest opp, so go to ball"), !velocityKnown);
    }

    // A tired forward leaves it to the others.
    DefenseScene forward(10, Vector(0, 5));
    forward.Ball(Vector(0, 0));
    forward.Stamina(0.69f);
    EXPECT_FALSE(forward.team.SelectPressingPlayer());
}

// With the ball at (-30, 0) defender 4's home is about (-34, 0).
TEST(DefensePressingTest, ABackLeavesHisPostOnlyFreshAndWithNoDangerNearIt)
{
    const struct Case {
        const char* what;
        int number;
        float stamina;
        Vector opponent;  // x 100: none
        bool fastest;     // he is their fastest
        bool leaves;
        int dangerous;
    } cases[] = {
        {"a defender at half stamina", 4, 0.5f, {100, 0}, false, false, 0},
        {"a defender just above half", 4, 0.51f, {100, 0}, false, true, 0},
        {"a midfielder, however tired", 7, 0.1f, {-33, 0}, false, true, 0},
        {"an opponent 1.5 m ahead of the ball near my home", 4, 1, {-28.5f, 0}, false, false, 9},
        {"the same opponent 2.5 m ahead of the ball", 4, 1, {-27.5f, 0}, false, true, 0},
        {"their fastest near my home", 4, 1, {-33, 0}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(c.number, Vector(-31, 0));
        s.Ball(Vector(-30, 0));
        s.Stamina(c.stamina);
        if (c.opponent.x < 100)
            s.Opponent(9, c.opponent);
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), c.fastest ? 9 : 0, Positioning::kNoCycles, Vector(0, 0));
        int dangerous = 0;
        EXPECT_EQ(s.team.CanGoToActiveDefense(&dangerous), c.leaves);
        EXPECT_EQ(dangerous, c.dangerous);
    }
}

TEST(DefensePressingTest, TheCloseTackle)
{
    const struct Case {
        const char* what;
        int number;
        Vector me;
        float body;
        float ahead;  // the ball's distance straight ahead of me
        Vector opponent;
        int power;    // 0: no tackle
    } cases[] = {
        // Facing our goal, the attacker past me: 1 - (1.5 / 2)^6 = 0.82,
        // 1 - (1.3 / 2)^6 = 0.92.
        {"a back in our area at 0.82", 4, {-45, 0}, 180, 1.5f, {-47.3f, 0.3f}, 0},
        {"a back in our area at 0.92", 4, {-45, 0}, 180, 1.3f, {-47.1f, 0.3f}, -100},
        {"a back outside it at 0.82", 4, {-30, 0}, 180, 1.5f, {-32.3f, 0.3f}, -100},
        {"a back with the ball carrier in front of him", 4, {-30, 0}, 0, 1.3f, {-28, 0.5f}, 0},
        {"a midfielder with him in front", 7, {-30, 0}, 0, 1.3f, {-28, 0.5f}, 100},
        {"too far: 1 - (1.6 / 2)^6 = 0.74", 7, {-30, 0}, 0, 1.6f, {-27.6f, 0.5f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenseScene s(c.number, c.me, c.body);
        ServerTackle(s.m);
        const Vector ball = c.me + VectorFromPolar(c.ahead, c.body);
        s.Ball(ball);
        s.Opponent(9, c.opponent);
        ASSERT_EQ(s.m.OpponentWithBall(), 9);
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 0, ball);
        const bool acted = s.team.CloseTackleBehavior();
        EXPECT_EQ(acted, c.power != 0);
        if (c.power != 0) {
            ASSERT_EQ(s.QueuedType(), CMD_tackle);
            EXPECT_FLOAT_EQ(s.Queued().power, static_cast<float>(c.power));
        }
    }
}

// A free ball the opponents get first, not yet in reach: one turn brings it
// in front of me, or, when turning would not do, a dash along my body.
TEST(DefensePressingTest, GettingReadyToTackleNextCycle)
{
    const struct Case {
        Vector ball;  // from me, facing 0
        int command;
    } cases[] = {
        {{0.3f, 1.2f}, CMD_turn},  // 1.24 m away once faced: 0.94
        {{2.0f, 0.4f}, CMD_dash},  // 2.04 m: 0 turned, (1.4, 0.4) after the dash: 0.88
        {{0, 2.5f}, CMD_none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        DefenseScene s(7, Vector(-30, 0));
        ServerTackle(s.m);
        const Vector ball = Vector(-30, 0) + c.ball;
        s.Ball(ball);
        s.Opponent(9, ball + Vector(3, 0));
        s.Race(0, Positioning::kNoCycles, Vector(0, 0), 9, 3, ball);
        EXPECT_EQ(s.team.CloseTackleBehavior(), c.command != CMD_none);
        EXPECT_EQ(s.QueuedType(), c.command);
    }
    // A ball we get first is not tackled.
    DefenseScene s(7, Vector(-30, 0));
    ServerTackle(s.m);
    s.Ball(Vector(-29, 0));
    s.Race(7, 1, Vector(-29, 0), 9, 3, Vector(-29, 0));
    EXPECT_FALSE(s.team.CloseTackleBehavior());
}

} // namespace
