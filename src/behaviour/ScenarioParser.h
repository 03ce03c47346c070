#ifndef QUORVANE_BEHAVIOUR_SCENARIOPARSER_H
#define QUORVANE_BEHAVIOUR_SCENARIOPARSER_H

#include <istream>
#include <string>
#include <vector>

#include "behaviour/Scenario.h"

// What reading a scenario file gave: every scenario of the file, or none
// and the first syntax error with the name of the last scenario completed
// before it (empty when it was in the first).
struct ScenarioParseResult {
    bool ok = false;
    std::vector<Scenario> scenarios;
    std::string error;
    // The line of the file the error stands on.
    int errorLine = 0;
    std::string lastCompleted;
};

ScenarioParseResult ParseScenarios(std::istream& in);

#endif
