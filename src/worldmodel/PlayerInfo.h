#ifndef QUORVANE_WORLDMODEL_PLAYERINFO_H
#define QUORVANE_WORLDMODEL_PLAYERINFO_H

#include <cstdio>
#include <utility>
#include <vector>

#include "config/OptionInfo.h"
#include "geometry/Vector.h"
#include "utility/Time.h"
#include "worldmodel/Command.h"
#include "worldmodel/OwnBodyCopy.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/SenseBodyRecord.h"
#include "worldmodel/ViewMode.h"

struct ServerLinkRecord;

// The agent's own state: identity, clock, play mode, view mode, pending
// commands, body state and the log files.
class PlayerInfo : public OptionInfo {
public:
    // Where the message, sound and action logs go, relative to the working folder.
    static constexpr const char* kLogDirectory = "./logs/";

    PlayerInfo();
    virtual ~PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // Once side and number are known: logs, timer interval, stamina.
    void Initialize();

    void DebugLog(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // A log that cannot be opened: `failure` (a format naming the path with
    // one %s) is reported and written on standard error, where the user who
    // asked for the log looks.
    static void ReportLogFailure(const char* failure, const char* path);

    // Play mode and clock.
    void ParseRefereeMessage(const char* text);
    void ChangePlayMode(int mode);
    // opensStep: a body sensor, the first message of each server step.
    Time UpdateCurrentTime(int cycle, bool opensStep = true);
    void SanitizeTime(Time& stamp) const;

    // View mode and sight timing.
    int MySightInterval() const;
    int SightIntervalCycles();
    float ViewAngleAt(const Time& time) const;
    float MyViewAngle() const { return ViewAngleAt(CurrentTime); }
    int InViewAngle(const Time& time, float angle, float buffer) const;
    int SightDueByTiming() const;
    int NewSightIsCurrent() const;
    // ---- Sight due this cycle ----
    // A sight falls in this cycle, so a turn made now pays off at once.
    bool SightDueThisCycle() const { return SightDueByTiming() != 0 || NewSightIsCurrent() != 0; }
    // ---- end of sight due this cycle ----

    // Own body state from the body sensor and the own commands.
    float SenseSpeedAt(const Time& t) const;
    float SenseStaminaAt(const Time& t) const;
    float SenseEffortAt(const Time& t) const;
    float SenseNeckAt(const Time& t) const;
    int SenseKicksAt(const Time& t) const;
    int SenseDashesAt(const Time& t) const;
    int SenseTurnsAt(const Time& t) const;
    int SenseSaysAt(const Time& t) const;
    int SenseMovesAt(const Time& t) const;
    int SenseTurnNecksAt(const Time& t) const;
    int SenseBodyAt(const Time& t) const;
    void SetMyPosition(const Vector& position, const Time& time);
    void SetMyBodyAngle(float angle);
    void SetMyVelocity(const Vector& velocity, const Time& time);
    void SetMyNeckAngle(float angle);
    void UpdateOwnState(const Time& t);
    void UpdateOwnStamina(const Time& t);
    void UpdateOwnNeck(const Time& t);
    void UpdateFromAction(const Time& t);
    void UpdateOwnVelocity(const Time& t);
    bool LastCommandSentAt(const Time& t) const;
    int ChangeMyType(int type);

    // The last sent main command.
    int LastActionType() const { return LastCommand->type; }
    float LastActionArg1() const { return LastCommand->power; }
    float LastActionArg2() const { return LastCommand->angle; }
    Time LastActionTime() const { return LastCommand->time; }

    // Own-motion prediction; works on copies, changes nothing.
    // The server's dash: a negative power goes out as a dash at 180 degrees,
    // which it runs at back_dash_rate of the forward rate. DashRate is what
    // one unit of power of that sign gives at that effort, and every dash of
    // the own-motion model accelerates by DashAcceleration.
    float DashRate(float power, float effort) const;
    Vector DashAcceleration(float power, float body, float effort) const;
    // The power whose dash changes my velocity along the body by `along`
    // (negative: backward), within the server's powers.
    float DashPowerFor(float along, float effort) const;
    // The stamina a dash of that power takes.
    float DashStaminaCost(float power) const;
    virtual void VerifyDash(float& power);
    float LimitDashPowerByStamina(float power, float stamina, float effort, float recovery) const;
    float LimitDashPowerByStamina(float power, float stamina) const;
    float LimitDashPowerByStamina(float power) const { return LimitDashPowerByStamina(power, MyStamina()); }
    Vector VelocityAfterDash(const Vector& velocity, float power) const;
    // One cycle of the stamina model: what a dash of that power costs, then
    // what the cycle gives back. The body sensor's reading may replace the second half.
    void StaminaStepAfterDash(float& stamina, float& effort, float& recovery, float power) const;
    void SpendDashStamina(float& stamina, float& recovery, float power) const;
    void RecoverStamina(float& stamina, float& effort, float recovery) const;
    // My body as it is now, the velocity (0, 0) while it is not known.
    OwnBodyCopy MyBodyCopy() const;
    // My position after `cycles` cycles from the copy: idleCycles idle, then
    // (with turnFirst) turns until turnAngle is done, then dashes of power.
    // With stopBeforeTurn a turn that the speed would spoil waits for a stop.
    Vector PredictOwnPositionFrom(OwnBodyCopy copy, float turnAngle, int cycles, float power, bool turnFirst,
                                  int idleCycles, bool stopBeforeTurn) const;
    Vector PredictOwnPositionAfterDashes(float turnAngle, int cycles, float power, bool turnFirst, int idleCycles) const;
    Vector PredictOwnPositionAfterDashes(int cycles, float power, int idleCycles) const;
    Vector PredictOwnNextPosition() const;
    float PredictedBodyAngle() const;
    float PredictedAngleTo(const Vector& point) const;
    // Cycles until I am within at_point_buffer of the point; kUnreachableCycles
    // when its search ends without getting there.
    int PredictedCyclesToPoint(const Vector& point, float power) const;
    static constexpr int kUnreachableCycles = 10000;
    // The same until within `buffer` of the point, turning only while it
    // lies more than angleTolerance off the body, or (backward) off the back
    // and dashing backward with that power's size.
    int PredictedCyclesToPoint(const Vector& point, float power, float angleTolerance, bool backward,
                               float buffer) const;
    int FullTurnsToAngle(float currentAngle, float speed, float targetAngle) const;
    int NumTurnsToAngle(float target, float current, float speed) const;
    bool CanFaceAngleFromBodyWithNeck(float angle) const;
    bool CanSeeAngleFromBodyWithNeck(float angle) const;
    bool CanFaceAngleFromNeckWithNeck(float angle) const;
    bool CanSeeAngleFromNeckWithNeck(float angle) const;
    Vector PredictOwnPositionAtTopSpeed(int cycles) const;
    float MyEffectiveTurn(float moment) const { return EffectiveTurn(moment, MySpeed()); }
    float MaxEffectiveTurnAt(float speed) const { return EffectiveTurn(maxmoment, speed); }

    // Own state with its confidence checks.
    float MyPosValid() const { return OwnPosConf > min_conf ? OwnPosConf : 0; }
    Vector MyPos() const;
    float MyX() const { return MyPos().x; }
    float MyY() const { return MyPos().y; }
    float MyBodyAng() const { return OwnBodyAngle; }
    float MyNeckRelAng() const { return OwnNeckAngle; }
    float MyNeckGlobalAng() const;
    float MyVelValid() const { return OwnVelConf > min_conf ? OwnVelConf : 0; }
    Vector MyVel() const;
    float MySpeed() const { return MyVel().Length(); }
    float MyVelDirection() const { return MyVel().Direction(); }
    float MyStamina() const { return OwnStamina; }
    float MyEffort() const { return OwnEffort; }
    float MyRecovery() const { return OwnRecovery; }
    int MyTackleExpires() const { return TackleExpires; }
    bool MyTackling() const { return MyTackleExpires() > 0; }
    Time PreviousSightTime() const { return LastSightTime - SightGapSteps; }
    Time MyStateTime() const { return OwnPosTime < OwnVelTime ? OwnPosTime : OwnVelTime; }
    Time MyPositionTime() const { return OwnPosTime; }

    float DistanceTo(const Vector& point) const;
    float AngleTo(const Vector& point) const;
    float AbsoluteAngleTo(const Vector& point) const;
    float AngleToFromNeck(const Vector& point) const;
    Vector Polar2Gpos(float distance, float angle) const;

    // My heterogeneous player type.
    int MyPlayerType() const;
    PlayerType MyPlayerTypeRecord() const { return PlayerTypeRecord(MyPlayerType()); }
    float MySpeedMax() const { return MyPlayerTypeRecord().player_speed_max; }
    float MyDashPowerRate() const { return MyPlayerTypeRecord().dash_power_rate; }
    float MyInertiaMoment() const { return MyPlayerTypeRecord().inertia_moment; }
    float MyPlayerSize() const { return MyPlayerTypeRecord().player_size; }
    float MyKickableMargin() const { return MyPlayerTypeRecord().kickable_margin; }
    float MyPlayerDecay() const { return MyPlayerTypeRecord().player_decay; }
    float MyStaminaIncMax() const { return MyPlayerTypeRecord().stamina_inc_max; }
    float MyExtraStamina() const { return MyPlayerTypeRecord().extra_stamina; }
    float MyEffortMax() const { return MyPlayerTypeRecord().effort_max; }
    float MyEffortMin() const { return MyPlayerTypeRecord().effort_min; }
    float MyKickableArea() const;
    float MyMidKickableDistance() const;

    // Turning.
    float EffectiveTurn(float moment, float speed) const;
    float MaxEffectiveTurn() const { return MyEffectiveTurn(maxmoment); }
    int MyNumTurnsToAngle(float angle) const { return FullTurnsToAngle(angle, MySpeed(), MyBodyAng()); }
    bool ShouldStopBeforeTurnAt(float angle, float speed, float bodyAngle) const;
    bool ShouldStopBeforeTurn(float angle) const { return ShouldStopBeforeTurnAt(angle, MySpeed(), MyBodyAng()); }

    // ---- Tiredness ----
    // Too little stamina left for one more full dash above the effort threshold.
    bool MyTired() const { return MyStamina() < EffortDecStamina + maxpower + tired_buffer; }
    // ---- end of tiredness ----

    // ---- Neck turn limit of the ball skills ----
    // The largest part of a wanted neck turn that keeps the neck in its range.
    float LimitNeckTurn(float angle) const;
    // ---- end of neck turn limit ----

    // ---- Kick to myself ----
    // Set by my kick to myself; cleared when the run after the ball ends.
    bool kick_to_myself = false;
    // ---- end of kick to myself ----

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
    // The referee's "time_over": silence after it is the server's normal end.
    bool GameOver = false;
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
    // When the server's current step began, on the link's clock in ms, as
    // its datagrams tell; negative until one has come. The time they gave
    // it, when its first one arrived, and whether its body sensor has.
    double StepOpenedMSec = -1;
    Time StepTime{-1, 0};
    double StepArrivalMSec = -1;
    bool StepHadBodySensor = false;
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
    Vector MoveTarget;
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
    int CurrentPlayMode = PM_BeforeKickOff;
    int PreviousPlayMode = 0;
    Time PlayModeTime;
    bool InSetPlay = true;

    // View mode.
    int CurrentViewQuality = VQ_High;
    int CurrentViewWidth = VW_Normal;
    int PreviousViewWidth = VW_Normal;
    Time ViewModeTime;

    // Body sensor: the last record and the one before.
    SenseBodyRecord LastSense;
    SenseBodyRecord PreviousSense;
    Time SenseCounterTime;
    Time PreviousSenseCounterTime;
    int MissedKicks = 0;
    int MissedDashes = 0;
    int MissedTurns = 0;
    int MissedTurnNecks = 0;
    int ArmMovable = 0;
    int ArmExpires = 0;
    float ArmTargetDist = 0;
    float ArmTargetDir = 0;
    int AttentionTarget = 0;
    int TackleExpires = 0;

    // Own body.
    Vector OwnPos;
    Vector OwnVel;
    float OwnPosConf = 0;
    float OwnVelConf = 0;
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

    // ---- Particle and marker-pair localisation ---------------------------
    // A second self-localisation from the markers of the last sight; the
    // angle offset is my global neck direction.
    static constexpr int kParticleCount = 100;
    // The true distances that the server's quantisation shows as `seen`.
    void QuantisedDistanceRange(float seen, float& low, float& high) const;
    void InitParticlesAgent(float angleOffset);
    // Answers how many particles agree with every seen marker; they come first.
    int FilterParticles(float angleOffset);
    void ResampleParticles(int survivors);
    static Vector AverageParticles(const Vector* list, int n);
    void SetAllParticles(const Vector& position);
    void ShiftParticles(const Vector& delta, bool keep);
    // 1 with an estimate, 0 when no pair of seen markers gave one.
    int LocaliseFromMarkerPairs(Vector& position, Vector& velocity, float& bodyAngle) const;
    // Where the two markers' distance circles meet; x = -777 when they cannot be used.
    Vector PositionFromMarkerPair(int markerA, int markerB) const;
    // -777 when no marker is seen.
    float AngleFromMarkers(const Vector& position) const;
    Vector Particles[kParticleCount];
    Vector LastParticleShift;
    // ---- end of particle localisation ------------------------------------

private:
    Command mainCommands[2];
};

#endif
