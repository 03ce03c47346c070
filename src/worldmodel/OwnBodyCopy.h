#ifndef QUORVANE_WORLDMODEL_OWNBODYCOPY_H
#define QUORVANE_WORLDMODEL_OWNBODYCOPY_H

#include "geometry/Vector.h"

// A copy of my body that the own-motion model steps, so that no prediction
// touches the world model's own state.
struct OwnBodyCopy {
    Vector position;
    Vector velocity;
    float body = 0;
    float stamina = 0;
    float effort = 0;
    float recovery = 0;
};

#endif
