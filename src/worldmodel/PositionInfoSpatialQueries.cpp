// PositionInfo: players sorted by distance, counted within areas and cones.
#include <algorithm>
#include <cmath>

#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PositionInfo.h"

namespace {

// Added to squared radii and to polar tolerances so that a player lying exactly on a boundary
// still counts despite float rounding; with radius 2 the limit becomes 4.001.
constexpr float kSlack = 0.001f;
// Sized for both teams at once, since 'b' collects my side and theirs into the same arrays.
constexpr int kListRoom = 2 * PositionInfo::kMaxTeamSize;

// Collects the selected players with valid positions whose key is wanted,
// sorts them by key and writes the first `room` numbers.
template <typename Key>
int SortSelected(const PositionInfo& world, char which, int* out, int room, Key key)
{
    // A null buffer or a room of zero or less writes nothing and reports 0 players.
    if (out == nullptr || room <= 0)
        return 0;
    const int size = world.TeamSize();
    // Entries are uniform numbers, with the other team offset by the team size: with 11 per side,
    // opponent 3 is stored as 14 in 'b' mode and as 3 in 't' mode.
    int items[kListRoom];
    float keys[kListRoom];
    int count = 0;
    auto collect = [&](char side, int offset) {
        for (int n = 1; n <= size; ++n) {
            float k = 0;
            if (world.PlayerPositionValid(side, n) && key(side, n, k)) {
                items[count] = offset + n;
                keys[count] = k;
                ++count;
            }
        }
    };
    // 't' selects only opponents, 'b' both teams, and any other letter only my own team.
    if (which == 't') {
        collect(world.TheirSide, 0);
    } else if (which == 'b') {
        collect(world.MySide, 0);
        collect(world.TheirSide, size);
    } else {
        collect(world.MySide, 0);
    }
    // Items move together with their keys, so the numbers written to out follow the key order.
    SortByKey(count, items, keys);
    // Extra players beyond the room are dropped: 7 qualifying players with room 3 writes and
    // returns 3.
    const int written = std::min(count, room);
    std::copy(items, items + written, out);
    return written;
}

// Both tests are inclusive; the angle difference is normalised first, so directions on either side
// of the wrap can still match.
bool MatchesPolar(float dist, float ang, float distTolerance, float angTolerance, float d, float a)
{
    return std::fabs(dist - d) <= distTolerance + kSlack &&
           std::fabs(GetNormalizeAngleDeg(ang - a)) <= angTolerance + kSlack;
}

} // namespace

// Squared distance gives the same order as distance without a square root.
int PositionInfo::SortPlayersByDistanceToPoint(char which, const Vector& point, int* out, int room) const
{
    return SortSelected(*this, which, out, room, [&](char side, int n, float& key) {
        key = Vector::SquaredDistance(PlayerAbsolutePosition(side, n), point);
        return true;
    });
}

// With onSegment, a player is kept only when he lies between the two perpendiculars through the
// ends: for ends (0,0) and (10,0), a player at (12,3) is 12 from the first perpendicular, 144 >
// 100, so he is skipped, while (5,3) is kept. The key is always the squared distance to the whole
// line.
int PositionInfo::SortPlayersByDistanceToLine(char which, const Line& line, int* out, int room, bool onSegment,
                                              const Vector& end1, const Vector& end2) const
{
    const Line across1 = line.PerpendicularThrough(end1);
    const Line across2 = line.PerpendicularThrough(end2);
    const float span = Vector::SquaredDistance(end1, end2);
    return SortSelected(*this, which, out, room, [&](char side, int n, float& key) {
        if (onSegment) {
            const Vector p = PlayerAbsolutePosition(side, n);
            if (across1.SquaredDistanceToPoint(p) > span || across2.SquaredDistanceToPoint(p) > span)
                return false;
        }
        key = PlayerSquaredDistanceToLine(side, n, line);
        return true;
    });
}

// Key 'd' compares distances and any other letter compares angles from my body; players whose
// value lies closest to the reference come first.
int PositionInfo::SortPlayersByDistanceOrAngle(char which, char key, float reference, int* out, int room) const
{
    return SortSelected(*this, which, out, room, [&](char side, int n, float& k) {
        const float value = key == 'd' ? PlayerDistance(side, n) : PlayerAngleFromBody(side, n);
        k = std::fabs(value - reference);
        return true;
    });
}

// Counts opponents within the radius, boundary included; those without a valid position are never
// counted.
int PositionInfo::NumOpponentsWithin(float radius, const Vector& point) const
{
    const float limit = radius * radius + kSlack;
    int count = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (OpponentPositionValid(n) && Vector::SquaredDistance(OpponentAbsolutePosition(n), point) <= limit)
            ++count;
    }
    return count;
}

// Without a valid own position this logs an error but still measures from OwnPos.
int PositionInfo::NumOpponentsWithin(float radius) const
{
    if (!MyPosValid())
        MyError("nope");
    return NumOpponentsWithin(radius, OwnPos);
}

// Unlike the polar and cone counts, my own number is not skipped here.
int PositionInfo::NumTeammatesWithin(float radius, const Vector& point) const
{
    const float limit = radius * radius + kSlack;
    int count = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (TeammatePositionValid(n) && Vector::SquaredDistance(TeammateAbsolutePosition(n), point) <= limit)
            ++count;
    }
    return count;
}

// Returns the first match in Players storage order, not the closest one, and skips me and players
// without a valid position; nullptr when none matches.
const PlayerObject* PositionInfo::FindPlayerAtPolar(float distTolerance, float angTolerance, float dist,
                                                    float ang) const
{
    for (const PlayerObject& p : Players) {
        if ((p.side == MySide && p.unum == MyNumber) || !p.pos_valid())
            continue;
        if (MatchesPolar(p.get_dist(), p.get_ang(), distTolerance, angTolerance, dist, ang))
            return &p;
    }
    return nullptr;
}

// Uses my teammates' distance and body-relative angle, skipping my own number.
int PositionInfo::NumTeammatesAtPolar(float distTolerance, float angTolerance, float dist, float ang) const
{
    int count = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (n == MyNumber || !TeammatePositionValid(n))
            continue;
        if (MatchesPolar(TeammateDistance(n), TeammateAngleFromBody(n), distTolerance, angTolerance, dist, ang))
            ++count;
    }
    return count;
}

int PositionInfo::NumOpponentsAtPolar(float distTolerance, float angTolerance, float dist, float ang) const
{
    int count = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!OpponentPositionValid(n))
            continue;
        if (MatchesPolar(OpponentDistance(n), OpponentAngleFromBody(n), distTolerance, angTolerance, dist, ang))
            ++count;
    }
    return count;
}

// The first player in storage order inside the radius is returned, which need not be the nearest.
const PlayerObject* PositionInfo::FindPlayerNear(float radius, const Vector& point) const
{
    const float limit = radius * radius + kSlack;
    for (const PlayerObject& p : Players) {
        if ((p.side == MySide && p.unum == MyNumber) || !p.pos_valid())
            continue;
        if (Vector::SquaredDistance(p.pos, point) <= limit)
            return &p;
    }
    return nullptr;
}

int PositionInfo::NumOpponentsInCone(float width, const Vector& end, const Vector& start) const
{
    const Line line = LineFromTwoPoints(start, end);
    int count = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if (!OpponentPositionValid(n))
            continue;
        const Vector p = OpponentAbsolutePosition(n);
        const Vector foot = line.ClosestPointTo(p);
        // A player counts when his sideways distance from the line is below width times the
        // distance of his foot from the start, compared squared: with width 0.5 and the foot 4
        // from the start, he must be closer than 2 to the line, and the foot must pass the
        // InBetween test against start and end.
        if (width * width * Vector::SquaredDistance(foot, start) > Vector::SquaredDistance(foot, p) &&
            line.InBetween(foot, start, end))
            ++count;
    }
    return count;
}

// Teammates get the narrower cone: plain distances against the squared ratio.
int PositionInfo::NumTeammatesInCone(float width, const Vector& end, const Vector& start, bool skipMe) const
{
    const Line line = LineFromTwoPoints(start, end);
    int count = 0;
    for (int n = 1; n <= TeamSize(); ++n) {
        if ((skipMe && n == MyNumber) || !TeammatePositionValid(n))
            continue;
        const Vector p = TeammateAbsolutePosition(n);
        const Vector foot = line.ClosestPointTo(p);
        // With width 0.5 and the foot 4 from the start, the test is 0.25 × 4 = 1 > sideways
        // distance, so a teammate must be closer than 1, where an opponent could be up to 2 away.
        if (width * width * Vector::Distance(foot, start) > Vector::Distance(foot, p) &&
            line.InBetween(foot, start, end))
            ++count;
    }
    return count;
}

// Passes skipMe as false, so my own position counts as a teammate whenever it is valid.
int PositionInfo::NumPlayersInCone(float width, const Vector& end, const Vector& start) const
{
    return NumOpponentsInCone(width, end, start) + NumTeammatesInCone(width, end, start, false);
}

int PositionInfo::NumPlayersInConeToPlayer(char which, float width, char side, int n, float extra,
                                           const Vector& start) const
{
    // An unknown target only logs an error; his last position is still used.
    if (!PlayerPositionValid(side, n))
        MyError("Can't do cone calc to player if we don;t know where he is");
    const Vector toHim = PlayerAbsolutePosition(side, n) - start;
    const float length = toHim.Length();
    // A player at the apex gives the cone no direction to point in.
    if (length < kSlack) {
        MyError("Can't do cone calc to player at its start");
        return 0;
    }
    // Stretches the cone past the player by extra along the same direction: from (0,0) to a player
    // at (3,4), length 5, an extra of 2 gives end (4.2,5.6).
    const Vector end = start + toHim * ((length + extra) / length);
    // 'm' counts teammates, 't' opponents and 'b' both; any other letter counts none.
    switch (which) {
    case 'm':
        return NumTeammatesInCone(width, end, start, false);
    case 't':
        return NumOpponentsInCone(width, end, start);
    case 'b':
        return NumPlayersInCone(width, end, start);
    default:
        MyError("Bad which to NumPlayersInConeToPlayer");
        return 0;
    }
}

// Measures from my own position towards teammate n and counts only opponents.
int PositionInfo::NumOpponentsInConeToTeammate(float width, int n, float extra) const
{
    return NumPlayersInConeToPlayer('t', width, MySide, n, extra, MyPos());
}
