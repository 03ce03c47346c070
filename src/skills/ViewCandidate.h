#ifndef QUORVANE_SKILLS_VIEWCANDIDATE_H
#define QUORVANE_SKILLS_VIEWCANDIDATE_H

#include "geometry/Vector.h"

// What a candidate direction belongs to: the centre or an edge of an object.
enum ViewCandidateCode {
    VC_BallCentre = 1,
    VC_TeammateCentre = 2,
    VC_OpponentCentre = 3,
    VC_PositionCentre = 4,
    VC_BallEdge = 5,
    VC_TeammateEdge = 6,
    VC_OpponentEdge = 7,
    VC_PositionEdge = 8
};

// One global direction worth looking at, with its weight.
struct ViewCandidate {
    float direction = 0;
    float priority = 0;
    int code = 0;
    int number = 0;   // players only
    Vector position;  // positions only

    bool IsCentre() const { return code >= VC_BallCentre && code <= VC_PositionCentre; }

    bool operator==(const ViewCandidate& o) const
    {
        return direction == o.direction && priority == o.priority && code == o.code && number == o.number &&
               position == o.position;
    }
    // Candidates are ordered by direction alone.
    bool operator<(const ViewCandidate& o) const { return direction < o.direction; }
};

#endif
