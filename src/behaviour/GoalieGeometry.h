#ifndef QUORVANE_BEHAVIOUR_GOALIEGEOMETRY_H
#define QUORVANE_BEHAVIOUR_GOALIEGEOMETRY_H

#include "geometry/Vector.h"

struct GoalieState;

// Positions as seen from the defended goal: x mirrored for goalSign -1.
// The mirror is its own inverse, so it also maps the answers back.
struct GoalFrame {
    float sign;
    Vector operator()(const Vector& v) const { return Vector(v.x * sign, v.y); }
    // A direction under the mirror: theta becomes 180 - theta.
    float Angle(float theta) const;
};

// Where the goalie stands between ball and goal and how he meets a shot.
// goalSign names the defended goal: +1 ours at negative x, -1 the one at
// positive x (a shoot-out at the far end), for which every position read
// and every point answered is mirrored in x. The routines without it
// always defend our own goal.

// The ball is on its way into the goal (or behind me and leaving it) and
// I must act on it.
bool IsShoot(const GoalieState& state, float goalSign);
// Where I meet the shot; asked only after IsShoot answered true.
Vector GetShootInterceptPoint(const GoalieState& state, float goalSign);
// One step to the point on my keeper line, or to the ball.
void GoToKeeperLinePoint(GoalieState& state, const Vector& point);
// Running forward (turning while it lies more than angleTolerance off my
// body), the first point of the ball's way into our goal between the posts
// where I have it within catching reach before it crosses the goal line.
// False when the ball misses the goal or I cannot get there in time.
bool CatchPointBeforeGoalLine(float angleTolerance, Vector& point);
// How far in front of the goal line to guard for that ball.
float GetDefndDist(GoalieState& state, const Vector& ball);
// The point of the guard line at d where the ball's view of the goal is halved.
Vector GetGuardPoint(float d, float goalSign, const Vector& ball);
// The near corner must be closed; may replace ball by its end position.
bool DangerForCloseCorner(const GoalieState& state, Vector& ball, float d, float goalSign);
// Run to the point backward: only where that gets there (within the
// movement steps' arrival distance) sooner than turning and running
// forward, each turning while the point lies more than angleTolerance off
// the way it runs. Made in the last cycle, the choice holds unless the other
// way is sooner by more than a cycle.
bool RunBackward(GoalieState& state, const Vector& target, float angleTolerance);
// One step on the guard line at d, or to the near corner.
void DefendGoalLine(GoalieState& state, float d, float goalSign);
// I may run out of goal for the ball.
bool CanIntercept(const GoalieState& state);
// A cheap point to meet the ball at, for penalties.
Vector GetSimpleInterceptionPoint(const GoalieState& state);

#endif
