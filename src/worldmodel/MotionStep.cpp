/*
 * The server's per-cycle motion rule for anything that moves, and its repetition over several
 * cycles.
 */
#include "worldmodel/MotionStep.h"

// Example: velocity (1,0), acceleration (2,0), cap 2, decay 0.5 gives velocity (3,0), capped to
// (2,0), a move of 2, and then (1,0).
void MoveOneCycle(Vector& position, Vector& velocity, const Vector& acceleration, float speedMax, float decay)
{
    velocity += acceleration;
    if (velocity.Length() > speedMax)
        velocity = velocity.ScaledToLength(speedMax);
    position += velocity;
    velocity *= decay;
}

// Takes its arguments by value, so the caller's vectors are not changed. A count of zero or less
// returns the start position.
Vector PositionAfterCycles(Vector position, Vector velocity, const Vector& acceleration, int cycles, float speedMax,
                           float decay)
{
    for (int i = 0; i < cycles; ++i)
        MoveOneCycle(position, velocity, acceleration, speedMax, decay);
    return position;
}
