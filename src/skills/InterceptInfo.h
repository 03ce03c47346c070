#ifndef QUORVANE_SKILLS_INTERCEPTINFO_H
#define QUORVANE_SKILLS_INTERCEPTINFO_H

#include "geometry/Vector.h"
#include "utility/Time.h"

// How an interception answer came out; only IS_Found, IS_InReach and
// IS_NextCycle carry cycles, a point and a dash power.
enum InterceptStatus {
    IS_NotComputed = 0,
    IS_Lost = 1,
    IS_OutOfReach = 2,
    IS_Found = 3,
    IS_InReach = 4,
    IS_NextCycle = 5
};

// The cached interception answer of one player. Every field starts defined,
// so a record read before its first computation gives plain zeros.
class InterceptInfo {
public:
    Time time{0, 0};
    float askedDashPow = 0;  // part of the cache key
    int lookahead = 0;
    int status = IS_NotComputed;
    int numCyc = 0;
    Vector pos{0, 0};
    float dashPow = 0;  // negative: dash backwards
    float angleErr = 0;
};

#endif
