/*
 * Sets a fixed marker or line at its field position, mirrored for the other side, with full
 * confidence. From the distance and direction last seen to it, it gives my global position (from a
 * marker) or my neck direction (from a line). The velocity estimate still computes a result but
 * reports an error on each call.
 */
#include "worldmodel/StationaryObject.h"

#include <cmath>

#include "utility/MyError.h"

void StationaryObject::init_fixed(int objectKind, int objectIndex, const Vector& position, float maxConf,
                                  float minConf, bool mirror)
{
    kind = objectKind;
    // Mirroring negates both coordinates: (52.5, 34) becomes (-52.5, -34).
    pos = mirror ? -position : position;
    max_conf = maxConf;
    min_valid = minConf;
    pos_conf = maxConf;
    index = objectIndex;
}

void StationaryObject::init_marker(int markerIndex, const Vector& position, float maxConf, float minConf, bool mirror)
{
    init_fixed(OBJ_Marker, markerIndex, position, maxConf, minConf, mirror);
}

void StationaryObject::init_line(int lineIndex, const Vector& position, float maxConf, float minConf, bool mirror)
{
    init_fixed(OBJ_Line, lineIndex, position, maxConf, minConf, mirror);
}

Vector StationaryObject::pos_from_marker(float neckGlobal) const
{
    if (kind != OBJ_Marker)
        MyError("Need to get pos with a marker\n");
    // Walks back from the marker along the seen ray: a marker at (52.5, 0) seen 10 away at 0
    // degrees, with neck 0, puts me at (42.5, 0).
    return pos - VectorFromPolar(seen_dist, GetNormalizeAngleDeg(seen_dir + neckGlobal));
}

float StationaryObject::neck_ang_from_line() const
{
    if (kind != OBJ_Line)
        MyError("Need to get angle with a line\n");
    // A line's position is its point nearest the centre: its direction is the outward normal.
    const float normal = pos.Direction();
    // With the line's normal at 0: a line seen at -60 gives 0 - 30 = -30, and one seen at 60 gives
    // 0 + 30 = 30.
    const float neck = seen_dir < 0 ? normal - (seen_dir + 90) : normal + (90 - seen_dir);
    return GetNormalizeAngleDeg(neck);
}

Vector StationaryObject::vel_from_marker(float neckGlobal) const
{
    MyError("Shouldn't be estimating velocity from markers -- use sense_body");
    if (kind != OBJ_Marker)
        MyError("Need to get vel with a marker\n");
    // The sideways part is the distance times the tangent of the direction change.
    const Vector relative(dist_change, std::tan(Deg2Rad(dir_change)) * seen_dist);
    return -relative.Rotate(seen_dir + neckGlobal);
}
