#ifndef QUORVANE_RUNTIME_FORMATIONQUERIES_H
#define QUORVANE_RUNTIME_FORMATIONQUERIES_H

#include "geometry/Vector.h"

// What the drawing log and the statistics writer ask of the team's
// formation; the team behaviour answers these.

// Teammate n's formation home position for the current situation.
Vector FormationHomePosition(int n);
// The label word of my own entry in the formation file; empty before it is read.
const char* FormationPlayerLabel();

#endif
