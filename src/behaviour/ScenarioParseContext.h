#ifndef QUORVANE_BEHAVIOUR_SCENARIOPARSECONTEXT_H
#define QUORVANE_BEHAVIOUR_SCENARIOPARSECONTEXT_H

#include <string>
#include <vector>

#include "behaviour/Scenario.h"

// What the grammar's actions build while a scenario file is read: the step
// and the scenario under way, whose sections may come in any order, and the
// scenarios finished so far. The expressions inside them travel as the
// grammar's own values.
struct ScenarioParseContext {
    RoleSpec roleSpec;
    Step step;
    Scenario scenario;
    std::vector<Scenario> finished;
    // The first syntax error's message; empty while there is none.
    std::string error;

    void FinishStep(const std::string& name);
    void FinishScenario(const std::string& name, float priority);
};

#endif
