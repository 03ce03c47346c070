#include "uncalled/MustDestroyOpponent.h"

#include <cmath>

#include "behaviour/GoalieGeometry.h"
#include "behaviour/GoalieState.h"
#include "behaviour/PlayPosition.h"
#include "geometry/Intersections.h"
#include "runtime/Memory.h"

// Decides whether the goalie leaves his line for the opponent at the ball: never while a teammate
// is first to the ball, the ball's x is above -39 or its y is more than goal_width / 2 - 3 off the
// middle. A teammate in the cone from 7 m behind the ball to it, or within 2.5 m of it, also stops
// him, as does a body turned off his guard point's line. Then at least half of stamina_max decides
// yes.
bool MustDestroyOpponent(GoalieState& state)
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    if (ThePlayPosition.TeammateFirstToBall() || ball.x > -39 || std::fabs(ball.y) > m.goal_width / 2 - 3)
        return false;
    // A teammate between the ball and our goal, or at the ball, blocks him.
    const Vector behindBall(ball.x - 7, ball.y);
    // Only other teammates with a known position can block.
    for (int n = 1; n <= m.team_size; ++n) {
        if (n == m.MyNumber || m.TeammatePositionValid(n) == 0)
            continue;
        const Vector at = m.TeammateAbsolutePosition(n);
        if (IsPointInCone(at, 0.5f, behindBall, ball) || Vector::Distance(at, ball) < 2.5f) {
            m.DebugLog(10, "MustDestroyOpponent: teammate %d block opponent", n);
            return false;
        }
    }
    const Vector guard = GetGuardPoint(GetDefndDist(state, ball), 1, ball);
    // The y check applies only when my body points more than 45 degrees away from angle 0.
    if (std::fabs(m.MyBodyAng()) > 45 && std::fabs(m.MyY() - guard.y) > 0.4f) {
        m.DebugLog(10, "MustDestroyOpponent: my init pos is wrong %.2f", static_cast<double>(m.MyY() - guard.y));
        return false;
    }
    if (m.MyStamina() >= 0.5f * m.stamina_max) {
        m.DebugLog(10, "MustDestroyOpponent: i can go to destroy opponent");
        return true;
    }
    m.DebugLog(10, "I`m tired to got ot ball");
    return false;
}
