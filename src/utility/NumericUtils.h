#ifndef QUORVANE_UTILITY_NUMERICUTILS_H
#define QUORVANE_UTILITY_NUMERICUTILS_H

// Angles in degrees kept in -180..180, decaying-speed series, powers,
// rounding, random numbers and a keyed sort.

using AngleDeg = float;

void NormalizeAngleDeg(float& angle);
void NormalizeAngleDeg(int& angle);
float GetNormalizeAngleDeg(float angle);
void NormalizeAngleRad(float& angle);
float AngleDiff(float a, float b);

// Number of terms of first + first*r + first*r^2 ... that reach sum; -1 when never.
float SolveForSumGeomSeries(float first, float r, float sum);
float SumGeomSeries(float first, float r, int n);
float SolveForFirstTermGeomSeries(float r, int n, float sum);

float IntPower(float x, int n);
float NonNegIntPower(float x, int n);
int RoundHalfAway(float x);

// Seeds the generator with the microseconds of the time of day.
void ReseedRandom();
int int_random(int n);
float range_random(float a, float b);
int range_int_random(int n);

// Orders items by ascending key, both arrays in place; equal keys keep their order.
void SortByKey(int n, int* items, float* keys);
int FindInsertIndex(int n, const float* values, float x);

// A float for a printf-style trace argument.
inline double AsDouble(float v)
{
    return static_cast<double>(v);
}

double RangeFraction(double x, double low, double high);
float WeightedMean(float a, float b, float wa, float wb);
float PointDistance(float& x1, float& y1, float& x2, float& y2);

#endif
