#ifndef QUORVANE_ONBALL_ACTIONS_H
#define QUORVANE_ONBALL_ACTIONS_H

#include "skills/Kick.h"

// The on-ball decision maker of the player in possession. So far it holds
// the kick-skills state that every kick outside a dribble goes through.
class Actions : public virtual Kick {
public:
    Actions() = default;
    virtual ~Actions() = default;
};

// The one decision maker, from start-up to exit.
extern Actions TheActions;

#endif
