/*
 * Checks Vector arithmetic, exact equality, angle in degrees, lengths, rotation, rescaling, stream
 * output and PointAtDistance. It also checks the degree-based helpers from AngleTrig: unit
 * conversions, trig functions, ASinDeg clamping and AverageAngle. Expected floats use either exact
 * equality or an explicit tolerance per call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "geometry/AngleTrig.h"
#include "geometry/GeometryAssertions.h"
#include "geometry/Vector.h"
#include "support/TraceCapture.h"

namespace {

TEST(VectorTest, ArithmeticIsComponentwise)
{
    const Vector a(1, 2);
    const Vector b(3, -5);
    EXPECT_EQ(a + b, Vector(4, -3));
    EXPECT_EQ(a - b, Vector(-2, 7));
    EXPECT_EQ(-a, Vector(-1, -2));
    EXPECT_EQ(a * 3, Vector(3, 6));
    EXPECT_EQ(b / 2, Vector(1.5f, -2.5f));

    Vector v = a;
    v += b;
    v -= Vector(1, 1);
    v *= 2;
    v /= 4;
    EXPECT_EQ(v, Vector(1.5f, -2));
    // Assigning a scalar sets both components.
    v = 0;
    EXPECT_EQ(v, Vector(0, 0));
    v = 7.5f;
    EXPECT_EQ(v, Vector(7.5f, 7.5f));
}

TEST(VectorTest, EqualityIsExact)
{
    // Equality compares the floats exactly. Here 1.0f / 10 rounds to the same float as 0.1f, while
    // one step with nextafter already differs.
    EXPECT_TRUE(Vector(0.1f, 0.2f) == Vector(1.0f, 2.0f) / 10);
    EXPECT_FALSE(Vector(0.1f, 0.2f) != Vector(1.0f, 2.0f) / 10);
    EXPECT_TRUE(Vector(0.1f, 0.2f) != Vector(0.1f, std::nextafter(0.2f, 1.0f)));
}

TEST(VectorTest, DirectionCoversEveryQuadrant)
{
    struct Case {
        Vector v;
        float degrees;
    };
    // (0, 0) gives 0, and (-1, 0) gives 180 rather than -180.
    const Case cases[] = {
        {{0, 0}, 0}, {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180},
        {{0, -1}, -90}, {{1, 1}, 45}, {{-1, -1}, -135}, {{-3, 3}, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.v.x << ", " << c.v.y << ")");
        EXPECT_NEAR(c.v.Direction(), c.degrees, 1e-4);
        EXPECT_LE(std::fabs(c.v.Direction()), 180.0f);
    }
}

TEST(VectorTest, LengthsAndDistances)
{
    EXPECT_FLOAT_EQ(Vector(3, 4).Length(), 5);
    EXPECT_FLOAT_EQ(Vector(3, 4).SquaredLength(), 25);
    EXPECT_FLOAT_EQ(Vector::Distance(Vector(1, 1), Vector(4, -3)), 5);
    EXPECT_FLOAT_EQ(Vector::SquaredDistance(Vector(1, 1), Vector(4, -3)), 25);
}

TEST(VectorTest, RotateTurnsAndKeepsLength)
{
    EXPECT_TRUE(Near(Vector(1, 0).Rotate(90), Vector(0, 1), 1e-6f));
    EXPECT_TRUE(Near(Vector(0, 2).Rotate(-180), Vector(0, -2), 1e-5f));
    const Vector turned = Vector(3, 4).Rotate(250);
    EXPECT_NEAR(turned.Length(), 5, 1e-5);
    // 53.13° + 250° is 303.13°, which is normalised to -56.87° before the comparison.
    EXPECT_NEAR(turned.Direction(), GetNormalizeAngleDeg(Vector(3, 4).Direction() + 250), 1e-3);
}

TEST(VectorTest, ScaledToLengthAndNormalized)
{
    EXPECT_TRUE(Near(Vector(3, 4).ScaledToLength(10), Vector(6, 8)));
    // A negative length reverses the direction: (3, 4), of length 5, scaled to -5 gives (-3, -4).
    EXPECT_TRUE(Near(Vector(3, 4).ScaledToLength(-5), Vector(-3, -4)));
    EXPECT_TRUE(Near(Vector(0, -2).Normalized(), Vector(0, -1)));
    EXPECT_NEAR(Vector(-7, 0.01f).Normalized().Length(), 1, 1e-6);
}

TEST(VectorTest, ZeroVectorScalesToZeroInsteadOfNaN)
{
    // The zero vector has no direction, so both calls return zero instead of dividing by zero.
    EXPECT_EQ(Vector(0, 0).ScaledToLength(5), Vector(0, 0));
    EXPECT_EQ(Vector(0, 0).Normalized(), Vector(0, 0));
}

TEST(VectorTest, StreamOutput)
{
    std::ostringstream out;
    out << Vector(1.5f, -2);
    EXPECT_EQ(out.str(), "(1.5, -2)");
}

TEST(VectorTest, PointAtDistance)
{
    TraceCapture capture;
    // The unit vector from (1, 1) toward (4, 5) is (0.6, 0.8); times 2.5 that is (1.5, 2), which
    // lands at (2.5, 3).
    EXPECT_TRUE(Near(PointAtDistance(Vector(1, 1), Vector(4, 5), 2.5f), Vector(2.5f, 3)));
    // A distance beyond the target continues past it along the same line.
    EXPECT_TRUE(Near(PointAtDistance(Vector(0, 0), Vector(10, 0), 20), Vector(20, 0)));
    EXPECT_FALSE(capture.Contains("no neg dists"));

    // A negative distance is logged but still applied, moving backwards to (-2, 0).
    EXPECT_TRUE(Near(PointAtDistance(Vector(0, 0), Vector(10, 0), -2), Vector(-2, 0)));
    EXPECT_TRUE(capture.Contains("MyError: no neg dists"));
}

TEST(VectorTest, PointAtDistanceFromAPointToItselfStaysThere)
{
    EXPECT_EQ(PointAtDistance(Vector(3, -2), Vector(3, -2), 4), Vector(3, -2));
}

TEST(AngleTrigTest, ConversionsAndBasicFunctions)
{
    EXPECT_FLOAT_EQ(Deg2Rad(180), static_cast<float>(kPi));
    EXPECT_FLOAT_EQ(Rad2Deg(static_cast<float>(kPi / 2)), 90);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-6);
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-6);
    EXPECT_NEAR(SinDeg(-90), -1, 1e-6);
    EXPECT_NEAR(ATanDeg(1), 45, 1e-5);
    // A very large negative argument approaches -90. ATan2Deg(0, 0) returns 0.
    EXPECT_NEAR(ATanDeg(-1e9f), -90, 1e-5);
    EXPECT_EQ(ATan2Deg(0, 0), 0);
    EXPECT_NEAR(ATan2Deg(-1, -1), -135, 1e-4);
    EXPECT_EQ(Square(-3), 9);
    EXPECT_TRUE(Near(VectorFromPolar(2, 90), Vector(0, 2), 1e-6f));
    EXPECT_TRUE(Near(VectorFromPolar(1, -180), Vector(-1, 0), 1e-6f));
}

TEST(AngleTrigTest, ASinDegClampsOutsideTheDomain)
{
    struct Case {
        float v;
        float degrees;
    };
    // Inputs beyond ±1 are clamped to the ends of the domain rather than producing NaN.
    const Case cases[] = {{1.5f, 90}, {1, 90}, {-1, -90}, {-3, -90}, {0.5f, 30}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_NEAR(ASinDeg(c.v), c.degrees, 1e-4);
    }
}

TEST(AngleTrigTest, AverageAngleTakesTheShorterArc)
{
    struct Case {
        float a;
        float b;
        float mean;
    };
    // 170 and -170 are 20° apart across 180, so their mean is 180. -170 and 20 are 190° apart one
    // way and 170° the other, so the shorter arc gives 105. Exactly opposite angles such as -90
    // and 90 give 0.
    const Case cases[] = {
        {170, -170, 180}, {-170, 170, 180}, {10, 30, 20}, {-170, 20, 105},
        {20, -170, 105}, {-10, 10, 0}, {-90, 90, 0}, {-100, 100, 180}, {-179, 179, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " and " << c.b);
        EXPECT_NEAR(AverageAngle(c.a, c.b), c.mean, 1e-4);
    }
}

} // namespace
