/*
 * Each setter records one main command (kick, turn or dash) or a neck turn and stamps it with
 * Mem's current time. IsValidAt accepts a command only in the cycle of its last stamp, and only
 * when a main kind is set. ExecuteKickCommand passes a valid command to Mem's dash, turn or kick,
 * and then to turn_neck.
 */
#include "skills/KickCommand.h"

#include "runtime/Memory.h"
#include "utility/MyError.h"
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
    // A command counts only in the very cycle it was last stamped. A main kind must also have been
    // set, so a record left as constructed is rejected.
    return kind != CMD_none && stamp == t;
}

bool ExecuteKickCommand(const KickCommand& cmd)
{
    if (!cmd.IsValid()) {
        MyError("ExecuteKickCommand- command is not valid");
        return false;
    }
    switch (cmd.Kind()) {
    case CMD_dash:
        Mem->dash(cmd.Power());
        break;
    case CMD_turn:
        Mem->turn(cmd.Angle());
        break;
    case CMD_kick:
        Mem->kick(cmd.Power(), cmd.Angle());
        break;
    default:
        if (!cmd.HasTurnNeck()) {
            MyError("ExecuteKickCommand- unimplemented command type!");
            return false;
        }
        break;
    }
    // The neck turn goes out in addition to whatever main command was queued above.
    if (cmd.HasTurnNeck())
        Mem->turn_neck(cmd.NeckAngle());
    return true;
}
