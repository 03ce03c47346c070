/*
 * Both default handlers do nothing; subclasses override what they use.
 */
#include "worldmodel/SetPlayEvents.h"

void SetPlayEvents::StartPenaltyMode(char /*side*/) {}

void SetPlayEvents::ClearScenario() {}
