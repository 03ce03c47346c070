/*
 * Files the finished step into the scenario being built, under its name, and files the finished
 * scenario into the list; each time the part under way starts over empty.
 */
#include "behaviour/ScenarioParseContext.h"

#include <utility>

void ScenarioParseContext::FinishStep(const std::string& name)
{
    if (scenario.steps.empty())
        scenario.firstStep = name;
    step.name = name;
    scenario.steps[name] = std::move(step);
    step = Step();
}

void ScenarioParseContext::FinishScenario(const std::string& name, float priority)
{
    scenario.name = name;
    scenario.priority = priority;
    scenario.currentStep = scenario.firstStep;
    finished.push_back(std::move(scenario));
    scenario = Scenario();
}
