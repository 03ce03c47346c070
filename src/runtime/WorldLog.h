#ifndef QUORVANE_RUNTIME_WORLDLOG_H
#define QUORVANE_RUNTIME_WORLDLOG_H

// A test-only record of the world model as it plays: with QUORVANE_WORLD_LOG
// naming a folder in the environment, the player writes there, after every
// decision, the world model as one JSON line (the replay tool's own, see
// WorldJson.h) to "TEAM-NUMBER.jsonl". Without it nothing changes.
constexpr const char* kWorldLogVariable = "QUORVANE_WORLD_LOG";

// Wraps the registered decision when the environment asks for the record;
// call it after the decision is registered.
void StartWorldLogFromEnvironment();

#endif
