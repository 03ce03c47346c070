#ifndef QUORVANE_GEOMETRY_INTERSECTIONS_H
#define QUORVANE_GEOMETRY_INTERSECTIONS_H

// Quadratics, circles met by lines and rays, clipping to a box, and the
// segment and cone tests of the behaviours.

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "geometry/Rectangle.h"
#include "geometry/Vector.h"

// A discriminant within 0.001 of zero counts as one double root (in r1).
int SolveQuadratic(float a, float b, float c, float& r1, float& r2);

// Both points start at (0, 0); only as many as the count returned are set.
int LineCircleIntersect(const Line& line, float radius, const Vector& center, Vector& p1, Vector& p2);

int RayCircleIntersect(Ray ray, float radius, const Vector& center, Vector& first, Vector& second);

// Moves a point outside the box along the line onto the border; a point
// inside comes back as it is.
Vector ClipToRectangleAlongLine(const Vector& point, const Rectangle& rectangle, const Line& line);

// Whether the projection of the point lies on the segment e1..e2.
bool InBetween(const Vector& point, const Vector& end1, const Vector& end2);

// The cone has its apex at b, its axis toward a and the half-angle atan(k).
bool IsPointInCone(const Vector& point, float k, const Vector& a, const Vector& b);

Vector ClosestPointOnSegment(const Vector& point, const Vector& end1, const Vector& end2);

#endif
