/*
 * A half-line with a unit direction and the tests and intersections built on it. Direction tests
 * compare angles within 10 degrees rather than signed distances, so "ahead" means roughly along
 * the ray. Line crossings go through Line, built from the ray, while box exits go to
 * Rectangle::RayExitPoint, which in turn asks each edge Line to intersect this ray.
 */
#include "geometry/Ray.h"

#include <cmath>

#include "geometry/Line.h"
#include "geometry/Rectangle.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

constexpr float kZero = 0.001f;
constexpr AngleDeg kSameDirection = 10;

bool WithinSameDirection(AngleDeg difference)
{
    return std::fabs(GetNormalizeAngleDeg(difference)) < kSameDirection;
}

} // namespace

Ray::Ray(const Vector& rayOrigin, const Vector& rayDirection) : origin(rayOrigin), direction(1, 0)
{
    // Each component is tested separately, so a short but nonzero direction such as (0.0005, 0) is
    // also reported, and the direction stays the +x set in the initialiser list.
    if (std::fabs(rayDirection.x) < kZero && std::fabs(rayDirection.y) < kZero)
        MyError("Ray: dir can not be zero");
    else
        direction = rayDirection.Normalized();
}

void Ray::SetValues(const Vector& rayOrigin, AngleDeg angle)
{
    origin = rayOrigin;
    direction = VectorFromPolar(1, angle);
}

bool Ray::IsAhead(const Vector& point) const
{
    return WithinSameDirection((point - origin).Direction() - Direction());
}

bool Ray::IsBehind(const Vector& point) const
{
    return WithinSameDirection((point - origin).Direction() - Direction() + 180);
}

bool Ray::InRightDir(AngleDeg angle) const
{
    return WithinSameDirection(angle - Direction());
}

bool Ray::InOppositeDir(AngleDeg angle) const
{
    return WithinSameDirection(angle - Direction() + 180);
}

bool Ray::IsOnLine(const Vector& point) const
{
    const Vector offset = point - origin;
    // The offset's length times the sine of its angle off the ray is the perpendicular distance.
    // The origin itself has zero length and so always counts as on the line.
    return std::fabs(offset.Length() * SinDeg(offset.Direction() - Direction())) < kZero;
}

Vector Ray::ClosestPointTo(const Vector& point) const
{
    const Vector foot = Line(*this).ClosestPointTo(point);
    // Falls back to the origin only when the foot from Line lands more than 0.001 off the carrying
    // line.
    return IsOnLine(foot) ? foot : origin;
}

bool Ray::IntersectLine(const Line& line, Vector& point) const
{
    return line.IntersectRay(*this, point);
}

bool Ray::IntersectRay(const Ray& other, Vector& point) const
{
    const Line mine(*this);
    const Line theirs(other);
    // Parallel or coincident lines have no single crossing.
    if (mine.SameSlope(theirs))
        return false;
    point = mine.Intersection(theirs);
    // Both lines contain the crossing, so it must lie within 10 degrees of each ray's heading to
    // count.
    return IsAhead(point) && other.IsAhead(point);
}

int Ray::RayCircleIntersect(float radius, const Vector& center, Vector& first, Vector& second) const
{
    const float ox = origin.x - center.x;
    const float oy = origin.y - center.y;
    const float qa = Square(direction.x) + Square(direction.y);
    const float qb = 2 * (ox * direction.x + oy * direction.y);
    const float qc = Square(ox) + Square(oy) - Square(radius);
    // With a unit direction qa is 1. For example, origin (0,0), direction (1,0), centre (5,0) and
    // radius 1 give qb -10, qc 24 and discriminant 4, so t is 4 and 6 and the hits are (4,0) then
    // (6,0).
    const float discriminant = qb * qb - 4 * qa * qc;
    if (discriminant < 0)
        return 0;

    const float root = std::sqrt(discriminant);
    const float t1 = (-qb - root) / (2 * qa);
    const float t2 = (-qb + root) / (2 * qa);
    if (t1 > 0 && t2 > 0) {
        first = origin + direction * t1;
        second = origin + direction * t2;
        return 2;
    }
    if (t1 > 0) {
        MyError("RayCircleIntersect: weird roots");
        return 0;
    }
    if (t2 > 0) {
        // The origin lies inside the circle.
        first = origin + direction * t2;
        return 1;
    }
    return 0;
}

Vector Ray::RectangleExitPoint(const Rectangle& rectangle) const
{
    return rectangle.RayExitPoint(*this);
}

void Ray::Normalize()
{
    // A zero direction is left as it is.
    if (direction.SquaredLength() != 0)
        direction /= direction.Length();
}
