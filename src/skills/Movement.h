#ifndef QUORVANE_SKILLS_MOVEMENT_H
#define QUORVANE_SKILLS_MOVEMENT_H

#include "skills/Kick.h"

// The basic movement skills. Each call queues at most one main command (and
// perhaps a neck turn) for the current cycle; the behaviour calls again in
// the next. The int results are 1 when nothing was queued and 0 when a
// command was.

// Dodge modes of go_to_point.
enum DodgeMode : int {
    DM_Never = 0,
    DM_Anyone = 1,
    DM_NonKicker = 2,  // only a player who cannot kick the ball
    DM_Kicker = 3,     // only a player who can
};

// One step toward (x, y): turn when the point is off the body direction,
// dodge a player in the way, walk around their penalty area at their goal
// kick, else dash with the given power. Within `buffer` of the point it
// stands (or looks for the offside line).
int go_to_point(float x, float y, float buffer, float dashPower, int dodgeMode, bool toBall);
// One step toward the ball, still or moving, through my interception.
void get_ball();
// One step of an attacker along their offside line, out of offside.
void get_on_sides();
// Kicks the ball away in the freest direction, about 30 degrees off the
// x axis toward the ball's own side of the pitch.
KickResult clear_ball();
// Stands and looks at the ball while stamina comes back.
int recover();
// Stops the ball at once.
void stop_ball();

// Whether a main command of that type is pending for the current cycle: a
// command operation may decline (a turn too small, a dash too weak).
bool MainCommandQueued(int type);

#endif
