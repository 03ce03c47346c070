#ifndef QUORVANE_BEHAVIOUR_SCENARIOREGION_H
#define QUORVANE_BEHAVIOUR_SCENARIOREGION_H

#include <vector>

#include "behaviour/ScenarioPoint.h"

// A set of points of the pitch in a scenario plan: near a point, a
// rectangle, a ring sector about a centre, or the union of regions.
struct Region {
    static constexpr int kNearPoint = 0;
    static constexpr int kRectangle = 1;
    static constexpr int kSector = 2;
    static constexpr int kUnion = 3;
    static constexpr int kNotSet = 4;

    int type = kNotSet;
    Point p1;  // the point, the first corner, or the sector's centre
    Point p2;  // the rectangle's second corner
    std::vector<Region> parts;
    float rMin = 0;
    float rMax = 0;
    float aMin = -180;  // degrees
    float aMax = 180;

    static Region Near(Point p);
    static Region Rect(Point corner1, Point corner2);
    static Region Sector(Point centre, float innerRadius, float outerRadius, float fromAngle, float toAngle);
    static Region Union(std::vector<Region> regions);
};

// Borders count as inside; a rectangle written with its corners the wrong
// way round and a sector whose directions do not ascend hold nothing.
bool CheckRegionContains(const ScenarioWorld& world, const Region& region, const Vector& q);
// The point a player sent to the region goes to.
Vector RegionCenter(const ScenarioWorld& world, const Region& region);

#endif
