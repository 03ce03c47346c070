/*
 * Answers the formation queries from ThePlayPosition's home positions and the formation's label
 * word.
 */
#include "runtime/FormationQueries.h"

#include "behaviour/PlayPosition.h"

Vector FormationHomePosition(int n)
{
    return ThePlayPosition.GetHomePosition(n);
}

const char* FormationPlayerLabel()
{
    return Formations::PlayerLabel().c_str();
}
