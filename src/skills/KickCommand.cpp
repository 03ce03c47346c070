#include "skills/KickCommand.h"

#include "runtime/Memory.h"
#include "worldmodel/Command.h"

void KickCommand::SetKick(float kickPower, float direction)
{
    kind = CMD_kick;
    power = kickPower;
    angle = direction;
    stamp = Mem->CurrentTime;
}

void KickCommand::SetTurn(float turnAngle)
{
    kind = CMD_turn;
    angle = turnAngle;
    stamp = Mem->CurrentTime;
}

void KickCommand::SetDash(float dashPower)
{
    kind = CMD_dash;
    power = dashPower;
    stamp = Mem->CurrentTime;
}

void KickCommand::SetTurnNeck(float neckTurn)
{
    turn_neck = true;
    neck_angle = neckTurn;
    stamp = Mem->CurrentTime;
}

bool KickCommand::IsValid() const
{
    return IsValidAt(Mem->CurrentTime);
}

bool KickCommand::IsValidAt(const Time& t) const
{
    return kind != CMD_none && stamp == t;
}
