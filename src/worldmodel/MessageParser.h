#ifndef QUORVANE_WORLDMODEL_MESSAGEPARSER_H
#define QUORVANE_WORLDMODEL_MESSAGEPARSER_H

#include "utility/Time.h"

// The longest datagram; buffers hold one more for its terminating NUL.
constexpr int kMaxMessageLength = 4096;

// Takes one server message apart into the world model (the global Mem).
void Parse(const char* text);

// The parts of one message after its time.
void SightInfo(const Time& time, const char* text);
void ParseSenseBody(const Time& time, const char* text);
void ParseHear(const Time& time, const char* text);

// Starts the parser over as for a new process: the next sensor message
// sets the clock directly, and its reports are written in full again.
void ResetMessageParser();
void ResetSightReports();

#endif
