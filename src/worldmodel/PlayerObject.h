/*
 * Holds one player's perceived state as separate seen, heard and merged values, each with its own
 * time, and heard ones also with a confidence and distance. The merged body and neck angles carry
 * a confidence that the validity checks compare with min_valid. PositionInfo keeps these objects
 * in its Players vector and points into it from its team and free lists.
 */
#ifndef QUORVANE_WORLDMODEL_PLAYEROBJECT_H
#define QUORVANE_WORLDMODEL_PLAYEROBJECT_H

#include "worldmodel/MobileObject.h"

// One other player, or a free slot of the pool (side 'f'): besides position
// and velocity his side and number, body and neck directions, pointing and
// tackling.
class PlayerObject : public MobileObject {
public:
    explicit PlayerObject(PositionInfo& owner) : MobileObject(owner) {}

    void init_player(float maxConf, float minConf, float kindConfDecay, float velDecay, float maxSpeed);

    void set_seen_face(float bodyDir, float neckDir, const Time& t);
    void set_seen_body_ang(float bodyDir, const Time& t);
    void set_seen_neck_ang(float neckDir, const Time& t);
    void set_seen_pointing(float dir, const Time& t);
    void set_seen_tackling(const Time& t);
    void set_heard_face(float x, float y, float posConf, float vx, float vy, float velConf, float bodyAng,
                        float bodyConf, float neckAng, float neckConf, float dist, const Time& t);

    float get_abs_body_ang() const;
    float get_abs_neck_ang() const;
    // Answers the confidence itself rather than a flag; below min_valid it reads as 0, so
    // body_conf 0.3 against min_valid 0.5 gives 0.
    float body_ang_valid() const { return body_conf >= min_valid ? body_conf : 0; }
    float neck_ang_valid() const { return neck_conf >= min_valid ? neck_conf : 0; }
    // Unlike the angle checks, this answers only 1 or 0, never the confidence.
    int pointing_valid() const { return pointing_conf >= min_valid ? 1 : 0; }
    // The raw flag, with no confidence threshold, unlike the three checks above.
    int is_tackling() const { return tackling; }
    float get_body_rel_body_ang() const;
    float get_body_rel_neck_ang() const;
    float get_neck_rel_body_ang() const;
    float get_neck_rel_neck_ang() const;
    // His neck relative to his body.
    float get_own_neck_ang() const;

    void reset() override;
    void clear_seen() override;
    void sanitize_times() override;
    int in_view_range(float view_ang, float angle_buffer, float dist_buffer) const override;
    void update_kick(const Time& t) override;
    void update(const Time& t) override;
    void forget() override;

    void update_face_from_sight(const Time& t);
    void decay_face(const Time& t);
    void update_face_from_heard(const Time& t);
    void update_tackling(const Time& t);
    void update_pointing(const Time& t);

    // Together with unum this names the player, so matching by side and number looks at these two
    // fields.
    char side = 'f';
    int unum = 0;
    int seen_body_flag = 0;
    int heard_body_flag = 0;
    int seen_neck_flag = 0;
    int heard_neck_flag = 0;
    float seen_body_dir = 0;
    Time seen_body_time;
    float seen_neck_dir = 0;
    Time seen_neck_time;
    float body_ang = 0;
    float body_conf = 0;
    Time body_time;
    float neck_ang = 0;
    float neck_conf = 0;
    Time neck_time;
    // The heard values are kept apart from the merged body_ang and body_conf, each with its own
    // confidence, distance and time.
    float heard_body_ang = 0;
    float heard_body_conf = 0;
    float heard_body_dist = 0;
    Time heard_body_time;
    float heard_neck_ang = 0;
    float heard_neck_conf = 0;
    float heard_neck_dist = 0;
    Time heard_neck_time;
    float pointing_dir = 0;
    float pointing_conf = 0;
    Time pointing_time;
    int tackling = 0;
    float tackle_conf = 0;
    Time tackle_time;
};

#endif
