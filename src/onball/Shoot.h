#ifndef QUORVANE_ONBALL_SHOOT_H
#define QUORVANE_ONBALL_SHOOT_H

#include "geometry/Vector.h"

namespace ShootSkills {

// The shot evaluation.
class Shoot {
public:
    // The chance (0..1) that a shot by teammate n from the point scores.
    float GetShootProbability(int n, float goalSide, const Vector& from);
};

}  // namespace ShootSkills

#endif
