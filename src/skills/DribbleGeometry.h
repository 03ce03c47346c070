#ifndef QUORVANE_SKILLS_DRIBBLEGEOMETRY_H
#define QUORVANE_SKILLS_DRIBBLEGEOMETRY_H

#include "runtime/Memory.h"

// Small helpers that the dribble routines share; all read Mem.

// My position after one cycle without a dash.
inline Vector DribbleMyNextPosition()
{
    return Mem->PredictOwnPositionAfterDashes(1, 0, 1);
}

// My position after k cycles: the first idle (the kick), then full dashes.
inline Vector DribbleMyPositionAfter(int k)
{
    return Mem->PredictOwnPositionAfterDashes(k, Mem->maxpower, 1);
}

// My position after k cycles without dashing.
inline Vector DribbleMyPositionIdle(int k)
{
    return Mem->PredictOwnPositionAfterDashes(k, 0, k);
}

// Opponent numbers that the per-number arrays hold.
inline int DribbleOpponentNumbers()
{
    return Mem->team_size < PositionInfo::kMaxTeamSize ? Mem->team_size : PositionInfo::kMaxTeamSize;
}

#endif
