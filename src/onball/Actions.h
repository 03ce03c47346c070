#ifndef QUORVANE_ONBALL_ACTIONS_H
#define QUORVANE_ONBALL_ACTIONS_H

#include "onball/Handleball.h"

// The on-ball decision maker of the player in possession; its kick part is
// the kick-skills state that every kick outside a dribble goes through.
class Actions : public Handleball {
public:
    Actions() = default;
    ~Actions() override = default;

    // Prepares the one decision maker; false when it cannot play.
    static bool Init();
};

// The one decision maker, from start-up to exit.
extern Actions TheActions;

#endif
