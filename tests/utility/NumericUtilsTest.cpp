/*
 * Tests the numeric helpers: angle normalizing and differences, geometric series sums and their
 * inverses, powers, rounding, range fractions, sorted insertion, bounded random numbers and
 * sorting by key, with the error reports each writes for input out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"

namespace {

TEST(AngleNormalizers, BringAnyAngleIntoRange)
{
    struct Case {
        float in, out;
        bool reported;
    };
    // Both ends ±180 stay as given. 190 loses 360 to give -170, and 6000 is reported as huge yet
    // still reduced: 6000 - 17 × 360 = -120.
    const Case cases[] = {
        {540, 180, false}, {-540, -180, false}, {180, 180, false}, {-180, -180, false},
        {190, -170, false}, {6000, -120, true},  {-6000, 120, true},
    };
    for (const Case& c : cases) {
        TraceCapture capture;
        EXPECT_NEAR(GetNormalizeAngleDeg(c.in), c.out, 1e-3) << c.in;
        EXPECT_EQ(capture.Contains("Huge angle passed to GetNormalizeAngleDeg"), c.reported) << c.in;
        float inPlace = c.in;
        NormalizeAngleDeg(inPlace);
        EXPECT_NEAR(inPlace, c.out, 1e-3) << c.in;
    }
}

TEST(AngleNormalizers, EndForHugeAndNonFiniteAngles)
{
    // Even near the float limit the result lands in range, while infinity and NaN give 0.
    EXPECT_LE(std::fabs(GetNormalizeAngleDeg(3.0e38f)), 180.0f);
    EXPECT_EQ(GetNormalizeAngleDeg(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(GetNormalizeAngleDeg(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    float rad = 1.0e30f;
    NormalizeAngleRad(rad);
    EXPECT_LE(std::fabs(rad), 3.1416f);
    // The difference is taken across the wrap: 20, not 340.
    EXPECT_NEAR(AngleDiff(170, -170), 20, 1e-4);
}

TEST(GeometricSeries, CyclesToCoverADistance)
{
    // With first term 1 and ratio 0.94 the sum never passes 1 / 0.06 ≈ 16.7, so 100 is out of
    // reach and -1 comes back.
    EXPECT_EQ(SolveForSumGeomSeries(1, 0.94f, 100), -1);
    // 1 + 0.5 reaches 1.5 after 2 terms; the next two lines check the same series from the other
    // sides.
    EXPECT_NEAR(SolveForSumGeomSeries(1, 0.5f, 1.5f), 2, 1e-5);
    EXPECT_NEAR(SumGeomSeries(1, 0.5f, 2), 1.5f, 1e-6);
    EXPECT_NEAR(SolveForFirstTermGeomSeries(0.5f, 2, 1.5f), 1, 1e-6);
    TraceCapture capture;
    SolveForSumGeomSeries(1, -0.5f, 1);
    EXPECT_TRUE(capture.Contains("SolveForSumGeomSeries: can't take r < 0"));
}

TEST(NumericHelpers, PowersRoundingAndRanges)
{
    EXPECT_FLOAT_EQ(IntPower(2, -2), 0.25f);
    EXPECT_FLOAT_EQ(IntPower(3, 0), 1);
    // A negative exponent gives 1 here, where IntPower takes the reciprocal.
    EXPECT_FLOAT_EQ(NonNegIntPower(2, -3), 1);
    EXPECT_EQ(RoundHalfAway(2.5f), 3);
    EXPECT_EQ(RoundHalfAway(-2.5f), -3);
    // A reversed range gives 0, a value past the top clamps to 1, and a range 0.0005 wide gives
    // the midpoint 0.5.
    EXPECT_EQ(RangeFraction(5, 10, 0), 0);
    EXPECT_EQ(RangeFraction(11, 0, 10), 1);
    EXPECT_EQ(RangeFraction(3, 3, 3.0005), 0.5);
    EXPECT_DOUBLE_EQ(RangeFraction(2.5, 0, 10), 0.25);
    const float values[] = {1, 3, 5};
    // A value equal to an element goes before it; one past all three goes at index 3.
    EXPECT_EQ(FindInsertIndex(3, values, 3), 1);
    EXPECT_EQ(FindInsertIndex(3, values, 4), 2);
    EXPECT_EQ(FindInsertIndex(3, values, 9), 3);
}

TEST(RandomNumbers, StayInRangeAndRefuseEmptyRanges)
{
    EXPECT_EQ(int_random(1), 0);
    TraceCapture capture;
    testing::internal::CaptureStdout();
    // A count of 0 returns 0 and reports on both stdout and the trace.
    EXPECT_EQ(int_random(0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "int_random(0) ?\n");
    EXPECT_TRUE(capture.Contains("You called int_random(<=0)"));
    for (int i = 0; i < 200; ++i) {
        const int r = int_random(7);
        EXPECT_TRUE(r >= 0 && r < 7);
        const int coin = int_random(2);
        EXPECT_TRUE(coin == 0 || coin == 1);
        const float f = range_random(-2, 3);
        EXPECT_TRUE(f >= -2 && f < 3);
        const int k = range_int_random(4);
        EXPECT_TRUE(k >= 0 && k < 4);
    }
}

TEST(SortByKey, SortsItemsWithTheirKeysAndKeepsTies)
{
    int items[] = {7, 8, 9};
    float keys[] = {3, 1, 2};
    // Keys 3, 1, 2 sort ascending and carry items 7, 8, 9 with them to 8, 9, 7; equal keys leave
    // their items in order.
    SortByKey(3, items, keys);
    EXPECT_EQ(items[0], 8);
    EXPECT_EQ(items[1], 9);
    EXPECT_EQ(items[2], 7);
    EXPECT_EQ(keys[0], 1);
    int tied[] = {1, 2};
    float same[] = {5, 5};
    SortByKey(2, tied, same);
    EXPECT_EQ(tied[0], 1);
}

} // namespace
