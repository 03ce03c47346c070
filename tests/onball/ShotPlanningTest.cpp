/*
 * Checks that planning calls (shot probabilities, the best shot, the shot direction and the micro
 * kick's goalie check) leave the pending command and the remembered kick exactly as they were,
 * across seven world states. For each pair of state and call, a fresh OnBallWorld is built, a kick
 * from the last cycle is made to look in progress, a dash is queued or nothing is, and both are
 * copied before the call and compared after it. Calls that answer that they kicked for real are
 * skipped. At least one micro-kick call must have looked at a shot and declined it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "onball/MicroKicks.h"
#include "onball/OnBallWorld.h"
#include "support/TraceCapture.h"

namespace {

using ShootSkills::Shoot;

// Whatever a planning call does to predict the ball, the command pending
// before it and the kick remembered before it are what remain after it.
TEST(ShotPlanning, LeavesThePendingCommandAndTheRememberedKickAsTheyWere)
{
    struct State {
        const char* what;
        Vector me;
        Vector ball;  // from me
        int goalie;   // 0: unknown; else seen at goalieAt
        Vector goalieAt;
        bool defender;  // opponent 4 on the way to the goal
        // Seven states times six calls gives forty-two fresh worlds.
        bool pending;   // a dash is pending this cycle, else nothing is
    };
    const State states[] = {
        {"before the penalty area, goalie in goal", {38, -3}, {0.5f, 0}, 1, {51, 1}, false, true},
        {"a defender in the way", {40, 4}, {0.6f, 0.2f}, 1, {50, -1}, true, true},
        {"nothing pending", {42, 0}, {0.5f, 0}, 1, {49, 3}, true, false},
        {"goalie unknown, in their penalty area", {47, 6}, {0.4f, -0.3f}, 0, {}, false, true},
        {"goalie out of his goal", {36, 0}, {0.5f, 0.3f}, 1, {42, -5}, true, true},
        {"ball at the edge of my reach", {41, -1}, {1.0f, 0.2f}, 1, {51, 0}, false, true},
        {"ball beyond my reach", {41, -1}, {2.5f, 0}, 1, {51, 0}, true, true},
    };
    // Each answers whether it kicked for real (and so may change both).
    struct Call {
        const char* what;
        std::function<bool(Actions&)> plan;
    };
    const char* const kMicro = "avoiding the goalie";
    const Call calls[] = {
        {"my probability",
         [](Actions& a) {
             a.GetMyShootProbability(1, Shoot::kUsualStart);
             return false;
         }},
        {"my probability from a point",
         [](Actions& a) {
             a.GetMyShootProbability(1, Vector(44, 0));
             return false;
         }},
        {"a teammate's probability",
         [](Actions& a) {
             a.GetShootProbability(7, 1, Vector(45, -5));
             return false;
         }},
        {"my best shot",
         [](Actions& a) {
             a.explore_player(Mem->MyNumber, 1, Shoot::kUsualStart);
             return false;
         }},
        {"my shot direction",
         [](Actions& a) {
             a.GetMyShootDirection();
             return false;
         }},
        {kMicro, [](Actions&) { return TheMicroKicks.CanMicroAvoidGoalie(1); }},
    };
    // Counts the micro-kick calls whose trace shows they examined a shot from the position and did
    // not kick.
    int microDeclined = 0;
    for (const State& state : states) {
        for (const Call& call : calls) {
            SCOPED_TRACE(std::string(state.what) + ": " + call.what);
            OnBallWorld w;
            Memory& m = w.m;
            TheActions.SetGoalPosts();
            w.MeAt(state.me, (Vector(52.5f, 0) - state.me).Direction());
            w.Ball(m.MyPos() + state.ball);
            if (state.goalie != 0) {
                m.TheirGoalieNumber = state.goalie;
                w.Opponent(state.goalie, state.goalieAt);
            }
            if (state.defender)
                w.Opponent(4, state.me + Vector(4, -0.5f));
            w.Mate(7, Vector(45, -5));
            // The micro kick asks the program's decision maker, the rest the test's.
            const bool micro = std::strcmp(call.what, kMicro) == 0;
            Actions& a = micro ? TheActions : w.actions;
            TraceCapture trace;

            // A kick made last cycle still in progress, and this cycle's dash.
            a.kick_time = Time(-1, 0);
            a.SmartKick(1.2f, 40, KT_Safe, false);
            a.kick_time = m.CurrentTime - 1;
            a.kick_result = KR_Moved;
            // A copy of the kick fields as they stand before the call, compared field by field
            // below.
            const Kick remembered = a;
            *m.CurrentCommand = Command();
            if (state.pending)
                m.dash(55);
            const Command before = *m.CurrentCommand;
            // Whether a kick is in progress is recorded here too, because a call may change it
            // without changing the fields compared below.
            const bool inProgress = a.KickInProgress();

            // A call that kicked may change both command and kick, so nothing is compared for it.
            if (call.plan(a))
                continue;
            if (micro && trace.Contains("CanMicroAvoidGoalie: shoot from position"))
                ++microDeclined;

            const Command& after = *m.CurrentCommand;
            EXPECT_EQ(after.type, before.type);
            EXPECT_EQ(after.power, before.power);
            EXPECT_EQ(after.angle, before.angle);
            EXPECT_EQ(after.time, before.time);
            EXPECT_STREQ(after.text, before.text);
            EXPECT_EQ(a.kick_speed, remembered.kick_speed);
            EXPECT_EQ(a.kick_direction, remembered.kick_direction);
            EXPECT_EQ(a.kick_type, remembered.kick_type);
            EXPECT_EQ(a.kick_time, remembered.kick_time);
            EXPECT_EQ(a.kick_result, remembered.kick_result);
            EXPECT_EQ(a.KickInProgress(), inProgress);
        }
    }
    EXPECT_GT(microDeclined, 0) << "some micro kick looked at a shot and declined";
}

}  // namespace
