/*
 * Answers the look-ahead's interception queries by downcasting the given world to ActionInfo and
 * reading the results already computed there. A world of any other dynamic type gives 0 as the
 * fastest player and no interception result.
 */
#include "skills/WorldInterception.h"

#include "skills/ActionInfo.h"

WorldInterception TheWorldInterception;

int WorldInterception::FastestToBall(PositionInfo& world, bool mine)
{
    ActionInfo* action = dynamic_cast<ActionInfo*>(&world);
    if (action == nullptr)
        return 0;
    return mine ? action->FastestTeammateToBall() : action->FastestOpponentToBall();
}

bool WorldInterception::InterceptionResult(PositionInfo& world, bool mine, int n, int& cycles, Vector& point)
{
    ActionInfo* action = dynamic_cast<ActionInfo*>(&world);
    if (action == nullptr)
        return false;
    // Only a valid result is copied out; on false, cycles and point keep whatever the caller
    // passed in.
    if (mine) {
        if (!action->TeammateInterceptionValid(n))
            return false;
        cycles = action->TeammateInterceptionCycles(n);
        point = action->TeammateInterceptionPoint(n);
        return true;
    }
    if (!action->OpponentInterceptionValid(n))
        return false;
    cycles = action->OpponentInterceptionCycles(n);
    point = action->OpponentInterceptionPoint(n);
    return true;
}
