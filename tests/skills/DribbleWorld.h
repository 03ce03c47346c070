#ifndef QUORVANE_TESTS_SKILLS_DRIBBLEWORLD_H
#define QUORVANE_TESTS_SKILLS_DRIBBLEWORLD_H

#include <gtest/gtest.h>

#include <string>

#include "behaviour/PlayPosition.h"
#include "onball/OnBallServices.h"
#include "skills/Dribble.h"
#include "skills/InterceptWorld.h"
#include "skills/KickModel.h"
#include "skills/VisualControl.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"

// I am number 5 of side 'l', standing at the origin facing +x in play-on,
// rested, with the default player type; the ball and the players are placed
// by the test. No sight is due, so the kick skills add no neck turns.
struct DribbleWorld : ::testing::Test {
    InterceptWorld w;
    Memory& m = w.m;
    TraceCapture trace;
    ScopedProvider<TeamPositioning> positioning{ThePlayPosition};
    ScopedProvider<OnBallQueries> onBall{TheOnBallServices};

    DribbleWorld()
    {
        m.CurrentViewWidth = VW_Normal;
        m.TicksThisCycle = m.interrupts_per_cycle;
        m.DecidingAfterSight = 0;
        m.TheirGoalieNumber = 0;
        m.kick_to_myself = false;
        TheVisualControl.ResetRequestState();
    }

    // The ball at an offset from me, still unless a velocity is given.
    void BallAt(const Vector& offset, const Vector& velocity = Vector(0, 0)) { w.Ball(m.OwnPos + offset, velocity); }

    PlayerObject& Opponent(int n, const Vector& at, bool bodyKnown = false, float body = 0,
                           const Vector& velocity = Vector(0, 0))
    {
        return w.Held(m.TheirSide, n, at, velocity, bodyKnown, body);
    }
    // Forgets every opponent.
    void NoOpponents()
    {
        for (int n = 1; n <= m.team_size; ++n)
            if (PlayerObject* p = m.TheirPlayer(n))
                p->pos_conf = 0;
    }

    const Command& Pending() const { return *m.CurrentCommand; }
    bool Queued(int type) const { return Pending().ValidAt(m.CurrentTime) && Pending().type == type; }
    bool NothingQueued() const { return !Pending().ValidAt(m.CurrentTime); }
    void ClearPending()
    {
        m.CurrentCommand->type = CMD_none;
        m.NeckCommand.type = CMD_none;
    }

    // Main commands queued since the trace was last cleared.
    int MainCommandsQueued() const
    {
        int n = 0;
        for (const TraceCapture::Line& line : trace.Lines()) {
            if (line.level != 150)
                continue;
            for (const char* head : {"turn ", "dash ", "kick ", "tackle ", "catch ", "move "})
                n += line.text.rfind(head, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Where the pending kick sends the ball next cycle, by the kick model.
    Vector BallAfterPendingKick() const
    {
        const Vector before = m.BallVelocityValid() != 0 ? m.Ball.vel : Vector(0, 0);
        Vector v = before + VectorFromPolar(EffectiveKickRate(m.Ball.pos) * Pending().power * m.kick_power_rate,
                                            m.MyBodyAng() + Pending().angle);
        if (v.Length() > m.ball_speed_max)
            v = v.ScaledToLength(m.ball_speed_max);
        return m.Ball.pos + v;
    }
};

#endif
