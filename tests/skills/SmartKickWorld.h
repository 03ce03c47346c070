#ifndef QUORVANE_TESTS_SKILLS_SMARTKICKWORLD_H
#define QUORVANE_TESTS_SKILLS_SMARTKICKWORLD_H

#include <gtest/gtest.h>

#include "skills/InterceptWorld.h"
#include "skills/Kick.h"
#include "skills/KickModel.h"
#include "utility/NumericUtils.h"

// I stand still at the origin facing +x in play-on with the default player
// type (kickable area 1.085, mid kickable distance 0.735); no sight is due,
// so no neck turn joins the kicks unless a test asks for one.
struct SmartKickWorld : ::testing::Test {
    InterceptWorld w;
    Memory& m = w.m;
    Kick kick;

    SmartKickWorld()
    {
        m.CurrentViewWidth = VW_Normal;
        NoSightDue();
    }

    float Touching() const { return m.MyPlayerSize() + m.ball_size; }

    void NoSightDue()
    {
        m.TicksThisCycle = m.interrupts_per_cycle;
        m.DecidingAfterSight = 0;
    }
    void SightDue()
    {
        m.DecidingAfterSight = 1;
        m.LastSightTime = m.CurrentTime;
    }

    const Command& Pending() const { return *m.CurrentCommand; }
    bool KickQueued() const { return Pending().ValidAt(m.CurrentTime) && Pending().type == CMD_kick; }
    bool NothingQueued() const { return !Pending().ValidAt(m.CurrentTime); }

    // The ball's velocity right after a kick, by the kick model.
    Vector VelocityAfter(float power, float angle) const
    {
        const Vector before = m.BallVelocityValid() != 0 ? m.Ball.vel : Vector(0, 0);
        return before + VectorFromPolar(EffectiveKickRate(m.Ball.pos) * power * m.kick_power_rate,
                                        m.MyBodyAng() + angle);
    }
    Vector VelocityAfter(const KickCommand& cmd) const { return VelocityAfter(cmd.Power(), cmd.Angle()); }
    Vector VelocityAfterPending() const { return VelocityAfter(Pending().power, Pending().angle); }
    // Where the ball is one cycle after the kick.
    Vector BallNext(const KickCommand& cmd) const { return m.Ball.pos + VelocityAfter(cmd); }
    Vector BallNextPending() const { return m.Ball.pos + VelocityAfterPending(); }
    // The direction of a point from my position, relative to my body.
    float AngleFromMe(const Vector& p) const { return GetNormalizeAngleDeg((p - m.OwnPos).Direction() - m.MyBodyAng()); }
};

#endif
