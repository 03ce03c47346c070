/*
 * These are the positioning answers used until the team behaviour registers its own. Every
 * teammate is a midfielder at the origin. Both fastest players are 0, with 0 cycles. No movement
 * step is taken and no ball point passes the opponent tests. The free-pass search returns its
 * start point with angle 0. The two first-to-ball tests are derived from the cycle counts, so an
 * implementation that overrides only those counts still gets consistent answers from them.
 */
#include "skills/TeamPositioning.h"

#include <algorithm>

namespace {

constexpr int kTeamSize = 11;

} // namespace

int TeamPositioning::GetPlayerRole(int /*n*/) const
{
    return PR_Midfielder;
}

int TeamPositioning::GetMyRole() const
{
    return PR_Midfielder;
}

// Without a formation every lane fits; the roles are GetPlayerRole's.
int TeamPositioning::NextPlayerWithRole(int& cursor, int roleMask, int /*sideMask*/) const
{
    // The scan starts after the cursor, with a negative cursor treated as 0, and stops at uniform
    // number 11. The lane mask is ignored.
    for (int n = std::max(cursor, 0) + 1; n <= kTeamSize; ++n) {
        if ((GetPlayerRole(n) & roleMask) != 0) {
            cursor = n;
            return n;
        }
    }
    // When no player fits, the cursor is left unchanged.
    return 0;
}

Vector TeamPositioning::GetTeammatePosition(int /*n*/)
{
    return Vector(0, 0);
}

bool TeamPositioning::IsOpponentInDribbleList() const
{
    return false;
}

int TeamPositioning::FastestTeammate() const
{
    return 0;
}

int TeamPositioning::FastestTeammateCycles() const
{
    return 0;
}

int TeamPositioning::FastestOpponent() const
{
    return 0;
}

int TeamPositioning::FastestOpponentCycles() const
{
    return 0;
}

bool TeamPositioning::FastestTeammateCanIntercept() const
{
    return false;
}

bool TeamPositioning::TeammateFirstToBall() const
{
    // A tie goes to them. With the default counts of 0 and 0, this is false and
    // OpponentFirstToBall is true.
    return FastestTeammateCycles() < FastestOpponentCycles();
}

bool TeamPositioning::OpponentFirstToBall() const
{
    return FastestOpponentCycles() <= FastestTeammateCycles();
}

bool TeamPositioning::MoveToPos(const Vector& /*target*/, float /*angleTolerance*/, float /*backDistance*/,
                                bool /*stop*/, float /*dashPower*/)
{
    return false;
}

bool TeamPositioning::MoveBackToPos(const Vector& /*target*/, float /*angleTolerance*/, float /*dashPower*/)
{
    return false;
}

bool TeamPositioning::StopMoving()
{
    return false;
}

Vector TeamPositioning::FindFreePassPointOnSegment(const Vector& /*from*/, const Vector& start, const Vector& /*end*/,
                                                   float& angle, float /*threshold*/, float /*step*/) const
{
    angle = 0;
    return start;
}

bool TeamPositioning::CheckWithoutTackle(const Vector& /*point*/, int /*mode*/, bool /*trace*/, float /*zone*/,
                                         float /*stopDistance*/) const
{
    return false;
}

bool TeamPositioning::IsBallPointSafe(const Vector& /*point*/, int /*mode*/, bool /*trace*/, float /*zone*/,
                                      float /*stopDistance*/) const
{
    return false;
}
