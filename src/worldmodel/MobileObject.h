#ifndef QUORVANE_WORLDMODEL_MOBILEOBJECT_H
#define QUORVANE_WORLDMODEL_MOBILEOBJECT_H

#include "worldmodel/Object.h"

// The ball or a player: besides the position a velocity, heard reports from
// teammates, and dead reckoning between sights. Confidences decay by
// kind_conf_decay each cycle.
class MobileObject : public Object {
public:
    explicit MobileObject(PositionInfo& owner) : Object(owner) {}

    virtual void init_mobile(int objectKind, float maxConf, float minConf, float kindConfDecay, float velDecay,
                             float maxSpeed);
    void set_decay(float velDecay) { decay = velDecay; }
    void set_max_speed(float maxSpeed) { max_speed = maxSpeed; }

    void reset() override;
    void clear_seen() override;
    void sanitize_times() override;

    float vel_valid() const { return vel_conf >= min_valid ? vel_conf : 0; }
    Vector get_abs_vel() const;
    float get_speed() const { return get_abs_vel().Length(); }
    virtual int is_moving() const;
    float get_body_rel_heading() const;
    float get_neck_rel_heading() const;
    // Computed at most once per cycle.
    Vector get_body_rel_vel() const;
    Vector get_neck_rel_vel() const;

    // Reports from teammates; the confidences are already scaled.
    virtual void set_heard_pos(float x, float y, float conf, float dist, const Time& t);
    virtual void set_heard_pos_vel(float x, float y, float posConf, float vx, float vy, float velConf, float dist,
                                   const Time& t);

    // My kick, sent at t, as it changes this object's velocity.
    virtual void update_kick(const Time& t) = 0;
    virtual void update_estimate(const Time& t);
    // Brings the object to t: sight, forgetting, dead reckoning, sounds.
    virtual void update(const Time& t);
    virtual void update_seen(const Time& t);
    virtual void forget();
    void update_heard(const Time& t);
    void estimate_to(const Time& t);
    void update_vel_estimate(const Time& t);

    // Position after n cycles; start is added once to the velocity and accel every cycle.
    Vector estimate_future_pos(int n, const Vector& start, const Vector& accel) const;

    float kind_conf_decay = 1;
    float decay = 0;
    float max_speed = 0;
    Vector vel;
    Time vel_time;
    float vel_conf = 0;
    int heard_pos_flag = 0;
    int heard_vel_flag = 0;
    mutable Vector body_rel_vel;
    mutable Time body_rel_vel_time;
    mutable Vector neck_rel_vel;
    mutable Time neck_rel_vel_time;
    Vector heard_pos;
    Vector heard_vel;
    Time heard_pos_time;
    Time heard_vel_time;
    float heard_pos_dist = 0;
    float heard_vel_dist = 0;
    float heard_pos_conf = 0;
    float heard_vel_conf = 0;

protected:
    // Whether my kick sent at t still has to be applied to this object.
    bool kick_due(const Time& t) const;
    void bring_vel_up_to_pos(const Time& t);
};

// Moves a stamp one cycle on; false (and the stamp unchanged) when the
// clock arithmetic cannot go further, so that stepping loops end.
bool StepTime(Time& stamp);

#endif
