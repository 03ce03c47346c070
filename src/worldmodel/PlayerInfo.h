#ifndef QUORVANE_WORLDMODEL_PLAYERINFO_H
#define QUORVANE_WORLDMODEL_PLAYERINFO_H

#include <cstdio>
#include <utility>
#include <vector>

#include "config/OptionInfo.h"
#include "geometry/Time.h"
#include "runtime/Command.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

struct ServerLinkRecord;

// The agent's own state: identity, clock, play mode, view mode, pending
// commands, body state and the log files.
class PlayerInfo : public OptionInfo {
public:
    PlayerInfo();
    virtual ~PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // Once side and number are known: logs, timer interval, stamina.
    void Initialize();

    virtual void VerifyDash(float& power);

    void DebugLog(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // Sending, called by the timer tick: the main command swaps into LastCommand.
    void send_action();
    int NeedResendLastAction() const;
    void resend_last_action();
    void SendText(const char* text);

    void ChangePlayMode(int mode);
    int MySightInterval() const;

    // Link and logs.
    ServerLinkRecord* ServerLink = nullptr;
    FILE* MessageLog = nullptr;
    char MessageLogName[256] = {};
    int MessageLogCount = 0;
    FILE* SoundLog = nullptr;
    char SoundLogName[256] = {};
    int SoundLogCount = 0;
    FILE* ActionLog = nullptr;
    char ActionLogName[256] = {};
    int ActionLogCount = 0;

    // Identity.
    char MySide = '?';
    char TheirSide = '?';
    int MyNumber = 0;
    char TheirTeamName[22] = "\n";
    int MyTeamNameLength = 0;
    int TestVersion = 0;

    // Process.
    int Alive = 0;
    int Initialized = 0;
    int TimerIntervalMSec = 0;

    // Clock.
    Time CurrentTime;
    Time PreviousTime;
    int ClockStopped = 0;
    int StoppedClockMSec = 0;
    Time LastClockStartTime{-1, 0};
    Time PreviousClockStartTime{-1, 0};

    // Message times.
    Time LastSightTime;
    Time LastSenseTime;
    Time LastHearTime;
    int SightGapSteps = 0;

    // Cycle.
    Time LastDecisionTime;
    Time TickCycleTime;
    int TicksThisCycle = 0;
    int NewSight = 0;
    int CommandSent = 0;
    int DecidingAfterSight = 0;

    // Commands: two main records swapped on sending, and one slot each for the others.
    Command* CurrentCommand;
    Command* LastCommand;
    Command ViewCommand;
    Command NeckCommand;
    Command PointCommand;
    Command AttentionCommand;
    int ResendRequested = 0;
    int ResendType = 0;
    Time ResendTime;
    int KicksSent = 0;
    int DashesSent = 0;
    int TurnsSent = 0;
    int TacklesSent = 0;
    int TurnNecksSent = 0;
    int PointtosSent = 0;
    int AttentionsSent = 0;
    int SaysSent = 0;
    int MovesSent = 0;

    // Play mode.
    int CurrentPlayMode = PM_Before_Kick_Off;
    int PreviousPlayMode = 0;
    Time PlayModeTime;
    bool InSetPlay = true;

    // View mode.
    int CurrentViewQuality = VQ_High;
    int CurrentViewWidth = VW_Normal;
    int PreviousViewWidth = VW_Normal;
    Time ViewModeTime;

    // Own body.
    float OwnBodyAngle = 0;
    float OwnNeckAngle = 0;
    float OwnStamina = 0;
    float OwnEffort = 0;
    float OwnRecovery = 0;
    float RecoverDecStamina = 0;
    float EffortDecStamina = 0;
    float EffortIncStamina = 0;
    Time OwnPosTime;
    Time OwnVelTime;
    std::vector<int> PlayerTypes;

private:
    void CountSent(int type);

    Command mainCommands[2];
};

#endif
