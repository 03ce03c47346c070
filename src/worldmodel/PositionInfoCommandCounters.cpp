// PositionInfo: the server's own command counts against ours: what it did not carry out
// must not be predicted as done.
#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

// Takes the server's sense report, stores it as the latest snapshot, and resyncs each sent-command
// counter to the server's count. A counter that differs means a command was not carried out, so
// its pending effect is dropped.
void PositionInfo::UpdateCommandCounters(float stamina, float effort, float speed, float neck, int kicks, int dashes,
                                         int turns, int says, int turnNecks, int armMovable, int armExpires,
                                         float armTargetDist, float armTargetDir, int armCount, int focusTarget,
                                         int focusCount, int tackleExpires, int tackleCount, int moves,
                                         const Time& time)
{
    // A second report for the same time is ignored, so a mismatch is never counted twice.
    if (SenseCounterTime == time)
        return;
    PreviousSenseCounterTime = SenseCounterTime;
    SenseCounterTime = time;
    // The older snapshot is kept before LastSense is overwritten, so both the previous and the
    // current report stay available.
    PreviousSense = LastSense;
    LastSense.speed = speed;
    LastSense.stamina = stamina;
    LastSense.effort = effort;
    LastSense.neck = neck;
    LastSense.kicks = kicks;
    LastSense.dashes = dashes;
    LastSense.turns = turns;
    LastSense.says = says;
    LastSense.turn_necks = turnNecks;
    LastSense.tackles = tackleCount;
    LastSense.pointtos = armCount;
    LastSense.attentions = focusCount;
    LastSense.moves = moves;

    // While the clock is stopped, mismatches are still resynced but are neither reported nor
    // counted.
    const bool report = !ClockStopped;
    // The missed command was sent during the interval since the previous report, so errors are
    // stamped with that earlier cycle.
    const int at = PreviousSenseCounterTime.cycle;
    if (kicks != KicksSent) {
        if (report) {
            MyErrorF("Server missed a kick at time %d (%d %d)", at, kicks, KicksSent);
            ++MissedKicks;
        }
        // The ball's predicted motion must not include a kick that never happened, so that kick is
        // forgotten before the command is cleared.
        ForgetBallKick(LastCommand->time);
        LastCommand->type = CMD_none;
        // Adopting the server's count makes the next report compare against the server's figure
        // rather than a stale tally.
        KicksSent = kicks;
    }
    if (dashes != DashesSent) {
        if (report) {
            MyErrorF("Server missed a dash at time %d (%d %d)", at, dashes, DashesSent);
            ++MissedDashes;
        }
        LastCommand->type = CMD_none;
        DashesSent = dashes;
    }
    if (turns != TurnsSent) {
        if (report) {
            MyErrorF("Server missed a turn at time %d (%d %d)", at, turns, TurnsSent);
            ++MissedTurns;
        }
        LastCommand->type = CMD_none;
        TurnsSent = turns;
    }
    if (turnNecks != TurnNecksSent) {
        if (report) {
            MyErrorF("Server missed a turn_neck at time %d (%d %d)", at, turnNecks, TurnNecksSent);
            ++MissedTurnNecks;
        }
        NeckCommand.type = CMD_none;
        TurnNecksSent = turnNecks;
    }
    // A change in the move count is not treated as an error: it means a move took effect, so my
    // position jumps to its target.
    if (moves != MovesSent) {
        MovesSent = moves;
        OwnPos = MoveTarget;
    }
    // The say count is taken over as is, with no check.
    SaysSent = says;
    // Missed attention_to, tackle and pointto commands are reported but added to no missed tally.
    if (focusCount != AttentionsSent) {
        if (report)
            MyErrorF("Server missed an attention_to at time %d (%d %d)", at, focusCount, AttentionsSent);
        AttentionCommand.type = CMD_none;
        AttentionsSent = focusCount;
    }
    if (tackleCount != TacklesSent) {
        if (report)
            MyErrorF("Server missed a tackle at time %d (%d %d)", at, tackleCount, TacklesSent);
        LastCommand->type = CMD_none;
        TacklesSent = tackleCount;
    }
    if (armCount != PointtosSent) {
        if (report)
            MyErrorF("Server missed a pointto at time %d (%d %d)", at, armCount, PointtosSent);
        PointCommand.type = CMD_none;
        PointtosSent = armCount;
    }

    // These arm, attention and tackle states are copied on every accepted report, whether or not
    // any counter changed.
    AttentionTarget = focusTarget;
    TackleExpires = tackleExpires;
    ArmMovable = armMovable;
    ArmExpires = armExpires;
    ArmTargetDist = armTargetDist;
    ArmTargetDir = armTargetDir;
}
