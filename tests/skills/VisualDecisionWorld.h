#ifndef QUORVANE_TESTS_VISUALDECISIONWORLD_H
#define QUORVANE_TESTS_VISUALDECISIONWORLD_H

#include "behaviour/PlayPosition.h"
#include "onball/OnBallServices.h"
#include "skills/VisionWorldFixture.h"
#include "support/Providers.h"

// The vision world in play on, with the sight timing and the team's
// estimate of the fastest player under the test's control.
struct VisualDecisionWorld : VisionWorld {
    ScopedProvider<TeamPositioning> positioning{ThePlayPosition};
    ScopedProvider<OnBallQueries> onBall{TheOnBallServices};

    VisualDecisionWorld()
    {
        m.CurrentPlayMode = PM_PlayOn;
        SightDue(true);
        NobodyFastest();
    }

    // Due: this cycle's sight came before the decision. Not due: the last
    // sight is two cycles old and the cycle too far on for a new one.
    void SightDue(bool due)
    {
        m.DecidingAfterSight = due ? 1 : 0;
        m.LastSightTime = due ? m.CurrentTime : m.CurrentTime - 2;
        m.TicksThisCycle = m.interrupts_per_cycle;
    }
    void NextCycle(bool sightDue)
    {
        Now(m.CurrentTime.cycle + 1);
        m.CurrentCommand->type = CMD_none;
        m.NeckCommand.type = CMD_none;
        m.ViewCommand.type = CMD_none;
        SightDue(sightDue);
    }
    // Without a known ball the estimate names nobody.
    void NobodyFastest()
    {
        const float conf = m.Ball.pos_conf;
        m.Ball.pos_conf = 0;
        ThePlayPosition.Fastest();
        m.Ball.pos_conf = conf;
    }
    // A still ball.
    void StillBall(const Vector& position, float conf = 1)
    {
        BallAt(position, conf);
        Move(m.Ball, Vector(0, 0), m.CurrentTime.cycle);
    }
    static Vector At(float angle, float distance = 10, const Vector& from = Vector(0, 0))
    {
        return from + VectorFromPolar(distance, angle);
    }

    bool Queued(const Command& c) const { return c.ValidAt(m.CurrentTime); }
    // Where the queued neck turn leaves the neck, relative to the body.
    float NeckAfter() const { return m.OwnNeckAngle + (Queued(m.NeckCommand) ? m.NeckCommand.angle : 0); }
};

#endif
