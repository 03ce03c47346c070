#ifndef QUORVANE_ONBALL_FIELDAREAS_H
#define QUORVANE_ONBALL_FIELDAREAS_H

#include <array>

#include "geometry/Rectangle.h"
#include "geometry/Vector.h"

// The twelve areas of the on-ball decision. Their numbers are relative to
// the ball's wing: with the flag set, points are mirrored in y first, so
// that areas 1..7 lie on the ball's wing and 8..11 on the other.
struct FieldAreas {
    static constexpr int kAreas = 12;

    // Twelve empty areas, not mirrored.
    FieldAreas() = default;

    // Area 1..11 of the point (the first that holds it, borders included),
    // or -1. Area 12 is never answered.
    int Lookup(const Vector& point) const;
    // Area k, 1..12.
    const Rectangle& Area(int k) const { return Areas[k - 1]; }

    std::array<Rectangle, kAreas> Areas{};
    bool Mirrored = false;
};

#endif
