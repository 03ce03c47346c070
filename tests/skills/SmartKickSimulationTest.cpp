#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "runtime/Memory.h"
#include "skills/InterceptWorld.h"
#include "skills/Kick.h"
#include "support/RecordedTrace.h"
#include "utility/NumericUtils.h"

namespace {

// The parameters and player types a real server sent to its kicker.
void LoadKickerParameters(Memory& m)
{
    ::testing::internal::CaptureStdout();
    for (const std::string& message : ServerMessages("v9-left2-kicker.txt")) {
        if (message.rfind("(server_param", 0) == 0)
            m.ParseServerParamMessage(message.c_str());
        else if (message.rfind("(player_param", 0) == 0)
            m.ParsePlayerParamMessage(message.c_str());
        else if (message.rfind("(player_type", 0) == 0)
            m.Parse_Player_Type_message(message.c_str());
    }
    ::testing::internal::GetCapturedStdout();
}

// One cycle of the server's ball and kick model, worked out here on its own:
// the kick's power reaches the ball by the kick rate of where it lies, the
// acceleration and the speed are capped, then ball and player move and decay.
struct ServerState {
    Vector me{0, 0};
    Vector meVel{0, 0};
    float body = 0;
    Vector ball;
    Vector ballVel{0, 0};
};

struct ServerModel {
    const Memory& m;

    float KickRate(const ServerState& s) const
    {
        const PlayerType type = m.MyPlayerTypeRecord();
        const Vector rel = s.ball - s.me;
        const float dirDiff = std::fabs(GetNormalizeAngleDeg(rel.Direction() - s.body));
        const float distDiff = rel.Length() - type.player_size - m.ball_size;
        return 1 - 0.25f * dirDiff / 180 - 0.25f * distDiff / type.kickable_margin;
    }

    // Applies the kick and answers the ball's velocity as it leaves.
    Vector Step(ServerState& s, float power, float direction) const
    {
        float accel = power * m.kick_power_rate * KickRate(s);
        accel = std::min(accel, m.ball_accel_max);
        s.ballVel += VectorFromPolar(accel, s.body + direction);
        if (s.ballVel.Length() > m.ball_speed_max)
            s.ballVel = s.ballVel.ScaledToLength(m.ball_speed_max);
        const Vector leaving = s.ballVel;
        s.ball += s.ballVel;
        s.ballVel *= m.ball_decay;
        s.me += s.meVel;
        s.meVel *= m.MyPlayerTypeRecord().player_decay;
        return leaving;
    }
};

struct KickRun {
    int kicks = 0;
    float finalSpeed = 0;
    float finalHeading = 0;  // relative to my body
    KickResult last = KR_Error;
    std::string log;
};

// Requests the kick, then continues it cycle by cycle as the main decision
// does, feeding what the server made of each kick back into the world model.
KickRun RunSafeKick(InterceptWorld& w, Kick& kick, ServerState s, float speed, float direction)
{
    Memory& m = w.m;
    const ServerModel server{m};
    KickRun run;
    std::ostringstream log;
    for (int cycle = 0; cycle < 8; ++cycle) {
        w.MeAt(s.me, s.body, s.meVel);
        w.Ball(s.ball, s.ballVel);
        m.CurrentCommand->type = CMD_none;
        m.NeckCommand.type = CMD_none;

        if (cycle > 0 && !kick.KickInProgress())
            break;
        EXPECT_TRUE(m.BallKickable(0)) << "cycle " << cycle << log.str();
        run.last = cycle == 0 ? kick.SmartKick(speed, direction, KT_Safe) : kick.ContinueKick();

        const Command& sent = *m.CurrentCommand;
        EXPECT_TRUE(sent.ValidAt(m.CurrentTime)) << "cycle " << cycle << log.str();
        EXPECT_EQ(sent.type, CMD_kick) << "cycle " << cycle << log.str();
        EXPECT_GE(sent.power, 0) << log.str();
        EXPECT_LE(sent.power, m.maxpower) << log.str();
        ++run.kicks;
        const Vector leaving = server.Step(s, sent.power, sent.angle);
        run.finalSpeed = leaving.Length();
        run.finalHeading = GetNormalizeAngleDeg(leaving.Direction() - s.body);
        log << "\n  kick " << run.kicks << ": power " << sent.power << " dir " << sent.angle << " -> result "
            << run.last << ", ball leaves at " << run.finalSpeed << ", now " << (s.ball - s.me).Length()
            << " from me";
        if (run.last == KR_Final)
            break;
        // Between the kicks the ball never runs into me.
        EXPECT_GE(Vector::Distance(s.ball, s.me), m.MyPlayerSize() + m.ball_size) << log.str();
        w.NextCycle();
    }
    run.log = log.str();
    return run;
}

TEST(SmartKickSimulation, AStrongSafeKickIsMadeInTheEstimatedKicks)
{
    // Each ball lies where one kick gives less than 1.9, so the kick is
    // spread over several cycles. Where the turn of the ball leaves it at a
    // place from which one kick gives 1.9, that kick is taken as the last.
    const struct {
        int type, view;
        Vector ball;  // relative to me; my body points along +x
        float speed, direction, atLeast;
    } cases[] = {
        {0, VW_Normal, Vector(-0.6f, 0), 3.0f, 0, 2.0f},              // behind me, kick forward
        {0, VW_Normal, VectorFromPolar(0.9f, -120), 2.5f, 20, 2.0f},  // behind and right
        {0, VW_Normal, VectorFromPolar(0.7f, 180), 2.2f, 90, 2.0f},   // behind, kick to my left
        {1, VW_Normal, Vector(-0.6f, 0), 3.0f, 0, 2.0f},  // heterogeneous types of the trace
        {5, VW_Normal, VectorFromPolar(0.8f, 160), 3.0f, 45, 2.0f},
        {0, VW_Normal, VectorFromPolar(0.7f, 150), 3.0f, 0, 1.9f},   // behind and left
        {0, VW_Normal, VectorFromPolar(1.0f, 90), 3.0f, -30, 1.9f},  // far out on my left
        {0, VW_Narrow, VectorFromPolar(0.7f, 170), 3.0f, -10, 1.9f},
    };
    for (const auto& c : cases) {
        InterceptWorld w;
        LoadKickerParameters(w.m);
        w.m.PlayerTypes[w.m.MyNumber - 1] = c.type;
        w.m.CurrentViewWidth = c.view;
        w.NoSight();
        Kick kick;
        ServerState s;
        s.ball = c.ball;
        w.MeAt(s.me, s.body);
        w.Ball(s.ball);
        const int estimate = kick.EstimateKickCycles(c.speed, c.direction);

        const KickRun run = RunSafeKick(w, kick, s, c.speed, c.direction);
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " view " << c.view << " ball " << c.ball << " speed " << c.speed
                                          << " dir " << c.direction << run.log);
        EXPECT_EQ(run.last, KR_Final);
        EXPECT_GT(estimate, 1) << "one kick would do: no multi-cycle kick to show";
        EXPECT_LE(run.kicks, estimate);
        EXPECT_GE(run.finalSpeed, c.atLeast);
        EXPECT_NEAR(GetNormalizeAngleDeg(run.finalHeading - c.direction), 0, 5);
    }
}

}  // namespace
