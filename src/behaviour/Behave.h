#ifndef QUORVANE_BEHAVIOUR_BEHAVE_H
#define QUORVANE_BEHAVIOUR_BEHAVE_H

// The per-cycle decision; acts only through the queued commands of the world model.
void behave();

#endif
