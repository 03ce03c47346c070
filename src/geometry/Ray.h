#ifndef QUORVANE_GEOMETRY_RAY_H
#define QUORVANE_GEOMETRY_RAY_H

// A half-line from an origin: the path of a moving ball or player. Whether a
// point lies ahead is judged by direction (within 10 degrees), not by a
// signed distance.

#include "geometry/Vector.h"

class Line;
class Rectangle;

class Ray {
public:
    Vector origin;
    // Unit length after construction.
    Vector direction;

    Ray() : origin(0, 0), direction(1, 0) {}
    // A zero direction is reported and replaced by +x.
    Ray(const Vector& rayOrigin, const Vector& rayDirection);
    Ray(const Vector& rayOrigin, AngleDeg angle) : origin(rayOrigin), direction(VectorFromPolar(1, angle)) {}

    void SetValues(const Vector& rayOrigin, AngleDeg angle);

    Vector Origin() const { return origin; }
    AngleDeg Direction() const { return direction.Direction(); }

    bool IsAhead(const Vector& point) const;
    bool IsBehind(const Vector& point) const;
    bool InRightDir(AngleDeg angle) const;
    bool InOppositeDir(AngleDeg angle) const;
    // Within 0.001 of the carrying line, ahead or behind.
    bool IsOnLine(const Vector& point) const;
    // The foot on the carrying line; it may lie behind the origin.
    Vector ClosestPointTo(const Vector& point) const;

    bool IntersectLine(const Line& line, Vector& point) const;
    bool IntersectRay(const Ray& other, Vector& point) const;
    // Crossings ahead of the origin, nearer first; the count is returned.
    int RayCircleIntersect(float radius, const Vector& center, Vector& first, Vector& second) const;
    Vector RectangleExitPoint(const Rectangle& rectangle) const;

    void Normalize();
};

#endif
