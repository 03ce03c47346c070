#ifndef QUORVANE_BEHAVIOUR_SCENARIOWORLD_H
#define QUORVANE_BEHAVIOUR_SCENARIOWORLD_H

#include "behaviour/RoleMap.h"
#include "geometry/Vector.h"
#include "worldmodel/PositionInfo.h"

class PlayPosition;

// What a scenario's values, points, regions and conditions read: the world
// model, the team's view of it (where teammates are taken to be, who is
// fastest, the formation's roles) and who fills each scenario role. Every
// question here only reads, so evaluating a plan never issues a command.
class ScenarioWorld {
public:
    ScenarioWorld(const PositionInfo& world, PlayPosition& team, const RoleMap& roles)
        : world(world), team(team), roles(roles)
    {
    }

    const PositionInfo& World() const { return world; }
    const RoleMap& Roles() const { return roles; }
    // Where teammate n is taken to be: predicted, seen, or his home.
    Vector TeammatePosition(int n) const;
    int FastestTeammate() const;
    // Teammate n's role bits in the formation: goalie 1, sweeper 2, defender 4, midfielder 8, forward 16.
    int PlayerRole(int n) const;
    // Calls visit(n) for every uniform number of the formation whose role
    // and lane fit the masks, ascending; a visit answering true ends the walk.
    template <class Visit>
    void ForEachPlayerWithRole(int roleMask, int sideMask, Visit visit) const
    {
        int cursor = 0;
        for (int n = NextPlayerWithRole(cursor, roleMask, sideMask); n != 0;
             n = NextPlayerWithRole(cursor, roleMask, sideMask)) {
            if (visit(n))
                return;
        }
    }

private:
    int NextPlayerWithRole(int& cursor, int roleMask, int sideMask) const;

    const PositionInfo& world;
    PlayPosition& team;
    const RoleMap& roles;
};

#endif
