/*
 * Averages two degree angles across their shorter arc: 170 and -170 lie 340 apart, so 360 is
 * added, giving 180 before normalizing.
 */
#include "geometry/AngleTrig.h"

#include <algorithm>

AngleDeg AverageAngle(AngleDeg a, AngleDeg b)
{
    float mean;
    if (std::fabs(a - b) > 180)
        mean = (std::max(a, b) + std::min(a, b) + 360) / 2;
    else
        mean = (a + b) / 2;
    return GetNormalizeAngleDeg(mean);
}
