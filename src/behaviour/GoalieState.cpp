// The goalie: his state, and the test of whether to look for a ball lost near him.
#include "behaviour/GoalieState.h"

#include <cmath>

#include "behaviour/GoalieGeometry.h"
#include "behaviour/PlayPosition.h"
#include "geometry/Intersections.h"
#include "runtime/Memory.h"

GoalieState TheGoalieState;

bool BallUnseenNearInOurArea(const GoalieState& /*state*/)
{
    const Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    return m.BallPositionValid() <= 0.95f && std::fabs(ball.y) >= 5 && m.InOwnPenaltyArea(ball) &&
           m.CanSeePointWithNeck(ball) && m.BallDistance() <= 10;
}
