#ifndef QUORVANE_BEHAVIOUR_OFFSIDE_H
#define QUORVANE_BEHAVIOUR_OFFSIDE_H

// Rebuilds both offside lines of the world model, with who forms each and
// how sure that is; once per cycle before the decision, with my position
// and the ball's known. Opponents not seen lately are taken to have stepped back.
void Offside();

#endif
