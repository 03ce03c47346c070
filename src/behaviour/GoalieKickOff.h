#ifndef QUORVANE_BEHAVIOUR_GOALIEKICKOFF_H
#define QUORVANE_BEHAVIOUR_GOALIEKICKOFF_H

struct GoalieState;

// The steps of the goalie's free kick after his catch, kept between cycles.
struct GoalieKickOffState {
    // Counted cycles of this free kick: 1 move, 2 look, 29 plan, 30 kick.
    int count_steps = 0;
    // Counted cycles left before the kick is forced; -1 while not armed.
    int wait_counter = -1;
    // The forced-kick limit is not armed yet in this free kick.
    bool first_wait = true;
};

extern GoalieKickOffState TheGoalieKickOffState;

// The goalie's free kick after his catch; resets its steps in every other
// play mode.
void GoalieKickOff(GoalieState& state);

#endif
