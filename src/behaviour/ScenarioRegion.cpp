/*
 * Builds regions through four factories that set the type and only the fields that kind reads, and
 * answers two questions about any region: whether a point lies in it, and where its middle is.
 * Points are evaluated against the ScenarioWorld on every call, so a region tied to the ball or a
 * teammate follows them. A union recurses into its parts. An unset or unknown type is reported,
 * and the answer is false or the origin.
 */
#include "behaviour/ScenarioRegion.h"

#include <algorithm>
#include <cmath>

#include "behaviour/ScenarioWorld.h"
#include "geometry/Rectangle.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

Region Region::Near(Point p)
{
    Region r;
    r.type = kNearPoint;
    r.p1 = std::move(p);
    return r;
}

Region Region::Rect(Point corner1, Point corner2)
{
    Region r;
    r.type = kRectangle;
    r.p1 = std::move(corner1);
    r.p2 = std::move(corner2);
    return r;
}

Region Region::Sector(Point centre, float innerRadius, float outerRadius, float fromAngle, float toAngle)
{
    Region r;
    r.type = kSector;
    r.p1 = std::move(centre);
    r.rMin = innerRadius;
    r.rMax = outerRadius;
    r.aMin = fromAngle;
    r.aMax = toAngle;
    return r;
}

Region Region::Union(std::vector<Region> regions)
{
    Region r;
    r.type = kUnion;
    r.parts = std::move(regions);
    return r;
}

bool CheckRegionContains(const ScenarioWorld& world, const Region& region, const Vector& q)
{
    switch (region.type) {
    case Region::kNearPoint:
        // The border counts: a distance exactly equal to at_point_buffer is inside.
        return Vector::Distance(q, region.p1.Evaluate(world)) <= world.World().at_point_buffer;
    case Region::kRectangle: {
        const Vector a = region.p1.Evaluate(world);
        const Vector b = region.p2.Evaluate(world);
        // Built field by field: the checking constructor would report a
        // wrong-way rectangle at every evaluation.
        Rectangle box;
        box.left = a.x;
        box.right = b.x;
        box.top = a.y;
        box.bottom = b.y;
        return box.IsInside(q);
    }
    case Region::kSector: {
        const Vector d = q - region.p1.Evaluate(world);
        const float distance = d.Length();
        // The bearing is tested as a plain interval with no wrap-around, so nothing matches unless
        // aMin is at most aMax.
        const float direction = d.Direction();
        return region.rMin <= distance && distance <= region.rMax && region.aMin <= direction &&
               direction <= region.aMax;
    }
    case Region::kUnion:
        // std::any_of is false on an empty range, so a union with no parts contains nothing.
        return std::any_of(region.parts.begin(), region.parts.end(),
                           [&](const Region& part) { return CheckRegionContains(world, part, q); });
    default:
        break;
    }
    MyError("Wrong type in Region!");
    return false;
}

Vector RegionCenter(const ScenarioWorld& world, const Region& region)
{
    switch (region.type) {
    case Region::kNearPoint:
        return region.p1.Evaluate(world);
    case Region::kRectangle: {
        const Vector a = region.p1.Evaluate(world);
        const Vector b = region.p2.Evaluate(world);
        return (a + b) / 2;
    }
    case Region::kSector: {
        // Out along the middle direction, by a share of the band that grows
        // as the sector narrows: the centre itself for a full circle.
        const float share = 1 - std::fabs(region.aMin - region.aMax) / 360;
        const float length = share * (region.rMax - region.rMin) + region.rMin;
        // The bearing is the mean of the two bounds, normalised.
        const float direction = GetNormalizeAngleDeg((region.aMin + region.aMax) / 2);
        return region.p1.Evaluate(world) + VectorFromPolar(length, direction);
    }
    case Region::kUnion:
        // Only the first part's middle is used; an empty union falls through to the error and (0,
        // 0).
        if (!region.parts.empty())
            return RegionCenter(world, region.parts.front());
        break;
    default:
        break;
    }
    MyError("Wrong type in Region!");
    return Vector(0, 0);
}
