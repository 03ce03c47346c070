#ifndef QUORVANE_RUNTIME_AGENT_H
#define QUORVANE_RUNTIME_AGENT_H

#include <signal.h>

// Start-up, the handshake with the server and the cycle loop of one player process.

#include <string>

// The whole life of the process; answers main's exit status.
int PlayerMain(int argc, char** argv);

// What the player checks of the team's files after reading its options and
// before it connects: answers the first fault as one line, "" when all is
// well. A fault ends the process with status 1. None is set at first.
using StartUpCheck = std::string (*)();
void SetStartUpCheck(StartUpCheck check);

// Formats and sends the init or reconnect command; 0 on success, -1 when it did not go out.
int send_initialize_message();
// 0 failed, 1 done, 2 not an init reply yet (keep waiting).
int parse_initialize_message(const char* text);

// After the init reply: the world model's set-up, then the goalie rule (only number 1 keeps goalie).
void finish_start_up();

// Arms the interval timer; false (after a report) when the system refused.
bool Set_timer();
// Blocks both cycle signals and starts the timer; answers the set the loop waits on.
bool init_signals(sigset_t& waitSet);
// Waits for the next cycle signal and runs its handler; answers 1.
int wait_for_signal(const sigset_t& waitSet);

#endif
