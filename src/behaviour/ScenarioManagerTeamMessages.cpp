// ScenarioManager: announcing a scenario to the team, hearing it, and the
// running scenario's report of the ball.
#include <bitset>

#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "coordination/SayAlphabet.h"
#include "coordination/SayCursor.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

namespace {

// Detail level passed to DebugLog for this file's message handling.
constexpr int kLevel = 20;

} // namespace

void ScenarioManager::SayStartScenario()
{
    // The scenario index travels as one symbol of the say alphabet, so it must fit its size.
    if (current < 0 || current >= kSayAlphabetSize) {
        MyErrorF("Wrong number of scenario %d, then try say of begin", current);
        return;
    }
    char message[Communicate::kSayMessageRoom] = {};
    SayCursor cursor(message);
    // The message holds the start type, the scenario index, and then the uniform of roles 1 to
    // kMessageRoles in order, so the hearer reads the roles by position.
    cursor << SMT_ScenarioStart << current;
    for (int role = 1; role <= Scenario::kMessageRoles; ++role)
        cursor << roles->Uniform(role);
    Mem->QueueSayMessage(message);
}

void ScenarioManager::SayStopScenario()
{
    Mem->SayMessageOfType(SMT_ScenarioStop);
}

void ScenarioManager::HearStartScenario(char* text)
{
    Memory& m = *Mem;
    SayCursor cursor(text);
    int index = 0;
    cursor >> index;
    // The index is checked against this player's own list, so teammates must have loaded the same
    // file for indices to match.
    if (index < 0 || index >= static_cast<int>(scenarios.size())) {
        m.DebugLog(kLevel, "Hear start of scenario %d, but there is no such scenario", index);
        return;
    }
    // Whoever says a start may be forged: every role a teammate of his own.
    int uniforms[Scenario::kMessageRoles + 1] = {};
    std::bitset<PositionInfo::kMaxTeamSize + 1> seen;
    // Every role is checked before any state changes, so a bad message leaves a running scenario
    // untouched. A 0 leaves the role unassigned; an out-of-range or repeated uniform drops the
    // whole start.
    for (int role = 1; role <= Scenario::kMessageRoles; ++role) {
        int n = 0;
        cursor >> n;
        if (n == 0)
            continue;
        if (n < 1 || n > m.TeamSize() || seen.test(static_cast<size_t>(n))) {
            MyErrorF("Start of scenario %d with player %d for role %d dropped", index, n, role);
            return;
        }
        seen.set(static_cast<size_t>(n));
        uniforms[role] = n;
    }
    current = index;
    running = true;
    Scenario& s = scenarios[index];
    m.DebugLog(kLevel, "Hear, that must start scenario %s", s.name.c_str());
    roles->Clear();
    for (int role = 1; role <= Scenario::kMessageRoles; ++role) {
        if (uniforms[role] != 0)
            roles->Set(role, uniforms[role]);
    }
    ResetScenario(s, false);
}

void ScenarioManager::HearStopScenario()
{
    // When the fastest player's own test gives 1 to MustStopScenario, he sends the start again and
    // keeps running instead of stopping.
    if (running && ThePlayPosition.FastestTeammate() == Mem->MyNumber && MustStopScenario() == 1) {
        Mem->DebugLog(kLevel, "Scenario: tm was wrong then stop scenario, so continue it");
        SayStartScenario();
        return;
    }
    StopScenario();
}

bool ScenarioManager::SayScenarioBallInfo(char* message)
{
    Memory& m = *Mem;
    // Only players holding a scenario role report anything.
    if (MyRole() == 0)
        return false;
    int type = SMT_MeBall;
    if (ThePlayPosition.FastestTeammate() == m.MyNumber) {
        // The fastest player with the ball reports the first selected opponent as a negative
        // number, or himself when none is selected.
        if (m.BallKickable(0)) {
            int opponents[Communicate::kSelectedRoom] = {};
            const bool any = m.SelectOpponents(opponents) > 0;
            m.ReportPlayer = any ? -opponents[0] : m.MyNumber;
            if (any)
                m.NoteOpponentReported(opponents[0]);
            type = SMT_BallKickable;
        } else {
            // The type carries his uniform number: for example, player 3 uses SMT_FastestTeammate
            // + 2.
            type = SMT_FastestTeammate - 1 + m.MyNumber;
        }
    } else {
        int opponent = 0;
        // Any other player reports the opponent the pass check finds on the line from the ball to
        // himself, if there is one.
        PassConfBetweenPoints(m.BallAbsolutePosition(), m.MyPos(), opponent);
        if (opponent != 0) {
            m.ReportPlayer = -opponent;
            type = SMT_MePlayer;
        }
    }
    // The type takes the first character, and the rest of the message is composed after it.
    SayCursor(message) << type;
    return m.ComposeSayMessage(message + 1, type);
}
