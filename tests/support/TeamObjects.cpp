/*
 * Puts each process-wide team-behaviour object back to a freshly constructed value, empties the
 * role map and player labels, and sets the three formation-list answers to -1, so tests sharing
 * one process do not see each other's state.
 */
#include "support/TeamObjects.h"

#include "behaviour/GoalieKickOff.h"
#include "behaviour/GoalieState.h"
#include "behaviour/MainDecision.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "onball/ThroughPassState.h"
#include "positioning/BeginPositions.h"
#include "positioning/FormationData.h"

void ResetTeamObjects()
{
    ThePlayPosition = PlayPosition();
    TheSetPlay = SetPlay();
    TheMainDecisionState = MainDecisionState();
    TheGoalieState = GoalieState();
    TheGoalieKickOffState = GoalieKickOffState();
    TheThroughPassState = ThroughPassState();
    // Without plans, so that no test reads a scenario file.
    TheScenarioManager = ScenarioManager();
    TheScenarioManager.UseScenarios({});
    TheRoleMap.Clear();
    // Assigning through a Kick reference resets only the Kick part of TheActions; the rest of it
    // keeps its values.
    static_cast<Kick&>(TheActions) = Kick();
    for (FormationData& data : TheFormationData)
        data = FormationData();
    BeginPositionTable = BeginPositions();
    PlayerLabel.clear();
    Formations::FormationListAnswer = -1;
    Formations::DefenseListAnswer = -1;
    Formations::DribbleListAnswer = -1;
}
