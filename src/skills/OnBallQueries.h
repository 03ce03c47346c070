#ifndef QUORVANE_SKILLS_ONBALLQUERIES_H
#define QUORVANE_SKILLS_ONBALLQUERIES_H

#include "geometry/Vector.h"

// What the skills ask of the on-ball decisions; answered in onball/.

// The chance (0..1) that a shot by teammate n from the point scores; the
// side factor is the x sign of the goal attacked.
float ShootProbability(int n, float sideFactor, const Vector& from);
// Their goalie is known, seen, and outside his goal zone for attack direction s.
bool IsOpponentGoalieOutOfGoal(float s);
// The longest pass the pass evaluation considers.
float MaxPassDistance();

#endif
