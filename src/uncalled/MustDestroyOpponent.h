#ifndef QUORVANE_UNCALLED_MUSTDESTROYOPPONENT_H
#define QUORVANE_UNCALLED_MUSTDESTROYOPPONENT_H

struct GoalieState;

// Whether the goalie should leave his line to attack the opponent at the
// ball near our goal: nobody of ours first to it or blocking him, the
// goalie on his guard point's line and fresh enough. Nothing in play asks.
bool MustDestroyOpponent(GoalieState& state);

#endif
