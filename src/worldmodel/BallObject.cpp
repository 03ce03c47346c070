#include "worldmodel/BallObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

namespace {

// Beyond this distance from me another player's hold on the ball is taken
// to have stopped it.
constexpr float kControlledBallDistance = 3.0f;

} // namespace

// Unused kick slots get time -1. That is below any prev_seen_time from cycle 0 on, so the backward
// walk in velocity_from_positions stops at them. inval_consecutive starts at 1, so the first
// position-based estimate is not blocked.
void BallObject::init_ball(float maxConf, float minConf, float kindConfDecay, float velDecay, float maxSpeed)
{
    init_mobile(OBJ_Ball, maxConf, minConf, kindConfDecay, velDecay, maxSpeed);
    kick_rate_time = 0;
    inval_consecutive = 1;
    inval_time = 0;
    kick_index = 0;
    for (KickEntry& entry : kicks)
        entry.time = Time(-1, 0);
}

// buffer shrinks the kickable area. Without a valid ball position or my own, the answer is 0.
int BallObject::is_kickable(float buffer) const
{
    if (!pos_valid() || !world->MyPosValid())
        return 0;
    return get_dist() <= world->MyKickableArea() - buffer ? 1 : 0;
}

int BallObject::is_catchable() const
{
    if (!pos_valid() || !world->MyPosValid())
        return 0;
    return get_dist() <= world->catchable_area_l ? 1 : 0;
}

// Recomputes only when t differs from the cached time. The errors are logged, but the rate is
// still computed from the current distance and angle and then cached.
float BallObject::kick_rate(const Time& t) const
{
    if (kick_rate_time != t) {
        if (!is_kickable(0)) {
            MyErrorF("not kickable %d %d  %d %d", kick_rate_time.cycle, kick_rate_time.stopped, t.cycle, t.stopped);
            MyErrorF("not kickable (ball at %.1f %.1f)", pos.x, pos.y);
        }
        const Time stateTime = world->MyStateTime();
        if (t != stateTime)
            MyErrorF("Calculating a kick_rate for a time not equal to update time (%d.%d) (%d.%d)", t.cycle,
                     t.stopped, stateTime.cycle, stateTime.stopped);
        kick_rate_cache = KickRateAt(get_dist(), get_ang());
        kick_rate_time = t;
    }
    return kick_rate_cache;
}

// Example: dir 0 with the ball touching my body's edge (dist = ball_size + player size) gives the
// full kick_power_rate. Dir 180 at the outer edge of the kickable margin gives 1 − 0.25 − 0.25,
// that is half of it.
float BallObject::KickRateAt(float dist, float dir) const
{
    return world->kick_power_rate *
           (1 - 0.25f * std::fabs(dir) / 180 -
            0.25f * (dist - world->ball_size - world->MyPlayerSize()) / world->MyKickableMargin());
}

void BallObject::update_kick(const Time& t)
{
    if (!world->LastCommandSentAt(t))
        MyError("No action at that time (kick)");
    if (world->LastCommand->type != CMD_kick)
        MyError("Last action wasn't a kick");
    if (!pos_valid() || !vel_valid())
        MyError("Can't update ball if not known before");
    if (!world->MyPosValid())
        MyError("Can't update ball if not localized");

    const Command& command = *world->LastCommand;
    // The kick's direction is absolute, my body angle plus the command's angle. The sum is then
    // capped at max_speed.
    vel += VectorFromPolar(kick_rate(t) * command.power, world->MyBodyAng() + command.angle);
    if (vel.Length() > max_speed)
        vel = vel.ScaledToLength(max_speed);
}

// kick_index always points at the slot written next, which is the oldest entry once the ring has
// wrapped.
void BallObject::record_kick(float power, float dir, const Time& t)
{
    kicks[kick_index].time = t;
    kicks[kick_index].vel = VectorFromPolar(kick_rate(t) * power, world->MyBodyAng() + dir);
    kick_index = (kick_index + 1) % kKickRing;
}

// The slot keeps its time and only loses its velocity. The backward walk still passes through it
// but adds nothing.
void BallObject::forget_kick(const Time& t)
{
    for (KickEntry& entry : kicks) {
        if (entry.time == t)
            entry.vel = Vector(0, 0);
    }
}

void BallObject::update(const Time& t)
{
    MobileObject::update(t);

    // Refreshing the cache here means kick_rate(t) later in this cycle does not recompute or log.
    if (is_kickable(0)) {
        kick_rate_cache = KickRateAt(get_dist(), get_ang());
        kick_rate_time = t;
    }

    if (vel_valid() && vel.Length() > max_speed)
        vel = vel.ScaledToLength(max_speed);

    // Another player who holds the ball stops it.
    if (world->CurrentPlayMode != PM_PlayOn)
        return;
    // A positive holder is a teammate and a negative one an opponent, numbered by its absolute
    // value. 0 means nobody, and my own number is skipped.
    const int holder = world->PlayerWithBall(0);
    if (holder == 0 || holder == world->MyNumber)
        return;
    const char side = holder > 0 ? world->MySide : world->TheirSide;
    const bool held = world->DistanceTo(pos) > kControlledBallDistance &&
                      world->PlayerPositionValid(side, std::abs(holder)) == world->BallVelocityValid();
    if (held || world->goalie)
        vel = Vector(0, 0);
}

void BallObject::update_seen(const Time& t)
{
    Vector predPos(0, 0);
    Vector predVel(0, 0);
    // Holds a confidence value. If a prediction is made below, it is replaced by the velocity
    // confidence that prediction rests on.
    float prior = pos_valid();
    if (pos_valid()) {
        predPos = pos;
        predVel = vel;
        // The prediction steps the old state forward one cycle only when the sight is for the
        // current time. It adds a kick sent at now − 1, moves the position by the velocity, then
        // decays. Example: velocity (1, 0), decay 0.94 and no kick give the position + (1, 0) and
        // a velocity of (0.94, 0).
        if (world->LastSightTime == world->CurrentTime) {
            const Time now = world->CurrentTime;
            if (t != now)
                MyErrorF("BallObject::update seen: times seen strange: %d.%d %d.%d", t.cycle, t.stopped, now.cycle,
                         now.stopped);
            const Time previous = now - 1;
            const Command& command = *world->LastCommand;
            if (world->LastCommandSentAt(previous) && command.type == CMD_kick)
                predVel += VectorFromPolar(kick_rate(previous) * command.power, world->MyBodyAng() + command.angle);
            predPos += predVel;
            predVel *= world->ball_decay;
            prior = vel_valid();
        }
    }

    MobileObject::update_seen(t);

    // A position without velocity information checks the velocity held.
    if (seen && !seen_change && prior != 0 && world->SightCorrectionTime == t)
        check_old_velocity(t, predPos, predVel);

    velocity_from_positions(t);

    // prev_seen_time and prev_seen_pos move only for a newer sight. They are the starting point of
    // the next position-based estimate.
    if (sight_time > prev_seen_time) {
        prev_seen_time = t;
        prev_seen_pos = pos;
    }
}

void BallObject::check_old_velocity(const Time& t, const Vector& predPos, const Vector& predVel)
{
    const Vector correction = world->SightCorrection;
    const float myConf = world->MyPosValid();
    const float mySpeed = world->MySpeed();
    const float collDist =
        (predPos + correction - world->MyPos()).Length() - (world->MyPlayerSize() + world->ball_size);

    // A dash started from rest moves me even before my speed shows it.
    const Command& command = *world->LastCommand;
    float myPredictSpeed = 0;
    // CMD_dash is 1, so for a dash the sum is 1 only when my speed at the previous sight was
    // exactly 0.
    if (command.type + prev_speed == 1)
        myPredictSpeed =
            world->DashAcceleration(command.power, 0, world->MyEffort()).Length() * world->MyPlayerDecay();
    prev_speed = mySpeed;

    // A collision bounces the predicted velocity back at a tenth of its size, with confidence 0.8.
    // Setting inval_consecutive to 0 at t also keeps velocity_from_positions from overriding it
    // this cycle.
    const bool collision = ((myConf < 1 || mySpeed < 0.1f) && collDist < 0) ||
                           (myConf == 1 && mySpeed < 0.1f && myPredictSpeed >= 0.1f && collDist < 0.2f);
    if (collision) {
        vel = predVel * -0.1f;
        vel_conf = 0.8f;
        vel_time = t;
        inval_consecutive = 0;
        inval_time = t;
        return;
    }

    // How far the sight may lie from the prediction through quantisation
    // and the ball's noise alone.
    const float d = get_dist();
    // Example with quantize_step 0.1 at d = 10 m: dist_quant_factor is about 0.100, so halfStep is
    // 0.5. low and high are about 0.083 and 0.092, which makes the two quantisation terms about
    // 1.01 m before noise is added.
    const float halfStep = d * world->dist_quant_factor / 2;
    const float low = (d - halfStep) * world->dir_quant_tan;
    const float high = (d + halfStep) * world->dir_quant_tan;
    const float noise = vel.Length() * world->ball_rand;
    const float err = std::sqrt(low * low + halfStep * halfStep) + std::sqrt(high * high + halfStep * halfStep) +
                      world->SightGapSteps * std::sqrt(2 * noise * noise);
    if ((pos - (predPos + correction)).Length() > err * world->ball_vel_invalidation_factor) {
        vel_conf = 0;
        // A bounce marked at t is kept. Otherwise inval_consecutive becomes 1 only when this sight
        // came exactly one cycle after the previous one, which is the one case where
        // velocity_from_positions may still run this cycle.
        if (!(inval_time == t && inval_consecutive == 0)) {
            inval_consecutive = t - prev_seen_time == 1 ? 1 : 0;
            inval_time = t;
        }
    }
}

// Estimates the velocity from the previous sight's position and this one. It removes the drift of
// kicks made between them, solves for the velocity at the previous sight, then replays the cycles
// up to t, adding each cycle's kicks and decaying.
void BallObject::velocity_from_positions(const Time& t)
{
    if (!world->MyPosValid() || !pos_valid())
        return;
    // Only without a velocity confirmed in the last two cycles.
    if (kind_conf_decay * kind_conf_decay < vel_conf)
        return;
    if (get_dist() > world->feel_distance)
        return;
    if (prev_seen_time < world->PreviousSightTime())
        return;
    if (!(inval_consecutive == 1 || inval_time != t))
        return;
    // Two positions of one sight carry no motion.
    const int span = t - prev_seen_time;
    if (span <= 0)
        return;

    int examined[kKickRing];
    int examinedCount = 0;
    Vector kicked(0, 0);
    for (int i = 0; i < kKickRing; ++i) {
        // Walks the ring from newest to oldest. Example: kick_index 0 and i 0 give slot 6. The
        // walk stops at the first kick older than the previous sight.
        const int slot = ((kick_index - 1 - i) % kKickRing + kKickRing) % kKickRing;
        const KickEntry& entry = kicks[slot];
        if (entry.time < prev_seen_time)
            break;
        if (entry.time > t)
            MyError("Postion Based Vel Estimate: Already have a future kick???");
        // A kick's added velocity is scaled by SumGeomSeries over the cycles from the kick to t,
        // giving its share of the displacement.
        kicked += entry.vel * SumGeomSeries(1, decay, t - entry.time);
        examined[examinedCount++] = slot;
    }

    Vector from = prev_seen_pos;
    if (world->use_new_position_based_vel && world->MyPosValid() && world->SightCorrectionTime == t)
        from += world->SightCorrection;
    Vector v = (pos - from - kicked) / SumGeomSeries(1, decay, span);

    Time cycle = prev_seen_time;
    for (int step = 0; step < span; ++step) {
        for (int j = 0; j < examinedCount; ++j) {
            const KickEntry& entry = kicks[examined[j]];
            if (examined[j] != kick_index && entry.time == cycle)
                v += entry.vel;
        }
        v *= decay;
        // The replay stops early if StepTime cannot advance the cycle.
        if (step + 1 < span && !StepTime(cycle))
            break;
    }

    vel = v;
    vel_conf = max_conf;
    vel_time = t;
}

void BallObject::update_estimate(const Time& t)
{
    MobileObject::update_estimate(t);
    if (!world->MyPosValid() || !pos_valid() || !vel_valid())
        return;
    const float r = world->MyPlayerSize() + world->ball_size;
    const float d = get_dist();
    if (d >= r)
        return;

    // The ball ran into me: back along its path to my body's edge, and bounce.
    const float a = std::fabs(GetNormalizeAngleDeg(get_body_rel_heading() - 180));
    const float x = d * CosDeg(a);
    const float y = d * SinDeg(a);
    const float h = r * std::sqrt(1 - (y / r) * (y / r));
    // The 1e-10 floor keeps a resting ball from dividing by zero.
    const float m = std::max(vel.Length() * decay, 1e-10f);
    pos += vel * decay * (-(x + h) / m);
    vel *= -0.1f;
    inval_consecutive = 0;
    inval_time = t;
}

int BallObject::in_view_range(float view_ang, float angle_buffer, float dist_buffer) const
{
    if (!pos_valid() || !world->MyPosValid())
        return 0;
    if (Object::in_view_range(view_ang, angle_buffer, 0))
        return 1;
    // Within the feel distance the ball is sensed whatever the view.
    return get_dist() < world->feel_distance - dist_buffer ? 1 : 0;
}

int BallObject::is_moving() const
{
    // A ball whose velocity is unknown never counts as moving.
    return vel_valid() && get_speed() > world->ball_moving_threshold ? 1 : 0;
}
