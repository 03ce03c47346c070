// PositionInfo: the closest, rearmost and frontmost players.
#include <cmath>

#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PositionInfo.h"

namespace {

// Returned as the distance when the closest-to-ball search finds nobody, which it signals by
// answering 0.
constexpr float kNobodyDistance = 777;

// Gives the point the closest-to-ball searches measure from; an unknown ball is reported through
// MyError before the stored Ball.pos is returned.
Vector BallForClosest(const PositionInfo& world)
{
    if (!world.BallPositionValid())
        MyError("can't do closest if ball unknown");
    return world.Ball.pos;
}

} // namespace

int PositionInfo::ClosestTeammateToBall(bool includeMe) const
{
    return ClosestTeammateTo(BallForClosest(*this), includeMe);
}

int PositionInfo::ClosestOpponentToBall() const
{
    return ClosestOpponentTo(BallForClosest(*this));
}

float PositionInfo::ClosestOpponentToBallDistance() const
{
    const int n = ClosestOpponentToBall();
    if (n == 0)
        return kNobodyDistance;
    return Vector::Distance(OpponentAbsolutePosition(n), Ball.pos);
}

float PositionInfo::ClosestTeammateToBallDistance(bool includeMe) const
{
    const int n = ClosestTeammateToBall(includeMe);
    if (n == 0)
        return kNobodyDistance;
    return Vector::Distance(TeammateAbsolutePosition(n), Ball.pos);
}

Vector PositionInfo::ClosestTeamlessPlayerPosition() const
{
    if (TeamlessCount == 0)
        MyError("no teamless players");
    // Starts above any distance on the pitch, so the first valid object always wins; strict
    // comparison keeps the first of equal distances, and nothing valid leaves the answer at (0,
    // 0).
    float best = 100 * pitch_length;
    Vector result(0, 0);
    for (int i = 0; i < TeamlessCount; ++i) {
        const PlayerObject* p = TeamlessPlayers[i];
        if (!p->pos_valid())
            MyError("teammless player not valid");
        const float d = p->get_dist();
        if (best > d) {
            best = d;
            result = p->get_abs_pos();
        }
    }
    return result;
}

// Keeps the two largest x values in one pass. With opponents at x 50, 40 and 30, first is the one
// at 50 and second the one at 40; if the one at 50 is in their penalty area and takeLast is false,
// the one at 40 is returned.
int PositionInfo::LastOpponentDefender(bool takeLast) const
{
    int first = 0;
    float firstX = -pitch_length;
    int second = 0;
    float secondX = -pitch_length;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!OpponentPositionValid(n))
            continue;
        const float x = OpponentX(n);
        // A new leader pushes the old leader down to second, so second is always the runner-up
        // seen so far.
        if (x > firstX) {
            second = first;
            secondX = firstX;
            first = n;
            firstX = x;
        } else if (x > secondX) {
            second = n;
            secondX = x;
        }
    }
    // With a single known opponent, second stays 0, so an opponent in their area gives 0 here.
    if (takeLast || first == 0)
        return first;
    // The rearmost in their penalty area is taken for their goalie.
    if (TheirPenaltyArea.IsInside(OpponentAbsolutePosition(first)))
        return second;
    return first;
}

// Answers the valid teammate with the smallest x, or 0 when none passes the filters; ties keep the
// lower number.
int PositionInfo::RearmostTeammate(bool includeMe, bool includeGoalie) const
{
    float best = 100 * pitch_length;
    int result = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if ((!includeMe && n == MyNumber) || (!includeGoalie && n == goalie_number) || !TeammatePositionValid(n))
            continue;
        const float x = TeammateX(n);
        if (x < best) {
            best = x;
            result = n;
        }
    }
    return result;
}

int PositionInfo::RearmostOpponent() const
{
    float best = 100 * pitch_length;
    int result = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!OpponentPositionValid(n))
            continue;
        const float x = OpponentX(n);
        if (x < best) {
            best = x;
            result = n;
        }
    }
    return result;
}

// Field players only: our goalie would nearly always be the answer.
Vector PositionInfo::RearmostPlayerPosition(bool includeMe) const
{
    const int teammate = RearmostTeammate(includeMe, false);
    const int opponent = RearmostOpponent();
    if (teammate == 0 && opponent == 0)
        return Vector(0, 0);
    if (opponent == 0)
        return TeammateAbsolutePosition(teammate);
    if (teammate == 0)
        return OpponentAbsolutePosition(opponent);
    const Vector mine = TeammateAbsolutePosition(teammate);
    const Vector theirs = OpponentAbsolutePosition(opponent);
    // Equal x favours the teammate.
    return mine.x <= theirs.x ? mine : theirs;
}

int PositionInfo::FrontmostTeammate(bool includeMe) const
{
    float best = -pitch_length;
    int result = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if ((!includeMe && n == MyNumber) || !TeammatePositionValid(n))
            continue;
        const float x = TeammateX(n);
        if (x > best) {
            best = x;
            result = n;
        }
    }
    return result;
}

Vector PositionInfo::FrontmostPlayerPosition(bool includeMe) const
{
    const int teammate = FrontmostTeammate(includeMe);
    // Uses the rearmost-defender rule without takeLast, so an opponent taken for their goalie is
    // passed over.
    const int opponent = LastOpponentDefender(false);
    if (teammate == 0 && opponent == 0)
        return Vector(0, 0);
    if (opponent == 0)
        return TeammateAbsolutePosition(teammate);
    if (teammate == 0)
        return OpponentAbsolutePosition(opponent);
    const Vector mine = TeammateAbsolutePosition(teammate);
    const Vector theirs = OpponentAbsolutePosition(opponent);
    return mine.x >= theirs.x ? mine : theirs;
}

// 0 with fewer than two opponents known.
float PositionInfo::NearestOpponentsAngle(const Vector& point) const
{
    int nearest[2];
    if (SortPlayersByDistanceToPoint('t', point, nearest, 2) < 2)
        return 0;
    // Difference of the two bearings from my body, normalized and made positive, so it lies in 0
    // to 180; bearings of 30 and -40 give 70.
    return std::fabs(GetNormalizeAngleDeg(OpponentAngleFromBody(nearest[0]) - OpponentAngleFromBody(nearest[1])));
}
