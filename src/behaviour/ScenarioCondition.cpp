/*
 * Evaluates a scenario condition against one player's world. Leaf tests look at the ball, at
 * players in a region or at the fastest teammate, while and, or and not recurse into their parts
 * through CheckCondition. Roles of our team go through the world's role map, and a failed lookup
 * or bad input is reported and counts as false.
 */
#include "behaviour/ScenarioCondition.h"

#include <algorithm>

#include "behaviour/ScenarioWorld.h"
#include "utility/MyError.h"

namespace {

// Both bounds are included: min 1 and max 2 pass counts of 1 and 2, but not 0 or 3.
bool CountWithin(int count, const Condition& c)
{
    return c.min <= count && count <= c.max;
}

int PlayersOfTypeIn(const ScenarioWorld& world, const Condition& c)
{
    int count = 0;
    world.ForEachPlayerWithRole(PlayerTypeRoleMask(c.playerType), PlayerTypeSideMask(world, c.playerType),
                                [&](int n) {
                                    // Only players with a known position are counted.
                                    if (world.World().TeammatePositionValid(n) != 0 &&
                                        CheckRegionContains(world, c.region, world.TeammatePosition(n)))
                                        ++count;
                                    return false;
                                });
    return count;
}

bool FastestHasType(const ScenarioWorld& world, const Condition& c)
{
    const int fastest = world.FastestTeammate();
    bool found = false;
    world.ForEachPlayerWithRole(PlayerTypeRoleMask(c.playerType), PlayerTypeSideMask(world, c.playerType),
                                [&](int n) { return found = fastest != 0 && n == fastest; });
    return found;
}

int ListedPlayersIn(const ScenarioWorld& world, const Condition& c)
{
    const PositionInfo& w = world.World();
    int count = 0;
    for (const int listed : c.players) {
        int n = listed;
        if (c.team == Point::kOurTeam) {
            n = world.Roles().Uniform(listed);
            // An unfilled role is reported and passed over, not counted.
            if (n == 0) {
                MyErrorF("No tm with  number %d in scenario!!!", listed);
                continue;
            }
        }
        // The check comes after the lookup, so both teams' numbers are kept in range.
        if (n < 1 || n > PositionInfo::kMaxTeamSize)
            continue;
        if (c.team == Point::kOurTeam) {
            if (w.TeammatePositionValid(n) != 0 && CheckRegionContains(world, c.region, world.TeammatePosition(n)))
                ++count;
        } else if (w.OpponentPositionValid(n) != 0 &&
                   CheckRegionContains(world, c.region, w.OpponentAbsolutePosition(n))) {
            ++count;
        }
    }
    return count;
}

} // namespace

bool CheckCondition(const ScenarioWorld& world, const Condition& c)
{
    const auto holds = [&world](const Condition& part) { return CheckCondition(world, part); };
    switch (c.type) {
    case CT_BallIn:
        if (world.World().BallPositionValid() == 0) {
            MyError("ball position is not valid!!");
            return false;
        }
        return CheckRegionContains(world, c.region, world.World().BallAbsolutePosition());
    case CT_PlayerTypeIn:
        return CountWithin(PlayersOfTypeIn(world, c), c);
    case CT_FastestHasType:
        return FastestHasType(world, c);
    case CT_And:
        // An empty and holds, while an empty or does not.
        return std::all_of(c.parts.begin(), c.parts.end(), holds);
    case CT_Or:
        return std::any_of(c.parts.begin(), c.parts.end(), holds);
    case CT_Not:
        // Only the first part is used, and with no part the test is false.
        return !c.parts.empty() && !holds(c.parts.front());
    case CT_ListedPlayersIn:
        return CountWithin(ListedPlayersIn(world, c), c);
    case CT_FastestFillsRole: {
        // min carries the role number here.
        const int n = world.Roles().Uniform(c.min);
        if (n == 0) {
            MyErrorF("No tm with  number %d in scenario!!!", c.min);
            return false;
        }
        return world.FastestTeammate() == n;
    }
    default:
        break;
    }
    MyError("Wrong condition type!!!!!");
    return false;
}
