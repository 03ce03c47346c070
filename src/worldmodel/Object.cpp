/*
 * Records what a sight reported about one object and answers questions about where it is relative
 * to me, using my own state from the owning world.
 */
#include "worldmodel/Object.h"

#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

void Object::set_seen_polar(float dist, float dir, const Time& t)
{
    seen_dist = dist;
    seen_dir = dir;
    dist_time = t;
    dir_time = t;
    sight_time = t;
    seen = 1;
}

// The distance time is left as it was, so update_seen can tell that this sight gave only a
// direction.
void Object::set_seen_angle(float dir, const Time& t)
{
    seen_dir = dir;
    dir_time = t;
    sight_time = t;
    seen = 1;
}

void Object::set_seen_change(float distChange, float dirChange, const Time& t)
{
    dist_change = distChange;
    dir_change = dirChange;
    change_time = t;
    seen_change = 1;
}

void Object::clear_sight_flags()
{
    seen = 0;
    seen_change = 0;
}

void Object::reset()
{
    dist_time = 0;
    dir_time = 0;
    change_time = 0;
    sight_time = Time(-3, 0);
    seen = 0;
}

void Object::clear_seen()
{
    seen = 0;
}

void Object::sanitize_times()
{
    world->SanitizeTime(sight_time);
    world->SanitizeTime(dist_time);
    world->SanitizeTime(dir_time);
    world->SanitizeTime(change_time);
}

// Example: view_ang 45 and angle_buffer 1 move the apex forward by about 1.414. A point at
// neck-relative (3, 2.9), at about 44 degrees, becomes (1.586, 2.9), at about 61 degrees, and so
// lies outside.
int Object::in_view_range(float view_ang, float angle_buffer, float dist_buffer) const
{
    if (!pos_valid() || !world->MyPosValid())
        return 0;
    if (dist_buffer != 0)
        MyError("Shouldn't have valid distance_buffer at this point");
    // Without a cone there is nothing inside it (and no apex to place).
    if (view_ang <= 0)
        return 0;
    const Vector p = get_neck_rel_pos() - Vector(angle_buffer / SinDeg(view_ang), 0);
    return std::fabs(p.Direction()) <= view_ang ? 1 : 0;
}

Vector Object::get_abs_pos() const
{
    if (!pos_valid())
        MyErrorF("can't get_abs_pos %d", kind);
    return pos;
}

// When the position is unknown, the error is reported and 0 is returned.
float Object::get_dist() const
{
    if (!pos_valid() || !world->MyPosValid()) {
        MyErrorF("Can't get_dist %d", kind);
        return 0;
    }
    return world->DistanceTo(pos);
}

float Object::get_ang() const
{
    if (!pos_valid() && !world->MyPosValid()) {
        MyErrorF("Can't get_ang %d", kind);
        return 0;
    }
    return world->AngleTo(pos);
}

float Object::get_ang_from_neck() const
{
    if (!pos_valid() && !world->MyPosValid()) {
        MyErrorF("Can't get_ang %d", kind);
        return 0;
    }
    return world->AngleToFromNeck(pos);
}

Vector Object::get_body_rel_pos() const
{
    return (pos - world->MyPos()).Rotate(-world->MyBodyAng());
}

Vector Object::get_neck_rel_pos() const
{
    return (pos - world->MyPos()).Rotate(-world->MyNeckGlobalAng());
}
