#ifndef QUORVANE_BEHAVIOUR_SCENARIOSTEP_H
#define QUORVANE_BEHAVIOUR_SCENARIOSTEP_H

#include <map>
#include <string>
#include <vector>

#include "behaviour/ScenarioAction.h"
#include "behaviour/ScenarioCondition.h"

// Where a step leads when its condition holds: a step's name, quotes
// included, or "end".
struct StepTransition {
    Condition condition;
    std::string target;
};

// One step of a scenario plan: what the player with the ball tries, what
// each other role does, and the leave conditions in written order.
struct Step {
    std::string name;
    std::vector<Action> ballOwner;
    std::map<int, std::vector<Action>> noBall;  // by scenario role
    std::vector<StepTransition> transitions;
};

#endif
