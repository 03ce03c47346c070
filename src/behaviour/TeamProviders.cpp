/*
 * At start-up, hands each lower layer's Set function one of the behaviour layer's single objects,
 * and behave as the per-cycle decision. Those layers then reach positioning, set-play, vision,
 * on-ball and scenario logic through these objects.
 */
#include "behaviour/TeamProviders.h"

#include "behaviour/Behave.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "behaviour/SetPlay.h"
#include "onball/ThroughPassState.h"
#include "onball/OnBallServices.h"
#include "runtime/CycleHandlers.h"
#include "skills/VisualControl.h"

void RegisterTeamProviders()
{
    SetVisionEvents(&TheVisualControl);
    SetSetPlayEvents(&TheSetPlay);
    // ThePlayPosition answers four of these kinds of query, and TheScenarioManager two.
    SetTeamPositioning(&ThePlayPosition);
    SetTeammatePrediction(&ThePlayPosition);
    SetOnBallQueries(&TheOnBallServices);
    SetFormationQueries(&ThePlayPosition);
    SetTeamPlayMessages(&ThePlayPosition);
    SetThroughPassMessages(&TheThroughPassState);
    SetScenarioMessages(&TheScenarioManager);
    SetOnBallScenario(&TheScenarioManager);
    SetCycleDecision(behave);
}
