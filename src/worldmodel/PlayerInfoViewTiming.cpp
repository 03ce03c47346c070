// PlayerInfo: the view mode and when the next sight is due.
#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/PlayerInfo.h"

int PlayerInfo::MySightInterval() const
{
    int interval = send_step;
    if (CurrentViewWidth == VW_Narrow)
        interval /= 2;
    else if (CurrentViewWidth == VW_Wide)
        interval *= 2;
    if (CurrentViewQuality == VQ_Low)
        interval /= 2;
    return interval;
}

int PlayerInfo::SightIntervalCycles()
{
    const int interval = MySightInterval();
    if (interval < simulator_step)
        return 1;
    if (interval == 3 * simulator_step)
        return 3;
    // Sights one and a half cycles apart alternate gaps of one and two cycles.
    if (2 * interval == 3 * simulator_step)
        return SightGapSteps <= 1 ? 2 : 1;
    MyErrorF("Sight interval should be 37, 75, 150, or 300: %d", interval);
    return 0;
}

float PlayerInfo::ViewAngleAt(const Time& time) const
{
    // A sight taken before the body sensor reported the new width was made under the old one.
    const int width = time < ViewModeTime ? PreviousViewWidth : CurrentViewWidth;
    float angle = visible_angle;
    if (width == VW_Narrow)
        angle /= 2;
    else if (width == VW_Wide)
        angle *= 2;
    return angle / 2;
}

int PlayerInfo::InViewAngle(const Time& time, float angle, float buffer) const
{
    return std::fabs(angle) < ViewAngleAt(time) - buffer ? 1 : 0;
}

int PlayerInfo::SightDueByTiming() const
{
    if (TicksThisCycle > interrupts_per_cycle / 2)
        return 0;
    // Counts as if the last sight came at the end of its cycle.
    const int gap = CurrentTime - LastSightTime;
    return MySightInterval() - (gap - 1) * simulator_step <= simulator_step / 2 ? 1 : 0;
}

int PlayerInfo::NewSightIsCurrent() const
{
    if (!DecidingAfterSight)
        return 0;
    if (LastSightTime == CurrentTime)
        return 1;
    // A command sent last cycle may have moved the view away from an older sight.
    const Time previous = CurrentTime - 1;
    return LastCommand->ValidAt(previous) || NeckCommand.ValidAt(previous) ? 0 : 1;
}
