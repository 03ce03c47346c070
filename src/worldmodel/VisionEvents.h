#ifndef QUORVANE_WORLDMODEL_VISIONEVENTS_H
#define QUORVANE_WORLDMODEL_VISIONEVENTS_H

#include "utility/ProviderSlot.h"

// The world update tells the vision control that a cycle has passed. The
// vision control implements it and start-up registers it; until then the
// news goes nowhere.
class VisionEvents {
public:
    virtual ~VisionEvents() = default;

    // Decays the attention map and, after a sight, refreshes the directions in view.
    virtual void UpdateAttentionMap(int cycle, int stoppedSteps, bool newSight);
};

// nullptr restores the news going nowhere.
inline void SetVisionEvents(VisionEvents* events)
{
    ProviderSlot<VisionEvents>::Set(events);
}
inline VisionEvents& TheVisionEvents()
{
    return ProviderSlot<VisionEvents>::Get();
}

#endif
