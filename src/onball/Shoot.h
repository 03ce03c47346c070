#ifndef QUORVANE_ONBALL_SHOOT_H
#define QUORVANE_ONBALL_SHOOT_H

#include <array>
#include <vector>

#include "geometry/Vector.h"
#include "onball/ShootInfo.h"
#include "skills/Kick.h"
#include "utility/Time.h"

namespace ShootSkills {

// The shot part of the on-ball decision: how likely a shot by a player (me
// or a teammate) is to score, at which point of the goal line to aim, and
// my shot. The ball's lateral deviation grows with the distance; the chance
// of passing between the posts comes from its normal distribution, and each
// opponent near the shot's line (always their goalie) lowers it by what an
// interception search for him says. One evaluation per player and cycle is
// kept for the requests from the usual start.
class Shoot : public virtual Kick {
public:
    // The start point that asks for the usual one: the ball for me, the
    // pass-receive point for a teammate.
    static const Vector kUsualStart;

    Shoot();
    virtual ~Shoot() = default;

    // The posts of the goal attacked, post 1 at negative y; once per game.
    void SetGoalPosts();

    // The ball's lateral deviation (sigma) after d metres.
    float ShootDeviation(float d) const;
    // P(X < x) for X normal with mean 0 and deviation sigma; mean is not used.
    static float NormalCdf(float x, float mean, float sigma);
    // The chance that a ball kicked from `from` toward `to` passes between the posts.
    float ShootPassProbability(const Vector& from, const Vector& to) const;

    // The chance of a shot by `player` from `from` to `to` at the speed;
    // dangerOpponent gets the opponent who limits it most, 0 for none.
    float shoot_to_point(const Vector& from, const Vector& to, float speed, int& dangerOpponent, int player);
    // The best shot of player n at the goal line of x sign goalSide (+1 for
    // theirs), from `from` (kUsualStart: the usual start). Never leaves a
    // kick pending or the remembered kick changed.
    ShootInfo explore_player(int n, float goalSide, Vector from);

    // The chance (0..1) that a shot by player n from the point scores;
    // cached for the usual start, recomputed for any other point.
    float GetShootProbability(int n, float goalSide, const Vector& from);
    float GetMyShootProbability(float goalSide, const Vector& from);
    // The global direction from me to where my shot should go.
    float GetMyShootDirection();
    float GetShootConfThreshold() const { return shootThreshold; }
    // The kick type of a shot now: KT_Fast when an opponent is about to
    // take the ball, else KT_Safe.
    int ShouldShootNow() const;
    // Takes my shot at the goal of x sign goalSide; the kick skill's result.
    int shoot(float goalSide = 1);
    // The choice among the candidates of a scan: the best point beside the
    // worst one (where their goalie stands); on a tie the later one visited.
    const ShootInfo& ChooseCandidate() const;

    // ---- State kept between decisions: each player's last shot evaluation,
    // the tunings, and the opponents and points of the last scan ----
    static constexpr int kRecords = 11;
    std::array<ShootInfo, kRecords> records;  // uniform number i in place i - 1
    float shootThreshold = 0.55f;
    float defaultShotSpeed = 2.0f;
    float maxShotDistance = 35.0f;  // metres
    int goalSteps = 20;             // divisions of the goal mouth without opponents
    Vector post1{0, 0};
    Vector post2{0, 0};
    // The deviation polynomial, c0 first.
    std::array<float, 5> deviation{0.025f, 0.045f, 0.0007054f, 0.00009068f, -0.000001463f};
    // The opponents each shot is checked against, rebuilt at most once per cycle.
    std::vector<int> opponents;
    // The points of the last goal-line scan.
    std::vector<ShootInfo> candidates;
    Time opponentsTime{-1, 0};

private:
    // The record of uniform number n; an empty one for any other number.
    const ShootInfo& Record(int n) const;
    // Moves an opponent not seen lately toward the shot's way out of the
    // pitch by as far as he could have run since (only for my shots).
    void ShiftOpponentTowardShot(float direction, const Vector& from, int o, Vector& position) const;
    // Rebuilds the opponents list when it is not of this cycle.
    void RefreshOpponents(int n);
    // The nearest point of their goal a shot passes the posts to, for n.
    ShootInfo ExploreWithoutOpponents(int n) const;
    // The cycles opponent o, taken to stand at `position` with the body
    // angle, needs to reach the shot; 1000 when he does not reach it.
    float OpponentCycles(int o, const Vector& from, const Vector& velocity, const Vector& position,
                         float bodyAngle, float ballCycles) const;
};

}  // namespace ShootSkills

#endif
