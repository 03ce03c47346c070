#ifndef QUORVANE_BEHAVIOUR_SCENARIOACTION_H
#define QUORVANE_BEHAVIOUR_SCENARIOACTION_H

#include <set>

#include "behaviour/ScenarioRegion.h"

enum ActionType : int {
    AT_Pass = 0,          // pass to one of the listed roles
    AT_PassIntoRun = 1,   // pass into the run of one of them
    AT_BallToRegion = 2,  // move the ball into the region by one of the kinds
    AT_GoToRegion = 3,
    AT_Mark = 4,          // mark the listed opponent
    AT_None = 5,
};

// How the ball may be moved into a region.
enum BallMoveKind : int {
    BMK_Dribble = 0,
    BMK_Clear = 1,
    BMK_Hold = 2,
    BMK_Score = 3,
};

// What one player does in a step of a scenario plan.
struct Action {
    int type = AT_None;
    bool ballOwner = false;  // written under "Ball_owner:"
    std::set<int> players;   // roles (passes) or opponents' uniform numbers (mark)
    std::set<int> kinds;     // BallMoveKind values
    Region region;
};

#endif
