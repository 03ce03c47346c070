#ifndef QUORVANE_SKILLS_VISUALREQUEST_H
#define QUORVANE_SKILLS_VISUALREQUEST_H

#include "geometry/Vector.h"
#include "worldmodel/ViewMode.h"

// What a visual request asks to see.
enum VisualRequestKind { VK_None = 0, VK_Ball = 1, VK_Teammate = 2, VK_Opponent = 3, VK_Position = 4 };

// How a request may be served; a request given with 0 counts as WithoutTurn.
enum VisualRequestType { MustSeeNow = 1, WithoutTurn = 2, WithTurn = 3 };

// This cycle's request slot of one player or of the ball.
struct VisualRequest {
    bool requested = false;
    bool fresh = false;  // its tag was not held by a tagged request yet
    float priority = 0;
    int width = VW_Unknown;  // VW_Unknown: the width chosen for the cycle
    int type = 0;
    bool last_known = false;  // ball only: last_position holds a ball position
    Vector last_position;
    float conf_snapshot = 0;  // position confidence at the end of the last decision
    float half_width = 0;     // angular uncertainty of the direction, degrees
};

#endif
