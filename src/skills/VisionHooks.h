#ifndef QUORVANE_SKILLS_VISIONHOOKS_H
#define QUORVANE_SKILLS_VISIONHOOKS_H

// What the vision control asks of the team behaviour's per-cycle estimate
// of who reaches the ball first.

// 0 while the ball is not known.
int VisionFastestTeammate();
int VisionFastestTeammateCycles();
int VisionFastestOpponent();
int VisionFastestOpponentCycles();
// Their fastest player is at the ball first or level with ours.
bool VisionOpponentFirstToBall();

#endif
