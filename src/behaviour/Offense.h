#ifndef QUORVANE_BEHAVIOUR_OFFENSE_H
#define QUORVANE_BEHAVIOUR_OFFENSE_H

#include "positioning/Positioning.h"
#include "positioning/PositioningDecision.h"

// The attack support behaviour; it shares its positioning part with the
// defence. For me it acts; for a teammate it only writes the decision he
// would take into `decision`, so that he can be predicted.
class Offense : public virtual Positioning {
public:
    Offense() = default;
    ~Offense() override = default;

    void OffenseBehavior(int n);

    PositioningDecision decision;
};

#endif
