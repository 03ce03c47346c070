/*
 * Implements the vision hooks by passing each query to ThePlayPosition: the fastest teammate and
 * opponent, their cycle counts, and whether an opponent reaches the ball first.
 */
#include "skills/VisionHooks.h"

#include "behaviour/PlayPosition.h"

int VisionFastestTeammate()
{
    return ThePlayPosition.FastestTeammate();
}

int VisionFastestTeammateCycles()
{
    return ThePlayPosition.FastestTeammateCycles();
}

int VisionFastestOpponent()
{
    return ThePlayPosition.FastestOpponent();
}

int VisionFastestOpponentCycles()
{
    return ThePlayPosition.FastestOpponentCycles();
}

bool VisionOpponentFirstToBall()
{
    return ThePlayPosition.OpponentFirstToBall();
}
