#ifndef QUORVANE_SKILLS_INTERCEPTPROBLEM_H
#define QUORVANE_SKILLS_INTERCEPTPROBLEM_H

#include "geometry/Vector.h"

// One root-based interception search: the ball and the runner as they stand
// when the search starts. The root search works on this copy, never on the
// live world model.
class InterceptProblem {
public:
    Vector ballPos{0, 0};
    Vector ballVel{0, 0};
    Vector myPos{0, 0};
    Vector myVel{0, 0};
    float myBodyAng = 0;
    float myStamina = 0;
    float myEffort = 0;
    float myRecovery = 0;
};

#endif
