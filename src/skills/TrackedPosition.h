#ifndef QUORVANE_SKILLS_TRACKEDPOSITION_H
#define QUORVANE_SKILLS_TRACKEDPOSITION_H

#include "geometry/Vector.h"

// A position that was once requested, and how recently it was in view
// (1 when it was inside the view cone at the last sight).
struct TrackedPosition {
    Vector position;
    float value = 0;
};

#endif
