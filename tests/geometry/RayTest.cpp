/*
 * Exercises Ray, an origin plus a direction kept at unit length, and how it meets Line, circles
 * and Rectangle. Construction takes either a vector or an angle in degrees. A ten-degree cone
 * drives both the point tests (IsAhead/IsBehind) and the angle tests (InRightDir/InOppositeDir).
 * Intersections write their crossing through an out-parameter and return whether it counts. Exit
 * points are computed from both sides, and Rectangle::RayExitPoint must agree with
 * Ray::RectangleExitPoint.
 */
#include <gtest/gtest.h>

#include "geometry/AngleTrig.h"
#include "geometry/GeometryAssertions.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "geometry/Rectangle.h"
#include "support/TraceCapture.h"

namespace {

// A ray from the origin along +x, shared by several tests.
const Ray kAlongX(Vector(0, 0), 0.0f);

TEST(RayTest, Construction)
{
    const Ray plain;
    EXPECT_EQ(plain.Origin(), Vector(0, 0));
    EXPECT_EQ(plain.direction, Vector(1, 0));

    TraceCapture capture;
    // (3, 4) is scaled to unit length, giving (0.6, 0.8), and its angle is atan2(4, 3) ≈ 53.13°.
    const Ray fromVector(Vector(1, 2), Vector(3, 4));
    EXPECT_EQ(fromVector.Origin(), Vector(1, 2));
    EXPECT_TRUE(Near(fromVector.direction, Vector(0.6f, 0.8f), 1e-6f));
    EXPECT_NEAR(fromVector.Direction(), 53.1301f, 1e-3);

    const Ray fromAngle(Vector(-1, 0), 120.0f);
    EXPECT_NEAR(fromAngle.Direction(), 120, 1e-4);
    EXPECT_NEAR(fromAngle.direction.Length(), 1, 1e-6);

    Ray reset;
    reset.SetValues(Vector(4, 4), -90);
    EXPECT_EQ(reset.Origin(), Vector(4, 4));
    EXPECT_TRUE(Near(reset.direction, Vector(0, -1), 1e-6f));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(RayTest, ZeroDirectionReportsAndPointsAlongX)
{
    TraceCapture capture;
    // Both components are below 0.001 in size, so the direction counts as zero. It is logged and
    // replaced by +x.
    const Ray ray(Vector(3, 3), Vector(0.0009f, -0.0009f));
    EXPECT_TRUE(capture.Contains("MyError: Ray: dir can not be zero"));
    EXPECT_EQ(ray.direction, Vector(1, 0));

    // Only both components small count as zero.
    capture.Clear();
    // A y of 0.002 is above the threshold, so this vector is kept and normalised to (0, 1).
    const Ray small(Vector(3, 3), Vector(0, 0.002f));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(Near(small.direction, Vector(0, 1), 1e-6f));
}

TEST(RayTest, AheadAndBehindUseTenDegrees)
{
    struct Case {
        float rayAngle;
        float pointAngle;
        bool ahead;
        bool behind;
    };
    // Points 9° off the heading are ahead and 11° off are not. Points within 9° of the opposite
    // heading (180, -171) are behind, while 169 is neither. Pairs such as 175/-176 and -178/178
    // straddle ±180 and are still 9° and 4° apart.
    const Case cases[] = {
        {0, 0, true, false},     {0, 9, true, false},       {0, -9, true, false},
        {0, 11, false, false},   {0, 180, false, true},     {0, -171, false, true},
        {0, 169, false, false},  {175, -176, true, false},  {-178, 178, true, false},
        {90, -90, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ray " << c.rayAngle << ", point at " << c.pointAngle);
        const Ray ray(Vector(2, -1), c.rayAngle);
        // The test point sits 7 units from the ray's origin at the case's angle.
        const Vector point = Vector(2, -1) + VectorFromPolar(7, c.pointAngle);
        EXPECT_EQ(ray.IsAhead(point), c.ahead);
        EXPECT_EQ(ray.IsBehind(point), c.behind);
        // The angle-only forms must give the same answers as the point forms.
        EXPECT_EQ(ray.InRightDir(c.pointAngle), c.ahead);
        EXPECT_EQ(ray.InOppositeDir(c.pointAngle), c.behind);
    }
}

TEST(RayTest, IsOnLineAcceptsBothSidesOfTheOrigin)
{
    // IsOnLine treats the ray as a full line, so points behind the origin pass. An offset of
    // 0.0005 passes and 0.01 fails.
    EXPECT_TRUE(kAlongX.IsOnLine(Vector(5, 0.0005f)));
    EXPECT_TRUE(kAlongX.IsOnLine(Vector(-5, -0.0005f)));
    EXPECT_TRUE(kAlongX.IsOnLine(Vector(0, 0)));
    EXPECT_FALSE(kAlongX.IsOnLine(Vector(5, 0.01f)));
    EXPECT_TRUE(Ray(Vector(1, 1), 45.0f).IsOnLine(Vector(11, 11)));
}

TEST(RayTest, ClosestPointToIsTheFootEvenBehindTheOrigin)
{
    EXPECT_TRUE(Near(kAlongX.ClosestPointTo(Vector(3, 4)), Vector(3, 0)));
    EXPECT_TRUE(Near(kAlongX.ClosestPointTo(Vector(-3, 4)), Vector(-3, 0)));
    EXPECT_TRUE(Near(Ray(Vector(0, 0), 45.0f).ClosestPointTo(Vector(0, 2)), Vector(1, 1)));
    // The vertical ray from (2, 5) has its foot for (-1, 1) at (2, 1), below the origin. The foot
    // is not clamped to the ray.
    EXPECT_TRUE(Near(Ray(Vector(2, 5), 90.0f).ClosestPointTo(Vector(-1, 1)), Vector(2, 1)));
}

TEST(RayTest, IntersectLine)
{
    TraceCapture capture;
    Vector hit(9, 9);
    // x = 5 lies ahead, so the call returns true with (5, 0). The Line-side call agrees.
    EXPECT_TRUE(kAlongX.IntersectLine(Line(1, 0, -5), hit));
    EXPECT_TRUE(Near(hit, Vector(5, 0)));
    EXPECT_TRUE(Line(1, 0, -5).IntersectRay(kAlongX, hit));

    // Behind: the crossing is still written out.
    EXPECT_FALSE(kAlongX.IntersectLine(Line(1, 0, 5), hit));
    EXPECT_TRUE(Near(hit, Vector(-5, 0)));

    hit = Vector(9, 9);
    // A parallel line gives false and leaves the out-parameter untouched.
    EXPECT_FALSE(kAlongX.IntersectLine(Line(0, 1, -1), hit));
    EXPECT_EQ(hit, Vector(9, 9));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(RayTest, IntersectRayNeedsThePointAheadOfBoth)
{
    Vector hit(9, 9);
    EXPECT_TRUE(kAlongX.IntersectRay(Ray(Vector(5, -5), 90.0f), hit));
    EXPECT_TRUE(Near(hit, Vector(5, 0)));

    // An upward ray from (5, 5) meets the x-axis at (5, 0), behind its own origin. The crossing is
    // written, but the result is false in either order.
    EXPECT_FALSE(kAlongX.IntersectRay(Ray(Vector(5, 5), 90.0f), hit));
    EXPECT_TRUE(Near(hit, Vector(5, 0)));
    EXPECT_FALSE(Ray(Vector(5, 5), 90.0f).IntersectRay(kAlongX, hit));
    // The downward ray from (-5, 5) meets the axis at (-5, 0), which is behind kAlongX.
    EXPECT_FALSE(kAlongX.IntersectRay(Ray(Vector(-5, 5), -90.0f), hit));

    hit = Vector(9, 9);
    EXPECT_FALSE(kAlongX.IntersectRay(Ray(Vector(0, 3), 0.0f), hit));
    EXPECT_EQ(hit, Vector(9, 9));
}

TEST(RayTest, RayCircleIntersectCountsOnlyCrossingsAhead)
{
    struct Case {
        Vector center;
        float radius;
        int count;
        Vector first;
        Vector second;
    };
    // The return value counts crossings ahead of the origin, and only that many slots are read. A
    // crossing exactly at the origin is not counted: a circle centred at (-1, 0) crosses at 0 and
    // -2 and gives 0, while one centred at (1, 0) gives only (2, 0).
    const Case cases[] = {
        {{5, 0}, 1, 2, {4, 0}, {6, 0}},
        {{0, 0}, 1, 1, {1, 0}, {}},   // origin inside
        {{-5, 0}, 1, 0, {}, {}},      // behind
        {{5, 1}, 1, 2, {5, 0}, {5, 0}}, // tangent: the same point twice
        {{5, 3}, 1, 0, {}, {}},       // missed
        {{-1, 0}, 1, 0, {}, {}},      // origin on the circle, heading away
        {{1, 0}, 1, 1, {2, 0}, {}},   // origin on the circle, heading in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "centre (" << c.center.x << ", " << c.center.y << ")");
        Vector first(99, 99);
        Vector second(99, 99);
        ASSERT_EQ(kAlongX.RayCircleIntersect(c.radius, c.center, first, second), c.count);
        if (c.count >= 1) {
            EXPECT_TRUE(Near(first, c.first));
        }
        if (c.count == 2) {
            EXPECT_TRUE(Near(second, c.second));
        }
    }
}

TEST(RayTest, RectangleExitPoint)
{
    // The arguments are left, right, top, bottom. Each case's exit is the boundary point where the
    // ray leaves the box.
    const Rectangle box(0, 10, 0, 10);
    struct Case {
        Vector origin;
        float angle;
        Vector exit;
    };
    const Case cases[] = {
        {{5, 5}, 0, {10, 5}},
        {{5, 5}, 45, {10, 10}}, // through a corner: two hits
        {{5, 5}, 180, {0, 5}},
        {{5, 5}, -90, {5, 0}},
        {{5, 5}, 30, {10, 5 + 5 * 0.57735027f}},
        {{5, 5}, -135, {0, 0}},
        {{10, 5}, 180, {0, 5}}, // from the border
        {{2, 8}, 100, {2 - 2 * 0.17632698f, 10}},
        {{5, 5}, 170, {0, 5 + 5 * 0.17632698f}}, // the bottom line is met first, outside the box
    };
    TraceCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from (" << c.origin.x << ", " << c.origin.y << ") at " << c.angle);
        const Ray ray(c.origin, c.angle);
        EXPECT_TRUE(Near(box.RayExitPoint(ray), c.exit, 1e-3f));
        EXPECT_TRUE(Near(ray.RectangleExitPoint(box), c.exit, 1e-3f));
    }
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(RayTest, RectangleExitPointOfARayFromOutsideReports)
{
    TraceCapture capture;
    // An origin outside the box is logged and gives (0, 0).
    EXPECT_EQ(Rectangle(0, 10, 0, 10).RayExitPoint(Ray(Vector(20, 5), 180.0f)), Vector(0, 0));
    EXPECT_TRUE(capture.Contains("MyError: Rectangle/Ray intersection only handles rays inside the rectangle!"));
}

TEST(RayTest, NormalizeRestoresUnitLength)
{
    Ray ray;
    ray.direction = Vector(0, -4);
    // Normalize rescales a direction that was set by hand. A zero direction stays zero rather than
    // becoming NaN.
    ray.Normalize();
    EXPECT_EQ(ray.direction, Vector(0, -1));
    ray.direction = Vector(0, 0);
    ray.Normalize();
    EXPECT_EQ(ray.direction, Vector(0, 0));
}

} // namespace
