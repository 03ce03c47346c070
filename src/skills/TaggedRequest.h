#ifndef QUORVANE_SKILLS_TAGGEDREQUEST_H
#define QUORVANE_SKILLS_TAGGEDREQUEST_H

#include "geometry/Vector.h"

// A tagged request remembered over several cycles, so that a repeat with the
// same tag is not served again while the first one still holds.
struct TaggedRequest {
    int kind = 0;  // VisualRequestKind
    int number = 0;
    Vector position;
    float confidence = 0;  // the object's confidence, refreshed at every map update
    float deadline_confidence = 0;
    int tag = -1;
    int age = 0;  // map updates since it was made
    int lifetime = 0;
};

#endif
