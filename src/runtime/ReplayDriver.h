#ifndef QUORVANE_RUNTIME_REPLAYDRIVER_H
#define QUORVANE_RUNTIME_REPLAYDRIVER_H

#include <functional>
#include <map>
#include <string>
#include <vector>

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
    // The server moved the recording client by the turns and dashes it sent,
    // not by what this player decides: after each update the client's move
    // of that cycle goes out as the player's own command, so its own motion
    // follows the recorded game.
    void FollowRecordedMoves(const std::vector<TraceLine>& lines);
    // A recorded turn or dash as the command the player would have queued;
    // false for any other text.
    static bool ParseRecordedMove(const std::string& text, Command& c);
    // False (with a reason) when the handshake in the trace cannot be parsed.
    bool Run(const std::vector<TraceLine>& lines, const WorldUpdate& onUpdate, std::string& error);

private:
    void Tick(const WorldUpdate& onUpdate);

    Memory& m;
    std::map<int, Command> recordedMoves;  // by the cycle of the body sensor they answered
    int movedCycle = -1;
    ServerLinkRecord link;
    ReplayChannel channel;
};

#endif
