#ifndef QUORVANE_SKILLS_DRIBBLEHOOKS_H
#define QUORVANE_SKILLS_DRIBBLEHOOKS_H

#include "geometry/Vector.h"

// What the dribble skills ask of the team behaviour: its tests of ball
// points and pass lines, the formation roles, where teammates are taken to
// be, and its per-cycle estimate of the fastest teammate.

// The first point from start toward end, every step metres, whose line from
// `from` is clear of opponents by threshold degrees, else the clearest; the
// clear angle goes to angle.
Vector DribbleFreePointOnSegment(const Vector& from, const Vector& start, const Vector& end, float& angle,
                                 float threshold, float step);
// No opponent near the point can take a ball there without a tackle.
bool DribbleCheckWithoutTackle(const Vector& point, int mode, bool trace, float s, float stopDistance);
// As DribbleCheckWithoutTackle, and nobody can tackle it there either.
bool DribbleIsBallPointSafe(const Vector& point, int mode, bool trace, float s, float stopDistance);
// Role bits of teammate n (goalie 1, sweeper 2, defender 4, midfielder 8, forward 16).
int DribblePlayerRole(int n);
int DribbleMyRole();
Vector DribbleTeammatePosition(int n);
// Their team's goalie need not be feared in his own area.
bool DribbleOpponentInDribbleList();
// 0 while the ball is not known.
int DribbleFastestTeammate();
int DribbleFastestTeammateCycles();

#endif
