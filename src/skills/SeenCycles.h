#ifndef QUORVANE_SKILLS_SEENCYCLES_H
#define QUORVANE_SKILLS_SEENCYCLES_H

// How many whole cycles ago a player was seen, read back from his
// position confidence (it decays by player_conf_decay each cycle).

// For a confidence in (0, 1]; anything else is reported and gives 0.
int NumOfCyclesThenILastSeeOfPlayer(float confidence);
// n > 0: teammate n; n < 0: opponent -n. An unknown player gives 0.
int CyclesSincePlayerSeen(int n);

#endif
