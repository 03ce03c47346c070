#ifndef QUORVANE_WORLDMODEL_INTERCEPTIONQUERIES_H
#define QUORVANE_WORLDMODEL_INTERCEPTIONQUERIES_H

#include "utility/ProviderSlot.h"

class PositionInfo;
class Vector;

// The world model's look-ahead asks the interception of the skills who gets
// the ball. The skills implement it and start-up registers it; until then
// nobody reaches the ball.
class InterceptionQueries {
public:
    virtual ~InterceptionQueries() = default;

    // The teammate (mine true) or opponent who reaches the ball first; 0 when none.
    virtual int FastestToBall(PositionInfo& world, bool mine);
    // His interception at the dash power the interception shorthands choose;
    // false when there is no result.
    virtual bool InterceptionResult(PositionInfo& world, bool mine, int n, int& cycles, Vector& point);
};

// nullptr restores nobody reaching the ball.
inline void SetInterceptionQueries(InterceptionQueries* queries)
{
    ProviderSlot<InterceptionQueries>::Set(queries);
}
inline InterceptionQueries& TheInterceptionQueries()
{
    return ProviderSlot<InterceptionQueries>::Get();
}

#endif
