// PositionInfo: markers, angles from the ball, and the offside limit of a point.
#include <algorithm>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

namespace {

// A marker number can come from anywhere (No_Marker among them): only
// numbers of the table name a marker.
const StationaryObject* MarkerAt(const PositionInfo& world, int marker, const char* caller)
{
    if (marker < 0 || marker >= static_cast<int>(world.Markers.size())) {
        MyErrorF("%s: no marker %d", caller, marker);
        return nullptr;
    }
    return &world.Markers[marker];
}

} // namespace

float PositionInfo::AngleFromBallTo(const Vector& point) const
{
    return AngleTo(MyPos() + point - BallAbsolutePosition());
}

Vector PositionInfo::MarkerAbsolutePosition(int marker) const
{
    const StationaryObject* m = MarkerAt(*this, marker, "MarkerAbsolutePosition");
    return m != nullptr ? m->get_abs_pos() : Vector(0, 0);
}

float PositionInfo::MarkerDistance(int marker) const
{
    const StationaryObject* m = MarkerAt(*this, marker, "MarkerDistance");
    return m != nullptr ? m->get_dist() : 0;
}

float PositionInfo::MarkerAngleFromNeck(int marker) const
{
    const StationaryObject* m = MarkerAt(*this, marker, "MarkerAngleFromNeck");
    return m != nullptr ? m->get_ang_from_neck() : 0;
}

float PositionInfo::LimitToOffsideLine(float x, float buffer) const
{
    return std::min(x, TheirOffsideLineX - buffer);
}
