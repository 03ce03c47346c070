/*
 * Arithmetic on (cycle, stopped) times, where stopped counts steps while the cycle does not
 * advance. It reads shared clock times installed with UseClock: the current time, the last clock
 * start and the one before it. Until a clock is installed, these read as (0,0) and (-1,0).
 * Subtracting steps walks back through the last stop, and adding stays no later than now.
 * Differences count stopped steps as well as cycles.
 */
#include "utility/Time.h"

#include "utility/MyError.h"

namespace {
const Time kNoTime(0, 0);
const Time kNoStart(-1, 0);
const Time* gCurrent = &kNoTime;
const Time* gLastStart = &kNoStart;
const Time* gPreviousStart = &kNoStart;
}

void Time::UseClock(const Time* current, const Time* lastClockStart, const Time* previousClockStart)
{
    gCurrent = current != nullptr ? current : &kNoTime;
    gLastStart = lastClockStart != nullptr ? lastClockStart : &kNoStart;
    gPreviousStart = previousClockStart != nullptr ? previousClockStart : &kNoStart;
}

void Time::ReleaseClock(const Time* current)
{
    // Only the owner of the installed clock resets it, so a clock installed later is not dropped.
    if (gCurrent == current)
        UseClock(nullptr, nullptr, nullptr);
}

Time Time::Now()
{
    return *gCurrent;
}

Time Time::operator-(int n) const
{
    const Time& last = *gLastStart;
    // A running time whose step back stays after the last start cycle is plain subtraction.
    if (stopped == 0 && cycle - n > last.cycle)
        return Time(cycle - n, 0);
    if (stopped > 0) {
        if (n <= stopped)
            return Time(cycle, stopped - n);
        return Time(cycle - (n - stopped), 0);
    }
    // Otherwise the walk goes back into the last stop. With the last start at (100,5), (103,0)
    // minus 5 has 2 steps left at cycle 100, giving (100,3).
    const int left = n - (cycle - last.cycle);
    if (left <= last.stopped)
        return Time(last.cycle, last.stopped - left);
    // Nothing comes before cycle 0; the result stops at (0,0).
    if (last.cycle == 0)
        return Time(0, 0);
    return Time(last.cycle - (left - last.stopped), 0);
}

int Time::operator-(const Time& b) const
{
    const Time& last = *gLastStart;
    if (stopped < 0) {
        MyError("s shouldn't be <0");
        return 0;
    }
    if (stopped == 0) {
        if (b.cycle < last.cycle)
            return (cycle - b.cycle) + last.stopped;
        if (b.cycle > last.cycle)
            return cycle - b.cycle;
        // With the last start at (100,5), (103,0) minus (100,2) is 3 cycles plus 3 stopped steps,
        // 6.
        return (cycle - b.cycle) + (last.stopped - b.stopped);
    }
    if (b.cycle < last.cycle)
        return (cycle - b.cycle) + last.stopped + stopped;
    if (b.cycle == last.cycle && b.cycle != cycle)
        return (last.stopped - b.stopped) + stopped + (cycle - b.cycle);
    return (stopped - b.stopped) + (cycle - b.cycle);
}

Time Time::operator+(int n) const
{
    const Time& now = *gCurrent;
    Time result;
    if (stopped == 0) {
        // Past the current cycle, the excess becomes stopped steps: (48,0) + 4 with now at (50,3)
        // gives (50,2).
        if (cycle + n < now.cycle)
            result = Time(cycle + n, 0);
        else
            result = Time(now.cycle, cycle + n - now.cycle);
    } else if (stopped > 0) {
        if (cycle == now.cycle)
            result = Time(cycle, stopped + n);
        else
            result = Time(cycle + n - (gLastStart->stopped - stopped), 0);
    } else {
        MyError("s shouldn't be <0");
        return Time(0, 0);
    }
    // A result later than now is reported but still returned.
    if (result > now)
        MyError("Can't be sure of this addition (3)");
    return result;
}

Time& Time::operator+=(int n)
{
    *this = *this + n;
    return *this;
}

Time& Time::operator++()
{
    return *this += 1;
}

bool Time::IsAfterPreviousClockStart(const Time& other) const
{
    // A running time compares against the last start and the one before it; a stopped time
    // compares only against the earlier start.
    if (stopped == 0)
        return other.cycle >= gLastStart->cycle || other.cycle > gPreviousStart->cycle;
    if (stopped > 0)
        return other.cycle > gPreviousStart->cycle;
    MyError("s shouldn't be <0");
    return false;
}
