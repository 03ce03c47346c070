#ifndef QUORVANE_UTILITY_TIME_H
#define QUORVANE_UTILITY_TIME_H

// Simulator time: a cycle and the steps counted there while the clock stood
// still. Arithmetic walks through the most recent stop, so it reads the
// agent's clock (current time and the last two clock starts); the agent
// registers its own fields with UseClock.
class Time {
public:
    int cycle;
    int stopped;

    Time() : cycle(0), stopped(0) {}
    Time(int c, int s) : cycle(c), stopped(s) {}

    Time& operator=(int n)
    {
        cycle = n;
        stopped = 0;
        return *this;
    }

    bool operator==(const Time& o) const { return cycle == o.cycle && stopped == o.stopped; }
    bool operator!=(const Time& o) const { return !(*this == o); }
    bool operator<(const Time& o) const { return cycle < o.cycle || (cycle == o.cycle && stopped < o.stopped); }
    bool operator>(const Time& o) const { return o < *this; }
    bool operator>=(const Time& o) const { return !(*this < o); }
    bool operator<=(const Time& o) const { return !(o < *this); }

    // Against a plain number only the cycle counts (-1 marks a stamp never set).
    bool operator==(int n) const { return cycle == n; }
    bool operator!=(int n) const { return cycle != n; }
    bool operator<(int n) const { return cycle < n; }

    bool IsZero() const { return cycle == 0 && stopped == 0; }

    Time operator-(int n) const;
    int operator-(const Time& b) const;
    Time operator+(int n) const;
    Time& operator+=(int n);
    Time& operator++();

    bool IsAfterPreviousClockStart(const Time& other) const;

    // The clock the arithmetic reads; null pointers restore the built-in
    // clock at (0, 0) with no stop.
    static void UseClock(const Time* current, const Time* lastClockStart, const Time* previousClockStart);
    // Restores the built-in clock if `current` is the one in use.
    static void ReleaseClock(const Time* current);
    // The current time of the clock in use.
    static Time Now();
};

#endif
