#ifndef QUORVANE_COORDINATION_SCENARIOMESSAGES_H
#define QUORVANE_COORDINATION_SCENARIOMESSAGES_H

#include "utility/ProviderSlot.h"

// What the team messages ask of the scenario engine. The engine implements
// it and start-up registers it; until then no scenario is loaded or runs.
class ScenarioMessages {
public:
    virtual ~ScenarioMessages() = default;

    virtual bool ScenariosLoaded() const;
    virtual bool IsRunning() const;
    // Teammate n's role in the running scenario; 0 for none or when none runs.
    virtual int NumberInScenario(int n) const;
    // The text starts after the type symbol and holds the whole layout,
    // already checked against the alphabet.
    virtual void HearStartScenario(char* text);
    virtual void HearStopScenario();
    // Writes this cycle's report of the running scenario, type symbol
    // first, into a message buffer that holds at least ten symbols; false
    // when I have no role in it.
    virtual bool SayScenarioBallInfo(char* message);
};

// nullptr restores having no scenarios.
inline void SetScenarioMessages(ScenarioMessages* provider)
{
    ProviderSlot<ScenarioMessages>::Set(provider);
}
inline ScenarioMessages& TheScenarioMessages()
{
    return ProviderSlot<ScenarioMessages>::Get();
}

#endif
