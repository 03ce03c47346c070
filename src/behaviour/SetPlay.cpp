// SetPlay: the handler and start-position maps and the scenario state.
#include "behaviour/SetPlay.h"

#include "runtime/Memory.h"
#include "worldmodel/PlayMode.h"

// The single instance that the SetPlayEvents forwarders reach.
SetPlay TheSetPlay;

float GoalieFreeKickLineX()
{
    // Example: with a pitch 105 long and a penalty area 16.5 deep, this is -(52.5 - 16.5 + 2) =
    // -38, which lies 2 inside the edge of our area.
    return -(Mem->pitch_length / 2 - Mem->penalty_area_length + 2);
}

SetPlay::SetPlay()
{
    // Several modes share one handler. Their kick-in, corner, goal kick, free kick and goalie
    // catch all go to TheirSetPlay, and so does our offside. Their offside counts as our free
    // kick. Play on has no entry because ExecuteSetPlay handles it before the lookup.
    handlers = {
        {PM_BeforeKickOff, &SetPlay::BeforeKickOff},
        {PM_MyKickOff, &SetPlay::MyKickOff},
        {PM_TheirKickOff, &SetPlay::TheirKickOff},
        {PM_MyKickIn, &SetPlay::MyKickIn},
        {PM_TheirKickIn, &SetPlay::TheirSetPlay},
        {PM_MyCornerKick, &SetPlay::MyCornerKick},
        {PM_TheirCornerKick, &SetPlay::TheirSetPlay},
        {PM_MyGoalKick, &SetPlay::MyGoalieKick},
        {PM_TheirGoalKick, &SetPlay::TheirSetPlay},
        {PM_MyFreeKick, &SetPlay::MyFreeKick},
        {PM_TheirFreeKick, &SetPlay::TheirSetPlay},
        {PM_MyGoalieCatch, &SetPlay::MyGoalieFreeKick},
        {PM_TheirGoalieCatch, &SetPlay::TheirSetPlay},
        {PM_TheirOffside, &SetPlay::MyFreeKick},
        {PM_MyOffside, &SetPlay::TheirSetPlay},
        {PM_HalfTime, &SetPlay::HalfTime},
        {PM_MyBackPass, &SetPlay::MyFaultMode},
        {PM_MyFreeKickFault, &SetPlay::MyFaultMode},
        {PM_MyCatchFault, &SetPlay::MyFaultMode},
        {PM_TheirBackPass, &SetPlay::TheirFaultMode},
        {PM_TheirFreeKickFault, &SetPlay::TheirFaultMode},
        {PM_TheirCatchFault, &SetPlay::TheirFaultMode},
        {PM_MyPenaltySetup, &SetPlay::MyPenaltySetup},
        {PM_TheirPenaltySetup, &SetPlay::TheirPenaltySetup},
        {PM_MyPenaltyReady, &SetPlay::MyPenaltyReady},
        {PM_TheirPenaltyReady, &SetPlay::TheirPenaltyReady},
        {PM_MyPenaltyTaken, &SetPlay::MyPenaltyTaken},
        {PM_TheirPenaltyTaken, &SetPlay::TheirPenaltyTaken},
        {PM_MyPenaltyMiss, &SetPlay::MyPenaltyMissScore},
        {PM_TheirPenaltyMiss, &SetPlay::TheirPenaltyMissScore},
        {PM_MyPenaltyScore, &SetPlay::MyPenaltyMissScore},
        {PM_TheirPenaltyScore, &SetPlay::TheirPenaltyMissScore},
    };

    // Only kicks, offsides and faults have an entry. Kick-offs, half time and the shoot-out modes
    // are absent, so StartPosition falls back to the home position. Their goalie catch uses the
    // goal-kick position.
    startPositions = {
        {PM_MyKickIn, &Formations::GetMyKickInPosition},
        {PM_TheirKickIn, &Formations::GetTheirKickInPosition},
        {PM_MyCornerKick, &Formations::GetMyCornerKickPosition},
        {PM_TheirCornerKick, &Formations::GetTheirCornerKickPosition},
        {PM_MyGoalKick, &Formations::GetMyGoalieKickPosition},
        {PM_TheirGoalKick, &Formations::GetTheirGoalKickPosition},
        {PM_MyFreeKick, &Formations::GetMyFreeKickPosition},
        {PM_TheirFreeKick, &Formations::GetTheirFreeKickPosition},
        {PM_MyGoalieCatch, &Formations::GetMyGoalieFreeKickPosition},
        {PM_TheirGoalieCatch, &Formations::GetTheirGoalKickPosition},
        {PM_TheirOffside, &Formations::GetMyFreeKickPosition},
        {PM_MyOffside, &Formations::GetTheirFreeKickPosition},
        {PM_MyBackPass, &Formations::GetTheirFreeKickPosition},
        {PM_MyFreeKickFault, &Formations::GetTheirFreeKickPosition},
        {PM_MyCatchFault, &Formations::GetTheirFreeKickPosition},
        {PM_TheirBackPass, &Formations::GetMyFreeKickPosition},
        {PM_TheirFreeKickFault, &Formations::GetMyFreeKickPosition},
        {PM_TheirCatchFault, &Formations::GetMyFreeKickPosition},
    };
}

Vector SetPlay::StartPosition(int n)
{
    // Null while the current mode has no entry, or before any dispatch.
    if (CurrentStartPosition == nullptr)
        return GetHomePosition(n);
    return (this->*CurrentStartPosition)(n);
}

void SetPlay::SetScenario(int sign, const char* reason)
{
    // ClearScenario resets only the flag, so the last sign stays readable afterwards.
    ScenarioIsChosen = true;
    ScenarioSign = sign;
    Mem->DebugLog(50, "SetPlay: scenario %d set by %s", sign, reason);
}

void SetPlay::ClearScenario()
{
    ScenarioIsChosen = false;
}

void SetPlay::StartScenario(ScenarioSelector selector)
{
    StartScenarioWithCode((this->*selector)());
}

void SetPlay::StartScenarioWithCode(int code)
{
    // The code is passed to SayQuestion before this player takes the scenario on himself.
    Mem->SayQuestion(code, 0);
    // Only 7 gives sign +1; 8 and any other code give -1.
    if (code == 7) {
        Mem->DebugLog(10, "Start scenario of type 1");
        SetScenario(1, "StartScenario");
    } else {
        Mem->DebugLog(10, "Start scenario of type 2");
        SetScenario(-1, "StartScenario");
    }
}
