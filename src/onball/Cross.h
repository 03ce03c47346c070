#ifndef QUORVANE_ONBALL_CROSS_H
#define QUORVANE_ONBALL_CROSS_H

#include "geometry/Vector.h"
#include "skills/Kick.h"

// The cross part of the on-ball decision: where to cross the ball near
// their penalty area, and the kick. No cross target is chosen yet.
class Cross : public virtual Kick {
public:
    Cross() = default;

    // Chooses target and end speed; outAngle gets the target's direction
    // from the field centre. False when there is nothing to cross to.
    bool SelectTarget(float& outAngle);
    // Kicks to the target; the kick skill's result.
    int cross();

    Vector target{0, 0};
    float endSpeed = 0;
};

#endif
