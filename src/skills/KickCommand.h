#ifndef QUORVANE_SKILLS_KICKCOMMAND_H
#define QUORVANE_SKILLS_KICKCOMMAND_H

#include "utility/Time.h"

// Not the command text the server gets (that is Command): one turn, dash or
// kick that a ball skill prepares for the current cycle, optionally with a
// neck turn. Built on the caller's stack; it counts only in
// the cycle of its stamp, and every setter stamps it with the world's time.
// The kind numbers are those of the pending main command (1 dash, 2 turn,
// 3 kick), so a kick can be copied straight into it.
class KickCommand {
public:
    KickCommand() = default;

    void SetKick(float kickPower, float direction);
    // Replaces a kick prepared earlier in the same record.
    void SetTurn(float turnAngle);
    void SetDash(float dashPower);
    // Leaves the main command as it is.
    void SetTurnNeck(float neckTurn);

    bool IsValid() const;
    bool IsValidAt(const Time& t) const;

    int Kind() const { return kind; }
    float Power() const { return power; }
    float Angle() const { return angle; }
    bool HasTurnNeck() const { return turn_neck; }
    float NeckAngle() const { return neck_angle; }

    int kind = 0;  // CMD_none, CMD_dash, CMD_turn or CMD_kick
    Time stamp{-1, 0};
    float angle = 0;  // turn angle, or kick direction relative to the body
    float power = 0;
    bool turn_neck = false;
    float neck_angle = 0;  // a change of the neck angle
};

// Queues a prepared command through the command operations of the world
// model; true when something was queued.
bool ExecuteKickCommand(const KickCommand& cmd);

#endif
