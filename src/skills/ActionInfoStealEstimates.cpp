// ActionInfo: how soon an opponent could take the ball, and how dangerous that is.
#include <cmath>

#include "geometry/Line.h"
#include "skills/ActionInfo.h"
#include "utility/MyError.h"

namespace {

constexpr int kTeamlessPlayer = 100;

// Far beyond any cycle count the callers compare with.
constexpr int kNeverSteals = 10000;

} // namespace

int ActionInfo::EstimatedCyclesToSteal(int n, const Vector& point) const
{
    if (!BallKickable(0))
        MyError("EstimatedCyclesToSteal: shouldn't use this if the ball is not kickable");
    if (BallKickableForOpponent(n, 0))
        return 0;

    // His reach: the goalie may catch inside his own penalty area.
    const float reach =
        n == TheirGoalieNumber && TheirPenaltyArea.IsInside(point) ? catchable_area_l : OpponentKickableArea(n);

    Vector at;
    Vector kickPoint;
    int cycles = 0;
    if (n == kTeamlessPlayer) {
        if (NumTeamlessPlayers() <= 0)
            MyError("EstimatedCyclesToSteal: can't estimate teamless if there aren't any");
        at = ClosestTeamlessPlayerPosition();
        // Any type he may be: the fastest, with the widest reach.
        kickPoint = point - (point - at).ScaledToLength(MaxTypeKickableArea());
        const float speed = MaxTypeSpeedMax();
        const float steps = speed > 0 ? std::ceil(Vector::Distance(kickPoint, at) / speed) : kNeverSteals;
        // Compared before the conversion, so that no size (nor NaN) overflows the int.
        cycles = steps < kNeverSteals ? static_cast<int>(steps) : kNeverSteals;
    } else {
        if (!OpponentPositionValid(n))
            MyError("EstimateCyclesToSteal: can't estimate if I don;t know where opponent is");
        at = OpponentAbsolutePosition(n);
        // Standing on the point himself, he is already there (no direction to scale).
        kickPoint = point - (point - at).ScaledToLength(reach);
        cycles = OpponentCyclesToPoint(n, kickPoint);
    }

    // At a set play he has to go round me when I stand in his way.
    const bool apart = std::fabs(kickPoint.x - at.x) >= 0.001f || std::fabs(kickPoint.y - at.y) >= 0.001f;
    if (CurrentPlayMode != PM_PlayOn && apart) {
        const Line way = LineFromTwoPoints(at, kickPoint);
        const float bodies = MyPlayerSize() + OpponentSize(n);
        Vector foot = way.ClosestPointTo(MyPos());
        foot += (at - foot).ScaledToLength(bodies);
        const float off = way.DistanceToPoint(MyPos());
        if (off < bodies && way.InBetween(foot, at, kickPoint))
            cycles += off > bodies - OpponentSpeedMax(n) ? 3 : 4;
    }
    return cycles;
}

int ActionInfo::StealDangerGrade(float angle)
{
    int thief = ClosestOpponent();
    if (NumTeamlessPlayers() > 0) {
        const float teamless = DistanceTo(ClosestTeamlessPlayerPosition());
        if (thief == 0 || teamless < OpponentDistance(thief))
            thief = kTeamlessPlayer;
    }
    if (thief == 0)
        return 1;

    // The kick itself, plus turning the ball round me to where it can be
    // kicked that way.
    const float rotation = std::fabs(GetNormalizeAngleDeg(angle)) - hardest_kick_ball_ang;
    const float needed = cycles_to_kick + (rotation > 0 ? rotation / 360 * time_for_full_rotation : 0);
    const float spare = static_cast<float>(EstimateCyclesToSteal(thief)) - needed;
    if (spare <= -2)
        return 5;
    if (spare <= 0)
        return 4;
    if (spare <= 2)
        return 3;
    if (spare <= 4)
        return 2;
    return 1;
}
