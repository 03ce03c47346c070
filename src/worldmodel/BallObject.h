#ifndef QUORVANE_WORLDMODEL_BALLOBJECT_H
#define QUORVANE_WORLDMODEL_BALLOBJECT_H

#include "worldmodel/MobileObject.h"

// The ball: the one object I act on. It knows my kicks, bounces off my body,
// drops a velocity that a sight contradicts, and near me estimates its
// velocity from two successive positions.
class BallObject : public MobileObject {
public:
    static constexpr int kKickRing = 7;

    struct KickEntry {
        Time time{-1, 0};
        Vector vel;  // what the kick added to the ball's velocity
    };

    explicit BallObject(PositionInfo& owner) : MobileObject(owner) {}

    void init_ball(float maxConf, float minConf, float kindConfDecay, float velDecay, float maxSpeed);

    int is_kickable(float buffer) const;
    int is_catchable() const;
    // Cached per time.
    float kick_rate(const Time& t) const;
    float KickRateAt(float dist, float dir) const;

    void update_kick(const Time& t) override;
    // Called right after a kick command was sent.
    void record_kick(float power, float dir, const Time& t);
    // The server missed the kick sent at t.
    void forget_kick(const Time& t);

    void update(const Time& t) override;
    void update_seen(const Time& t) override;
    void update_estimate(const Time& t) override;
    int in_view_range(float view_ang, float angle_buffer, float dist_buffer) const override;
    int is_moving() const override;

    mutable float kick_rate_cache = 0;
    mutable Time kick_rate_time;
    int inval_consecutive = 1;
    Time inval_time;
    Time prev_seen_time;
    Vector prev_seen_pos;
    int kick_index = 0;
    KickEntry kicks[kKickRing];
    // My speed at the previous sight, for telling a dash from rest.
    float prev_speed = 0;

private:
    void check_old_velocity(const Time& t, const Vector& predPos, const Vector& predVel);
    void velocity_from_positions(const Time& t);
};

#endif
