/*
 * Starts a processor-time stopwatch on construction; on destruction it stops it and traces the
 * elapsed seconds at level 30.
 */
#include "utility/CalcTimeLogger.h"

#include "utility/MyError.h"

CalcTimeLogger::CalcTimeLogger(const char* name) : name(name)
{
    timer.Start();
}

CalcTimeLogger::~CalcTimeLogger()
{
    timer.Stop();
    TraceLog(30, "%s: calculation time is %f", name.c_str(), static_cast<double>(timer.Elapsed()));
}
