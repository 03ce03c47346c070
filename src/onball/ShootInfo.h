#ifndef QUORVANE_ONBALL_SHOOTINFO_H
#define QUORVANE_ONBALL_SHOOTINFO_H

#include "geometry/Vector.h"
#include "utility/Time.h"

// One player's best shot as evaluated at `time`.
struct ShootInfo {
    int player = 0;  // uniform number; 0: an empty record
    Vector target{0, 0};
    float probability = 0;
    float speed = 0;         // the ball speed assumed at the kick
    int dangerOpponent = 0;  // who limits the shot most; 0: nobody
    Time time{-1, 0};
    Vector from{777, 777};  // where the shot starts; (777, 777): no point

    ShootInfo() = default;
    ShootInfo(const ShootInfo&) = default;
    // Takes over the evaluation but keeps its own start point: a cached
    // record only serves requests for the usual start.
    ShootInfo& operator=(const ShootInfo& other);

    // Usable for a request from `start` at time `now`.
    bool UsableFor(const Vector& start, const Time& now) const
    {
        return time == now && player != 0 && from == start;
    }

    // Two trace lines: the shot, then the danger opponent and how well he is seen.
    void Print(int level) const;
};

#endif
