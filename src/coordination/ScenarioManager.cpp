#include "coordination/ScenarioManager.h"

ScenarioManager TheScenarioManager;

// The least versions until the scenario engine lands: nothing ever runs.
int ScenarioManager::TryStartScenario()
{
    return 0;
}

bool ScenarioManager::WorkScenario()
{
    return false;
}

bool ScenarioManager::ScenarioTargetForPlayer(int /*n*/, Vector& /*point*/, float& /*angleTolerance*/) const
{
    return false;
}
