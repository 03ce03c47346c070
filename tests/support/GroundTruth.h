#ifndef QUORVANE_TESTS_GROUNDTRUTH_H
#define QUORVANE_TESTS_GROUNDTRUTH_H

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/Vector.h"
#include "utility/NumericUtils.h"

// Where the server really had everything in one cycle, from a truth file
// beside the recorded traces (the server's coordinates).
struct TruthPlayer {
    char side = '?';
    int unum = 0;
    Vector pos;
    float body = 0;
    float neck = 0;
};

struct TruthCycle {
    int cycle = 0;
    Vector ball;
    std::vector<TruthPlayer> players;

    const TruthPlayer* Find(char side, int unum) const
    {
        for (const TruthPlayer& p : players) {
            if (p.side == side && p.unum == unum)
                return &p;
        }
        return nullptr;
    }
};

// Only the first line of each cycle: these games never stop the clock.
inline std::map<int, TruthCycle> ReadTruth(const std::string& path)
{
    std::map<int, TruthCycle> truth;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        TruthCycle c;
        int step = 0;
        std::string mode, tag;
        float vx = 0, vy = 0;
        words >> c.cycle >> step >> mode >> tag >> c.ball.x >> c.ball.y >> vx >> vy;
        while (words >> tag && tag == "p") {
            TruthPlayer p;
            std::string type, state, stamina, effort;
            words >> p.side >> p.unum >> type >> state >> p.pos.x >> p.pos.y >> vx >> vy >> p.body >> p.neck;
            words >> stamina >> effort;
            c.players.push_back(p);
        }
        if (step == 0 && truth.count(c.cycle) == 0)
            truth[c.cycle] = c;
    }
    return truth;
}

// The truth as a player of that side holds it: own goal at negative x.
inline Vector PlayerFrame(const Vector& server, char side)
{
    return side == 'r' ? -server : server;
}

inline float PlayerFrameAngle(float server, char side)
{
    return side == 'r' ? GetNormalizeAngleDeg(server + 180) : server;
}

#endif
