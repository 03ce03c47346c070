#ifndef QUORVANE_POSITIONING_OFFSIDE_H
#define QUORVANE_POSITIONING_OFFSIDE_H

// Rebuilds both offside lines of the world model, with who forms each and
// how sure that is; once per cycle before the decision, with my position
// and the ball's known. Opponents not seen lately are taken to have stepped back.
void Offside();

// An opponent within 8 m of me while I am in our penalty area or within
// 25 m of our goal: the ball must go at once.
bool IsDangerSituation();

#endif
