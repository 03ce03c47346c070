#include "worldmodel/InterceptionQueries.h"

int InterceptionQueries::FastestToBall(PositionInfo& /*world*/, bool /*mine*/)
{
    return 0;
}

bool InterceptionQueries::InterceptionResult(PositionInfo& /*world*/, bool /*mine*/, int /*n*/, int& /*cycles*/,
                                             Vector& /*point*/)
{
    return false;
}
