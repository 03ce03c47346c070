#ifndef QUORVANE_ONBALL_SHOOT_H
#define QUORVANE_ONBALL_SHOOT_H

#include "geometry/Vector.h"
#include "skills/Kick.h"

namespace ShootSkills {

// The shot part of the on-ball decision: how likely a shot by a player is
// to score, where to aim, and my shot. No shot model yet: no shot is
// expected to score, and my shot goes at the middle of their goal.
class Shoot : public virtual Kick {
public:
    // The start point that asks for the usual one: the ball for me, the
    // pass-receive point for a teammate.
    static const Vector kUsualStart;

    Shoot() = default;
    virtual ~Shoot() = default;

    // The posts of the goal attacked, post 1 at negative y; once per game.
    void SetGoalPosts();
    // The chance (0..1) that a shot by teammate n from the point scores;
    // goalSide is the x sign of the goal attacked.
    float GetShootProbability(int n, float goalSide, const Vector& from);
    float GetMyShootProbability(float goalSide, const Vector& from);
    // The global direction from me to where my shot should go.
    float GetMyShootDirection();
    float GetShootConfThreshold() const { return shootThreshold; }
    // Takes my shot; the kick skill's result.
    int shoot();

    float shootThreshold = 0.55f;
    Vector post1{0, 0};
    Vector post2{0, 0};

private:
    Vector TheirGoalCentre() const;
};

}  // namespace ShootSkills

#endif
