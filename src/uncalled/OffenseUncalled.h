#ifndef QUORVANE_UNCALLED_OFFENSEUNCALLED_H
#define QUORVANE_UNCALLED_OFFENSEUNCALLED_H

#include "behaviour/Offense.h"
#include "geometry/Vector.h"

// Attack support routines beside the per-cycle decision: nothing in play
// asks them. Like the offense's own, each is written for a player n of the
// team's offense: for me it acts; for a teammate it only writes the
// decision he would take into the offense's `decision`. True: decided.
bool WingForwardBehavior(Offense& offense, int n);
bool ForwardPlayInCentralZone(Offense& offense, int n);
// Moves me off the line from `from` to the most dangerous opponent, to
// a point a pass from `from` reaches well; true when it decided.
bool open_from_point2point(Offense& offense, const Vector& from);
// The direction to open in for a pass from `from`, and the point found.
bool get_dir_to_open_for_pass(const Vector& from, Vector& target);
// Teammate n stands where opening for a pass makes sense.
bool CanOpenForPass(Offense& offense, int n);
// Me, at the check line where I am the one to open, to its best wing point.
bool OpenForPass();

#endif
