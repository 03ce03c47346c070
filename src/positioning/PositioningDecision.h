#ifndef QUORVANE_POSITIONING_POSITIONINGDECISION_H
#define QUORVANE_POSITIONING_POSITIONINGDECISION_H

#include "geometry/Vector.h"

// One off-ball decision, made for a teammate to predict where he goes.
// The reason is a text with static storage (a literal), so that copying a
// decision never allocates.
struct PositioningDecision {
    enum Type : int {
        kGoToPoint = 0,
        kGetBall = 1,
        kTurnToBall = 2,
    };

    // Turn the body to the ball.
    PositioningDecision();
    PositioningDecision(int type, const char* reason);
    PositioningDecision(int type, const Vector& point, float angleTolerance, float dashPower, const char* reason);

    int type;
    Vector point;
    // Degrees within which the body counts as facing the point.
    float angle_tolerance;
    float dash_power;
    const char* reason;
};

#endif
