/*
 * Runs the lifecycle of a scenario plan on this player. The first start attempt loads the plans,
 * later attempts pick and fill a plan, and while one runs each attempt instead asks whether to
 * stop it. running, current and the role map are the shared state: starting sets all three,
 * StopScenario clears them, and the queries check them. Role filling narrows the team by a role's
 * fastest, player type and region tests in turn, and the role map it fills is what
 * NumberInScenario and the conditions read.
 */
#include "behaviour/ScenarioManager.h"

#include <algorithm>
#include <bitset>

#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioWorld.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "worldmodel/PlayMode.h"

ScenarioManager TheScenarioManager;

namespace {

constexpr int kLevel = 20;
// Role bits below this are the goalie, the sweeper and the defenders.
constexpr int kFirstAttackingRole = 5;
// A lead of more than this many cycles decides who gets the ball.
constexpr int kClearLead = 4;
// Their fastest this near the ball with such a lead has it.
constexpr float kOpponentAtBall = 3;
// This is the start of the minimum over interception cycles, and it stays when no scenario player
// has one.
constexpr int kNoInterception = 1000;

using Candidates = std::bitset<PositionInfo::kMaxTeamSize + 1>;

// Narrows the candidates to those the test keeps, or takes every player it
// keeps when nothing narrowed them yet; false when nobody is left.
template <class Keep>
bool Narrow(Candidates& candidates, bool& narrowed, Keep keep)
{
    Candidates kept;
    for (int n = 1; n <= PositionInfo::kMaxTeamSize; ++n) {
        // Before the first test, every player the test keeps is taken; afterwards, only those
        // already taken. Fastest 7 followed by a type of {2, 7, 9} leaves {7}.
        if ((!narrowed || candidates.test(static_cast<size_t>(n))) && keep(n))
            kept.set(static_cast<size_t>(n));
    }
    candidates = kept;
    narrowed = true;
    return candidates.any();
}

} // namespace

ScenarioWorld ScenarioManager::World() const
{
    return ScenarioWorld(*Mem, ThePlayPosition, *roles);
}

const Scenario* ScenarioManager::Current() const
{
    // Besides running, current must index a kept plan.
    return running && current >= 0 && current < static_cast<int>(scenarios.size()) ? &scenarios[current] : nullptr;
}

Scenario* ScenarioManager::Running()
{
    return running && current >= 0 && current < static_cast<int>(scenarios.size()) ? &scenarios[current] : nullptr;
}

const Step* ScenarioManager::FindStep(const std::string& name) const
{
    const Scenario* s = Current();
    if (s == nullptr)
        return nullptr;
    const auto it = s->steps.find(name);
    return it == s->steps.end() ? nullptr : &it->second;
}

int ScenarioManager::MyRole() const
{
    return NumberInScenario(Mem->MyNumber);
}

int ScenarioManager::NumberInScenario(int n) const
{
    return running ? roles->UniformToScenarioNumber(n) : 0;
}

int ScenarioManager::FindPlayerForRole(const ScenarioWorld& world, const RoleSpec& spec) const
{
    Candidates candidates;
    bool narrowed = false;
    if (spec.fastest) {
        const int f = world.FastestTeammate();
        // A fastest teammate out of range or in a defensive role fills nothing.
        if (f < 1 || f > PositionInfo::kMaxTeamSize || world.PlayerRole(f) < kFirstAttackingRole)
            return 0;
        candidates.set(static_cast<size_t>(f));
        narrowed = true;
    }
    // An empty player type puts no limit on the role.
    if (!spec.playerType.Empty()) {
        Candidates ofType;
        world.ForEachPlayerWithRole(PlayerTypeRoleMask(spec.playerType), PlayerTypeSideMask(world, spec.playerType),
                                    [&ofType](int n) {
                                        ofType.set(static_cast<size_t>(n));
                                        return false;
                                    });
        if (!Narrow(candidates, narrowed, [&ofType](int n) { return ofType.test(static_cast<size_t>(n)); }))
            return 0;
    }
    if (spec.region.type != Region::kNotSet) {
        const PositionInfo& w = world.World();
        const bool found = Narrow(candidates, narrowed, [&](int n) {
            return n != w.MyGoalieNumber && w.TeammatePositionValid(n) != 0 &&
                   CheckRegionContains(world, spec.region, world.TeammatePosition(n));
        });
        if (!found)
            return 0;
    }
    // Of several candidates, the lowest uniform number fills the role. A spec with no test at all
    // leaves nobody and gives 0.
    for (int n = 1; n <= PositionInfo::kMaxTeamSize; ++n) {
        if (candidates.test(static_cast<size_t>(n)))
            return n;
    }
    return 0;
}

int ScenarioManager::AssignScenarioRoles(const ScenarioWorld& world, const Scenario& s) const
{
    Candidates taken;
    int twice = 0;
    // Roles are visited in ascending order. If roles 1 and 3 both find 7, the result is 7, and
    // only the first player found twice is kept.
    for (const auto& [role, spec] : s.roles) {
        const int n = FindPlayerForRole(world, spec);
        if (n == 0)
            return role;
        if (taken.test(static_cast<size_t>(n)) && twice == 0)
            twice = n;
        taken.set(static_cast<size_t>(n));
    }
    return twice;
}

void ScenarioManager::ResetScenario(Scenario& s, bool fillRoles)
{
    s.currentStep = s.firstStep;
    if (!fillRoles)
        return;
    // The map is cleared first, so a role nobody fits stays 0 instead of keeping an older player.
    roles->Clear();
    const ScenarioWorld world = World();
    for (const auto& [role, spec] : s.roles) {
        const int n = FindPlayerForRole(world, spec);
        if (n != 0)
            roles->Set(role, n);
    }
}

bool ScenarioManager::AnyInitConditionHolds(const Scenario& s) const
{
    const ScenarioWorld world = World();
    for (const Condition& c : s.init) {
        if (CheckCondition(world, c))
            return true;
    }
    return false;
}

int ScenarioManager::TryStartScenario()
{
    // The file is read once, even when reading fails, and after a failure nothing starts.
    if (!loadAttempted) {
        loadAttempted = true;
        loaded = LoadScenarios();
        if (!loaded)
            MyError("error in scenario init");
    }
    if (!loaded)
        return 0;
    // While a plan runs, the call only decides whether it goes on.
    if (running)
        return MustStopScenario();

    Memory& m = *Mem;
    if (m.CurrentPlayMode != PM_PlayOn || m.BallPositionValid() == 0 || ThePlayPosition.OpponentFirstToBall())
        return 0;

    // The first of the highest priority, in file order.
    const ScenarioWorld world = World();
    int best = -1;
    for (int i = 0; i < static_cast<int>(scenarios.size()); ++i) {
        Scenario& s = scenarios[i];
        if (!enabled[i] || AssignScenarioRoles(world, s) != 0)
            continue;
        // Roles are filled now because init conditions read the role map, and each plan tried
        // overwrites it.
        ResetScenario(s, true);
        if (AnyInitConditionHolds(s) && (best < 0 || s.priority > scenarios[best].priority))
            best = i;
    }
    if (best < 0) {
        // The map still holds the last plan tried.
        roles->Clear();
        return 0;
    }
    running = true;
    current = best;
    Scenario& chosen = scenarios[best];
    m.DebugLog(10, "Start scenario %s", chosen.name.c_str());
    // The map is filled again for the chosen plan, since later plans tried overwrote it.
    ResetScenario(chosen, true);
    const int role = MyRole();
    m.DebugLog(30, "My number in this scenario is %d", role);
    // Only the fastest, and only if he has a role, announces the start.
    if (role != 0 && ThePlayPosition.FastestTeammate() == m.MyNumber) {
        m.DebugLog(kLevel, "Scenario: i am fastest, so say that scenario %s starts", chosen.name.c_str());
        SayStartScenario();
    }
    return 1;
}

int ScenarioManager::MustStopScenario()
{
    Memory& m = *Mem;
    const PlayPosition& team = ThePlayPosition;
    if (m.CurrentPlayMode != PM_PlayOn) {
        m.DebugLog(kLevel, "Scenario: play on is over, so stop scenario");
        StopScenario();
        return 0;
    }
    const int ours = team.FastestTeammate();
    const int theirs = team.FastestOpponent();
    const bool oursInScenario = ours != 0 && NumberInScenario(ours) != 0;
    if (ours == m.MyNumber) {
        const int nearest = m.ClosestTeammateTo(m.BallAbsolutePosition(), true);
        if (nearest != 0 && nearest != m.MyNumber && NumberInScenario(nearest) != 0)
            return 1;
        if (team.OpponentFirstToBall() && theirs != 0 && !m.BallKickable(0)) {
            m.DebugLog(30, "Scenario: opp %d intercept the ball, so stop scenario", theirs);
            StopScenario();
            return 0;
        }
        if (!oursInScenario) {
            m.DebugLog(kLevel, "Scenario: tm %d is fastest to ball, but he is not in scenario, so stop scenario", ours);
            StopScenario();
            return 0;
        }
        return 1;
    }
    // Their interception must also be clear: ours at 10 cycles against theirs at 5 passes, 9
    // against 5 does not, and their fastest must be within 3 of the ball.
    if (team.FastestOpponentCanIntercept() && team.FastestTeammateCycles() > team.FastestOpponentCycles() + kClearLead &&
        theirs != 0 && m.OpponentDistanceToBall(theirs) < kOpponentAtBall) {
        m.DebugLog(kLevel, "Scenario: opp %d intercept the ball (strong), so stop scenario", theirs);
        StopScenario();
        return 0;
    }
    if (!oursInScenario) {
        int fewest = kNoInterception;
        for (int n = 1; n <= PositionInfo::kMaxTeamSize; ++n) {
            if (NumberInScenario(n) != 0 && m.TeammatePositionValid(n) != 0 && m.TeammateInterceptionValid(n))
                fewest = std::min(fewest, m.TeammateInterceptionCycles(n));
        }
        // Ours at 3 against a best scenario time of 8 stops the plan, since 3 + 4 < 8, while
        // against 7 it runs on. With no scenario interception known, fewest stays 1000.
        if (ours == 0 || team.FastestTeammateCycles() + kClearLead < fewest) {
            m.DebugLog(kLevel, "Scenario: tm %d is fastest to ball (strong), but he is not in scenario, so stop scenario",
                       ours);
            StopScenario();
            return 0;
        }
    }
    return 1;
}

void ScenarioManager::StopScenario()
{
    // Stopping twice does nothing.
    if (!running)
        return;
    Memory& m = *Mem;
    m.DebugLog(kLevel, "Stop scenario %s", Current() != nullptr ? Current()->name.c_str() : "");
    roles->Clear();
    // The stop is announced only by our fastest, and only with a confident ball position and
    // velocity.
    if (ThePlayPosition.FastestTeammate() == m.MyNumber && m.BallPositionValid() > 0.9f &&
        m.BallVelocityValid() > 0.9f)
        SayStopScenario();
    running = false;
    current = -1;
}

void ScenarioManager::StopOutsidePlayOn()
{
    // MustStopScenario stops the plan at its first test once play on is over.
    if (running && Mem->CurrentPlayMode != PM_PlayOn)
        MustStopScenario();
}
