/*
 * Picks a stop against the fastest opponent when he needs no cycles to the ball, the ball lies
 * within 4 m of me and he stands at no larger x than the ball. It counts in r the cycles he would
 * lose turning or keeping the ball, then sends me to a point two player sizes behind him in x if
 * my cycles there are at most r + 1.
 */
#include "uncalled/CloseBallTake.h"

#include <cmath>

#include "behaviour/Defense.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "utility/NumericUtils.h"

bool CloseBallTake(Defense& defense)
{
    Memory& m = *Mem;
    const int n = defense.FastestOpponent();
    const Vector B = m.BallAbsolutePosition();
    if (n == 0 || m.OpponentPositionValid(n) == 0)
        return false;
    const Vector N = m.PredictBallPosition(1);
    const Vector O = m.OpponentAbsolutePosition(n);
    if (defense.FastestOpponentCycles() > 0 || m.DistanceTo(B) > 4 || O.x > B.x)
        return false;

    int r = 0;
    const Vector D(O.x - 5, O.y);
    if (m.OpponentBodyAngleValid(n) > 0.95f &&
        std::fabs(GetNormalizeAngleDeg(D.Direction() - m.OpponentAbsoluteBodyAngle(n))) > 20)
        ++r;
    const float acc = m.PlayerEffortMax(m.TheirSide, n) * m.PlayerDashPowerRate(m.TheirSide, n) * m.maxpower;
    const float reach = m.OpponentKickableArea(n);
    const Vector drift = m.PredictOpponentPositionAfterDashes(n, 1, Vector(0, 0));
    const Vector dash = m.PredictOpponentPositionAfterDashes(n, 1, PointAtDistance(Vector(0, 0), D - O, acc));
    if (Vector::Distance(drift, N) > reach || (r == 0 && Vector::Distance(dash, N) > reach))
        ++r;

    const Vector X(O.x - 2 * m.MyPlayerSize(), O.y);
    const int myCycles = m.PredictedCyclesToPoint(X, m.maxpower);
    // Example: r = 1 lets me go with up to 2 cycles; with 3 cycles, 1 + 1 < 3, so nothing is
    // decided.
    if (r + 1 < myCycles)
        return false;
    // A result of 1 is taken as already standing there, so the cycle goes to turning my body to
    // the ball.
    if (go_to_point(X.x, X.y, 0.4f, m.maxpower, DM_Never, false) == 1) {
        m.DebugLog(10, "Already at target position, so face to ball");
        face_only_body_to_point(B.x, B.y);
    } else {
        m.DebugLog(10, "CloseBallTake: opp cyc=%.0f; my cyc=%.0f; go to stop pos", static_cast<double>(r),
                   static_cast<double>(myCycles));
    }
    return true;
}
