/*
 * Tests the free intersection helpers: quadratic roots, line and ray against a circle, clipping a
 * point along a line into a rectangle, segment projection, and a cone test. Each table case is
 * checked by running it under SCOPED_TRACE, so a failure names the input. Line(a, b, c) cases read
 * as a x + b y + c = 0, and the rectangle spans x 0 to 10 and y 0 to 4.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryAssertions.h"
#include "geometry/Intersections.h"
#include "support/TraceCapture.h"

namespace {

TEST(IntersectionsTest, SolveQuadratic)
{
    struct Case {
        float a, b, c;
        int count;
        float r1, r2;
    };
    // The root with +sqrt comes first: for (2, -2, -4) the discriminant is 4 + 32 = 36 and (2 ± 6)
    // / 4 gives 2 then -1. A discriminant of -0.0004 is taken as zero, but -0.04 yields no root.
    const Case cases[] = {
        {1, 2, 1.0001f, 1, -1, 0}, // discriminant -0.0004 counts as zero
        {1, -2, 1, 1, 1, 0},
        {1, 0, -4, 2, 2, -2},
        {2, -2, -4, 2, 2, -1},
        {1, 0, 4, 0, 0, 0},
        {1, 2, 1.01f, 0, 0, 0}, // discriminant -0.04
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.c);
        float r1 = 99;
        float r2 = 99;
        ASSERT_EQ(SolveQuadratic(c.a, c.b, c.c, r1, r2), c.count);
        if (c.count >= 1) {
            EXPECT_NEAR(r1, c.r1, 1e-4);
        }
        if (c.count == 2) {
            EXPECT_NEAR(r2, c.r2, 1e-4);
        }
    }
}

TEST(IntersectionsTest, LineCircleIntersect)
{
    struct Case {
        Line line;
        float radius;
        Vector center;
        int count;
        Vector p1, p2;
    };
    // For two hits the point with larger x, or larger y on a vertical line, comes first: y = 0
    // meets the unit circle at (1, 0) then (-1, 0).
    const Case cases[] = {
        {Line(0, 1, -1), 1, {0, 0}, 1, {0, 1}, {0, 0}},  // horizontal tangent
        {Line(0, 1, 0), 1, {0, 0}, 2, {1, 0}, {-1, 0}},
        {Line(0, 1, -2), 2, {3, 2}, 2, {5, 2}, {1, 2}},
        {Line(1, 0, 0), 1, {0, 0}, 2, {0, 1}, {0, -1}},  // vertical
        {Line(1, 0, -3), 1, {3, 2}, 2, {3, 3}, {3, 1}},
        {Line(1, 0, -4), 1, {3, 2}, 1, {4, 2}, {0, 0}},  // vertical tangent
        {Line(-1, 1, 0), std::sqrt(2.0f), {0, 0}, 2, {1, 1}, {-1, -1}},
        {Line(0, 1, -5), 1, {0, 0}, 0, {0, 0}, {0, 0}},  // missed
        {Line(1, 0, 9), 1, {0, 0}, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line.a << " " << c.line.b << " " << c.line.c);
        Vector p1(99, 99);
        Vector p2(99, 99);
        ASSERT_EQ(LineCircleIntersect(c.line, c.radius, c.center, p1, p2), c.count);
        // Points past the count stay at (0, 0).
        EXPECT_TRUE(Near(p1, c.p1, 1e-3f));
        EXPECT_TRUE(Near(p2, c.p2, 1e-3f));
    }
}

TEST(IntersectionsTest, FreeRayCircleIntersectMatchesTheMember)
{
    const Ray ray(Vector(0, 0), 0.0f);
    Vector first;
    Vector second;
    // Hits come in order along the ray from its origin: with the circle at (5, 0), radius 1, first
    // 4 and then 6.
    EXPECT_EQ(RayCircleIntersect(ray, 1, Vector(5, 0), first, second), 2);
    EXPECT_TRUE(Near(first, Vector(4, 0)));
    EXPECT_TRUE(Near(second, Vector(6, 0)));
    // The origin lies inside the unit circle at (0, 0), so only the forward exit at (1, 0) counts;
    // a circle behind the ray gives none.
    EXPECT_EQ(RayCircleIntersect(ray, 1, Vector(0, 0), first, second), 1);
    EXPECT_TRUE(Near(first, Vector(1, 0)));
    EXPECT_EQ(RayCircleIntersect(ray, 1, Vector(-5, 0), first, second), 0);
}

TEST(IntersectionsTest, ClipToRectangleAlongLine)
{
    // Worked case: (12, 6) on y = x - 6 is moved back along the line to x = 10, where y = 4, the
    // rectangle's corner.
    const Rectangle box(0, 10, 0, 4);
    struct Case {
        Vector point;
        Line line;
        Vector clipped;
    };
    const Case cases[] = {
        {{5, 2}, Line(0, 1, -2), {5, 2}},    // inside: unchanged
        {{15, 2}, Line(0, 1, -2), {10, 2}},
        {{-3, 2}, Line(0, 1, -2), {0, 2}},
        {{6, 6}, Line(-1, 1, 0), {4, 4}},    // crosses the bottom side
        {{-2, -2}, Line(-1, 1, 0), {0, 0}},  // through a corner
        {{3, -5}, Line(1, 0, -3), {3, 0}},   // vertical line, top side
        {{12, 6}, Line(-1, 1, 6), {10, 4}},  // y = x - 6 meets the right side at the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_TRUE(Near(ClipToRectangleAlongLine(c.point, box, c.line), c.clipped));
    }
}

TEST(IntersectionsTest, InBetweenAndClosestPointOnSegment)
{
    TraceCapture capture;
    // A point counts as between when its projection falls on the segment: (5, 1) lies off the line
    // yet projects to (5, 0); (11, 0) projects past the end.
    EXPECT_TRUE(InBetween(Vector(5, 1), Vector(0, 0), Vector(10, 0)));
    EXPECT_TRUE(InBetween(Vector(10, -1), Vector(0, 0), Vector(10, 0)));
    EXPECT_FALSE(InBetween(Vector(11, 0), Vector(0, 0), Vector(10, 0)));
    // (0, 2) projects onto y = x at (1, 1), inside; (-3, 0) projects to (-1.5, -1.5), beyond (-1,
    // -1).
    EXPECT_TRUE(InBetween(Vector(0, 2), Vector(-1, -1), Vector(3, 3)));
    EXPECT_FALSE(InBetween(Vector(-3, 0), Vector(-1, -1), Vector(3, 3)));

    // Projections past an end are clamped to that end, as (12, 3) becomes (10, 0).
    EXPECT_TRUE(Near(ClosestPointOnSegment(Vector(4, -2), Vector(0, 0), Vector(10, 0)), Vector(4, 0)));
    EXPECT_TRUE(Near(ClosestPointOnSegment(Vector(12, 3), Vector(0, 0), Vector(10, 0)), Vector(10, 0)));
    EXPECT_TRUE(Near(ClosestPointOnSegment(Vector(0, 2), Vector(-1, -1), Vector(3, 3)), Vector(1, 1)));
    // The capture stays empty, so none of these calls writes a trace line.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(IntersectionsTest, IsPointInCone)
{
    // Apex at the origin, axis toward (10, 0), half-angle atan 0.5 (about 26.6 degrees).
    struct Case {
        Vector point;
        bool inside;
    };
    // With half-width ratio 0.5 at x = 5 the edge is at |y| = 2.5: 2.4 is inside, 2.6 outside.
    const Case cases[] = {
        {{5, 0}, true}, {{5, 2}, true}, {{5, -2.4f}, true}, {{5, 2.6f}, false}, {{5, -3}, false},
        {{-5, 0.1f}, false}, // behind the apex
        {{12, 1}, false},    // past the far end
        {{0, 0}, false},     // the apex itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(IsPointInCone(c.point, 0.5f, Vector(10, 0), Vector(0, 0)), c.inside);
    }
}

} // namespace
