#ifndef QUORVANE_WORLDMODEL_SETPLAYEVENTS_H
#define QUORVANE_WORLDMODEL_SETPLAYEVENTS_H

// What the referee's words mean for the set plays; the set-play object of
// the team behaviour answers these.

// The referee started a penalty shoot-out for the team of this side letter.
void SetPlayStartPenaltyMode(char side);
// The play mode changed: a chosen set-play scenario no longer applies.
void SetPlayClearScenario();

#endif
