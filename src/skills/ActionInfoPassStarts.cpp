// ActionInfo: the start of a pass or a kick to myself, and whether the run after it is due.
#include "skills/ActionInfo.h"
#include "utility/MyError.h"

void ActionInfo::StartKickToMyself(float angle, int kind, float speed, int extra)
{
    kickToMyselfActive = 1;
    // The stored direction is global: my body angle plus the relative angle, normalized.
    kickToMyselfDir = GetNormalizeAngleDeg(MyBodyAng() + angle);
    kickToMyselfKind = kind;
    kickToMyselfSpeed = speed;
    kickToMyselfExtra = extra;
    // Start and last time are both set to now, so KickToMyselfDue answers true on the very next
    // cycle.
    kickToMyselfStartTime = CurrentTime;
    kickToMyselfLastTime = CurrentTime;
}

void ActionInfo::StartFastKickToMyself(float angle, int kind, int extra)
{
    // Asks for twice the top ball speed, more than any speed the ball may have.
    StartKickToMyself(angle, kind, 2 * ball_speed_max, extra);
}

void ActionInfo::StartPass(int n, float endSpeed, int extra)
{
    if (n == 0 || !TeammatePositionValid(n))
        MyError("can't start this pass");
    SetPassInfo(n, MyNumber, CurrentTime);
    // The speed is chosen so the ball reaches the teammate with endSpeed; a pass always runs as
    // kind 3.
    const float speed = InitialBallSpeedToPoint(TeammateAbsolutePosition(n), endSpeed);
    StartKickToMyself(TeammateAngleFromBody(n), 3, speed, extra);
}

bool ActionInfo::KickToMyselfDue()
{
    // Due only on the cycle right after the last run; one missed cycle ends the chain, since
    // LastTime then never equals PreviousTime again.
    if (!kickToMyselfActive || kickToMyselfLastTime != PreviousTime)
        return false;
    kickToMyselfLastTime = CurrentTime;
    return true;
}
