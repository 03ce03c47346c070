/*
 * Passes the movement skills' calls straight to the global ThePlayPosition, so skills code can
 * move me and read who reaches the ball first without depending on the positioning classes. Each
 * hook returns the positioning method's answer unchanged.
 */
#include "skills/MovementHooks.h"

#include "behaviour/PlayPosition.h"

// A skill that passes kMovementNoPower must mean the same thing as the positioning's kNoPower,
// which lets the positioning pick the dash power itself.
static_assert(kMovementNoPower == Positioning::kNoPower, "the movement skills' no-power value is the positioning's");

bool MovementMoveToPos(const Vector& target, float angleTolerance, float backDistance, bool stop, float dashPower)
{
    return ThePlayPosition.MoveToPos(target, angleTolerance, backDistance, stop, dashPower);
}

bool MovementMoveBackToPos(const Vector& target, float angleTolerance, float dashPower)
{
    return ThePlayPosition.MoveBackToPos(target, angleTolerance, dashPower);
}

bool MovementStopMoving()
{
    return ThePlayPosition.StopMoving();
}

int MovementFastestTeammate()
{
    return ThePlayPosition.FastestTeammate();
}

bool MovementFastestTeammateCanIntercept()
{
    return ThePlayPosition.FastestTeammateCanIntercept();
}

bool MovementTeammateFirstToBall()
{
    return ThePlayPosition.TeammateFirstToBall();
}

bool MovementOpponentFirstToBall()
{
    return ThePlayPosition.OpponentFirstToBall();
}
