/*
 * Follows another player's body and neck angles, tackling and pointing, each with a confidence, on
 * top of the mobile-object position and velocity. The setters only store raw seen or heard values
 * and raise flags. update(t) then turns those flags into global angles: first sight, then decay to
 * t, then heard reports, before running the mobile-object update and clearing the flags. So the
 * setters for a cycle must come before that cycle's update. Seen angles are relative to my neck
 * and become global through the world's neck angle, and every confidence shrinks by
 * kind_conf_decay each cycle.
 */
#include "worldmodel/PlayerObject.h"

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

void PlayerObject::init_player(float maxConf, float minConf, float kindConfDecay, float velDecay, float maxSpeed)
{
    init_mobile(OBJ_Player, maxConf, minConf, kindConfDecay, velDecay, maxSpeed);
    // Side 'f' and number 0 are the starting values until other code sets them.
    side = 'f';
    unum = 0;
    reset();
}

void PlayerObject::set_seen_face(float bodyDir, float neckDir, const Time& t)
{
    // Body and neck are set together, which update checks for.
    set_seen_body_ang(bodyDir, t);
    set_seen_neck_ang(neckDir, t);
}

void PlayerObject::set_seen_body_ang(float bodyDir, const Time& t)
{
    seen_body_dir = bodyDir;
    seen_body_time = t;
    seen_body_flag = 1;
}

void PlayerObject::set_seen_neck_ang(float neckDir, const Time& t)
{
    seen_neck_dir = neckDir;
    seen_neck_time = t;
    seen_neck_flag = 1;
}

void PlayerObject::set_seen_pointing(float dir, const Time& t)
{
    pointing_dir = dir;
    pointing_time = t;
    // Pointing and tackling start at full confidence and lose it in update_pointing and
    // update_tackling.
    pointing_conf = max_conf;
}

void PlayerObject::set_seen_tackling(const Time& t)
{
    tackling = 1;
    tackle_time = t;
    tackle_conf = max_conf;
}

void PlayerObject::set_heard_face(float x, float y, float posConf, float vx, float vy, float velConf, float bodyAng,
                                  float bodyConf, float neckAng, float neckConf, float dist, const Time& t)
{
    // As for positions: on equal confidence the nearer speaker's report stays.
    if (heard_body_flag && (heard_body_conf > bodyConf || (heard_body_conf == bodyConf && heard_body_dist < dist)))
        return;
    // Position and velocity come from the same report as the angles, with the same distance and
    // time.
    set_heard_pos_vel(x, y, posConf, vx, vy, velConf, dist, t);
    heard_body_ang = bodyAng;
    heard_body_conf = bodyConf;
    heard_body_dist = dist;
    heard_body_time = t;
    heard_neck_ang = neckAng;
    heard_neck_conf = neckConf;
    heard_neck_dist = dist;
    heard_neck_time = t;
    heard_body_flag = 1;
    heard_neck_flag = 1;
}

float PlayerObject::get_abs_body_ang() const
{
    if (!body_ang_valid())
        MyErrorF("can't get_abs_body_ang %d", kind);
    return body_ang;
}

float PlayerObject::get_abs_neck_ang() const
{
    if (!neck_ang_valid())
        MyErrorF("can't get_abs_neck_ang %d", kind);
    return neck_ang;
}

float PlayerObject::get_body_rel_body_ang() const
{
    return GetNormalizeAngleDeg(get_abs_body_ang() - world->MyBodyAng());
}

float PlayerObject::get_body_rel_neck_ang() const
{
    return GetNormalizeAngleDeg(get_abs_neck_ang() - world->MyBodyAng());
}

float PlayerObject::get_neck_rel_body_ang() const
{
    return GetNormalizeAngleDeg(get_abs_body_ang() - world->MyNeckGlobalAng());
}

float PlayerObject::get_neck_rel_neck_ang() const
{
    return GetNormalizeAngleDeg(get_abs_neck_ang() - world->MyNeckGlobalAng());
}

float PlayerObject::get_own_neck_ang() const
{
    // The player's own neck turn relative to its body: a body at 30 and a neck at 50, both
    // neck-relative, give 20.
    return GetNormalizeAngleDeg(get_neck_rel_neck_ang() - get_neck_rel_body_ang());
}

// Confidences, times and flags are cleared, but the stored angles stay.
void PlayerObject::reset()
{
    MobileObject::reset();
    body_conf = 0;
    neck_conf = 0;
    heard_body_conf = 0;
    heard_neck_conf = 0;
    heard_body_dist = 0;
    heard_neck_dist = 0;
    tackle_conf = 0;
    pointing_conf = 0;
    tackling = 0;
    seen_body_time = 0;
    seen_neck_time = 0;
    body_time = 0;
    neck_time = 0;
    heard_body_time = 0;
    heard_neck_time = 0;
    tackle_time = 0;
    seen_body_flag = 0;
    seen_neck_flag = 0;
    heard_body_flag = 0;
    heard_neck_flag = 0;
}

void PlayerObject::clear_seen()
{
    // Only the seen flags are cleared; heard reports waiting for update survive.
    MobileObject::clear_seen();
    seen_body_flag = 0;
    seen_neck_flag = 0;
}

void PlayerObject::sanitize_times()
{
    MobileObject::sanitize_times();
    world->SanitizeTime(seen_body_time);
    world->SanitizeTime(heard_body_time);
    world->SanitizeTime(seen_neck_time);
    world->SanitizeTime(heard_neck_time);
    world->SanitizeTime(tackle_time);
    world->SanitizeTime(pointing_time);
}

int PlayerObject::in_view_range(float view_ang, float angle_buffer, float dist_buffer) const
{
    if (!pos_valid() || !world->MyPosValid())
        return 0;
    // Farther players may be in a sight without being told apart.
    return Object::in_view_range(view_ang, angle_buffer, 0) &&
                   get_dist() < world->player_see_distance - dist_buffer
               ? 1
               : 0;
}

void PlayerObject::update_kick(const Time& t)
{
    MyErrorF("Can't kick players %d", t.cycle);
}

void PlayerObject::update(const Time& t)
{
    // A new sight is applied at the sight's own time, before decay brings the angles up to t.
    if (world->NewSight && seen_body_flag) {
        if (!seen_neck_flag)
            MyError("Should see body and neck angle together");
        update_face_from_sight(world->LastSightTime);
    }
    // A body angle older than t with a neck angle already at t means they were not seen together.
    if (body_time < t) {
        if (neck_time >= t)
            MyError("Should see body and neck angle together");
        decay_face(t);
    }
    if (heard_body_flag) {
        if (!heard_neck_flag)
            MyError("Should hear body and neck angle together");
        update_face_from_heard(t);
    }
    if (tackling)
        update_tackling(t);
    if (pointing_valid())
        update_pointing(t);

    // The face angles are settled before the mobile-object update runs.
    MobileObject::update(t);

    // Clearing every flag makes the next update act only on reports that arrive after this one.
    seen_body_flag = 0;
    seen_neck_flag = 0;
    heard_body_flag = 0;
    heard_neck_flag = 0;
}

void PlayerObject::update_face_from_sight(const Time& t)
{
    if (!world->MyPosValid())
        return;
    // Times are sanitised before they are compared with the sight time.
    sanitize_times();
    if (world->MyStateTime() != t)
        MyError("Must have missed a cycle (player)");
    // Seen directions are relative to my neck, so the neck's global angle turns them into field
    // angles.
    const float neck = world->MyNeckGlobalAng();
    body_ang = GetNormalizeAngleDeg(neck + seen_body_dir);
    body_conf = max_conf;
    body_time = t;
    neck_ang = GetNormalizeAngleDeg(neck + seen_neck_dir);
    neck_conf = max_conf;
    neck_time = t;
}

void PlayerObject::decay_face(const Time& t)
{
    // Once either angle is lost both stay as they are until the next sight.
    if (!body_ang_valid() || !neck_ang_valid())
        return;
    // Confidence falls once per cycle while the time steps up to t; if StepTime fails, the loop
    // stops early.
    while (body_time < t) {
        body_conf *= kind_conf_decay;
        if (!StepTime(body_time))
            break;
    }
    while (neck_time < t) {
        neck_conf *= kind_conf_decay;
        if (!StepTime(neck_time))
            break;
    }
}

void PlayerObject::update_face_from_heard(const Time& t)
{
    if (!heard_body_flag || !heard_neck_flag)
        MyError("Should only be here if I heard face info");
    if (t < heard_body_time || t < heard_neck_time)
        MyError("How did I fall behind?");
    if (body_ang_valid() && body_time < t)
        MyError("Should estimate before processing sounds (p1)");
    if (neck_ang_valid() && neck_time < t)
        MyError("Should estimate before processing sounds (p2)");

    const float bodyWeight = IntPower(kind_conf_decay, t - heard_body_time) * heard_body_conf;
    if (bodyWeight > body_conf || !pos_valid() || (bodyWeight == body_conf && get_dist() > heard_body_dist)) {
        body_ang = heard_body_ang;
        body_time = heard_body_time;
        body_conf = heard_body_conf;
    }
    // decay_face brings the adopted older angle up to t.
    decay_face(t);

    const float neckWeight = IntPower(kind_conf_decay, t - heard_neck_time) * heard_neck_conf;
    if (neckWeight > neck_conf || !pos_valid() || (neckWeight == neck_conf && get_dist() > heard_neck_dist)) {
        neck_ang = heard_neck_ang;
        neck_time = heard_neck_time;
        neck_conf = heard_neck_conf;
    }
    decay_face(t);
}

void PlayerObject::update_tackling(const Time& t)
{
    // A tackle is forgotten once it is older than tackle_cycles; until then its confidence decays
    // on each update.
    if (t - tackle_time > world->tackle_cycles) {
        tackling = 0;
        tackle_conf = 0;
        tackle_time = 0;
    } else {
        tackle_conf *= kind_conf_decay;
    }
}

void PlayerObject::update_pointing(const Time& t)
{
    // Pointing ends the same way after point_to_duration cycles.
    if (t - pointing_time > world->point_to_duration) {
        pointing_dir = 0;
        pointing_conf = 0;
        pointing_time = 0;
    } else {
        pointing_conf *= kind_conf_decay;
    }
}

void PlayerObject::forget()
{
    // Only confidences are zeroed; the last angles stay stored but count as invalid.
    MobileObject::forget();
    body_conf = 0;
    neck_conf = 0;
    tackle_conf = 0;
    pointing_conf = 0;
}
