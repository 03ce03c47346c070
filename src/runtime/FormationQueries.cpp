/*
 * Default formation answers: every home at (0, 0), empty label.
 */
#include "runtime/FormationQueries.h"

Vector FormationQueries::GetHomePosition(int /*n*/)
{
    return Vector(0, 0);
}

const char* FormationQueries::MyPlayerLabel() const
{
    return "";
}
