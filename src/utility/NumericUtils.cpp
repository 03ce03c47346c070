/*
 * Numeric helpers: angle normalisation into -180..180 (and -pi..pi), closed forms of geometric
 * series, integer powers, rounding, random numbers, a keyed exchange sort, a binary search and
 * small interpolations. The random functions share one seeding flag, so the first int_random call
 * seeds the generator from the time of day.
 */
#include "utility/NumericUtils.h"

#include <sys/time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "utility/MyError.h"

namespace {

int gRandomNotSeeded = 1;

// Brings any finite angle into -180..180; a value past the report limit is
// first folded with fmod so the loops below stay short.
float Normalized(float angle)
{
    if (!std::isfinite(angle))
        return 0;
    if (std::fabs(angle) > 720)
        angle = std::fmod(angle, 360.0f);
    while (angle > 180)
        angle -= 360;
    while (angle < -180)
        angle += 360;
    return angle;
}

} // namespace

void NormalizeAngleDeg(float& angle)
{
    // Above 5000 degrees the value is reported but still normalised.
    if (std::fabs(angle) > 5000)
        MyError("Huge angle passed to NormalizeAngleDeg");
    angle = Normalized(angle);
}

void NormalizeAngleDeg(int& angle)
{
    if (std::abs(angle) > 5000)
        MyError("Huge angle passed to NormalizeAngleDeg");
    // The remainder keeps its sign, so one correction is enough: 540 becomes 180 and stays, 200
    // becomes -160, and -540 becomes -180.
    angle %= 360;
    if (angle > 180)
        angle -= 360;
    if (angle < -180)
        angle += 360;
}

float GetNormalizeAngleDeg(float angle)
{
    if (std::fabs(angle) > 5000)
        MyError("Huge angle passed to GetNormalizeAngleDeg");
    return Normalized(angle);
}

void NormalizeAngleRad(float& angle)
{
    const float pi = static_cast<float>(M_PI);
    if (!std::isfinite(angle)) {
        angle = 0;
        return;
    }
    if (std::fabs(angle) > 4 * pi)
        angle = std::fmod(angle, 2 * pi);
    while (angle > pi)
        angle -= 2 * pi;
    while (angle < -pi)
        angle += 2 * pi;
}

float AngleDiff(float a, float b)
{
    NormalizeAngleDeg(a);
    NormalizeAngleDeg(b);
    // Absolute difference the short way round: AngleDiff(170, -170) gives 340, folded to -20,
    // answered as 20.
    return std::fabs(GetNormalizeAngleDeg(a - b));
}

float SolveForSumGeomSeries(float first, float r, float sum)
{
    if (r < 0)
        MyError("SolveForSumGeomSeries: can't take r < 0");
    // From first*(r^n - 1)/(r - 1) = sum, r^n equals d. With first 1, r 0.5 and sum 1.5, d is 0.25
    // and n is 2. A sum of 2 gives d = 0, and the answer is -1.
    const float d = (r - 1) * sum / first + 1;
    if (d <= 0)
        return -1;
    return std::log(d) / std::log(r);
}

float SumGeomSeries(float first, float r, int n)
{
    return first * (NonNegIntPower(r, n) - 1) / (r - 1);
}

float SolveForFirstTermGeomSeries(float r, int n, float sum)
{
    return (r - 1) * sum / (NonNegIntPower(r, n) - 1);
}

float IntPower(float x, int n)
{
    // A negative exponent inverts, so IntPower(2, -2) is 0.25.
    if (n < 0)
        return 1 / IntPower(x, -n);
    return NonNegIntPower(x, n);
}

float NonNegIntPower(float x, int n)
{
    float result = 1;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

int RoundHalfAway(float x)
{
    // Adds or subtracts a half, then truncates toward zero: 2.5 gives 3, -2.5 gives -3 and 2.4
    // gives 2.
    return static_cast<int>(x >= 0 ? x + 0.5f : x - 0.5f);
}

void ReseedRandom()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    srandom(static_cast<unsigned>(tv.tv_usec));
    gRandomNotSeeded = 0;
}

int int_random(int n)
{
    if (gRandomNotSeeded)
        ReseedRandom();
    if (n >= 3)
        return static_cast<int>(random() % n);
    // Draws 0..111 and answers 1 for 0..55, so 1 and 0 are equally likely.
    if (n == 2)
        return random() % 112 <= 55 ? 1 : 0;
    if (n == 1)
        return 0;
    printf("int_random(%d) ?\n", n);
    MyError("You called int_random(<=0)");
    return 0;
}

float range_random(float a, float b)
{
    const int r1 = int_random(10000);
    const int r2 = int_random(10000);
    // Two 4-digit draws make eight digits: r1/10^8 + r2/10^4, between 0 and 0.99999999.
    const double fraction = (r1 + 10000.0 * r2) / 100000000.0;
    return a + static_cast<float>((b - a) * fraction);
}

int range_int_random(int n)
{
    const int value = static_cast<int>(range_random(0, static_cast<float>(n)));
    // Float rounding can make range_random yield exactly n, which is pulled back to n - 1.
    return value == n ? n - 1 : value;
}

void SortByKey(int n, int* items, float* keys)
{
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Exchange sort: any later key smaller than the one at i is swapped in, with its item,
            // so items stay paired with their keys.
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(items[i], items[j]);
            }
        }
    }
}

// Binary search over ascending values. It answers the index of an equal value, or else where x
// would go: {1,3,5} with 4 gives 2, and with 6 gives 3.
int FindInsertIndex(int n, const float* values, float x)
{
    int low = 0;
    int high = n;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (values[mid] == x)
            return mid;
        if (values[mid] < x)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

double RangeFraction(double x, double low, double high)
{
    if (low > high)
        return 0;
    if (x > high)
        return 1;
    if (x < low)
        return 0;
    // A range narrower than 0.001 answers its middle. Otherwise x 3 in 2..6 gives 0.25; a reversed
    // range gives 0.
    if (high - low < 0.001)
        return 0.5;
    return (x - low) / (high - low);
}

float WeightedMean(float a, float b, float wa, float wb)
{
    return (a * wa + b * wb) / (wa + wb);
}

float PointDistance(float& x1, float& y1, float& x2, float& y2)
{
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}
