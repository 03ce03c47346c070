/*
 * Checks Rectangle, built from left, right, top and bottom, where top is the smaller y. Corners
 * are indexed 0–3 as top-left, top-right, bottom-right, bottom-left, and edge i is the side
 * running from corner i to corner i + 1. Two constructors are covered: one that checks the sides,
 * logging a bad width or height but keeping the values, and one built from a centre and size that
 * does not check. Containment counts the border, clamping works per axis, and nearest-side queries
 * break ties by fixed rules. DistanceToEdge is signed, and Expand and Shrink return boxes built
 * through the checking constructor.
 */
#include <gtest/gtest.h>

#include "geometry/GeometryAssertions.h"
#include "geometry/Rectangle.h"
#include "support/TraceCapture.h"

namespace {

// 10 wide, 4 high: the box of the nearest-side examples.
const Rectangle kBox(0, 10, 0, 4);

TEST(RectangleTest, CheckingConstructorReportsButKeepsBadSides)
{
    TraceCapture capture;
    const Rectangle good(-5, 5, -2, 2);
    EXPECT_TRUE(capture.Lines().empty());

    // Left greater than right logs the width report only and keeps the sides as given. Such a box
    // then contains no point, not even its own corner.
    const Rectangle inverted(10, 0, 0, 4);
    EXPECT_TRUE(capture.Contains("MyError: width must be positive"));
    EXPECT_FALSE(capture.Contains("height must be positive"));
    EXPECT_EQ(inverted.Left(), 10);
    EXPECT_EQ(inverted.Right(), 0);
    EXPECT_FALSE(inverted.IsInside(Vector(5, 2)));
    EXPECT_FALSE(inverted.IsInside(Vector(0, 0)));

    capture.Clear();
    // Equal top and bottom count as a non-positive height.
    const Rectangle flat(0, 10, 4, 4);
    EXPECT_TRUE(capture.Contains("MyError: height must be positive"));
    EXPECT_FALSE(capture.Contains("width must be positive"));
}

TEST(RectangleTest, CenterSizeConstructorIsUnchecked)
{
    TraceCapture capture;
    // Centre (2, 3) with size (4, -2) gives top 4 and bottom 2. The negative height is accepted
    // without a report.
    const Rectangle r(Vector(2, 3), Vector(4, -2));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Right(), 4);
    EXPECT_EQ(r.Top(), 4);
    EXPECT_EQ(r.Bottom(), 2);
}

TEST(RectangleTest, MeasuresAndCorners)
{
    const Rectangle r(-2, 6, 1, 4);
    EXPECT_EQ(r.Width(), 8);
    EXPECT_EQ(r.Height(), 3);
    EXPECT_EQ(r.Center(), Vector(2, 2.5f));
    EXPECT_EQ(r.TopLeftCorner(), Vector(-2, 1));
    EXPECT_EQ(r.TopRightCorner(), Vector(6, 1));
    EXPECT_EQ(r.BottomRightCorner(), Vector(6, 4));
    EXPECT_EQ(r.BottomLeftCorner(), Vector(-2, 4));
}

TEST(RectangleTest, GetPointAndGetEdgeWrapModuloFour)
{
    const Rectangle r(-2, 6, 1, 4);
    const Vector corners[] = {{-2, 1}, {6, 1}, {6, 4}, {-2, 4}};
    const Line edges[] = {r.TopEdge(), r.RightEdge(), r.BottomEdge(), r.LeftEdge()};
    TraceCapture capture;
    // The expected index k is i mod 4 made non-negative. Every index listed here is non-negative
    // or a multiple of -4.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, -4, -8}) {
        SCOPED_TRACE(i);
        const int k = ((i % 4) + 4) % 4;
        EXPECT_EQ(r.GetPoint(i), corners[k]);
        EXPECT_TRUE(SameLine(r.GetEdge(i), edges[k]));
    }
    EXPECT_TRUE(capture.Lines().empty());

    // Negative indices that are not multiples of 4 are not wrapped: each returns a zero point or a
    // zero line and logs a report.
    for (int i : {-1, -3, -5}) {
        SCOPED_TRACE(i);
        capture.Clear();
        EXPECT_EQ(r.GetPoint(i), Vector(0, 0));
        EXPECT_TRUE(capture.Contains("MyError: Rectangle::GetPoint: how did I get here"));
        EXPECT_TRUE(SameLine(r.GetEdge(i), Line(0, 0, 0)));
        EXPECT_TRUE(capture.Contains("MyError: Rectangle::GetEdge: how did I get here"));
    }
}

TEST(RectangleTest, EdgesRunThroughTheirCorners)
{
    const Rectangle r(-2, 6, 1, 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r.GetEdge(i).OnLine(r.GetPoint(i)));
        // When i is 3, i + 1 is 4, which wraps to corner 0, so the left edge must pass through
        // top-left.
        EXPECT_TRUE(r.GetEdge(i).OnLine(r.GetPoint(i + 1)));
        EXPECT_FALSE(r.GetEdge(i).OnLine(r.Center()));
    }
    // Vertical sides come out as a = 1, b = 0.
    EXPECT_TRUE(SameLine(r.LeftEdge(), Line(1, 0, 2)));
    EXPECT_TRUE(SameLine(r.RightEdge(), Line(1, 0, -6)));
    EXPECT_TRUE(SameLine(r.TopEdge(), Line(0, 1, -1)));
}

TEST(RectangleTest, IsInsideCountsTheBorder)
{
    struct Case {
        Vector p;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true}, {{10, 0}, true}, {{10, 4}, true}, {{0, 4}, true}, {{5, 2}, true},
        {{10, 2}, true}, {{10.001f, 2}, false}, {{5, -0.001f}, false}, {{-1, -1}, false}, {{5, 4.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
        EXPECT_EQ(kBox.IsInside(c.p), c.inside);
    }
}

TEST(RectangleTest, ClampPoint)
{
    EXPECT_EQ(kBox.ClampPoint(Vector(5, 2)), Vector(5, 2));
    // Each axis is clamped on its own, so (-3, 9) lands on the corner (0, 4).
    EXPECT_EQ(kBox.ClampPoint(Vector(-3, 9)), Vector(0, 4));
    EXPECT_EQ(kBox.ClampPoint(Vector(12, -1)), Vector(10, 0));
    EXPECT_EQ(kBox.ClampPoint(Vector(7, 8)), Vector(7, 4));
}

TEST(RectangleTest, NearestBoundaryPointAndEdgeShareTheTieRules)
{
    enum { Top, RightSide, Bottom, LeftSide };
    struct Case {
        Vector p;
        Vector nearest;
        int edge;
    };
    // (5, 2) is 2 from both the top and the bottom, and the bottom wins. (1, 1) is 1 from the left
    // and the top, and the horizontal side wins. Points outside map to the clamped boundary point,
    // for example (-5, 100) to (0, 4).
    const Case cases[] = {
        {{5, 2}, {5, 4}, Bottom},        // top/bottom tie goes to bottom
        {{1, 2}, {0, 2}, LeftSide},
        {{9, 2}, {10, 2}, RightSide},
        {{5, 0.5f}, {5, 0}, Top},
        {{1, 1}, {1, 0}, Top},           // vertical/horizontal tie goes to horizontal
        {{9.5f, 3.5f}, {9.5f, 4}, Bottom},
        {{-5, 2}, {0, 2}, LeftSide},     // outside
        {{5, 100}, {5, 4}, Bottom},
        {{-5, 100}, {0, 4}, Bottom},
        {{13, -1}, {10, 0}, RightSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
        EXPECT_EQ(kBox.NearestBoundaryPoint(c.p), c.nearest);
        EXPECT_TRUE(SameLine(kBox.NearestEdge(c.p), kBox.GetEdge(c.edge)));
    }

    // Left/right tie goes to right.
    const Rectangle tall(0, 4, 0, 10);
    EXPECT_EQ(tall.NearestBoundaryPoint(Vector(2, 5)), Vector(4, 5));
    EXPECT_TRUE(SameLine(tall.NearestEdge(Vector(2, 5)), tall.RightEdge()));
}

TEST(RectangleTest, DistanceToEdgeIsNegativeOutside)
{
    // The distance inside is to the nearest side: (1, 2) is 1 from the left side.
    EXPECT_FLOAT_EQ(kBox.DistanceToEdge(Vector(1, 2)), 1);
    EXPECT_FLOAT_EQ(kBox.DistanceToEdge(Vector(5, 3.5f)), 0.5f);
    EXPECT_FLOAT_EQ(kBox.DistanceToEdge(Vector(10, 2)), 0);
    // (13, 8) is 3 and 4 beyond the corner (10, 4), so the distance is -5.
    EXPECT_FLOAT_EQ(kBox.DistanceToEdge(Vector(13, 8)), -5);
    EXPECT_FLOAT_EQ(kBox.DistanceToEdge(Vector(5, -2)), -2);
}

TEST(RectangleTest, ExpandAndShrinkGoThroughTheCheck)
{
    TraceCapture capture;
    const Rectangle grown = kBox.Expand(1);
    EXPECT_EQ(grown.Left(), -1);
    EXPECT_EQ(grown.Right(), 11);
    EXPECT_EQ(grown.Top(), -1);
    EXPECT_EQ(grown.Bottom(), 5);
    const Rectangle shrunk = kBox.Shrink(1);
    EXPECT_EQ(shrunk.Left(), 1);
    EXPECT_EQ(shrunk.Bottom(), 3);
    EXPECT_TRUE(capture.Lines().empty());

    // Shrinking the 4-high box by 2.5 puts the top at 2.5, below the bottom at 1.5. This is
    // logged, and those sides are kept.
    const Rectangle gone = kBox.Shrink(2.5f);
    EXPECT_TRUE(capture.Contains("MyError: height must be positive"));
    EXPECT_EQ(gone.Top(), 2.5f);
    EXPECT_EQ(gone.Bottom(), 1.5f);
}

TEST(RectangleTest, RandomPointInsideStaysInside)
{
    const Rectangle r(-3, 2, 5, 6);
    // ASSERT stops at the first sample that falls outside the box.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(r.IsInside(r.RandomPointInside()));
}

TEST(RectangleTest, Print)
{
    ::testing::internal::CaptureStdout();
    Rectangle(-1.5f, 10, 0, 4.5f).Print();
    // Every coordinate is printed with one decimal, including whole numbers.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "RECTANGLE:  x = -1.5 to 10.0   y = 0.0 to 4.5\n");
}

} // namespace
