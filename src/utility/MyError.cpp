/*
 * Routes every trace and error line to two optional receivers: an observer callback and a trace
 * file limited by level. Lines are formatted into fixed buffers, so longer text is cut. Nothing is
 * formatted when neither receiver would take the line. MyError and MyErrorF trace at the reserved
 * error level.
 */
#include "utility/MyError.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "utility/Time.h"

namespace {
TraceObserver gObserver = nullptr;
void* gObserverContext = nullptr;
FILE* gTraceFile = nullptr;
int gTraceFileLevel = 0;

bool Written(int level)
{
    return gTraceFile != nullptr && level <= gTraceFileLevel;
}
}

void SetTraceFile(FILE* file, int maxLevel)
{
    // A level below 1 switches the file off, so Written then fails for every level.
    gTraceFile = maxLevel > 0 ? file : nullptr;
    gTraceFileLevel = gTraceFile != nullptr ? maxLevel : 0;
}

void SetTraceObserver(TraceObserver observer, void* context)
{
    gObserver = observer;
    gObserverContext = context;
}

void TraceSink(int level, const char* text)
{
    // The observer sees lines of any level; only the file is filtered by level.
    if (gObserver != nullptr)
        gObserver(level, text, gObserverContext);
    if (Written(level)) {
        const Time now = Time::Now();
        // Each file line starts with the current time, so cycle 120 with no stop gives "120.0
        // text".
        fprintf(gTraceFile, "%d.%d %s\n", now.cycle, now.stopped, text);
        fflush(gTraceFile);
    }
}

void TraceLogV(int level, const char* format, va_list args)
{
    // A line that goes nowhere is not built: the default costs one test.
    if (gObserver == nullptr && !Written(level))
        return;
    char buffer[256];
    vsnprintf(buffer, sizeof(buffer), format, args);
    TraceSink(level, buffer);
}

void TraceLog(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TraceLogV(level, format, args);
    va_end(args);
}

void MyError(const char* text)
{
    TraceLog(kErrorTraceLevel, "MyError: %s", text);
}

void MyErrorF(const char* format, ...)
{
    char buffer[120];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    MyError(buffer);
}

void DumpCore(int number, int cycle, int stopped)
{
    std::printf("%d:%d.%d ", number, cycle, stopped);
    std::fflush(stdout);
    std::fprintf(stderr, "dumping core");
    std::fflush(stderr);
    std::abort();
    MyError("Core didn't dump");
}
