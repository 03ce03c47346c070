/*
 * Passes the two set-play events on to the single TheSetPlay.
 */
#include "worldmodel/SetPlayEvents.h"

#include "behaviour/SetPlay.h"

void SetPlayStartPenaltyMode(char side)
{
    TheSetPlay.StartPenaltyMode(side);
}

void SetPlayClearScenario()
{
    TheSetPlay.ClearScenario();
}
