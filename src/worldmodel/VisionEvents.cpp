#include "worldmodel/VisionEvents.h"

void VisionEvents::UpdateAttentionMap(int /*cycle*/, int /*stoppedSteps*/, bool /*newSight*/) {}
