#ifndef QUORVANE_BEHAVIOUR_MAINDECISION_H
#define QUORVANE_BEHAVIOUR_MAINDECISION_H

#include "utility/Time.h"

// What the main decision keeps between cycles.
struct MainDecisionState {
    // The last cycle a set-play handler acted or its kick was continued.
    Time LastSetPlayTime{-2, 0};
    // Which touch line I run along while I am beside the pitch, and since when.
    int OffPitchSign = -1;
    Time OffPitchSignTime{0, 0};
};

extern MainDecisionState TheMainDecisionState;

// The decision of a cycle outside the penalty shoot-out: the first of a
// fixed list of cases that applies acts. True when the view is handled, false
// when the default neck and view action must follow.
bool MainDecision();

#endif
