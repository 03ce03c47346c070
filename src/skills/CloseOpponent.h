#ifndef QUORVANE_SKILLS_CLOSEOPPONENT_H
#define QUORVANE_SKILLS_CLOSEOPPONENT_H

#include "geometry/Vector.h"

// One opponent, or a player seen without a team, near the dribbler: what the
// hold and avoid routines need to know of him.
struct CloseOpponent {
    int number = 0;         // 0: a teamless player
    Vector pos{0, 0};
    float body_conf = 0;    // 0: his body direction is not known
    float body = 0;         // global, degrees
    Vector vel{0, 0};       // (0, 0) when not known
};

// The records a collection fills; one more qualifying player is only counted.
constexpr int kCloseOpponentRoom = 5;

// Teamless players first, then opponents, each within radius of me, into at
// most kCloseOpponentRoom records. Answers the records filled, or
// kCloseOpponentRoom + 1 when one more player qualifies.
int CollectCloseOpponents(CloseOpponent* records, float radius);

#endif
