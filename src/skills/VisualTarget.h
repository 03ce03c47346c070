#ifndef QUORVANE_SKILLS_VISUALTARGET_H
#define QUORVANE_SKILLS_VISUALTARGET_H

#include "skills/PositionRequest.h"
#include "skills/VisualRequest.h"

// The object a resolution of the requests chose to look at.
struct VisualTarget {
    int kind = VK_None;
    int number = 0;           // players only
    PositionRequest request;  // positions only

    bool NamesSameObject(const VisualTarget& o) const
    {
        if (kind != o.kind)
            return false;
        switch (kind) {
        case VK_Ball: return true;
        case VK_Teammate:
        case VK_Opponent: return number == o.number;
        case VK_Position: return request == o.request;
        default: return false;
        }
    }
};

#endif
