/*
 * Measures processor time with clock(), dividing the tick difference by a million to give seconds.
 */
#include "utility/CpuTimer.h"

#include <ctime>

int CpuTimer::Start()
{
    startTicks = static_cast<int>(clock());
    return startTicks;
}

void CpuTimer::Stop()
{
    elapsedSeconds = static_cast<float>(static_cast<int>(clock()) - startTicks) / 1000000.0f;
}
