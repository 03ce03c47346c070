/*
 * Neutral defaults: nothing is loaded or running, every teammate has role 0, heard starts and
 * stops are ignored, and no report is written.
 */
#include "coordination/ScenarioMessages.h"

bool ScenarioMessages::ScenariosLoaded() const
{
    return false;
}

bool ScenarioMessages::IsRunning() const
{
    return false;
}

int ScenarioMessages::NumberInScenario(int /*n*/) const
{
    return 0;
}

void ScenarioMessages::HearStartScenario(char* /*text*/) {}

void ScenarioMessages::HearStopScenario() {}

bool ScenarioMessages::SayScenarioBallInfo(char* /*message*/)
{
    return false;
}
