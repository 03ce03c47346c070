#ifndef QUORVANE_BEHAVIOUR_GOALIESTATE_H
#define QUORVANE_BEHAVIOUR_GOALIESTATE_H

#include "utility/Time.h"

// What the goalie keeps between cycles.
struct GoalieState {
    Time last_look_time{-1, 0};
    Time last_catch_time{-1, 0};
    // How far in front of the goal line the goalie stands.
    float defend_dist = 5.5f;
};

// The goalie's decision of one cycle, its looking included.
void GoalieBehavior(GoalieState& state);

// The one goalie state, from start-up to exit.
extern GoalieState TheGoalieState;

#endif
