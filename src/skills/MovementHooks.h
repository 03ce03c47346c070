#ifndef QUORVANE_SKILLS_MOVEMENTHOOKS_H
#define QUORVANE_SKILLS_MOVEMENTHOOKS_H

#include "geometry/Vector.h"

// What the movement skills ask of the team behaviour's positioning: its
// movement steps (each queues at most one body command and answers whether
// it moved) and its per-cycle estimate of who reaches the ball first.

// The dash power that lets the positioning choose it.
constexpr float kMovementNoPower = 777;

bool MovementMoveToPos(const Vector& target, float angleTolerance, float backDistance, bool stop, float dashPower);
bool MovementMoveBackToPos(const Vector& target, float angleTolerance, float dashPower);
bool MovementStopMoving();

// 0 while the ball is not known.
int MovementFastestTeammate();
bool MovementFastestTeammateCanIntercept();
// Our fastest player strictly first; theirs first or level.
bool MovementTeammateFirstToBall();
bool MovementOpponentFirstToBall();

#endif
