// PlayerInfo: play-mode changes and the clock that stops and restarts with them.
#include "utility/MyError.h"
#include "worldmodel/PlayerInfo.h"
#include "worldmodel/SetPlayEvents.h"

namespace {

bool StopsClock(int mode)
{
    switch (mode) {
    case PM_BeforeKickOff:
    case PM_TheirOffside:
    case PM_MyOffside:
    case PM_MyBackPass:
    case PM_TheirBackPass:
    case PM_MyFreeKickFault:
    case PM_TheirFreeKickFault:
    case PM_MyCatchFault:
    case PM_TheirCatchFault:
        return true;
    default:
        return false;
    }
}

} // namespace

void PlayerInfo::SanitizeTime(Time& stamp) const
{
    const Time& start = LastClockStartTime;
    if (start.IsZero())
        return;
    if (stamp.cycle == start.cycle && stamp.stopped > start.stopped)
        stamp = Time(start.cycle + (stamp.stopped - start.stopped), 0);
}

void PlayerInfo::ChangePlayMode(int mode)
{
    if (ClockStopped) {
        ClockStopped = 0;
        PreviousClockStartTime = LastClockStartTime;
        LastClockStartTime = LastDecisionTime;
        StoppedClockMSec = 0;
        SanitizeTime(CurrentTime);
        SanitizeTime(LastSightTime);
        SanitizeTime(LastHearTime);
        SanitizeTime(SenseCounterTime);
    }

    // The free kick that follows a goalie catch keeps the catch mode.
    const bool afterCatch = CurrentPlayMode == PM_MyGoalieCatch || CurrentPlayMode == PM_TheirGoalieCatch;
    if (afterCatch && (mode == PM_MyFreeKick || mode == PM_TheirFreeKick))
        return;

    PreviousPlayMode = CurrentPlayMode;
    CurrentPlayMode = mode;
    PlayModeTime = CurrentTime;
    if (CurrentPlayMode != PreviousPlayMode)
        TheSetPlayEvents().ClearScenario();
    InSetPlay = mode != PM_PlayOn;

    if (StopsClock(mode)) {
        if (StoppedClockMSec != 0)
            MyError("StoppedClockMSec should have been reset already");
        ClockStopped = 1;
    }

    if (mode == PM_HalfTime || mode == PM_TimeExtended) {
        OwnStamina = stamina_max;
        OwnEffort = 1;
        OwnRecovery = 1;
    }
}

Time PlayerInfo::UpdateCurrentTime(int cycle, bool opensStep)
{
    PreviousTime = CurrentTime;
    if (ClockStopped) {
        if (cycle == CurrentTime.cycle) {
            // The timer's count is read when a server step begins: a sight or
            // call later in that step, once the timer has passed a step, would
            // open a second decision in the same server step.
            if (opensStep) {
                // A bad step length from the server must not stop the agent; the steps stay as they were.
                if (simulator_step > 0)
                    CurrentTime.stopped = StoppedClockMSec / simulator_step;
                else
                    MyErrorF("UpdateCurrentTime: bad simulator_step %d", simulator_step);
            }
        } else if (cycle == CurrentTime.cycle + 1) {
            CurrentTime = Time(cycle, 0);
        } else {
            MyErrorF("server time should be the same %d %d %d", CurrentTime.cycle, CurrentTime.stopped, cycle);
        }
    } else if (cycle == LastClockStartTime.cycle) {
        CurrentTime = LastClockStartTime;
    } else {
        CurrentTime = Time(cycle, 0);
    }
    return CurrentTime;
}
