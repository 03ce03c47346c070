// ScenarioManager: loading the scenario file and checking its plans.
#include <cstdio>
#include <fstream>
#include <utility>

#include "behaviour/ScenarioManager.h"
#include "behaviour/ScenarioParser.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

namespace {

// Detail level passed to TraceLog for this file's scenario checks.
constexpr int kLevel = 20;

// Whether every point of the record passes the check; a relative point's
// base counts too.
template <class Check>
bool AllPoints(const Point& p, Check check)
{
    // Calls check on the point and then walks down the chain of relative bases. Because of the &&,
    // a base is only checked when the point above it passed, so the first false stops the walk.
    return check(p) && (p.base == nullptr || AllPoints(*p.base, check));
}

template <class Check>
bool AllPoints(const Region& r, Check check)
{
    // Checks both corner points first and then each sub-region recursively; the first part that
    // fails ends the walk with false.
    if (!AllPoints(r.p1, check) || !AllPoints(r.p2, check))
        return false;
    for (const Region& part : r.parts) {
        if (!AllPoints(part, check))
            return false;
    }
    return true;
}

template <class Check>
bool AllPoints(const Condition& c, Check check)
{
    if (!AllPoints(c.region, check))
        return false;
    for (const Condition& part : c.parts) {
        if (!AllPoints(part, check))
            return false;
    }
    return true;
}

template <class Check>
bool AllPoints(const Scenario& s, Check check)
{
    // Visits every place a plan holds points: the init conditions, each role's region, and in
    // every step the transition conditions, the ball owner's actions and each role's no-ball
    // actions.
    for (const Condition& c : s.init) {
        if (!AllPoints(c, check))
            return false;
    }
    for (const auto& [role, spec] : s.roles) {
        if (!AllPoints(spec.region, check))
            return false;
    }
    for (const auto& [name, step] : s.steps) {
        for (const StepTransition& t : step.transitions) {
            if (!AllPoints(t.condition, check))
                return false;
        }
        for (const Action& a : step.ballOwner) {
            if (!AllPoints(a.region, check))
                return false;
        }
        for (const auto& [role, actions] : step.noBall) {
            for (const Action& a : actions) {
                if (!AllPoints(a.region, check))
                    return false;
            }
        }
    }
    return true;
}

bool IsOpponentNumber(int n)
{
    // Opponent uniform numbers run from 1 to kMaxTeamSize inclusive.
    return n >= 1 && n <= PositionInfo::kMaxTeamSize;
}

// Whether the plan names an opponent outside 1..11; the first one goes to wrong.
bool NamesUnknownOpponent(const Scenario& s, int& wrong)
{
    bool found = false;
    // found latches on the first bad number, so wrong keeps that first value even though later
    // checks keep running.
    const auto check = [&](int n) {
        if (!found && !IsOpponentNumber(n)) {
            found = true;
            wrong = n;
        }
    };
    // The point check returns !found, so AllPoints stops at the first opponent point with a bad
    // number.
    AllPoints(s, [&](const Point& p) {
        if (p.type == Point::kPlayer && p.team == Point::kTheirTeam)
            check(p.number);
        return !found;
    });
    // Mark actions name opponents by number in their players list rather than as points, so the
    // point walk cannot reach them and they are checked here.
    for (const auto& [name, step] : s.steps) {
        for (const auto& [role, actions] : step.noBall) {
            for (const Action& a : actions) {
                if (a.type != AT_Mark)
                    continue;
                for (const int n : a.players)
                    check(n);
            }
        }
    }
    return found;
}

} // namespace

// A step is usable only when it has a name and at least one action for the ball owner; the first
// missing one is reported and gives false.
bool ScenarioManager::CheckStep(const Step& step) const
{
    if (step.name.empty()) {
        MyError("Step has no name!!!");
        return false;
    }
    if (step.ballOwner.empty()) {
        MyErrorF("Step %s has no action for player with ball", step.name.c_str());
        return false;
    }
    return true;
}

bool ScenarioManager::CheckScenario(const Scenario& s) const
{
    const char* name = s.name.c_str();
    // Empty init conditions or no steps are only traced at kLevel; the later failures are reported
    // through MyError.
    if (s.init.empty()) {
        TraceLog(kLevel, "Scenario %s:empty init conditions list, so can not start", name);
        return false;
    }
    if (s.steps.empty()) {
        TraceLog(kLevel, "Scenario %s:have no steps, so can not start", name);
        return false;
    }
    for (const auto& [stepName, step] : s.steps) {
        if (!CheckStep(step)) {
            TraceLog(kLevel, "It was error in scenario %s", name);
            return false;
        }
    }
    // Only roles 1..8 travel in the start message.
    for (const auto& [role, spec] : s.roles) {
        // A role outside this range could never be sent to teammates, so the whole scenario is
        // refused.
        if (role < 1 || role > Scenario::kMessageRoles) {
            MyErrorF("Scenario %s: role %d is not one of 1..8, so can not start", name, role);
            return false;
        }
    }
    int opponent = 0;
    if (NamesUnknownOpponent(s, opponent)) {
        MyErrorF("Scenario %s: opponent %d is not one of 1..11, so can not start", name, opponent);
        return false;
    }
    return true;
}

void ScenarioManager::UseScenarios(std::vector<Scenario> plans)
{
    scenarios = std::move(plans);
    // Every plan is kept, even one that fails its check, so indices stay in file order for
    // HearStartScenario; a failing plan is only marked off in enabled.
    enabled.assign(scenarios.size(), false);
    for (size_t i = 0; i < scenarios.size(); ++i)
        enabled[i] = CheckScenario(scenarios[i]);
    // Replacing the plans drops any running scenario and role assignment, and loaded becomes true
    // even when no plan passed its check.
    running = false;
    current = -1;
    roles->Clear();
    loadAttempted = true;
    loaded = true;
}

bool ScenarioManager::LoadScenarios(const char* path)
{
    std::ifstream in(path);
    // The stream fails to open when the file is missing or unreadable, and nothing is parsed.
    if (!in) {
        std::fprintf(stderr, "I have no file scenario.data\n");
        MyErrorF("Can not find file %s", path);
        return false;
    }
    ScenarioParseResult result = ParseScenarios(in);
    // bad() marks a stream read failure, which is told apart from a syntax error in the file.
    if (in.bad()) {
        std::fprintf(stderr, "I can not read file scenario.data\n");
        MyErrorF("Can not read file %s", path);
        return false;
    }
    // On a syntax error UseScenarios is never reached, so the plans held before this call stay in
    // use.
    if (!result.ok) {
        std::fprintf(stderr, "%s:%d: %s\n", path, result.errorLine, result.error.c_str());
        if (result.lastCompleted.empty())
            MyError("Error was in first scenario");
        else
            MyErrorF("Last correct loaded scenario is %s", result.lastCompleted.c_str());
        return false;
    }
    const int count = static_cast<int>(result.scenarios.size());
    // Only player number 1 prints the count, so a team's run shows it once.
    if (Mem != nullptr && Mem->MyNumber == 1) {
        std::printf("Loaded %d scenario.\n", count);
        std::fflush(stdout);
    }
    TraceLog(10, "Scenario: number of loaded scenarios: %d", count);
    UseScenarios(std::move(result.scenarios));
    return true;
}

bool ScenarioManager::Enabled(int index) const
{
    // An index outside the list gives false instead of reading past enabled.
    return index >= 0 && index < static_cast<int>(enabled.size()) && enabled[index];
}
