#ifndef QUORVANE_WORLDMODEL_VISIONEVENTS_H
#define QUORVANE_WORLDMODEL_VISIONEVENTS_H

// The world update tells the vision control that a cycle has passed; the
// vision control of the skills answers it.

// Decays the attention map and, after a sight, refreshes the directions in view.
void VisionUpdateAttentionMap(int cycle, int stoppedSteps, bool newSight);

#endif
