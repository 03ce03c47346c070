#ifndef QUORVANE_BEHAVIOUR_DEFENSE_H
#define QUORVANE_BEHAVIOUR_DEFENSE_H

#include "positioning/Positioning.h"

// The defence behaviour; it shares its positioning part with the attack support.
class Defense : public virtual Positioning {
public:
    Defense() = default;
    ~Defense() override = default;

    // My defence decision of the cycle; the answer is not used.
    bool DefenseBehavior();
};

#endif
