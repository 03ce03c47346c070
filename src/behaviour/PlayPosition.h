#ifndef QUORVANE_BEHAVIOUR_PLAYPOSITION_H
#define QUORVANE_BEHAVIOUR_PLAYPOSITION_H

#include "behaviour/Defense.h"
#include "behaviour/Offense.h"

// The team's one positioning object: what a player without the ball does,
// and where each teammate is taken to be. Defence and attack support work
// over one shared positioning part.
class PlayPosition : public Defense, public Offense {
public:
    PlayPosition() = default;
    ~PlayPosition() override = default;

    // His home position while he is not known, else where he was seen.
    Vector GetTeammatePosition(int n) override;
};

extern PlayPosition ThePlayPosition;

#endif
