#ifndef QUORVANE_UTILITY_MYERROR_H
#define QUORVANE_UTILITY_MYERROR_H

#include <cstdarg>

// Reports of conditions that should not happen, and the one trace sink.
// The sink discards: texts are formatted at every call and then dropped.
// Tests may watch the sink through a trace observer.

// Level 5 is reserved for MyError.
constexpr int kErrorTraceLevel = 5;

// The sink of every report and trace line.
void TraceSink(int level, const char* text);

// Formats into the 256-character trace buffer and hands the text to the sink.
void TraceLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void TraceLogV(int level, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

// A plain text, passed on as "MyError: %s".
void MyError(const char* text);
// Formats into the 120-character error buffer first.
void MyErrorF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// For debugging: prints "number:cycle.stopped " on standard output and
// "dumping core" on standard error, then ends the process abnormally so that
// the system writes a core image. Nothing in the player calls it.
void DumpCore(int number, int cycle, int stopped);

using TraceObserver = void (*)(int level, const char* text, void* context);
// Installs a watcher of the sink (nullptr removes it).
void SetTraceObserver(TraceObserver observer, void* context);

#endif
