#ifndef QUORVANE_WORLDMODEL_INTERCEPTIONEVENTS_H
#define QUORVANE_WORLDMODEL_INTERCEPTIONEVENTS_H

// The world model's look-ahead asks the interception layer of the skills who
// gets the ball; that layer answers these.

class PositionInfo;
class Vector;

// The teammate (mine true) or opponent who reaches the ball first; 0 when none.
int InterceptionFastestToBall(PositionInfo& world, bool mine);
// His interception at the dash power the interception shorthands choose;
// false when there is no result.
bool InterceptionResult(PositionInfo& world, bool mine, int n, int& cycles, Vector& point);

#endif
