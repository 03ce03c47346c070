/*
 * Axis-aligned box geometry on field coordinates, where y grows downward. Nearest-side helpers
 * pick an edge by comparing the point's distances to the vertical and horizontal pairs. The ray
 * exit intersects the ray with all four edge lines and keeps the hit that lies on the box, so the
 * ray must start inside. The clamped variants first move an outside origin onto the box.
 */
#include "geometry/Rectangle.h"

#include <algorithm>
#include <cstdio>

#include "geometry/Ray.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Ties between a vertical and a horizontal side go to the horizontal one,
// ties between the two sides of a pair to right, respectively bottom.
bool NearerToVerticalSide(const Rectangle& r, const Vector& p)
{
    // For a point outside, one of the two differences is negative, so the minimum is the side it
    // lies beyond. Point (-2, 3) with box 0..10 by 0..6 gives -2 against 3 and picks the vertical
    // pair.
    const float toVertical = std::min(r.right - p.x, p.x - r.left);
    const float toHorizontal = std::min(r.bottom - p.y, p.y - r.top);
    // Strictly greater, so a point at equal distance from both pairs, such as (3,3) in a 0..10 by
    // 0..6 box, goes to a horizontal side.
    return toHorizontal > toVertical;
}

bool NearerToLeft(const Rectangle& r, const Vector& p)
{
    return p.x - r.left < r.right - p.x;
}

bool NearerToTop(const Rectangle& r, const Vector& p)
{
    return p.y - r.top < r.bottom - p.y;
}

} // namespace

Rectangle::Rectangle(float leftSide, float rightSide, float topSide, float bottomSide)
    : left(leftSide), right(rightSide), top(topSide), bottom(bottomSide)
{
    if (left >= right)
        MyError("width must be positive");
    if (top >= bottom)
        MyError("height must be positive");
}

Rectangle::Rectangle(const Vector& center, const Vector& size)
    : left(center.x - size.x / 2),
      right(center.x + size.x / 2),
      top(center.y - size.y / 2),
      bottom(center.y + size.y / 2)
{
}

Line Rectangle::TopEdge() const
{
    return LineFromTwoPoints(TopLeftCorner(), TopRightCorner());
}

Line Rectangle::RightEdge() const
{
    return LineFromTwoPoints(TopRightCorner(), BottomRightCorner());
}

Line Rectangle::BottomEdge() const
{
    return LineFromTwoPoints(BottomLeftCorner(), BottomRightCorner());
}

Line Rectangle::LeftEdge() const
{
    return LineFromTwoPoints(TopLeftCorner(), BottomLeftCorner());
}

Vector Rectangle::GetPoint(int i) const
{
    switch (i % 4) {
    case 0:
        return TopLeftCorner();
    case 1:
        return TopRightCorner();
    case 2:
        return BottomRightCorner();
    case 3:
        return BottomLeftCorner();
    default:
        MyError("Rectangle::GetPoint: how did I get here");
        return Vector(0, 0);
    }
}

Line Rectangle::GetEdge(int i) const
{
    switch (i % 4) {
    case 0:
        return TopEdge();
    case 1:
        return RightEdge();
    case 2:
        return BottomEdge();
    case 3:
        return LeftEdge();
    default:
        MyError("Rectangle::GetEdge: how did I get here");
        return Line(0, 0, 0);
    }
}

Vector Rectangle::ClampPoint(const Vector& point) const
{
    return Vector(std::max(left, std::min(right, point.x)), std::max(top, std::min(bottom, point.y)));
}

Vector Rectangle::NearestBoundaryPoint(const Vector& point) const
{
    const Vector clamped = ClampPoint(point);
    if (NearerToVerticalSide(*this, point))
        return Vector(NearerToLeft(*this, point) ? left : right, clamped.y);
    return Vector(clamped.x, NearerToTop(*this, point) ? top : bottom);
}

Line Rectangle::NearestEdge(const Vector& point) const
{
    if (NearerToVerticalSide(*this, point))
        return NearerToLeft(*this, point) ? LeftEdge() : RightEdge();
    return NearerToTop(*this, point) ? TopEdge() : BottomEdge();
}

float Rectangle::DistanceToEdge(const Vector& point) const
{
    if (IsInside(point))
        return std::min(std::min(point.x - left, right - point.x), std::min(point.y - top, bottom - point.y));
    // The Euclidean gap to the clamped point, negated. For example, (12,9) with box 0..10 by 0..6
    // clamps to (10,6) and answers about -3.61. The border answers 0 on either branch.
    return -Vector::Distance(point, ClampPoint(point));
}

Rectangle Rectangle::Expand(float margin) const
{
    return Rectangle(left - margin, right + margin, top - margin, bottom + margin);
}

Rectangle Rectangle::Shrink(float margin) const
{
    // A margin above half the width or height inverts the box, which the constructor reports but
    // keeps.
    return Rectangle(left + margin, right - margin, top + margin, bottom - margin);
}

Vector Rectangle::RandomPointInside() const
{
    return Vector(range_random(left, right), range_random(bottom, top));
}

void Rectangle::Print() const
{
    printf("RECTANGLE:  x = %.1f to %.1f   y = %.1f to %.1f\n", left, right, top, bottom);
}

Vector Rectangle::RayExitPoint(const Ray& ray) const
{
    // IsInside counts the border, so a ray starting on an edge is accepted.
    if (!IsInside(ray.origin)) {
        MyError("Rectangle/Ray intersection only handles rays inside the rectangle!");
        return Vector(0, 0);
    }

    Vector hits[4];
    int count = 0;
    // Edges are tried in the order top, right, bottom, left. Each edge is an unbounded line, so a
    // slanted ray can meet two of them ahead of its origin.
    for (int i = 0; i < 4; ++i) {
        Vector hit;
        if (GetEdge(i).IntersectRay(ray, hit))
            hits[count++] = hit;
    }

    if (count == 0) {
        MyError("Rectangle ray intersection: no edge intersection?");
        return Vector(0, 0);
    }
    if (count == 1)
        return hits[0];
    if (count == 2) {
        // Through a corner, or from the border: both hits can sit a rounding
        // error outside, so test against a slightly larger box.
        const Rectangle grown = Expand(0.001f);
        // The hit that lies on the box is the exit. For example, from (5,3) heading (1,1) in 0..10
        // by 0..6, the right line gives (12,8), which is outside, and the bottom line gives (8,6),
        // which is returned.
        for (int i = 0; i < 2; ++i) {
            if (grown.IsInside(hits[i]))
                return hits[i];
        }
        MyError("Rectangle ray intersection: how did I get here");
        return Vector(0, 0);
    }
    MyErrorF("Rectangle ray intersection: how did num_int get so big: %d", count);
    return Vector(0, 0);
}

Vector Rectangle::ClampedRayExitPoint(const Vector& from, AngleDeg angle) const
{
    // Clamping ensures the origin passes the inside test of RayExitPoint.
    return RayExitPoint(Ray(ClampPoint(from), angle));
}

Vector Rectangle::ClampedRayExitPoint(const Vector& from, const Vector& direction) const
{
    return RayExitPoint(Ray(ClampPoint(from), direction));
}
