#ifndef QUORVANE_GEOMETRY_RECTANGLE_H
#define QUORVANE_GEOMETRY_RECTANGLE_H

// An axis-aligned box in field coordinates; y grows from top to bottom.
// Corners count from the top-left corner round the box (0 top-left,
// 1 top-right, 2 bottom-right, 3 bottom-left); edges 0 top, 1 right,
// 2 bottom, 3 left.

#include "geometry/Line.h"
#include "geometry/Vector.h"

class Ray;

class Rectangle {
public:
    float left;
    float right;
    float top;
    float bottom;

    Rectangle() : left(0), right(0), top(0), bottom(0) {}
    // Reports an empty or inverted box but keeps it.
    Rectangle(float leftSide, float rightSide, float topSide, float bottomSide);
    Rectangle(const Vector& center, const Vector& size);

    float Left() const { return left; }
    float Right() const { return right; }
    float Top() const { return top; }
    float Bottom() const { return bottom; }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    Vector Center() const { return Vector(left + Width() / 2, top + Height() / 2); }

    Vector TopLeftCorner() const { return Vector(left, top); }
    Vector TopRightCorner() const { return Vector(right, top); }
    Vector BottomRightCorner() const { return Vector(right, bottom); }
    Vector BottomLeftCorner() const { return Vector(left, bottom); }

    Line TopEdge() const;
    Line RightEdge() const;
    Line BottomEdge() const;
    Line LeftEdge() const;

    // Index modulo 4.
    Vector GetPoint(int i) const;
    Line GetEdge(int i) const;

    // The border counts as inside.
    bool IsInside(const Vector& point) const
    {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }
    Vector ClampPoint(const Vector& point) const;
    Vector NearestBoundaryPoint(const Vector& point) const;
    Line NearestEdge(const Vector& point) const;
    // Positive inside, negative outside.
    float DistanceToEdge(const Vector& point) const;

    Rectangle Expand(float margin) const;
    Rectangle Shrink(float margin) const;

    Vector RandomPointInside() const;
    void Print() const;

    // Where a ray that starts inside leaves the box.
    Vector RayExitPoint(const Ray& ray) const;
    // The same for a ray from `from`, which is first brought onto the box
    // when outside (a player beyond the line), so the answer is still a
    // point of the box and not the neutral (0, 0).
    Vector ClampedRayExitPoint(const Vector& from, AngleDeg angle) const;
    Vector ClampedRayExitPoint(const Vector& from, const Vector& direction) const;
};

#endif
