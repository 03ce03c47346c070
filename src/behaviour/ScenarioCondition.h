#ifndef QUORVANE_BEHAVIOUR_SCENARIOCONDITION_H
#define QUORVANE_BEHAVIOUR_SCENARIOCONDITION_H

#include <set>
#include <vector>

#include "behaviour/ScenarioPlayerType.h"
#include "behaviour/ScenarioRegion.h"

enum ConditionType : int {
    CT_BallIn = 0,            // the ball is in the region
    CT_PlayerTypeIn = 1,      // min..max players of the player type stand in the region
    CT_FastestHasType = 2,    // the fastest teammate has the player type
    CT_And = 3,               // every part holds
    CT_Or = 4,                // some part holds
    CT_Not = 5,               // the part does not hold
    CT_ListedPlayersIn = 6,   // min..max of the listed players stand in the region
    CT_FastestFillsRole = 7,  // the fastest teammate fills scenario role min
};

// A test of the situation in a scenario plan.
struct Condition {
    int type = CT_BallIn;
    std::vector<Condition> parts;  // and, or, not
    std::set<int> players;         // scenario roles of our team, uniform numbers of theirs
    Region region;
    ScenarioPlayerType playerType;
    char team = Point::kOurTeam;
    int min = 0;
    int max = 0;
};

bool CheckCondition(const ScenarioWorld& world, const Condition& condition);

#endif
