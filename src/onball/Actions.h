#ifndef QUORVANE_ONBALL_ACTIONS_H
#define QUORVANE_ONBALL_ACTIONS_H

#include "onball/Handleball.h"

// The player's one on-ball decision maker. Its parts serve the whole
// program: the pass part, the shot part, the clear part and its Kick, the
// kick-skills state that every kick outside a dribble goes through.
class Actions : public Handleball {
public:
    Actions() = default;
    ~Actions() override = default;

    // Initialises the global object once the server parameters are known;
    // false would end the process.
    static bool Init();
};

// The one decision maker, from start-up to exit.
extern Actions TheActions;

#endif
