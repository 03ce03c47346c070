#ifndef QUORVANE_SKILLS_INTERCEPTHOOKS_H
#define QUORVANE_SKILLS_INTERCEPTHOOKS_H

#include "geometry/Vector.h"

// What the interception asks of the layers above it.

// My role in the current formation (goalie 1, sweeper 2, defender 4,
// midfielder 8, forward 16); answered by the team behaviour.
int InterceptMyFormationRole();
// Where I would dribble the ball next; answered by the dribble skills.
Vector InterceptMyDribbleTarget();

#endif
