/*
 * Each query passes unchanged to the PlayPosition given at construction; nothing is cached here.
 */
#include "behaviour/ScenarioWorld.h"

#include "behaviour/PlayPosition.h"

Vector ScenarioWorld::TeammatePosition(int n) const
{
    return team.GetTeammatePosition(n);
}

int ScenarioWorld::FastestTeammate() const
{
    return team.FastestTeammate();
}

int ScenarioWorld::PlayerRole(int n) const
{
    return team.GetPlayerRole(n);
}

int ScenarioWorld::NextPlayerWithRole(int& cursor, int roleMask, int sideMask) const
{
    return team.NextPlayerWithRole(cursor, roleMask, sideMask);
}
