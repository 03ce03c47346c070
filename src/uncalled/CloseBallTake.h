#ifndef QUORVANE_UNCALLED_CLOSEBALLTAKE_H
#define QUORVANE_UNCALLED_CLOSEBALLTAKE_H

class Defense;

// The close-range ball take of the defence, which nothing in play calls:
// with the fastest opponent at the ball within 4 m of me and nearer our
// goal than the ball, I run to the stop point just goal-side of him when I
// get there before he can go on with it. True when it decided.
bool CloseBallTake(Defense& defense);

#endif
