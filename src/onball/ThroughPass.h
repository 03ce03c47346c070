#ifndef QUORVANE_ONBALL_THROUGHPASS_H
#define QUORVANE_ONBALL_THROUGHPASS_H

#include "geometry/Vector.h"

// The through pass: the ball played into the widest free direction in
// front of a running midfielder or forward, so that it arrives when he does.
// Both answer true only when a kick was queued.
bool ThroughPass();
// The same at their penalty area, to a forward, weighed by his shot.
bool ThroughPassAtTheirPenaltyArea();

// The middle of the widest gap between the opponents (those nearer to the
// ball than maxDist), seen from `from`, around the counterclockwise arc
// from minAng to maxAng; their goalie narrows the arc on his side. A global
// direction; halfWidth, when given, gets half the gap's width.
float GetDirectionOfWidestAngle(const Vector& from, float minAng, float maxAng, float* halfWidth, float maxDist);

#endif
