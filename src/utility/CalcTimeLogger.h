#ifndef QUORVANE_UTILITY_CALCTIMELOGGER_H
#define QUORVANE_UTILITY_CALCTIMELOGGER_H

#include <string>

#include "utility/CpuTimer.h"

// Traces the processor time of the enclosing scope when the scope ends.
class CalcTimeLogger {
public:
    explicit CalcTimeLogger(const char* name);
    ~CalcTimeLogger();
    CalcTimeLogger(const CalcTimeLogger&) = delete;
    CalcTimeLogger& operator=(const CalcTimeLogger&) = delete;

private:
    std::string name;
    CpuTimer timer;
};

#endif
