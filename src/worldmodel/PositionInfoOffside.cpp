// PositionInfo: the two offside lines and the offside tests of players, points and areas.
#include <algorithm>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

// Our line is the second-lowest teammate x and theirs is the second-highest opponent x. Because
// the search starts from 0, neither line can pass halfway. A ball further back than the line moves
// the line to the ball.
void PositionInfo::UpdateOffsideLines()
{
    if (!use_offside)
        return;

    // Only players in my own half count: both start at 0.
    float smallest = 0;
    float second = 0;
    for (int i = 0; i < TeammateCount; ++i) {
        if (!Teammates[i]->pos_valid())
            continue;
        const float x = Teammates[i]->pos.x;
        // Keeps the two smallest values: x values of -40, -10 and -30 leave smallest at -40 and
        // second at -30.
        if (x < smallest) {
            second = smallest;
            smallest = x;
        } else if (x < second) {
            second = x;
        }
    }
    OurOffsideLineX = second;
    // A ball behind the second-last teammate sets our line to the ball's x.
    if (BallPositionValid() && Ball.pos.x < OurOffsideLineX)
        OurOffsideLineX = Ball.pos.x;

    float largest = 0;
    second = 0;
    for (int i = 0; i < OpponentCount; ++i) {
        if (!Opponents[i]->pos_valid())
            continue;
        const float x = Opponents[i]->pos.x;
        // This mirrors the loop above, keeping the two largest opponent x values, so both stay at
        // 0 or above.
        if (x > largest) {
            second = largest;
            largest = x;
        } else if (x > second) {
            second = x;
        }
    }
    TheirOffsideLineX = second;
    if (BallPositionValid() && Ball.pos.x > TheirOffsideLineX)
        TheirOffsideLineX = Ball.pos.x;
}

// Returns 1 or 0: my players are offside beyond their line, theirs below ours. An unknown side is
// reported and answers 0.
int PositionInfo::IsOffside(float x, char side) const
{
    if (!use_offside)
        return 0;
    if (side == MySide)
        return x > TheirOffsideLineX ? 1 : 0;
    if (side == TheirSide)
        return x < OurOffsideLineX ? 1 : 0;
    MyError("Can't tell offside if don't know the player's team");
    return 0;
}

int PositionInfo::IsTeammateOffside(int n) const
{
    if (!use_offside)
        return 0;
    if (!PlayerPositionValid(MySide, n)) {
        // Without his position (1000, 1000 for one not held) any answer would be a guess.
        MyError("Can't tell if teammate offside--not valid");
        return 0;
    }
    return IsOffside(PlayerAbsolutePosition(MySide, n).x, MySide);
}

int PositionInfo::IsOpponentOffside(int n) const
{
    if (!use_offside)
        return 0;
    if (!PlayerPositionValid(TheirSide, n)) {
        MyError("Can't tell if opponent offside--not valid");
        return 0;
    }
    return IsOffside(PlayerAbsolutePosition(TheirSide, n).x, TheirSide);
}

int PositionInfo::IsPlayerOffside(char side, int n) const
{
    if (side == MySide)
        return IsTeammateOffside(n);
    if (side == TheirSide)
        return IsOpponentOffside(n);
    // For an unknown side, an error is reported only when offside is in use; the answer is 0
    // either way.
    if (use_offside)
        MyError("Can't tell offside if don't know the player's team");
    return 0;
}

int PositionInfo::FirstTeammateOffsideNearMe() const
{
    if (!use_offside)
        return 0;
    // Numbers 1 to TeamSize are scanned in order, skipping me and invalid positions. The first
    // teammate within offside_active_area_size of me who is offside is returned, else 0.
    for (int n = 1; n <= TeamSize(); ++n) {
        if (n == MyNumber || PlayerPositionValid(MySide, n) == 0)
            continue;
        if (DistanceTo(PlayerAbsolutePosition(MySide, n)) <= offside_active_area_size && IsTeammateOffside(n) != 0)
            return n;
    }
    return 0;
}

float PositionInfo::PullOnside(float x) const
{
    // With offside off, x is returned unchanged; otherwise it is capped at their line.
    return use_offside ? std::min(x, TheirOffsideLineX) : x;
}

Vector PositionInfo::PullOnside(const Vector& point) const
{
    return Vector(PullOnside(point.x), point.y);
}

Rectangle PositionInfo::PullOnside(const Rectangle& area) const
{
    // Only left and right are pulled, so a rectangle lying wholly past the line collapses to zero
    // width on it.
    Rectangle r = area;
    r.left = PullOnside(area.left);
    r.right = PullOnside(area.right);
    return r;
}
