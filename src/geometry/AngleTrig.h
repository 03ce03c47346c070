#ifndef QUORVANE_GEOMETRY_ANGLETRIG_H
#define QUORVANE_GEOMETRY_ANGLETRIG_H

// Trigonometry in degrees: 0 points along +x, angles grow toward +y.
// The conversions work in double and store floats; the functions themselves
// are the single-precision ones of the maths library.

#include <cmath>

#include "utility/NumericUtils.h"

constexpr double kPi = 3.141592653589793;

inline float Deg2Rad(float degrees)
{
    return static_cast<float>(degrees * kPi / 180.0);
}

inline float Rad2Deg(float radians)
{
    return static_cast<float>(radians * 180.0 / kPi);
}

inline float CosDeg(AngleDeg angle)
{
    return std::cos(Deg2Rad(angle));
}

inline float SinDeg(AngleDeg angle)
{
    return std::sin(Deg2Rad(angle));
}

// 0 for (0, 0) rather than whatever the library makes of it.
inline AngleDeg ATan2Deg(float y, float x)
{
    if (x == 0 && y == 0)
        return 0;
    return Rad2Deg(std::atan2(y, x));
}

inline AngleDeg ATanDeg(float t)
{
    return Rad2Deg(std::atan(t));
}

// Values outside [-1, 1] (rounding, mostly) give the end angles.
inline AngleDeg ASinDeg(float v)
{
    if (v >= 1)
        return 90;
    if (v <= -1)
        return -90;
    return Rad2Deg(std::asin(v));
}

inline float Square(float v)
{
    return v * v;
}

// Mean direction of two angles, taken across the shorter arc.
AngleDeg AverageAngle(AngleDeg a, AngleDeg b);

#endif
