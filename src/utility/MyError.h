#ifndef QUORVANE_UTILITY_MYERROR_H
#define QUORVANE_UTILITY_MYERROR_H

#include <cstdarg>
#include <cstdio>

// Reports of conditions that should not happen, and the one trace sink.
// The sink writes the lines up to a chosen level to the decision log, each
// after the current cycle; tests may watch it through a trace observer.
// With neither, a trace line is not even formatted.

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

// The decision log: lines of level <= maxLevel go to `file` as
// "cycle.stopped text", flushed line by line so that they can be read while
// the player runs. nullptr (or a level below 1) writes nothing.
void SetTraceFile(FILE* file, int maxLevel);

using TraceObserver = void (*)(int level, const char* text, void* context);
// Installs a watcher of the sink (nullptr removes it).
void SetTraceObserver(TraceObserver observer, void* context);

#endif
