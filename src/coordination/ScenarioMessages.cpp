#include "coordination/ScenarioMessages.h"

bool ScenarioMessages::ScenariosLoaded() const
{
    return false;
}

bool ScenarioMessages::IsRunning() const
{
    return false;
}

void ScenarioMessages::HearStartScenario(char* /*text*/) {}

void ScenarioMessages::HearStopScenario() {}

bool ScenarioMessages::SayScenarioBallInfo(char* /*message*/)
{
    return false;
}
