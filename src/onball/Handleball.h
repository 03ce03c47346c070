#ifndef QUORVANE_ONBALL_HANDLEBALL_H
#define QUORVANE_ONBALL_HANDLEBALL_H

#include "skills/Kick.h"

// The decision of the player with the ball. It shares the kick-skills
// state with every other kicking routine of the player.
class Handleball : public virtual Kick {
public:
    Handleball() = default;
    virtual ~Handleball() = default;

    // Once, before the first decision; false stops the player.
    bool Init();
    // 0 when it did nothing (the ball is not mine), 1 when it acted.
    int HandleBall();
};

#endif
