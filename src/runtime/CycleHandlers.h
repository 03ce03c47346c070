#ifndef QUORVANE_RUNTIME_CYCLEHANDLERS_H
#define QUORVANE_RUNTIME_CYCLEHANDLERS_H

// The two halves of the cycle. They run one at a time from the main loop
// (never nested), on the world model that Mem points at.

// Drains the socket and parses every datagram.
void sigio_handler();
// One timer tick: cycle bookkeeping, the decision once per cycle, sending.
void sigalrm_handler();

// Acting ticks since the last datagram arrived.
extern int SilentTicks;

// The decision each cycle runs. Start-up registers the player's own; a
// replay may put one of its own here; nullptr restores deciding nothing.
using CycleDecision = void (*)();
void SetCycleDecision(CycleDecision decision);
// The one registered now, for a replay that wraps it.
CycleDecision RegisteredCycleDecision();

// Sends what is queued in the command slots, as a tick does after deciding.
void SendQueuedCommands();

#endif
