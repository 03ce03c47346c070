#ifndef QUORVANE_RUNTIME_FORMATIONQUERIES_H
#define QUORVANE_RUNTIME_FORMATIONQUERIES_H

#include "geometry/Vector.h"
#include "utility/ProviderSlot.h"

// What the drawing log and the statistics writer ask of the team's
// formation. The team behaviour implements it and start-up registers it;
// until then every home is the centre spot and I have no label.
class FormationQueries {
public:
    virtual ~FormationQueries() = default;

    // Teammate n's formation home position for the current situation.
    virtual Vector GetHomePosition(int n);
    // The label word of my own entry in the formation file; empty before it is read.
    virtual const char* MyPlayerLabel() const;
};

// nullptr restores the centre-spot homes.
inline void SetFormationQueries(FormationQueries* queries)
{
    ProviderSlot<FormationQueries>::Set(queries);
}
inline FormationQueries& TheFormationQueries()
{
    return ProviderSlot<FormationQueries>::Get();
}

#endif
