#ifndef QUORVANE_ONBALL_ONBALLSCENARIO_H
#define QUORVANE_ONBALL_ONBALLSCENARIO_H

#include "utility/ProviderSlot.h"

// What the on-ball decision asks of the scenario engine: whether the
// running scenario acted for me. The engine implements it and start-up
// registers it; until then no scenario runs.
class OnBallScenario {
public:
    virtual ~OnBallScenario() = default;

    // True when my action in the running scenario was issued this cycle.
    virtual bool WorkScenario();
};

// nullptr restores having no scenarios.
inline void SetOnBallScenario(OnBallScenario* provider)
{
    ProviderSlot<OnBallScenario>::Set(provider);
}
inline OnBallScenario& TheOnBallScenario()
{
    return ProviderSlot<OnBallScenario>::Get();
}

#endif
