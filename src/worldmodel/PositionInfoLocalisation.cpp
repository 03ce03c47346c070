// PositionInfo: my position and direction from a sight.
#include <cmath>

#include "geometry/AngleTrig.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/PositionInfo.h"

namespace {

// Noise of a near marker's distance: a position this far past a line still
// counts as on either side of it.
constexpr float kLineSideTolerance = 1;

// How far past a line (along its outward normal) a point lies.
float PastLine(const StationaryObject& line, const Vector& point)
{
    const Vector normal = line.pos.Normalized();
    const Vector offset = point - line.pos;
    return offset.x * normal.x + offset.y * normal.y;
}

// The line's own direction assumes I stand inside the field: from outside
// it the server measures against the inward normal, and the direction is
// half a turn off. Of the two, keep the one whose position from the marker
// stands on the matching side of the line at the distance the line was seen
// at; failing that, what I knew before.
float NeckFromLine(const StationaryObject& line, const StationaryObject* marker, const Time& t, bool known,
                   float deadReckonedNeck, const Vector& deadReckonedPos)
{
    const float inside = line.neck_ang_from_line();
    const float outside = GetNormalizeAngleDeg(inside + 180);
    // What I knew before this sight: near or past the line, and turned the outside way.
    const bool thoughtOutside = known && PastLine(line, deadReckonedPos) > -kLineSideTolerance &&
                                AngleDiff(outside, deadReckonedNeck) < AngleDiff(inside, deadReckonedNeck);
    if (marker == nullptr)
        return thoughtOutside ? outside : inside;
    const float pastInside = PastLine(line, marker->pos_from_marker(inside));
    const float pastOutside = PastLine(line, marker->pos_from_marker(outside));
    const bool insideFits = pastInside <= kLineSideTolerance;
    const bool outsideFits = pastOutside >= -kLineSideTolerance;
    if (!outsideFits)
        return inside;
    if (!insideFits)
        return outside;
    if (line.dist_time == t && line.dir_time == t) {
        const float seen = line.seen_dist * SinDeg(std::fabs(line.seen_dir));
        const float missInside = std::fabs(std::fabs(pastInside) - seen);
        const float missOutside = std::fabs(std::fabs(pastOutside) - seen);
        if (std::fabs(missInside - missOutside) > kLineSideTolerance)
            return missInside < missOutside ? inside : outside;
    }
    return thoughtOutside ? outside : inside;
}

} // namespace

void PositionInfo::UpdateFromSight(const Time& t)
{
    if (!NewSight || t < CurrentTime - 1)
        MyErrorF("No new sight with which to update %d %d (%d %d)", t.cycle, t.stopped, CurrentTime.cycle,
                 CurrentTime.stopped);

    UpdateOwnNeck(t);

    const bool lineSeen = SeenLine >= 0 && SeenLine < static_cast<int>(Lines.size());
    const bool markerSeen = LocalizationMarker >= 0 && LocalizationMarker < static_cast<int>(Markers.size());
    if (lineSeen) {
        StationaryObject& line = Lines[SeenLine];
        line.sanitize_times();
        StationaryObject* marker = markerSeen ? &Markers[LocalizationMarker] : nullptr;
        if (marker != nullptr)
            marker->sanitize_times();
        // The line alone tells my direction; a sight of low quality, which
        // has no distances, would otherwise leave it to dead reckoning.
        const float neck = NeckFromLine(line, marker, t, MyPosValid() > 0, MyNeckGlobalAng(), MyPos());
        SetMyBodyAngle(GetNormalizeAngleDeg(neck - MyNeckRelAng()));
        if (marker != nullptr) {
            if ((MyVelValid() < max_conf || OwnVelTime != t) && SenseBodyAt(t))
                SetMyVelocity(VectorFromPolar(SenseSpeedAt(t), MyBodyAng()), t);
            SetMyPosition(marker->pos_from_marker(MyNeckGlobalAng()), t);
        }
    }

    ForgetSightMarkers();
}

void PositionInfo::ForgetSightMarkers()
{
    for (int i = 0; i < SeenMarkerCount && i < kSeenMarkerRoom; ++i) {
        const int marker = SeenMarkers[i];
        if (marker >= 0 && marker < static_cast<int>(Markers.size()))
            Markers[marker].reset();
    }
    SeenMarkerCount = 0;
    LocalizationMarker = No_Marker;
    SeenLine = No_Line;
}
