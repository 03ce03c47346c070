/*
 * Tests Memory's close ball interception over the first two cycles, the goalie's catch variant,
 * and PlanningGuard. Each row sets a play mode and places me at the origin, the ball with its
 * velocity, and an opponent at (1.5, 0) whose confidence decides whether he counts. It then calls
 * CloseBallInterception with power 100 and lookahead 20. The result must echo those inputs and,
 * when its status carries a result, give the cycles, dash power and point. The planning test
 * checks that a command changed inside a PlanningGuard scope returns to its earlier state, and
 * that planning a close interception leaves the queued dash alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "skills/InterceptWorld.h"
#include "skills/PlanningGuard.h"
#include "support/TraceCapture.h"

namespace {

struct CloseInterception : ::testing::Test, InterceptWorld {
    TraceCapture trace;
};

// Me at the origin, standing, body along +x, full power; kickable 1.085,
// one dash of 100 moves me 0.6.
TEST_F(CloseInterception, TheCasesOfTheFirstTwoCycles)
{
    // One case: play mode, ball state, my body angle and the nearby opponent decide the expected
    // status, cycles, dash power and point.
    struct Row {
        const char* what;
        int playMode;
        Vector ball;
        Vector ballVel;
        float body;
        bool opponentNear;
        int status;
        int cycles;
        float dash;
        Vector point;  // checked when the status carries one
    };
    const Row rows[] = {
        {"ball at rest 0.4 ahead: comes to me, kept where it lies", PM_PlayOn, {0.4f, 0}, {}, 0, false, IS_NextCycle,
         1, 0, {0.4f, 0}},
        {"the same in our penalty kick", PM_MyPenaltyTaken, {0.4f, 0}, {}, 0, false, IS_NextCycle, 1, 0, {0.4f, 0}},
        {"at our kick-off a tiny dash instead", PM_MyKickOff, {0.5f, 0}, {}, 0, false, IS_Found, 1, 2.5f, {0.6f, 0}},
        {"an opponent within 2 of it: dash instead", PM_PlayOn, {0.5f, 0}, {}, 0, true, IS_Found, 1, 2.5f,
         {0.6f, 0}},
        {"1.5 ahead: one full dash", PM_PlayOn, {1.5f, 0}, {}, 0, false, IS_Found, 1, 100, {0.6f, 0}},
        // Backward the server runs a dash at 0.7 of the rate.
        {"1.5 behind: one full dash backwards", PM_PlayOn, {-1.5f, 0}, {}, 0, false, IS_Found, 1, -100, {-0.42f, 0}},
        {"1.6 to the side: turn, then dash", PM_PlayOn, {0, 1.6f}, {}, 0, false, IS_Found, 2, 100, {0, 0.6f}},
        {"2.2 ahead: two dashes", PM_PlayOn, {2.2f, 0}, {}, 0, false, IS_Found, 2, 100, {0.6f, 0}},
        {"rolling in from 2.2 ahead", PM_PlayOn, {2.2f, 0}, {-1.0f, 0}, 0, false, IS_Found, 1, 100, {0.6f, 0}},
        {"10 ahead: for another search", PM_PlayOn, {10, 0}, {}, 0, false, IS_NotComputed, 0, 0, {}},
        {"passing fast 3 to the side", PM_PlayOn, {-5, 3}, {2.5f, 0}, 0, false, IS_NotComputed, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        m.CurrentPlayMode = row.playMode;
        MeAt(Vector(0, 0), row.body);
        Ball(row.ball, row.ballVel);
        // The opponent is always placed; a confidence of 0 keeps him from counting as near the
        // ball.
        PlayerObject& o = Held('r', 7, Vector(1.5f, 0));
        o.pos_conf = row.opponentNear ? 1.0f : 0.0f;

        const InterceptInfo r = m.CloseBallInterception(100, 20, row.ball, row.ballVel);
        EXPECT_EQ(r.status, row.status);
        EXPECT_FLOAT_EQ(r.askedDashPow, 100);
        EXPECT_EQ(r.lookahead, 20);
        // The angle error is 5 in every row, whatever the geometry.
        EXPECT_FLOAT_EQ(r.angleErr, 5.0f);
        // Rows with IS_NotComputed carry no cycles, power or point, so those checks are skipped.
        if (ActionInfo::IsResultStatus(row.status)) {
            EXPECT_EQ(r.numCyc, row.cycles);
            EXPECT_NEAR(r.dashPow, row.dash, 0.01f);
            EXPECT_NEAR(r.pos.x, row.point.x, 1e-4f);
            EXPECT_NEAR(r.pos.y, row.point.y, 1e-4f);
        }
    }
}

TEST(CloseInterceptionPlanning, APlannedKickNeverStaysPending)
{
    InterceptWorld w;
    Memory& m = w.m;
    // A real dash of 40 is queued first, so the restore can be seen afterwards.
    m.dash(40);
    ASSERT_EQ(m.CurrentCommand->type, CMD_dash);
    {
        PlanningGuard keep(m);
        m.CurrentCommand->type = CMD_kick;
        m.CurrentCommand->power = 90;
        std::snprintf(m.CurrentCommand->text, sizeof(m.CurrentCommand->text), "(kick 90 0)");
    }
    // Leaving the guard's scope restores type, power and text together.
    EXPECT_EQ(m.CurrentCommand->type, CMD_dash);
    EXPECT_FLOAT_EQ(m.CurrentCommand->power, 40);
    EXPECT_STREQ(m.CurrentCommand->text, "(dash 40.00)");

    // The close interception plans for a ball coming to me: nothing of it stays.
    w.Ball(Vector(0.5f, 0));
    // Planning a ball coming to me yields IS_NextCycle without leaving a command behind.
    const InterceptInfo r = m.CloseBallInterception(100, 20, Vector(0.5f, 0), Vector(0, 0));
    EXPECT_EQ(r.status, IS_NextCycle);
    EXPECT_EQ(m.CurrentCommand->type, CMD_dash);
}

TEST_F(CloseInterception, TheGoalieDashesOrTurnsOnlyWhenItCatches)
{
    struct Row {
        const char* what;
        Vector ball;
        int result;
        int command;
        float argument;
    };
    const Row rows[] = {
        {"2.5 ahead: one dash brings it within the catch", {2.5f, 0}, 1, CMD_dash, 100},
        {"2.3 to the side: turn to it", {0, 2.3f}, 1, CMD_turn, 90},
        {"3 to the side: out of the two-cycle reach", {0, 3}, 0, CMD_none, 0},
        {"20 ahead: far away", {20, 0}, 0, CMD_none, 0},
        // A backward dash would bring it within reach behind him, where the
        // server does not catch: he turns to it instead.
        {"2 behind: turn to it", {-2, 0}, 1, CMD_turn, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts with no command, so a row that expects nothing sees CMD_none.
        m.CurrentCommand->type = CMD_none;
        MeAt(Vector(0, 0), 0);
        Ball(row.ball);
        EXPECT_EQ(m.GoalieCloseBallInterception(row.ball, Vector(0, 0)), row.result);
        EXPECT_EQ(m.CurrentCommand->type, row.command);
        if (row.command == CMD_dash) {
            EXPECT_FLOAT_EQ(m.CurrentCommand->power, row.argument);
        }
        if (row.command == CMD_turn) {
            // The turn's sign depends on the side, and 180 can read as -180, so only its size is
            // compared.
            EXPECT_NEAR(std::fabs(m.CurrentCommand->angle), row.argument, 0.01f);
        }
    }
}

}  // namespace
