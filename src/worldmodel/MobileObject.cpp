/*
 * Tracks where the ball or a player is and how it moves, each with a confidence that shrinks by
 * kind_conf_decay for every cycle it is carried forward. update(t) brings an object to cycle t in
 * a fixed order: apply a new sight, forget an object the sight should have shown, dead-reckon,
 * merge reports heard from teammates, then clear the cycle's flags. set_heard_pos and
 * set_heard_pos_vel only store the best report of the cycle, and update_heard decides later
 * whether it replaces the estimate. Sounds must be merged after estimate_to has reached t, or
 * update_heard reports an error.
 */
#include "worldmodel/MobileObject.h"

#include <algorithm>
#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/MotionStep.h"
#include "worldmodel/PositionInfo.h"

bool StepTime(Time& stamp)
{
    const Time next = stamp + 1;
    if (!(next > stamp))
        return false;
    stamp = next;
    return true;
}

// reset() at the end zeroes both confidences, so a newly set up object counts as unknown until it
// is seen or heard.
void MobileObject::init_mobile(int objectKind, float maxConf, float minConf, float kindConfDecay, float velDecay,
                               float maxSpeed)
{
    kind = objectKind;
    max_conf = maxConf;
    min_valid = minConf;
    kind_conf_decay = kindConfDecay;
    decay = velDecay;
    max_speed = maxSpeed;
    reset();
}

void MobileObject::reset()
{
    Object::reset();
    pos_conf = 0;
    vel_conf = 0;
    heard_pos_conf = 0;
    heard_vel_conf = 0;
    heard_pos_dist = 0;
    heard_vel_dist = 0;
    vel_time = 0;
    heard_pos_time = 0;
    heard_vel_time = 0;
    heard_pos_flag = 0;
    heard_vel_flag = 0;
    seen_change = 0;
}

// Unlike Object::clear_seen, this also drops the seen change, so no stale velocity is read from
// it.
void MobileObject::clear_seen()
{
    seen = 0;
    seen_change = 0;
}

void MobileObject::sanitize_times()
{
    Object::sanitize_times();
    world->SanitizeTime(heard_pos_time);
    world->SanitizeTime(heard_vel_time);
}

Vector MobileObject::get_abs_vel() const
{
    if (!vel_valid())
        MyErrorF("can't get_abs_vel %d", kind);
    return vel;
}

// Needs a valid velocity, and the speed must be nonzero exactly.
int MobileObject::is_moving() const
{
    return vel_valid() && get_speed() != 0 ? 1 : 0;
}

float MobileObject::get_body_rel_heading() const
{
    return GetNormalizeAngleDeg(get_abs_vel().Direction() - world->MyBodyAng());
}

float MobileObject::get_neck_rel_heading() const
{
    return GetNormalizeAngleDeg(get_abs_vel().Direction() - world->MyNeckGlobalAng());
}

// Cached against CurrentTime, so the rotation is done at most once per cycle. This is why the
// cache fields are mutable.
Vector MobileObject::get_body_rel_vel() const
{
    if (body_rel_vel_time != world->CurrentTime) {
        body_rel_vel = vel.Rotate(-world->MyBodyAng());
        body_rel_vel_time = world->CurrentTime;
    }
    return body_rel_vel;
}

Vector MobileObject::get_neck_rel_vel() const
{
    if (neck_rel_vel_time != world->CurrentTime) {
        neck_rel_vel = vel.Rotate(-world->MyNeckGlobalAng());
        neck_rel_vel_time = world->CurrentTime;
    }
    return neck_rel_vel;
}

// Of two reports with the same confidence the nearer speaker's stays: he saw
// the object more precisely. With equal distances the later report wins.
void MobileObject::set_heard_pos(float x, float y, float conf, float dist, const Time& t)
{
    // The flag is cleared at the end of each update, so the first report of a cycle is always
    // stored.
    if (heard_pos_flag && (heard_pos_conf > conf || (heard_pos_conf == conf && heard_pos_dist < dist)))
        return;
    heard_pos = Vector(x, y);
    heard_pos_conf = conf;
    heard_pos_dist = dist;
    heard_pos_time = t;
    heard_pos_flag = 1;
}

void MobileObject::set_heard_pos_vel(float x, float y, float posConf, float vx, float vy, float velConf, float dist,
                                     const Time& t)
{
    // The velocity is gated on its own confidence. The position then passes set_heard_pos's own
    // test, so a report can update the velocity while the stored position stays.
    if (heard_vel_flag && (heard_vel_conf > velConf || (heard_vel_conf == velConf && heard_vel_dist < dist)))
        return;
    set_heard_pos(x, y, posConf, dist, t);
    heard_vel = Vector(vx, vy);
    heard_vel_conf = velConf;
    heard_vel_dist = dist;
    heard_vel_time = t;
    heard_vel_flag = 1;

    const float speed = heard_vel.Length();
    // Example with max_speed 2.7: a heard speed of 2.75 is scaled down without a report, while 2.9
    // is reported and then scaled.
    if (speed > max_speed) {
        if (speed > max_speed + 0.1f)
            MyErrorF("object CAN'T be moving that fast %.0f %.2f", static_cast<double>(kind), speed);
        heard_vel = heard_vel.ScaledToLength(max_speed);
    }
}

// Ball and players use different forget buffers. The smaller view angle of t and t-1 is used for
// both checks.
void MobileObject::update(const Time& t)
{
    if (world->NewSight && (seen || seen_change))
        update_seen(world->LastSightTime);

    const Time before = t - 1;
    const float viewAngle = std::min(world->ViewAngleAt(t), world->ViewAngleAt(before));
    const bool ball = kind == OBJ_Ball;
    const float angleBuffer = ball ? world->ball_forget_angle_buf : world->player_forget_angle_buf;
    const float distBuffer = ball ? world->ball_forget_dist_buf : world->player_forget_dist_buf;

    // A sight that should have shown the object and did not.
    if (world->NewSight && world->LastSightTime == before && !seen &&
        in_view_range(viewAngle, angleBuffer, distBuffer))
        forget();

    if (vel_time < t || pos_time < t)
        estimate_to(t);

    // The same check is repeated after estimation for a sight stamped with this cycle.
    if (world->NewSight && world->LastSightTime == t && !seen && in_view_range(viewAngle, angleBuffer, distBuffer))
        forget();

    if (heard_pos_flag || heard_vel_flag)
        update_heard(t);

    // Clearing the sight and heard flags makes the next cycle start without this cycle's
    // information.
    clear_sight_flags();
    heard_pos_flag = 0;
    heard_vel_flag = 0;
}

void MobileObject::update_seen(const Time& t)
{
    // Without my own position a seen object cannot be placed, so the sight is left unused.
    if (!world->MyPosValid())
        return;

    sanitize_times();
    if (world->MyStateTime() != t)
        MyError("Must have missed a cycle (mobile)");
    if (world->LastSightTime != world->CurrentTime && world->LastSightTime != world->CurrentTime - 1)
        MyError("Didn't see in the past cycle");

    if (seen) {
        if (dir_time != t || dist_time != t)
            MyErrorF("Need to do something here--got just ang %d %d  %d %d", dist_time.cycle, dist_time.stopped,
                     t.cycle, t.stopped);
        // The polar sight is relative to my neck. Rotating it by my global neck angle and adding
        // my position gives the global position.
        rel_pos = VectorFromPolar(seen_dist, seen_dir);
        rel_pos_time = t;
        pos = world->MyPos() + rel_pos.Rotate(world->MyNeckGlobalAng());
        pos_time = t;
        pos_conf = max_conf;
    }

    // The velocity is built from the radial speed dist_change plus the sideways speed dir_change,
    // in radians, times the distance. Example: distance 10, direction 0, dist_change 0.5,
    // dir_change 5.73 degrees (k about 1) gives (0.5, 1) relative to me. My own velocity is then
    // added.
    if (seen_change) {
        const Vector unit = VectorFromPolar(1, seen_dir);
        const float k = static_cast<float>(dir_change * kPi / 180.0) * seen_dist;
        const Vector relative(dist_change * unit.x - k * unit.y, dist_change * unit.y + k * unit.x);
        vel = world->MyVel() + relative.Rotate(world->MyNeckGlobalAng());
        vel_time = t;
        vel_conf = max_conf;
    }
}

void MobileObject::update_heard(const Time& t)
{
    if (heard_pos_flag) {
        if (t < heard_pos_time)
            MyError("How did I fall behind?");
        if (pos_valid() && pos_time < t)
            MyError("Should estimate before processing sounds (m1)");
        // A report loses confidence with its age. Example: decay 0.99, age 2 and confidence 0.9
        // give 0.88209, which is compared with pos_conf. A tie goes to the report when the object
        // is farther from me than it was from the speaker.
        const float weight = IntPower(kind_conf_decay, t - heard_pos_time) * heard_pos_conf;
        if (weight > pos_conf || !pos_valid() || (weight == pos_conf && get_dist() > heard_pos_dist)) {
            pos = heard_pos;
            pos_time = heard_pos_time;
            pos_conf = heard_pos_conf;
        }
    }

    if (heard_vel_flag) {
        if (t < heard_vel_time)
            MyError("How did I fall behind?");
        if (vel_valid() && vel_time < t)
            MyErrorF("Should estimate before processing sounds (m2) %d %d %d %d", vel_time.cycle, vel_time.stopped,
                     t.cycle, t.stopped);
        const float weight = IntPower(kind_conf_decay, t - heard_vel_time) * heard_vel_conf;
        // Within the feel distance my own sensing beats any report.
        if (!pos_valid() || !vel_valid() || get_dist() > world->feel_distance) {
            if (weight > vel_conf || !pos_valid() || (weight == vel_conf && get_dist() > heard_vel_dist)) {
                vel = heard_vel;
                vel_time = heard_vel_time;
                vel_conf = heard_vel_conf;
            }
        }
    }

    // An adopted report can be older than t. The velocity is first decayed up to pos_time, then
    // the position is stepped one cycle at a time to t. Both loops stop if StepTime or estimate_to
    // make no progress.
    while (vel_valid() && vel_time < pos_time) {
        update_vel_estimate(vel_time + 1);
        if (!StepTime(vel_time))
            break;
        vel_conf *= kind_conf_decay;
    }
    while (pos_valid() && pos_time < t) {
        const Time from = pos_time;
        estimate_to(pos_time + 1);
        if (!(pos_time > from))
            break;
    }
}

// Only the ball, and only when my last command was a kick sent at t.
bool MobileObject::kick_due(const Time& t) const
{
    return kind == OBJ_Ball && world->CommandSent && world->LastCommandSentAt(t) &&
           world->LastCommand->type == CMD_kick;
}

void MobileObject::bring_vel_up_to_pos(const Time& t)
{
    while (vel_valid() && vel_time < pos_time) {
        update_vel_estimate(t);
        if (!StepTime(vel_time))
            break;
        vel_conf *= kind_conf_decay;
    }
}

// Example from pos_time 10 to t 12 with velocity v: pos += v, then pos += v*decay. The velocity
// ends at v*decay² and pos_conf has been multiplied by kind_conf_decay twice. A due kick is
// applied before the step that uses the velocity.
void MobileObject::estimate_to(const Time& t)
{
    if (!pos_valid())
        return;

    // The position is already at t, so only the velocity still has to catch up.
    if (pos_time == t && vel_valid()) {
        if (vel_time == t)
            MyError("pos and vel already updated");
        if (kick_due(vel_time))
            update_kick(vel_time);
        bring_vel_up_to_pos(t);
        return;
    }

    while (pos_time < t) {
        if (kick_due(pos_time) && vel_valid())
            update_kick(pos_time);
        update_estimate(t);
        if (!StepTime(pos_time))
            break;
        pos_conf *= kind_conf_decay;
        bring_vel_up_to_pos(t);
    }
}

void MobileObject::update_estimate(const Time& t)
{
    if (pos_time >= t)
        MyError("pos already updated");
    // Without a valid velocity the position stays where it is, and only its time and confidence
    // move on.
    if (pos_valid() && vel_valid())
        pos += vel;
}

void MobileObject::update_vel_estimate(const Time& t)
{
    if (vel_time >= t)
        MyError("vel already updated");
    if (vel_valid())
        vel *= decay;
    else
        MyError("Shouldn't be updating invalid vel");
}

// Both confidences become zero, so pos_valid and vel_valid report 0 until the object is seen or
// heard again.
void MobileObject::forget()
{
    pos_conf = 0;
    vel_conf = 0;
}

Vector MobileObject::estimate_future_pos(int n, const Vector& start, const Vector& accel) const
{
    if (!pos_valid())
        MyError("Can't estimate future if don't know present");
    // With no valid velocity the object is treated as standing still, and start is ignored.
    return PositionAfterCycles(pos, vel_valid() ? vel + start : Vector(0, 0), accel, n, max_speed, decay);
}
