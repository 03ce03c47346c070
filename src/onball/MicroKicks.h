#ifndef QUORVANE_ONBALL_MICROKICKS_H
#define QUORVANE_ONBALL_MICROKICKS_H

// The short kicks that move the ball beside me where no opponent reaches
// it. Each test answers true only when it kicked; none kicks yet.
class MicroKicks {
public:
    // s: the x sign of the goal attacked.
    bool CanMicroAvoidGoalie(float s) const;

    // allowNear: kick even when the ball already lies at the point.
    // Least version until its behaviour lands.
    bool CanMicroClearBall(bool allowNear) const;
};

extern MicroKicks TheMicroKicks;

#endif
