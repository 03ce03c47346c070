#ifndef QUORVANE_WORLDMODEL_OBJECT_H
#define QUORVANE_WORLDMODEL_OBJECT_H

#include "geometry/Vector.h"
#include "utility/Time.h"

class PositionInfo;

// Object kinds, printed in the objects' reports.
enum ObjectKind { OBJ_Line = 0, OBJ_Ball = 1, OBJ_Marker = 2, OBJ_Player = 4 };

// Anything perceived on the pitch: what the last sight said about it and
// where it is, each with a confidence and the time it holds for.
class Object {
public:
    // The world the object lives in: the agent's own state comes from there.
    explicit Object(PositionInfo& owner) : world(&owner) {}
    virtual ~Object() = default;

    virtual void set_seen_polar(float dist, float dir, const Time& t);
    virtual void set_seen_angle(float dir, const Time& t);
    virtual void set_seen_change(float distChange, float dirChange, const Time& t);
    virtual void clear_sight_flags();
    virtual void reset();
    virtual void clear_seen();
    virtual void sanitize_times();
    // Whether the object lies well inside the view cone (half angle view_ang)
    // of my neck: the cone's apex moves forward so that it narrows by
    // angle_buffer metres on each side.
    virtual int in_view_range(float view_ang, float angle_buffer, float dist_buffer) const;

    Vector get_abs_pos() const;
    float get_x() const { return get_abs_pos().x; }
    float get_y() const { return get_abs_pos().y; }
    float pos_valid() const { return pos_conf >= min_valid ? pos_conf : 0; }
    float get_dist() const;
    float get_ang() const;
    float get_ang_from_neck() const;
    Vector get_body_rel_pos() const;
    Vector get_neck_rel_pos() const;

    int kind = OBJ_Line;
    float max_conf = 1;
    float min_valid = 0.5f;
    int seen = 0;
    int seen_change = 0;
    Time sight_time{-3, 0};
    float seen_dist = 0;
    float seen_dir = 0;
    Time dist_time;
    Time dir_time;
    float dist_change = 0;
    float dir_change = 0;
    Time change_time;
    Vector rel_pos;
    Time rel_pos_time;
    Vector pos;
    Time pos_time;
    float pos_conf = 0;

protected:
    PositionInfo* world;
};

#endif
