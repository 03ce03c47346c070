#ifndef QUORVANE_TESTS_HANDLERREPLAY_H
#define QUORVANE_TESTS_HANDLERREPLAY_H

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/CycleHandlers.h"
#include "runtime/ServerLink.h"

class Memory;

// One datagram from the server, at its recorded time in ms.
struct Arrival {
    double ms;
    std::string text;
};

// One step of the server: the cycle and stopped steps its text log shows.
struct ServerStep {
    int cycle;
    int stopped;
    double start;
    bool ClockStands() const { return cycle == 0 || stopped > 0; }
    std::string Label() const { return std::to_string(cycle) + "," + std::to_string(stopped); }
};

struct Conversation {
    std::string initReply;
    std::vector<std::string> setup; // the parameters, before any step
    std::vector<Arrival> arrivals;
};

bool StartsWith(const std::string& text, const char* head);

// A decision that turns each time it runs, so every decision shows.
void AlwaysTurn();
// The main commands (dash, turn, kick, catch, move, tackle) among the texts.
int MainCommands(const std::vector<std::string>& sent);

// The kicker's recorded conversation up to the body sensor of cycle 4: the
// stopped clock before the kick-off, the referee's call and three running
// steps. With `at` > 0 it is moved to cycle `at`, where it follows two
// running steps, the second of which brings the referee's `stopCalls`.
Conversation RecordedKickOff(int at, const std::vector<std::string>& stopCalls = {"half_time", "before_kick_off"});

// The server step of every arrival: a step begins with its body sensor, or
// with what the server sent just before it in that step (the referee's calls).
std::vector<ServerStep> StepsOf(const std::vector<Arrival>& arrivals, std::vector<int>& stepOf);

// A stretch of time in which the player's process gets no processor, as on a
// busy machine: datagrams wait in the socket and the timer's ticks fold into
// one; when it ends the tick is taken first, then the datagrams.
struct Stall {
    double from = 0;
    double to = 0; // none when to <= from
    bool Holds(double ms) const { return ms >= from && ms < to; }
};

// The recorded running steps of the kicker's trace from the body sensor of
// cycle `first` to the one of cycle `last`, joined in play on.
Conversation RecordedPlay(int first, int last);

// Plays a conversation into a fresh player through the real handlers: each
// datagram goes to sigio_handler at its time, sigalrm_handler ticks every
// timer interval, on the replay's clock, and what each tick sends is counted
// for the server step it reaches the server in.
class HandlerReplay {
public:
    // Called before every tick; then how many of the texts the tick sent count.
    using BeforeTick = std::function<void(Memory&)>;
    using Count = std::function<int(const std::vector<std::string>& sent)>;

    // Moves the clock of the replay running now on by ms, inside a decision
    // that takes that long.
    static void Spend(double ms);

    HandlerReplay(Conversation conversation, CycleDecision decision);
    ~HandlerReplay();
    HandlerReplay(const HandlerReplay&) = delete;
    HandlerReplay& operator=(const HandlerReplay&) = delete;

    const Conversation& Played() const { return c; }
    const std::vector<ServerStep>& Steps() const { return steps; }
    const std::vector<int>& StepOf() const { return stepOf; }

    // The timer ticks from `tickPhase` ms after the first step, with one
    // extra tick right after the arrival numbered `extraTickAfter` (-1: none);
    // the process stalls as `stall` says.
    std::vector<int> PerStep(double tickPhase, int extraTickAfter, const BeforeTick& beforeTick, const Count& count,
                             const Stall& stall = {});

private:
    void Fresh();
    // A tick at the replay's clock; its sends go into the step they reach the
    // server in, at the latest `known`, the step of the last datagram come.
    void Tick(int known, const BeforeTick& beforeTick, const Count& count, std::vector<int>& counted);
    // The step the server is in at ms: the last begun before it.
    int StepAt(double ms) const;

    Conversation c;
    CycleDecision decision;
    std::vector<int> stepOf;
    std::vector<ServerStep> steps;
    std::unique_ptr<Memory> m;
    ServerLinkRecord link;
    ReplayChannel channel;
};

#endif
