#ifndef QUORVANE_BEHAVIOUR_OFFENSE_H
#define QUORVANE_BEHAVIOUR_OFFENSE_H

#include "behaviour/Positioning.h"

// The attack support behaviour; it shares its positioning part with the defence.
class Offense : public virtual Positioning {
public:
    Offense() = default;
    ~Offense() override = default;
};

#endif
