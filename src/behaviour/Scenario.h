#ifndef QUORVANE_BEHAVIOUR_SCENARIO_H
#define QUORVANE_BEHAVIOUR_SCENARIO_H

#include <map>
#include <string>
#include <vector>

#include "behaviour/ScenarioStep.h"

// Who may fill a scenario role: the fastest teammate, a player type, a
// region, or several of them together.
struct RoleSpec {
    bool fastest = false;
    ScenarioPlayerType playerType;
    Region region;  // not set unless given
};

// One multi-player plan of the scenario file. It owns all its records.
struct Scenario {
    // The transition target that ends a plan.
    static constexpr const char* kEnd = "end";
    // Roles that travel in the start message and that the values can name.
    static constexpr int kMessageRoles = 8;

    std::string currentStep;
    std::string firstStep;
    std::string name;  // with its quotes
    float priority = 0;
    std::map<std::string, Step> steps;
    std::vector<Condition> init;
    std::map<int, RoleSpec> roles;
};

#endif
