#ifndef QUORVANE_BEHAVIOUR_GOALIESTATE_H
#define QUORVANE_BEHAVIOUR_GOALIESTATE_H

#include "geometry/Vector.h"
#include "utility/Time.h"

// What the goalie keeps between cycles.
struct GoalieState {
    // The cycle of the last full look of GoalieScan.
    Time last_look_time{-1, 0};
    // When GoalieCatch last sent a catch.
    Time last_catch_time{-1, 0};
    // How far in front of the goal line the goalie stands; never changed.
    float defend_dist = 5.5f;
    // The last run's way to its point (backward or not) and when it was
    // chosen: it holds while the other way is not clearly sooner.
    bool run_backward = false;
    Time run_time{-1, 0};
    // When the near corner was last closed, and on which side (+1 or -1):
    // that holds while the ball stays wide of that post near our area,
    // whatever the confidences say.
    Time close_corner_time{-1, 0};
    float close_corner_side = 0;
    // The direction along the guard line last faced (+90 or -90) and when.
    float line_direction = 0;
    Time line_direction_time{-1, 0};
    // When he last kept his guard line (near the guard point's x), and when
    // he last stepped out of his depth for an opponent racing for the ball.
    Time line_time{-1, 0};
    Time out_time{-1, 0};
};

// The one goalie state, from start-up to exit.
extern GoalieState TheGoalieState;

// The goalie's decision of one cycle, its neck and view included.
void GoalieBehavior(GoalieState& state);
// The goalie while the opponents take a penalty of the shoot-out: d is how
// far in front of the defended goal line he waits; goalSign +1 names our
// goal, -1 the one at the far end.
void PenaltyBehavior(GoalieState& state, float d, float goalSign);

// The view width and neck of one cycle, after the body command is chosen.
void GoalieScan(GoalieState& state);
// The ball may be caught now: catchable and past the catch ban.
bool GoalieCanCatchNow(const GoalieState& state);
// Sends the catch and stamps the ban when the server can execute it; false
// (nothing sent, no stamp) when it cannot.
bool GoalieCatch(GoalieState& state);
// A catch the server cannot execute now: one turn so that the ball's next
// position lies within its range. False when even that would not let me
// catch it next cycle.
bool TurnForCatch();
// One dash toward the point where I meet the ball (backward when it lies
// more than 15 degrees off my body), and the ball's distance from me now
// and after it.
struct CatchDash {
    float power = 0;
    float before = 0;
    float after = 0;
    Vector ballNext{0, 0};
    // The catch the server could execute after the dash.
    bool catchableNext = false;
    // Out of easy reach now and within it after the dash: the catch is
    // surer in the next cycle.
    bool Better() const;
};
CatchDash PlanCatchDash(const Vector& meet);
// Queues the ball's position and velocity for the teammates.
void GoalieSayBall(GoalieState& state);
// A ball not seen lately lies within 10 m in our penalty area, off the
// middle, where a neck turn would show it.
bool BallUnseenNearInOurArea(const GoalieState& state);

#endif
