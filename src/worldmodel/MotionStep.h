#ifndef QUORVANE_WORLDMODEL_MOTIONSTEP_H
#define QUORVANE_WORLDMODEL_MOTIONSTEP_H

#include "geometry/Vector.h"

// The server's motion of anything that moves, one cycle: accelerate, cap
// at top speed, move, decay.
void MoveOneCycle(Vector& position, Vector& velocity, const Vector& acceleration, float speedMax, float decay);
// The position after that many cycles under the same acceleration each.
Vector PositionAfterCycles(Vector position, Vector velocity, const Vector& acceleration, int cycles, float speedMax,
                           float decay);

#endif
