/*
 * Free geometry helpers: quadratic roots, line and ray crossings with circles, clipping along a
 * line onto a rectangle's border, and segment and cone tests. The segment and cone tests build a
 * Line through the given points and rely on its members and tolerances.
 */
#include "geometry/Intersections.h"

#include <cmath>

int SolveQuadratic(float a, float b, float c, float& r1, float& r2)
{
    const float discriminant = b * b - 4 * a * c;
    // Example: a=1, b=-3, c=2 gives a discriminant of 1, so r1=2 and r2=1; a discriminant of
    // 0.0005 would give r1 alone.
    if (std::fabs(discriminant) < 0.001f) {
        r1 = -b / (2 * a);
        return 1;
    }
    if (discriminant < 0)
        return 0;
    const float root = std::sqrt(discriminant);
    r1 = (-b + root) / (2 * a);
    r2 = (-b - root) / (2 * a);
    return 2;
}

int LineCircleIntersect(const Line& line, float radius, const Vector& center, Vector& p1, Vector& p2)
{
    p1 = Vector(0, 0);
    p2 = Vector(0, 0);
    const float a = line.a;
    const float b = line.b;
    const float c = line.c;
    float r1 = 0;
    float r2 = 0;
    int count;
    // With a clear of zero, x is solved from y, so the roots are y values; otherwise the line
    // counts as horizontal at y = -c/b and the roots are x values. For example, y = 0 against a
    // unit circle at the origin gives x = 1 and -1.
    if (std::fabs(a) > 0.001f) {
        // x = -(b*y + c) / a, put into the circle.
        const float g = b / a;
        const float h = c / a + center.x;
        count = SolveQuadratic(g * g + 1, 2 * (g * h - center.y), Square(center.y) + h * h - Square(radius), r1, r2);
        if (count >= 1)
            p1 = Vector(-(b * r1 + c) / a, r1);
        if (count == 2)
            p2 = Vector(-(b * r2 + c) / a, r2);
    } else {
        const float y0 = -c / b;
        count = SolveQuadratic(1, -2 * center.x, Square(center.x) + Square(y0 - center.y) - Square(radius), r1, r2);
        if (count >= 1)
            p1 = Vector(r1, y0);
        if (count == 2)
            p2 = Vector(r2, y0);
    }
    return count;
}

int RayCircleIntersect(Ray ray, float radius, const Vector& center, Vector& first, Vector& second)
{
    return ray.RayCircleIntersect(radius, center, first, second);
}

Vector ClipToRectangleAlongLine(const Vector& point, const Rectangle& rectangle, const Line& line)
{
    const Vector center = rectangle.Center();
    for (int i = 0; i < 4; ++i) {
        const Line edge = rectangle.GetEdge(i);
        // Only an edge that has the point on the far side from the center can be crossed on the
        // way in; parallel edges are skipped, since Intersection reports them as an error.
        if (edge.PointSide(point) == edge.PointSide(center) || edge.SameSlope(line))
            continue;
        const Vector crossing = edge.Intersection(line);
        if (edge.InBetween(crossing, rectangle.GetPoint(i), rectangle.GetPoint(i + 1)))
            return crossing;
    }
    return point;
}

bool InBetween(const Vector& point, const Vector& end1, const Vector& end2)
{
    return LineFromTwoPoints(end1, end2).InBetween(point, end1, end2);
}

bool IsPointInCone(const Vector& point, float k, const Vector& a, const Vector& b)
{
    // The foot splits the point into a distance along the axis from b and an offset from it.
    // Example: b=(0,0), a=(10,0), k=1, point (5,3): offset 3 is less than 5 and the foot lies
    // between b and a, so the point is inside. The cone stops at a.
    const Line axis = LineFromTwoPoints(b, a);
    const Vector foot = axis.ClosestPointTo(point);
    return k * k * Vector::SquaredDistance(foot, b) > Vector::SquaredDistance(foot, point)
        && axis.InBetween(foot, b, a);
}

Vector ClosestPointOnSegment(const Vector& point, const Vector& end1, const Vector& end2)
{
    // The projection onto the segment, or the nearer end when the projection falls outside it.
    return LineFromTwoPoints(end1, end2).ClosestPointInBetween(point, end1, end2);
}
