/*
 * Implements a line as a*x + b*y + c = 0. LineFromTwoPoints scales it to b = 1, or to a = 1 and b
 * = 0 when vertical, and many members branch on b == 0 to tell the two forms apart. Members build
 * on one another: ClosestPointTo intersects with a perpendicular, and the segment tests project
 * onto the line and compare squared distances. Bad input, such as equal points or parallel lines,
 * is reported through MyError and still answered.
 */
#include "geometry/Line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geometry/Ray.h"
#include "utility/MyError.h"

namespace {

// kSamePoint is both the coordinate gap below which two points count as one and the tolerance of
// OnLine; kEndOnLine is how far a segment end may lie off the line before it is reported.
constexpr float kSamePoint = 0.001f;
constexpr float kEndOnLine = 1.0f;

void CheckEndsOnLine(const Line& line, const Vector& end1, const Vector& end2)
{
    if (!line.OnLineWithin(end1, kEndOnLine) || !line.OnLineWithin(end2, kEndOnLine))
        MyError("Line::InBetween: passed in points that weren't on line");
}

bool ProjectionBetween(const Line& line, const Vector& point, const Vector& end1, const Vector& end2)
{
    // The foot is on the segment exactly when it is no farther from either end than the ends are
    // from each other. Example: ends (0,0) and (4,0), point (1,3): the foot is (1,0), its squared
    // distances are 1 and 9, and both are within 16.
    const Vector foot = line.ClosestPointTo(point);
    const float span = Vector::SquaredDistance(end1, end2);
    return Vector::SquaredDistance(foot, end1) <= span && Vector::SquaredDistance(foot, end2) <= span;
}

} // namespace

// A zero direction is reported twice, by LineFromRay and then as equal points, and yields the
// vertical line x = origin.x.
Line::Line(const Ray& ray) : Line()
{
    LineFromRay(ray);
}

void Line::LineFromTwoPoints(const Vector& p1, const Vector& p2)
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    // Example: (0,0) and (2,4) give dx 2 and dy 4, so a = -2, b = 1 and c = 0, the line -2x + y =
    // 0, i.e. y = 2x.
    if (std::fabs(dx) < kSamePoint) {
        if (std::fabs(dy) < kSamePoint)
            MyError("LineFromTwoPoints: points can not be the same!");
        a = 1;
        b = 0;
    } else {
        a = -dy / dx;
        b = 1;
    }
    // Through the second point exactly.
    c = -(a * p2.x + b * p2.y);
}

void Line::LineFromRay(const Ray& ray)
{
    if (std::fabs(ray.direction.x) < kSamePoint && std::fabs(ray.direction.y) < kSamePoint)
        MyError("LineFromRay: dir can not be zero");
    LineFromTwoPoints(ray.origin, ray.origin + ray.direction);
}

Line Line::PerpendicularThrough(const Vector& point) const
{
    // The normal (b, -a) is at right angles to (a, b), and c is chosen so that the given point
    // satisfies the new equation.
    return Line(b, -a, a * point.y - b * point.x);
}

Vector Line::ClosestPointTo(const Vector& point) const
{
    return Intersection(PerpendicularThrough(point));
}

float Line::DistanceToPoint(const Vector& point) const
{
    // Dividing by the normal's length gives the true distance for any scaling of a and b; the
    // squared form below skips the root when only comparisons are needed.
    return std::fabs(a * point.x + b * point.y + c) / std::sqrt(a * a + b * b);
}

float Line::SquaredDistanceToPoint(const Vector& point) const
{
    return Square(a * point.x + b * point.y + c) / (a * a + b * b);
}

bool Line::OnLineWithin(const Vector& point, float tolerance) const
{
    return SquaredDistanceToPoint(point) < tolerance * tolerance;
}

bool Line::OnLine(const Vector& point) const
{
    // Tests the raw residual, not a distance, so its reach depends on the scale of a and b.
    return std::fabs(a * point.x + b * point.y + c) < kSamePoint;
}

float Line::GetY(float x) const
{
    if (b == 0) {
        MyError("can't get y");
        return 0;
    }
    return (-a * x - c) / b;
}

float Line::GetX(float y) const
{
    if (a == 0) {
        MyError("can't get x");
        return 0;
    }
    return (-b * y - c) / a;
}

AngleDeg Line::SlopeAngle() const
{
    // Vertical: the limit of atan(-a / b) as b goes to +0.
    if (b == 0)
        return a > 0 ? -90.0f : 90.0f;
    return ATanDeg(-a / b);
}

bool Line::SameSlope(const Line& other) const
{
    // Two vertical lines match, and a vertical line never matches a non-vertical one; otherwise
    // the slopes -a/b are compared exactly, with no tolerance.
    if (b == 0 || other.b == 0)
        return b == 0 && other.b == 0;
    return a / b == other.a / other.b;
}

Vector Line::Intersection(const Line& other) const
{
    if (SameSlope(other)) {
        MyError("Lines have same slope");
        return Vector(0, 0);
    }
    // A vertical line fixes x directly; the other line is then not vertical, since equal slopes
    // returned above, so it gives y.
    if (b == 0) {
        const float x = -c / a;
        return Vector(x, other.GetY(x));
    }
    if (other.b == 0) {
        const float x = -other.c / other.a;
        return Vector(x, GetY(x));
    }
    // Eliminating y from both equations gives x; GetY on this line then gives y.
    const float x = (c * other.b - b * other.c) / (other.a * b - a * other.b);
    return Vector(x, GetY(x));
}

bool Line::PointSide(const Vector& point) const
{
    // True for points above the line, or left of it when vertical; ClipToRectangleAlongLine only
    // compares two of these answers.
    if (b == 0)
        return point.x < -c / a;
    return point.y > GetY(point.x);
}

bool Line::InBetween(const Vector& point, const Vector& end1, const Vector& end2) const
{
    // Ends lying more than 1 off the line are reported, but the test still runs.
    CheckEndsOnLine(*this, end1, end2);
    return ProjectionBetween(*this, point, end1, end2);
}

Vector Line::ClosestPointInBetween(const Vector& point, const Vector& end1, const Vector& end2) const
{
    CheckEndsOnLine(*this, end1, end2);
    if (ProjectionBetween(*this, point, end1, end2))
        return ClosestPointTo(point);
    // Outside the segment the nearer end stands in; at equal distance end2 is returned.
    return Vector::SquaredDistance(point, end1) < Vector::SquaredDistance(point, end2) ? end1 : end2;
}

bool Line::IntersectRay(const Ray& ray, Vector& point) const
{
    // Parallel lines never meet; a crossing behind the ray's origin is still stored in point, but
    // the answer is false.
    const Line path(ray);
    if (SameSlope(path))
        return false;
    point = Intersection(path);
    return ray.IsAhead(point);
}

Line LineFromTwoPoints(const Vector& p1, const Vector& p2)
{
    Line line;
    line.LineFromTwoPoints(p1, p2);
    return line;
}

bool IsPtCloserToPtOnLine(const Line& line, const Vector& p1, const Vector& p2, const Vector& target)
{
    // True only when p1's projection onto the line is strictly closer to target than p2's.
    if (!line.OnLineWithin(target, kEndOnLine))
        MyError("IsPtCloserToPtOnLine: targ_pt not on line");
    return Vector::SquaredDistance(line.ClosestPointTo(p1), target)
        < Vector::SquaredDistance(line.ClosestPointTo(p2), target);
}

Vector GetClosestPointToBallPath(const Line& line, const Vector& point)
{
    // The foot of the perpendicular is the double root where the circle of
    // radius "distance to the line" around the point touches y = -a*x - c.
    const float a = line.a;
    const float c = line.c;
    const float distance = line.DistanceToPoint(point);
    // b is not read: with y = -a*x - c, the form LineFromTwoPoints gives when b = 1, the circle (x
    // - px)^2 + (y - py)^2 = d^2 becomes qa*x^2 + qb*x + qc = 0, because y - py = -(a*x + c + py).
    const float m = (point.y + c) * a - point.x;
    const float qa = a * a + 1;
    const float qb = 2 * m;
    const float qc = Square(point.x) + Square(point.y + c) - Square(distance);
    const float discriminant = qb * qb - 4 * qa * qc;
    if (std::fabs(discriminant) > kSamePoint)
        fprintf(stderr, "GetClosestPointToBallPath: discrimannt is bad! %f\n", discriminant);

    // At a tangent the double root is -qb / (2*qa); the discriminant is only logged when it
    // strays, never used.
    const float x = -qb / (2 * qa);
    // Rounding can take the radicand just below 0 at a tangent.
    const float s = std::sqrt(std::max(0.0f, Square(distance) - Square(x - point.x)));
    // The circle gives two y candidates for this x. The one that passes OnLine is returned, trying
    // the one above the point first; after a message, y = 0 is the fallback.
    Vector result(x, point.y + s);
    if (line.OnLine(result))
        return result;
    result.y = point.y - s;
    if (line.OnLine(result))
        return result;
    fprintf(stderr, "GetClosestPointToBallPath: neither solution works!\n");
    result.y = 0;
    return result;
}
