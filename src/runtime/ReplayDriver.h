#ifndef QUORVANE_RUNTIME_REPLAYDRIVER_H
#define QUORVANE_RUNTIME_REPLAYDRIVER_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "runtime/CycleHandlers.h"
#include "runtime/ServerLink.h"
#include "worldmodel/Command.h"

class Memory;

// One line of a recorded conversation: '<' received, '>' sent, at a time in ms.
struct TraceLine {
    char direction;
    double ms;
    std::string text;
};

// Reads "<DIR> <MS> <MESSAGE>" lines, skipping '#' comments; false (with a
// reason) when the file cannot be read or a line is malformed.
bool ReadTrace(const std::string& path, std::vector<TraceLine>& lines, std::string& error);

// Plays a recorded conversation through the real cycle handlers, with the
// recorded receive times and timer ticks on the same clock, and no network.
class ReplayDriver {
public:
    // Called after every world update with the commands sent in that tick.
    using WorldUpdate = std::function<void(const Memory&, const std::vector<std::string>& sent)>;

    explicit ReplayDriver(Memory& memory);

    // The init command the recording client sent names the team and the goalie.
    void TakeInitCommand(const std::vector<TraceLine>& lines);
    // The server moved the recording client, turned its neck and changed its
    // view by the commands it sent, not by what this player decides: each of
    // them that changes what the player feels or sees goes out in place of
    // the decision's own, in the server step it was sent in, so that the
    // world model's own bookkeeping (its motion, its kick, the server's
    // command counts) follows the recorded game.
    void FollowRecordedCommands(const std::vector<TraceLine>& lines);

    // Which of the player's command slots a recorded command fills.
    enum class Slot { None, Main, Neck, View };
    // A recorded dash, turn, move, kick, tackle, catch, turn_neck or
    // change_view as the command the player would have queued; None for any
    // other text, and for one the server refused for a missing argument.
    static Slot ParseRecordedCommand(const std::string& text, Command& c);

    // False (with a reason) when the handshake in the trace cannot be parsed.
    bool Run(const std::vector<TraceLine>& lines, const WorldUpdate& onUpdate, std::string& error);
    // While following: the decision's own main, neck and view commands of
    // the last update, which the recorded ones replaced.
    const std::vector<std::string>& Decided() const { return decided; }
    // The handlers' time of the cycle of the last update, in seconds: the
    // datagrams parsed since the update before, the world update, the
    // decision with its vision, the say and attention choice and the sending.
    double LastCycleSeconds() const { return lastCycleSeconds; }

private:
    struct Recorded {
        int afterSteps;  // the server steps begun before it was sent
        std::string text;
    };

    // One timer tick at the recorded time ms.
    void Tick(double ms, const WorldUpdate& onUpdate);
    static void DecideAndFollow();
    // Takes the decision's own commands out of their slots.
    void TakeOutDecided();
    // Queues the recorded commands not followed yet that were sent in the
    // steps begun so far; false when there is none.
    bool QueueRecorded();

    Memory& m;
    bool following = false;
    std::vector<Recorded> recorded;
    std::size_t nextRecorded = 0;
    int stepsFed = 0;
    CycleDecision decision = nullptr;  // the player's own, which Run wraps
    std::vector<std::string> decided;
    Command scratch;
    double handlerSeconds = 0;   // since the last update
    double lastCycleSeconds = 0;
    ServerLinkRecord link;
    ReplayChannel channel;
};

// The replay tool's run of a trace file: a fresh player that writes no log
// files, named by the recorded init command, following every recorded
// command, with the player options given as on its command line; each world
// update goes to onUpdate with the commands sent and the driver (the
// decision's own commands, the cycle's time). False, with a reason, when the
// trace cannot be read or replayed.
using ReplayUpdate = std::function<void(const Memory&, const std::vector<std::string>& sent, const ReplayDriver& driver)>;
bool ReplayTraceFile(const std::string& path, const std::vector<std::string>& options, const ReplayUpdate& onUpdate,
                     std::string& error);

#endif
