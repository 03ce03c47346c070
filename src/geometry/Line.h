#ifndef QUORVANE_GEOMETRY_LINE_H
#define QUORVANE_GEOMETRY_LINE_H

// An infinite line a*x + b*y + c = 0: ball paths, pass lanes, edges,
// offside lines. Lines built from points have b = 1, or a = 1 and b = 0 when
// vertical; nothing else is normalised.

#include "geometry/Vector.h"

class Ray;

class Line {
public:
    float a;
    float b;
    float c;

    Line() : a(0), b(0), c(0) {}
    Line(float aValue, float bValue, float cValue) : a(aValue), b(bValue), c(cValue) {}
    explicit Line(const Ray& ray);

    void LineFromTwoPoints(const Vector& p1, const Vector& p2);
    void LineFromRay(const Ray& ray);

    Line PerpendicularThrough(const Vector& point) const;
    Vector ClosestPointTo(const Vector& point) const;
    float DistanceToPoint(const Vector& point) const;
    float SquaredDistanceToPoint(const Vector& point) const;
    bool OnLineWithin(const Vector& point, float tolerance) const;
    bool OnLine(const Vector& point) const;

    float GetY(float x) const;
    float GetX(float y) const;
    AngleDeg SlopeAngle() const;
    bool SameSlope(const Line& other) const;
    Vector Intersection(const Line& other) const;

    // True on one side, false on the other; only agreement between two
    // points means anything.
    bool PointSide(const Vector& point) const;
    // Whether the projection of the point falls between two points of the
    // line, ends included.
    bool InBetween(const Vector& point, const Vector& end1, const Vector& end2) const;
    Vector ClosestPointInBetween(const Vector& point, const Vector& end1, const Vector& end2) const;

    bool IntersectRay(const Ray& ray, Vector& point) const;
};

Line LineFromTwoPoints(const Vector& p1, const Vector& p2);

bool IsPtCloserToPtOnLine(const Line& line, const Vector& p1, const Vector& p2, const Vector& target);
// Expects a line with b = 1.
Vector GetClosestPointToBallPath(const Line& line, const Vector& point);

#endif
