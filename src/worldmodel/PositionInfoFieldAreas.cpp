// PositionInfo: areas of the field, and congestion around players and points.
#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

// The penalty area is taken from two markers' x values. The point must lie strictly between the
// goal's x (below) and the penalty centre's x (above), and within half the penalty-area width of y
// = 0. If either marker index lies outside the table, the result is false.
bool PositionInfo::InOwnPenaltyArea(const Vector& point) const
{
    const int markers = static_cast<int>(Markers.size());
    if (Roles.MyGoal < 0 || Roles.MyGoal >= markers || Roles.MyPenaltyCenter < 0 ||
        Roles.MyPenaltyCenter >= markers)
        return false;
    const float goalX = Markers[Roles.MyGoal].pos.x;
    const float penaltyX = Markers[Roles.MyPenaltyCenter].pos.x;
    return penaltyX > point.x && point.x > goalX && std::fabs(point.y) < penalty_area_width / 2;
}

bool PositionInfo::InOwnPenaltyArea() const
{
    // This is false whenever my position is not valid.
    return MyPosValid() && InOwnPenaltyArea(MyPos());
}

// buffer moves every edge inward: with a pitch length of 105 and a buffer of 5, x must lie
// strictly inside (-47.5, 47.5). A negative buffer widens the area instead.
bool PositionInfo::InPitch(const Vector& point, float buffer) const
{
    const float halfL = pitch_length / 2;
    const float halfW = pitch_width / 2;
    return -halfL + buffer < point.x && point.x < halfL - buffer && -halfW + buffer < point.y &&
           point.y < halfW - buffer;
}

bool PositionInfo::BallInOwnPenaltyArea() const
{
    return BallPositionValid() && InOwnPenaltyArea(Ball.pos);
}

bool PositionInfo::FacingOwnGoalInPenaltyArea() const
{
    // A neck direction more than 90 degrees from +x faces the negative-x side.
    return InOwnPenaltyArea() && std::fabs(MyNeckGlobalAng()) > 90;
}

// Shifts the rectangle back onto the field without resizing it. An oversized rectangle is reported
// but still shifted. For example, left -60 and right -40 with a half length of 52.5 give dx = 7.5,
// so the result spans -52.5 to -32.5.
Rectangle PositionInfo::FitRectangleToField(const Rectangle& rect) const
{
    if (rect.Width() > pitch_length)
        MyError("rectangle too wide for field");
    if (rect.Height() > pitch_width)
        MyError("rectangle too high for field");
    const float halfL = pitch_length / 2;
    const float halfW = pitch_width / 2;
    float dx = 0;
    float dy = 0;
    if (rect.left < -halfL)
        dx = -halfL - rect.left;
    else if (rect.right > halfL)
        dx = halfL - rect.right;
    if (rect.top < -halfW)
        dy = -halfW - rect.top;
    else if (rect.bottom > halfW)
        dy = halfW - rect.bottom;
    return Rectangle(rect.left + dx, rect.right + dx, rect.top + dy, rect.bottom + dy);
}

// Congestion is the sum of the inverse squared distances of valid players to the point: players 2
// and 4 away add 0.25 + 0.0625 = 0.3125.
float PositionInfo::Congestion(const Vector& point, bool includeMe) const
{
    float sum = 0;
    if (includeMe && (OwnPos.x != point.x || OwnPos.y != point.y))
        sum = 1 / Vector::SquaredDistance(MyPos(), point);
    for (const PlayerObject& p : Players) {
        if (!p.pos_valid())
            continue;
        // Someone exactly on the point is no crowd around it (and no infinity).
        if (p.pos != point)
            sum += 1 / Vector::SquaredDistance(p.pos, point);
    }
    return sum;
}

float PositionInfo::TeammateCongestion(int n, bool includeMe) const
{
    if (!TeammatePositionValid(n))
        MyError("unknown teammate congestion");
    return Congestion(TeammateAbsolutePosition(n), includeMe);
}

// Starts from my own congestion without counting me, then counts me for each teammate. The strict
// comparison keeps the earlier candidate on ties, and MyNumber is returned when no teammate is
// less crowded.
int PositionInfo::LeastCongestedTeammate() const
{
    float best = Congestion(MyPos(), false);
    int result = MyNumber;
    for (int i = 0; i < TeammateCount; ++i) {
        const PlayerObject* p = Teammates[i];
        if (!p->pos_valid())
            continue;
        const float c = Congestion(p->pos, true);
        if (c < best) {
            best = c;
            result = p->unum;
        }
    }
    return result;
}

bool PositionInfo::FacingOwnGoalNearGoal() const
{
    // This needs my position valid, the own-goal marker closer than 25, and my neck turned toward
    // negative x.
    return MyPosValid() && MarkerDistance(Roles.MyGoal) < 25 && std::fabs(MyNeckGlobalAng()) > 90;
}

namespace {

// Tries a 5 by 5 grid at (i + 0.5) sixths of the width and height: with a width of 30, x runs from
// left + 2.5 to left + 22.5 in steps of 6.
template <typename Allowed>
Vector LeastCongestedGridPoint(const PositionInfo& world, const Rectangle& rect, bool toward, const Vector& target,
                               Allowed allowed)
{
    float best = 1000;
    Vector result;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const Vector point(rect.left + (i + 0.5f) * rect.Width() / 6, rect.top + (j + 0.5f) * rect.Height() / 6);
            // Points are dropped when they are offside for my side, within 5 of the pitch edge, or
            // rejected by the caller's filter.
            if (world.IsOffsidePosition(point, world.MySide) || !world.InPitch(point, 5) || !allowed(point))
                continue;
            float value = world.Congestion(point, false);
            // With toward set, 1/distance is subtracted, so points nearer the target score lower.
            if (toward)
                value -= 1 / Vector::Distance(point, target);
            if (value < best) {
                best = value;
                result = point;
            }
        }
    }
    // If best is still at its start value of 1000, nothing was accepted, and the fallback lies one
    // width to the right of the centre.
    if (best == 1000)
        return rect.Center() + Vector(rect.Width(), 0);
    return result;
}

} // namespace

Vector PositionInfo::LeastCongestedPoint(const Rectangle& rect, bool toward, const Vector& target) const
{
    return LeastCongestedGridPoint(*this, rect, toward, target, [](const Vector&) { return true; });
}

Vector PositionInfo::LeastCongestedPassPoint(const Rectangle& rect, const Vector& from, bool toward,
                                             const Vector& target) const
{
    // A grid point is kept only when NumOpponentsInCone(0.6, point, from) finds no opponent.
    return LeastCongestedGridPoint(*this, rect, toward, target,
                                   [&](const Vector& point) { return NumOpponentsInCone(0.6f, point, from) == 0; });
}
