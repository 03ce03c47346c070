#ifndef QUORVANE_BENCHMARKS_RECORDEDGAME_H
#define QUORVANE_BENCHMARKS_RECORDEDGAME_H
// A recorded game state with all 22 places filled, for the timings.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "skills/InterceptWorld.h"

namespace recorded {

struct RecordedPlayer {
    char side = '?';
    int unum = 0;
    Vector pos;
    Vector vel;
    float body = 0;
};

struct RecordedCycle {
    Vector ball;
    Vector ballVel;
    std::vector<RecordedPlayer> players;
};

// One line of the truth file: the server's state after one step.
inline bool ReadCycle(const std::string& path, int cycle, RecordedCycle& out)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        int c = 0, step = 0;
        std::string mode, tag;
        words >> c >> step >> mode >> tag;
        if (c != cycle || step != 0)
            continue;
        words >> out.ball.x >> out.ball.y >> out.ballVel.x >> out.ballVel.y;
        while (words >> tag && tag == "p") {
            RecordedPlayer p;
            std::string type, state, neck, stamina, effort;
            words >> p.side >> p.unum >> type >> state >> p.pos.x >> p.pos.y >> p.vel.x >> p.vel.y >> p.body >> neck >>
                stamina >> effort;
            out.players.push_back(p);
        }
        return true;
    }
    return false;
}

// The recorded game had five players (three of Alpha on the left, two of
// Beta). The state of cycle 5 shows them, the ball 4.5 m out of the kick-off
// and rolling at 0.74; the other 17 places of the two teams take the same
// five players' recorded states of later cycles. I am Alpha 2, the kicker.
struct RecordedGame {
    InterceptWorld w{2};
    bool ok = false;

    RecordedGame()
    {
        const std::string path = std::string(QV_TEST_DATA) + "/server-traces/v9-normal-truth.txt";
        RecordedCycle now;
        if (!ReadCycle(path, 5, now))
            return;
        std::vector<RecordedPlayer> extra;
        for (int later : {25, 45, 65, 85}) {
            RecordedCycle c;
            if (!ReadCycle(path, later, c))
                return;
            extra.insert(extra.end(), c.players.begin(), c.players.end());
        }

        w.Ball(now.ball, now.ballVel);
        int nextLeft = 4;
        int nextRight = 3;
        for (const RecordedPlayer& p : now.players)
            Place(p.side, p.unum, p);
        for (const RecordedPlayer& p : extra) {
            if (nextLeft <= 11)
                Place('l', nextLeft++, p);
            else if (nextRight <= 11)
                Place('r', nextRight++, p);
        }
        ok = nextLeft == 12 && nextRight == 12;
    }

    void Place(char side, int n, const RecordedPlayer& p)
    {
        if (side == 'l' && n == w.m.MyNumber) {
            w.MeAt(p.pos, p.body, p.vel);
            return;
        }
        w.Held(side, n, p.pos, p.vel, true, p.body);
    }

    // Every answer stale again, as in the next cycle.
    void Forget()
    {
        Memory& m = w.m;
        for (InterceptInfo& r : m.ownIntInfo)
            r.time = Time(-1, 0);
        for (InterceptInfo& r : m.otherIntInfo)
            r.time = Time(-1, 0);
        m.fastestTeammateTime = Time(-1, 0);
        m.fastestOpponentTime = Time(-1, 0);
        m.ForgetCycleMinCycles();
    }
};

}  // namespace recorded

#endif
