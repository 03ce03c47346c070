#ifndef QUORVANE_SKILLS_VISUALDECISION_H
#define QUORVANE_SKILLS_VISUALDECISION_H

#include "worldmodel/ViewMode.h"

// The end-of-decision vision and neck choice of the one vision control.
void DefaultNeckAction();

// The view width this cycle's situation wants.
ViewWidth ChooseViewWidth();

#endif
