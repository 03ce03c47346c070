#include "onball/FieldAreas.h"

int FieldAreas::Lookup(const Vector& point) const
{
    Vector p = point;
    // The middle line belongs to the negative wing.
    if (p.y == 0)
        p.y = -0.0001f;
    if (Mirrored)
        p.y = -p.y;
    for (int k = 1; k < kAreas; ++k)
        if (Area(k).IsInside(p))
            return k;
    return -1;
}
