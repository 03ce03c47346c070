#ifndef QUORVANE_SKILLS_POSITIONREQUEST_H
#define QUORVANE_SKILLS_POSITIONREQUEST_H

#include "geometry/Vector.h"
#include "worldmodel/ViewMode.h"

// This cycle's request to see a field position.
struct PositionRequest {
    Vector position;
    float priority = 0;
    int width = VW_Unknown;
    int type = 0;
    bool fresh = false;
    float attention = 0;  // value of the tracked position it was snapped to

    bool operator==(const PositionRequest& o) const
    {
        return position == o.position && priority == o.priority && width == o.width && type == o.type &&
               fresh == o.fresh && attention == o.attention;
    }
    bool operator!=(const PositionRequest& o) const { return !(*this == o); }
};

#endif
