#ifndef QUORVANE_ONBALL_CLEARBALL_H
#define QUORVANE_ONBALL_CLEARBALL_H

#include "skills/Kick.h"

// The clear part of the on-ball decision: the ball kicked hard into the
// freest direction when nothing better is possible. So far every clear is
// the skills' plain clearance.
class ClearBall : public virtual Kick {
public:
    ClearBall() = default;

    // forced: I am covered and must get rid of the ball at once.
    void ClearByType(bool forced);
};

#endif
