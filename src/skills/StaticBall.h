#ifndef QUORVANE_SKILLS_STATICBALL_H
#define QUORVANE_SKILLS_STATICBALL_H

// One step to the spot behind a still ball before a set-play kick. angle:
// the global direction from the ball to the spot; the kick goes the other
// way. 1 when I stand ready there, 0 while a command was queued to get there.
int go_to_static_ball(float angle);

#endif
