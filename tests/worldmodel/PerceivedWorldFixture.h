#ifndef QUORVANE_TESTS_PERCEIVEDWORLDFIXTURE_H
#define QUORVANE_TESTS_PERCEIVEDWORLDFIXTURE_H

#include "runtime/Memory.h"

// A world model set up for one side and number, with its clock and my own
// state under the test's control.
struct PerceivedWorld {
    Memory m;

    explicit PerceivedWorld(char side = 'l', int number = 5)
    {
        Mem = &m;
        m.MySide = side;
        m.TheirSide = side == 'l' ? 'r' : 'l';
        m.MyNumber = number;
        m.PlayerTypes.assign(2 * m.team_size, 0);
        m.PositionInfo::Initialize();
    }
    ~PerceivedWorld() { Mem = nullptr; }
    PerceivedWorld(const PerceivedWorld&) = delete;
    PerceivedWorld& operator=(const PerceivedWorld&) = delete;

    void Now(int cycle) { m.CurrentTime = Time(cycle, 0); }

    // I stand still at a known place, localised at `cycle`.
    void Me(const Vector& position, int cycle, float body = 0)
    {
        m.SetMyPosition(position, Time(cycle, 0));
        m.SetMyVelocity(Vector(0, 0), Time(cycle, 0));
        m.OwnBodyAngle = body;
        m.OwnNeckAngle = 0;
    }

    void Sight(int cycle)
    {
        m.NewSight = 1;
        m.LastSightTime = Time(cycle, 0);
    }
    void NoSight() { m.NewSight = 0; }

    // A held object with a fresh position.
    static void Place(MobileObject& o, const Vector& position, int cycle, float conf = 1)
    {
        o.pos = position;
        o.pos_time = Time(cycle, 0);
        o.pos_conf = conf;
    }
    static void Move(MobileObject& o, const Vector& velocity, int cycle, float conf = 1)
    {
        o.vel = velocity;
        o.vel_time = Time(cycle, 0);
        o.vel_conf = conf;
    }
};

#endif
