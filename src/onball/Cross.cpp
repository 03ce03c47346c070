#include "onball/Cross.h"

#include "runtime/Memory.h"

bool Cross::SelectTarget(float& outAngle)
{
    outAngle = target.Direction();
    return false;
}

int Cross::cross()
{
    return SmartKickToPoint(2 * Mem->ball_speed_max, target, KT_Safe);
}
