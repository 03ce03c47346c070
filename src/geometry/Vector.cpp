/*
 * Out-of-line Vector helpers: a point at a given distance toward another, and printing as "(x,
 * y)".
 */
#include "geometry/Vector.h"

#include <ostream>

#include "utility/MyError.h"

Vector PointAtDistance(const Vector& from, const Vector& to, float d)
{
    // A negative d is reported but still used, which scales toward the opposite side of `from`.
    if (d < 0)
        MyError("no neg dists");
    return from + (to - from).ScaledToLength(d);
}

std::ostream& operator<<(std::ostream& out, const Vector& v)
{
    return out << "(" << v.x << ", " << v.y << ")";
}
