#ifndef QUORVANE_WORLDMODEL_SETPLAYEVENTS_H
#define QUORVANE_WORLDMODEL_SETPLAYEVENTS_H

#include "utility/ProviderSlot.h"

// What the referee's words mean for the set plays. The team behaviour's
// set-play object implements it and start-up registers it; until then the
// events go nowhere.
class SetPlayEvents {
public:
    virtual ~SetPlayEvents() = default;

    // The referee started a penalty shoot-out for the team of this side letter.
    virtual void StartPenaltyMode(char side);
    // The play mode changed: a chosen set-play scenario no longer applies.
    virtual void ClearScenario();
};

// nullptr restores the events going nowhere.
inline void SetSetPlayEvents(SetPlayEvents* events)
{
    ProviderSlot<SetPlayEvents>::Set(events);
}
inline SetPlayEvents& TheSetPlayEvents()
{
    return ProviderSlot<SetPlayEvents>::Get();
}

#endif
