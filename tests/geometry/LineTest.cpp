/*
 * Checks Line, whose coefficients a, b, c describe a·x + b·y + c = 0 going by the fixtures' own
 * comments, against hand-worked cases: building from two points or a ray, evaluating x and y,
 * slope, intersection, perpendicular feet and distances, side and segment tests, and the free
 * helpers IsPtCloserToPtOnLine and GetClosestPointToBallPath. Most tests wrap calls in a
 * TraceCapture and assert either that nothing was logged or that one specific "MyError:" line was.
 * Each degenerate input is therefore pinned both to the value it returns and to the report it
 * writes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryAssertions.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "support/TraceCapture.h"

namespace {

// Shared fixtures. With a = -1, b = 1, c = 0 the equation is -x + y = 0, so later expectations can
// be read straight off these three lines.
const Line kDiagonal(-1, 1, 0);    // y = x
const Line kGround(0, 1, 0);       // y = 0
const Line kVerticalAt2(1, 0, -2); // x = 2

// Non-vertical results come out with b = 1 and vertical ones with a = 1, b = 0. For example, (-1,
// 4) to (3, -4) has slope -2, giving y = -2x + 2, which is 2x + y - 2 = 0.
TEST(LineTest, LineFromTwoPoints)
{
    struct Case {
        Vector p1;
        Vector p2;
        Line expected;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, Line(-1, 1, 0)},
        {{1, 1}, {1.0005f, 5}, Line(1, 0, -1.0005f)}, // dx below 0.001: vertical
        {{0, 3}, {4, 3}, Line(0, 1, -3)},
        {{-1, 4}, {3, -4}, Line(2, 1, -2)},
        {{5, 7}, {5, -7}, Line(1, 0, -5)},
    };
    TraceCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.p1.x << ", " << c.p1.y << ") to (" << c.p2.x << ", "
                                          << c.p2.y << ")");
        const Line line = LineFromTwoPoints(c.p1, c.p2);
        EXPECT_TRUE(SameLine(line, c.expected));
        // The second point is checked because a near-vertical result is placed at p2.x, as the
        // 1.0005 case shows.
        EXPECT_TRUE(line.OnLine(c.p2));

        // Seeded with non-zero coefficients so the member form must overwrite all three rather
        // than keep stale ones.
        Line existing(9, 9, 9);
        existing.LineFromTwoPoints(c.p1, c.p2);
        EXPECT_TRUE(SameLine(existing, c.expected));
    }
    // The near-vertical case passes silently: a small dx alone picks the vertical form without a
    // report.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LineTest, LineFromTwoPointsThatCoincideReportsAndStaysVertical)
{
    TraceCapture capture;
    // Both deltas (0.0005 and 0.0002) are under 0.001, so the points count as the same. The call
    // still returns the vertical line through p2.x instead of failing.
    const Line line = LineFromTwoPoints(Vector(2, 2), Vector(2.0005f, 2.0002f));
    EXPECT_TRUE(capture.Contains("MyError: LineFromTwoPoints: points can not be the same!"));
    EXPECT_TRUE(SameLine(line, Line(1, 0, -2.0005f)));
}

TEST(LineTest, LineFromRay)
{
    TraceCapture capture;
    // A 45° ray through (1, 1) lies on y = x. b is expected to be exactly 1, while a and c come
    // from trigonometry and are only near.
    const Line viaConstructor(Ray(Vector(1, 1), 45.0f));
    EXPECT_NEAR(viaConstructor.a, -1, 1e-5);
    EXPECT_EQ(viaConstructor.b, 1);
    EXPECT_NEAR(viaConstructor.c, 0, 1e-5);

    Line viaSetter;
    viaSetter.LineFromRay(Ray(Vector(3, -2), 90.0f));
    EXPECT_TRUE(SameLine(viaSetter, Line(1, 0, -3)));
    EXPECT_TRUE(capture.Lines().empty());

    // The direction is set directly after default construction, so it skips any normalising the
    // Ray constructors do.
    Ray broken;
    broken.direction = Vector(0.0005f, 0);
    Line fromBroken;
    fromBroken.LineFromRay(broken);
    EXPECT_TRUE(capture.Contains("MyError: LineFromRay: dir can not be zero"));
}

TEST(LineTest, GetYGetXAndSlope)
{
    const Line diagonal = LineFromTwoPoints(Vector(0, 0), Vector(2, 2));
    EXPECT_FLOAT_EQ(diagonal.GetY(3), 3);
    EXPECT_FLOAT_EQ(diagonal.GetX(-4), -4);
    EXPECT_FLOAT_EQ(diagonal.SlopeAngle(), 45);
    EXPECT_FLOAT_EQ(Line(1, 1, 0).SlopeAngle(), -45);
    EXPECT_FLOAT_EQ(kGround.SlopeAngle(), 0);
    // Only the magnitude is pinned, because a vertical slope may come out as +90 or -90.
    EXPECT_FLOAT_EQ(std::fabs(kVerticalAt2.SlopeAngle()), 90);

    TraceCapture capture;
    // A vertical line has no single y and a horizontal one no single x. Each case returns 0 and
    // logs its own report.
    EXPECT_EQ(kVerticalAt2.GetY(1), 0);
    EXPECT_TRUE(capture.Contains("MyError: can't get y"));
    EXPECT_EQ(kGround.GetX(1), 0);
    EXPECT_TRUE(capture.Contains("MyError: can't get x"));
}

TEST(LineTest, SameSlope)
{
    // Slope equality ignores scale and offset: Line(-2, 2, 5) is a shifted, doubled y = x.
    EXPECT_TRUE(kVerticalAt2.SameSlope(Line(1, 0, 7)));
    EXPECT_TRUE(kDiagonal.SameSlope(Line(-2, 2, 5)));
    // Tested in both orders, since either operand may be the vertical one.
    EXPECT_FALSE(kVerticalAt2.SameSlope(kGround));
    EXPECT_FALSE(kGround.SameSlope(kVerticalAt2));
    EXPECT_FALSE(kDiagonal.SameSlope(Line(1, 1, 0)));
}

TEST(LineTest, IntersectionHandlesVerticalOperandsOnEitherSide)
{
    struct Case {
        Line first;
        Line second;
        Vector crossing;
    };
    // Line(1, 1, -4) is x + y = 4, which meets y = x at (2, 2). Line(0, 1, -3) is y = 3, which
    // meets it at (3, 3).
    const Case cases[] = {
        {kDiagonal, kVerticalAt2, {2, 2}},
        {kVerticalAt2, kDiagonal, {2, 2}},
        {kDiagonal, Line(1, 1, -4), {2, 2}},
        {Line(0, 1, -3), kDiagonal, {3, 3}},
        {kVerticalAt2, kGround, {2, 0}},
    };
    TraceCapture capture;
    for (const Case& c : cases)
        EXPECT_TRUE(Near(c.first.Intersection(c.second), c.crossing));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LineTest, ParallelLinesReportAndGiveOrigin)
{
    struct Case {
        Line first;
        Line second;
    };
    const Case cases[] = {
        {kDiagonal, Line(-1, 1, -1)},
        {kVerticalAt2, Line(1, 0, 5)},
        {kGround, Line(0, 1, 3)},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so each parallel pair must log on its own and yield the
        // origin.
        TraceCapture capture;
        EXPECT_EQ(c.first.Intersection(c.second), Vector(0, 0));
        EXPECT_TRUE(capture.Contains("MyError: Lines have same slope"));
    }
}

TEST(LineTest, PerpendicularFootAndDistances)
{
    struct Case {
        Line line;
        Vector point;
        Vector foot;
        float distance;
    };
    // For y = x and (0, 2), the foot is (1, 1) at distance √2. The last case has its point on the
    // line, so foot and point coincide at distance 0.
    const Case cases[] = {
        {kDiagonal, {0, 2}, {1, 1}, std::sqrt(2.0f)},
        {Line(0, 1, -3), {5, -1}, {5, 3}, 4},
        {kVerticalAt2, {7, 7}, {2, 7}, 5},
        {Line(2, 1, -2), {1, 0}, {1, 0}, 0}, // on the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        const Line perpendicular = c.line.PerpendicularThrough(c.point);
        EXPECT_TRUE(perpendicular.OnLine(c.point));
        // The dot product of the two normals is zero exactly when the lines are perpendicular.
        EXPECT_NEAR(perpendicular.a * c.line.a + perpendicular.b * c.line.b, 0, 1e-6);
        EXPECT_TRUE(Near(c.line.ClosestPointTo(c.point), c.foot));
        EXPECT_NEAR(c.line.DistanceToPoint(c.point), c.distance, 1e-5);
        // A looser tolerance because squaring the distance also squares its error.
        EXPECT_NEAR(c.line.SquaredDistanceToPoint(c.point), c.distance * c.distance, 1e-4);
    }
    // A scaled line keeps its distances.
    EXPECT_NEAR(Line(-3, 3, 0).DistanceToPoint(Vector(0, 2)), std::sqrt(2.0f), 1e-5);
}

TEST(LineTest, OnLineTolerances)
{
    // OnLine accepts an offset of 0.0009 and rejects 0.0011. OnLineWithin is strict, so exactly
    // 1.0 with tolerance 1.0 fails, on either side of the line.
    EXPECT_TRUE(kGround.OnLine(Vector(50, 0.0009f)));
    EXPECT_FALSE(kGround.OnLine(Vector(50, 0.0011f)));
    EXPECT_TRUE(kGround.OnLineWithin(Vector(3, 0.999f), 1.0f));
    EXPECT_FALSE(kGround.OnLineWithin(Vector(3, 1.0f), 1.0f));
    EXPECT_FALSE(kGround.OnLineWithin(Vector(3, -1.5f), 1.0f));
}

TEST(LineTest, PointSide)
{
    // PointSide returns a bool, so only equality between points is meaningful for a general line.
    EXPECT_NE(kDiagonal.PointSide(Vector(0, 1)), kDiagonal.PointSide(Vector(1, 0)));
    EXPECT_EQ(kDiagonal.PointSide(Vector(0, 1)), kDiagonal.PointSide(Vector(-5, 0)));
    // For x = 2, points left of the line give true, and the result depends on x alone, whatever y
    // is.
    EXPECT_TRUE(kVerticalAt2.PointSide(Vector(1, 0)));
    EXPECT_FALSE(kVerticalAt2.PointSide(Vector(3, 0)));
    EXPECT_NE(kVerticalAt2.PointSide(Vector(1.9f, 100)), kVerticalAt2.PointSide(Vector(2.1f, -100)));
}

TEST(LineTest, InBetweenIncludesTheEnds)
{
    struct Case {
        Vector point;
        bool between;
    };
    const Case cases[] = {
        {{5, 3}, true}, {{0, -2}, true}, {{10, 7}, true}, {{11, 1}, false}, {{-0.1f, 0}, false},
    };
    TraceCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(kGround.InBetween(c.point, Vector(0, 0), Vector(10, 0)), c.between);
        EXPECT_EQ(kGround.InBetween(c.point, Vector(10, 0), Vector(0, 0)), c.between);
    }
    // Ends within 1 m of the line pass the check.
    EXPECT_TRUE(kGround.InBetween(Vector(5, 1), Vector(0, 0.9f), Vector(10, -0.5f)));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(LineTest, InBetweenWithAnEndOffTheLineReportsAndStillAnswers)
{
    TraceCapture capture;
    // The end (10, 2) is 2 away from the line: this is logged, yet an answer is still given.
    EXPECT_TRUE(kGround.InBetween(Vector(5, 1), Vector(0, 0), Vector(10, 2)));
    EXPECT_TRUE(capture.Contains("MyError: Line::InBetween: passed in points that weren't on line"));
    capture.Clear();
    EXPECT_FALSE(kGround.InBetween(Vector(15, 0), Vector(0, 2), Vector(10, 0)));
    EXPECT_TRUE(capture.Contains("MyError: Line::InBetween: passed in points that weren't on line"));
}

TEST(LineTest, ClosestPointInBetween)
{
    struct Case {
        Vector point;
        Vector closest;
    };
    // The result is the foot of the perpendicular when it lies between the ends, otherwise the
    // nearer end. For example, (12, 1) gives (10, 0) and (-3, 5) gives (0, 0).
    const Case cases[] = {
        {{5, 3}, {5, 0}}, {{12, 1}, {10, 0}}, {{-3, 5}, {0, 0}}, {{10, -4}, {10, 0}},
    };
    TraceCapture capture;
    for (const Case& c : cases)
        EXPECT_TRUE(Near(kGround.ClosestPointInBetween(c.point, Vector(0, 0), Vector(10, 0)), c.closest));
    EXPECT_TRUE(capture.Lines().empty());

    // An end lying off the line is returned as it stands, here (10, 3), and exactly one report is
    // logged for the call.
    EXPECT_TRUE(Near(kGround.ClosestPointInBetween(Vector(20, 0), Vector(0, 0), Vector(10, 3)), Vector(10, 3)));
    EXPECT_EQ(capture.Count("Line::InBetween: passed in points that weren't on line"), 1);
}

TEST(LineTest, IsPtCloserToPtOnLine)
{
    TraceCapture capture;
    // Feet at x = 2 and x = 6 are 1 and 3 from the target x = 3, so the first point is closer. The
    // reversed call is false.
    EXPECT_TRUE(IsPtCloserToPtOnLine(kGround, Vector(2, 5), Vector(6, -1), Vector(3, 0)));
    EXPECT_FALSE(IsPtCloserToPtOnLine(kGround, Vector(6, -1), Vector(2, 5), Vector(3, 0)));
    // Feet at 1 and 5 are both 2 from 3; a tie does not count as closer.
    EXPECT_FALSE(IsPtCloserToPtOnLine(kGround, Vector(1, 5), Vector(5, -1), Vector(3, 0))); // equally near
    EXPECT_TRUE(capture.Lines().empty());

    // Only the report is checked here, not the returned value.
    IsPtCloserToPtOnLine(kGround, Vector(2, 5), Vector(6, -1), Vector(3, 2));
    EXPECT_TRUE(capture.Contains("MyError: IsPtCloserToPtOnLine: targ_pt not on line"));
}

TEST(LineTest, GetClosestPointToBallPathFindsTheFoot)
{
    struct Case {
        Line line;
        Vector point;
    };
    // Each case must match the exact foot from ClosestPointTo within 1e-3. The cases include
    // points already on the line, where the computation sits at its zero edge.
    const Case cases[] = {
        {kDiagonal, {0, 2}},
        {kDiagonal, {3, -1}},
        {Line(0.5f, 1, -3), {4, 4}},
        {Line(0.5f, 1, -3), {-2, 0}},
        {Line(0, 1, -3), {1, 1}},
        {Line(2, 1, -2), {1, 0}}, // on the line already
        {Line(2, 1, 4.1f), {0.8f, -5.7f}}, // on the line; the radicand rounds to just below 0
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.point.x << ", " << c.point.y << ")");
        EXPECT_TRUE(Near(GetClosestPointToBallPath(c.line, c.point), c.line.ClosestPointTo(c.point), 1e-3f));
    }
    // Empty stderr means no case, including the rounding one, writes any diagnostic there.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
