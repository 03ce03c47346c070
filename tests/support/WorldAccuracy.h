#ifndef QUORVANE_TESTS_WORLDACCURACY_H
#define QUORVANE_TESTS_WORLDACCURACY_H

#include <string>
#include <vector>

#include "geometry/Vector.h"

struct ShowRecord;
struct TruthCycle;

// What one world update held, read back from its JSON line (the replay
// tool's and the world log's): the player's own frame, own goal at negative x.
struct HeldWorld {
    struct Player {
        char side = '?'; // 'l', 'r' or '?' when the team was not seen
        int unum = 0;    // 0 when the number was not seen
        Vector pos;
        float conf = 0;
    };
    int cycle = 0;
    int stopped = 0;
    char side = '?';
    int unum = 0;
    Vector me;
    float body = 0;
    bool ballHeld = false;
    Vector ball;
    std::vector<Player> players;
    // The main command his decision chose in this update (the world log's,
    // not the replay's); false where the line names none.
    bool decidedMain = false;
};

// False when the line is not such a JSON line.
bool ParseWorldLine(const std::string& line, HeldWorld& world);

// Where the server had everything in one step, in its own frame.
struct TrueWorld {
    struct Player {
        char side;
        int unum;
        Vector pos;
        float body;
    };
    Vector ball;
    std::vector<Player> players;

    static TrueWorld Of(const TruthCycle& truth);
    static TrueWorld Of(const ShowRecord& show);
};

// How many world updates agreed with the server: my position within 1 m, my
// body within 5 degrees, the ball (when held) and each player held within
// 1 m plus a tenth of its true distance from me, about the noise of a seen
// distance. A player held without a number counts against the nearest one
// of his team (of either team without it). The recent players are those held
// with a confidence of at least 0.9, seen or heard within about ten cycles:
// in a live game the others are remembered from long ago.
struct WorldAccuracy {
    struct Share {
        int good = 0;
        int all = 0;
        double Percent() const { return all > 0 ? 100.0 * good / all : 100.0; }
        void Count(bool ok)
        {
            good += ok ? 1 : 0;
            ++all;
        }
    };
    Share position;
    Share body;
    Share ball;
    Share players;
    Share recentPlayers;

    // An update whose player the truth does not hold is left out.
    void Add(const HeldWorld& held, const TrueWorld& truth);
    WorldAccuracy& operator+=(const WorldAccuracy& other);
    // "position 100.0 % of 349, body ...".
    std::string Text() const;
};

class GameLog;

// A player's world log of a game (one JSON line per update) against the
// server's game log: every update in a step of running clock that the game
// log holds. False, with a reason, when the file cannot be read or a line is
// not such a JSON line.
bool AddWorldLog(const std::string& path, const GameLog& rcg, WorldAccuracy& accuracy, std::string& error);

#endif
