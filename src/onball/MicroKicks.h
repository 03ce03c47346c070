#ifndef QUORVANE_ONBALL_MICROKICKS_H
#define QUORVANE_ONBALL_MICROKICKS_H

#include "geometry/Vector.h"

// The short kicks that move the ball, in one kick, to a point beside me
// where an opponent cannot reach it, so that I keep it and get a better
// line for the next action. Each test answers true only when it kicked.
// Their goalie's out-of-goal test is IsOpponentGoalieOutOfGoal
// (onball/OnBallServices.h).
class MicroKicks {
public:
    // s: the x sign of the goal attacked.
    // Past their goalie, when a shot from there is likely to score.
    bool CanMicroAvoidGoalie(float s) const;
    // Away from the opponent nearest to the ball, along my body direction;
    // allowNear: also when the ball is already at that point.
    bool CanMicroClearBall(bool allowNear) const;
    // Away from the opponent who stands in the way of a cross to the target.
    bool CanMicroCrossBall(const Vector& target) const;
    // The ball in front of me first, else the hardest shot at a far corner.
    bool CanMicroHardestShoot(float s) const;
    // Of the two points beside me across the line to the target, the one
    // farther from the opponent at `opponent`.
    Vector MicroKickPoint(const Vector& opponent, const Vector& target) const;

private:
    // One kick that leaves the ball at the point; true when it was made.
    bool MicroKickTo(const Vector& point) const;
};

// The one object, from start-up to exit.
extern MicroKicks TheMicroKicks;

#endif
