#ifndef QUORVANE_RUNTIME_WORLDLOG_H
#define QUORVANE_RUNTIME_WORLDLOG_H

#include <string>

// A test-only record of the world model as it plays: with QUORVANE_WORLD_LOG
// naming a folder in the environment, the player writes there, after every
// decision, the world model and the main command decided as one JSON line
// (the replay tool's own, see WorldJson.h) to "TEAM-NUMBER.jsonl". Without
// it nothing changes.
constexpr const char* kWorldLogVariable = "QUORVANE_WORLD_LOG";

// The file in `folder` that the player `number` of `team` writes.
std::string WorldLogFile(const std::string& folder, const std::string& team, int number);

// Wraps the registered decision when the environment asks for the record;
// call it after the decision is registered.
void StartWorldLogFromEnvironment();

#endif
