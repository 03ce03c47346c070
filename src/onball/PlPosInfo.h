#ifndef QUORVANE_ONBALL_PLPOSINFO_H
#define QUORVANE_ONBALL_PLPOSINFO_H

#include "geometry/Vector.h"

// One player's state as the shot evaluation reads it, refreshed once per cycle.
struct PlPosInfo {
    char side = '?';  // the side letter of his team; '?' when never set
    int number = 0;
    Vector position;
    Vector velocity;
    float bodyAngle = 0;  // degrees
    bool bodyAngleValid = false;
    bool me = false;

    // Two trace lines at the given level, naming him teammate or opponent.
    void Print(int level) const;
};

#endif
