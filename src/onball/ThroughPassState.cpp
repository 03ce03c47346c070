#include "onball/ThroughPassState.h"

ThroughPassState TheThroughPassState;

// The least versions until the through pass lands: nobody takes part in one.
bool ThroughPassState::IsInThroughPass(int /*n*/) const
{
    return false;
}

bool ThroughPassState::GoInThroughPass()
{
    return false;
}
