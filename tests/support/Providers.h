#ifndef QUORVANE_TESTS_SUPPORT_PROVIDERS_H
#define QUORVANE_TESTS_SUPPORT_PROVIDERS_H

#include "behaviour/TeamProviders.h"
#include "coordination/ScenarioMessages.h"
#include "coordination/TeamPlayMessages.h"
#include "coordination/ThroughPassMessages.h"
#include "onball/OnBallScenario.h"
#include "onball/TeammatePrediction.h"
#include "runtime/CycleHandlers.h"
#include "runtime/FormationQueries.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"
#include "utility/ProviderSlot.h"
#include "worldmodel/SetPlayEvents.h"
#include "worldmodel/VisionEvents.h"

// One provider registered for the life of the object; the neutral answers
// come back after it, so that tests stay independent.
template <class Interface>
struct ScopedProvider {
    explicit ScopedProvider(Interface& provider) { ProviderSlot<Interface>::Set(&provider); }
    ~ScopedProvider() { ProviderSlot<Interface>::Set(nullptr); }
    ScopedProvider(const ScopedProvider&) = delete;
    ScopedProvider& operator=(const ScopedProvider&) = delete;
};

// Every provider the player registers at start-up, for tests of the whole player.
struct WholeTeam {
    WholeTeam() { RegisterTeamProviders(); }
    ~WholeTeam()
    {
        SetTeamPositioning(nullptr);
        SetTeammatePrediction(nullptr);
        SetOnBallQueries(nullptr);
        SetSetPlayEvents(nullptr);
        SetVisionEvents(nullptr);
        SetFormationQueries(nullptr);
        SetTeamPlayMessages(nullptr);
        SetThroughPassMessages(nullptr);
        SetScenarioMessages(nullptr);
        SetOnBallScenario(nullptr);
        SetCycleDecision(nullptr);
    }
    WholeTeam(const WholeTeam&) = delete;
    WholeTeam& operator=(const WholeTeam&) = delete;
};

#endif
