#ifndef QUORVANE_UNCALLED_OPPONENTBALLWATCH_H
#define QUORVANE_UNCALLED_OPPONENTBALLWATCH_H

#include "geometry/Vector.h"
#include "utility/Time.h"

class Communicate;

// Notices an opponent stopping or kicking the ball and tells the team: a
// sure ball velocity that no longer follows from the last fully sure one
// (at most two cycles old) while an opponent holds the ball now (type 15)
// or held it at that reading (type 14). Nothing in play asks it.
class OpponentBallWatch {
public:
    // Once a cycle, on the world it watches; true when it queued a message.
    bool Recognize(Communicate& world);

    // The last fully sure reading, and whether an opponent held the ball then.
    Vector lastVelocity{0, 0};
    Time lastTime{-1, 0};
    bool heldThen = false;
};

#endif
