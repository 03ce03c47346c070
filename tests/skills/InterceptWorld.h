#ifndef QUORVANE_TESTS_SKILLS_INTERCEPTWORLD_H
#define QUORVANE_TESTS_SKILLS_INTERCEPTWORLD_H

#include "worldmodel/PerceivedWorldFixture.h"

// A world ready for interception: I am number 5 of side 'l', rested, at a
// known place in play-on; the ball and players are placed by the test.
struct InterceptWorld : PerceivedWorld {
    explicit InterceptWorld(int number = 5) : PerceivedWorld('l', number)
    {
        m.ActionInfo::Initialize();
        Now(100);
        Me(Vector(0, 0), 100);
        m.OwnStamina = m.stamina_max;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        m.EffortDecStamina = m.stamina_max * m.effort_dec_thr;
        m.CurrentPlayMode = PM_PlayOn;
    }

    void Ball(const Vector& at, const Vector& velocity = Vector(0, 0))
    {
        Place(m.Ball, at, m.CurrentTime.cycle);
        Move(m.Ball, velocity, m.CurrentTime.cycle);
    }

    void MeAt(const Vector& at, float body = 0, const Vector& velocity = Vector(0, 0))
    {
        Me(at, m.CurrentTime.cycle, body);
        m.SetMyVelocity(velocity, m.CurrentTime);
    }

    // A player held with a fresh position, standing still, body unknown
    // unless given.
    PlayerObject& Held(char side, int n, const Vector& at, const Vector& velocity = Vector(0, 0), bool bodyKnown = false,
                       float body = 0)
    {
        PlayerObject* p = side == m.MySide ? m.MyPlayer(n) : m.TheirPlayer(n);
        if (p == nullptr)
            p = m.GetNewPlayer(side, n);
        Place(*p, at, m.CurrentTime.cycle);
        Move(*p, velocity, m.CurrentTime.cycle);
        p->body_ang = body;
        p->body_conf = bodyKnown ? 1.0f : 0.0f;
        return *p;
    }

    // Every record stale again, as at the start of a new cycle.
    void NextCycle()
    {
        Now(m.CurrentTime.cycle + 1);
        m.Ball.pos_time = m.CurrentTime;
        m.Ball.vel_time = m.CurrentTime;
        m.SetMyPosition(m.OwnPos, m.CurrentTime);
        m.SetMyVelocity(m.OwnVel, m.CurrentTime);
    }
};

#endif
