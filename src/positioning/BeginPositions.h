#ifndef QUORVANE_POSITIONING_BEGINPOSITIONS_H
#define QUORVANE_POSITIONING_BEGINPOSITIONS_H

#include <vector>

#include "geometry/Vector.h"

// The places before kick-off from the formation file: count sets of 11
// positions, set by set, uniform number n at index n - 1 of each set.
// Only the last set is used.
struct BeginPositions {
    static constexpr int kPlayers = 11;

    int count = 0;
    std::vector<Vector> positions;
};

// Filled by the formation file's reader; lives until the process ends.
extern BeginPositions BeginPositionTable;

// My place in the last set; (0, 0) after a report while none is known.
Vector GetBeginPosition();
// Queues the move to my begin position.
void MoveToBeginPosition();

#endif
