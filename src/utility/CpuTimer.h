#ifndef QUORVANE_UTILITY_CPUTIMER_H
#define QUORVANE_UTILITY_CPUTIMER_H

// Processor-time stopwatch: Start before Stop, Stop before Elapsed.
class CpuTimer {
public:
    int Start();
    void Stop();
    float Elapsed() const { return elapsedSeconds; }

private:
    int startTicks;
    float elapsedSeconds;
};

#endif
