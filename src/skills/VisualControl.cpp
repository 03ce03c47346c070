#include "skills/VisualControl.h"

#include "worldmodel/VisionEvents.h"

VisualControl TheVisualControl;

void VisualControl::UpdateAttentionMap(int, int, bool) {}

void VisionUpdateAttentionMap(int cycle, int stoppedSteps, bool newSight)
{
    TheVisualControl.UpdateAttentionMap(cycle, stoppedSteps, newSight);
}
