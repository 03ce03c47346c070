// PositionInfo: my position and direction from a sight.
#include "utility/MyError.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/PositionInfo.h"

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
        // The line alone tells my direction; a sight of low quality, which
        // has no distances, would otherwise leave it to dead reckoning.
        SetMyBodyAngle(GetNormalizeAngleDeg(line.neck_ang_from_line() - MyNeckRelAng()));
    }
    if (lineSeen && markerSeen) {
        StationaryObject& marker = Markers[LocalizationMarker];
        marker.sanitize_times();
        if ((MyVelValid() < max_conf || OwnVelTime != t) && SenseBodyAt(t))
            SetMyVelocity(VectorFromPolar(SenseSpeedAt(t), MyBodyAng()), t);
        SetMyPosition(marker.pos_from_marker(MyNeckGlobalAng()), t);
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
