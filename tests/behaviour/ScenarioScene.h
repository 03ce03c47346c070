#ifndef QUORVANE_TESTS_SCENARIOSCENE_H
#define QUORVANE_TESTS_SCENARIOSCENE_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "behaviour/ScenarioManager.h"
#include "behaviour/ScenarioParser.h"
#include "behaviour/ScenarioWorld.h"
#include "behaviour/TeamScene.h"

// The plans of a scenario file's text; a test fails when it does not read.
inline std::vector<Scenario> Plans(const std::string& text)
{
    std::istringstream in(text);
    ScenarioParseResult r = ParseScenarios(in);
    EXPECT_TRUE(r.ok) << r.error << "\n" << text;
    return std::move(r.scenarios);
}

// The condition written, as the language reads it.
inline Condition ConditionOf(const std::string& condition)
{
    const std::vector<Scenario> plans =
        Plans("Scenario: \"c\" 1. Init_scenario: " + condition + " Steps: \"s\" Ball_owner: none");
    return plans.empty() || plans[0].init.empty() ? Condition() : plans[0].init[0];
}

// The region of a (bpos ...) condition.
inline Region RegionOf(const std::string& region)
{
    return ConditionOf("(bpos " + region + ")").region;
}

// A team scene; the engine starts without plans and is left so (the team
// objects are reset around every scene).
struct ScenarioScene : TeamScene {
    explicit ScenarioScene(int number = 7) : TeamScene(number) {}

    ScenarioWorld World() { return ScenarioWorld(m, ThePlayPosition, TheRoleMap); }
};

#endif
