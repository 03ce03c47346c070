#ifndef QUORVANE_RUNTIME_GAMESTATS_H
#define QUORVANE_RUNTIME_GAMESTATS_H

#include <string>
#include <vector>

// How well the agent saw the players and the ball over a game, its effort,
// and how long its on-ball decision took; written out at the end of a game.
class GameStats {
public:
    static constexpr int kPlayers = 22;  // teammates 1..11, then opponents 1..11
    static constexpr int kPeriods = 6;   // thinking times per 1000 cycles, up to cycle 5999

    GameStats();

    // Once per cycle in which my own position and the ball are known.
    void UpdateGameStats();
    void AddThinkingTime(double seconds);
    // Only in play on: the running mean of each period of 1000 cycles.
    void AddBaseThinkingTime(int base, double seconds);
    // Writes "./logs/stat<number><side>.log".
    void WriteGameStats() const;

    // "./logs/stat7l.log"; numbers 10 and 11 are written 'A' and 'B'.
    static void StatFileName(int number, char side, char* out, int size);

    double PlayerAverage(int index) const;
    double BallAverage() const { return BallCycles > 0 ? BallConfSum / BallCycles : 0; }
    double EffortAverage() const { return EffortCycles > 0 ? EffortSum / EffortCycles : 0; }

    int PlayerCycles[kPlayers] = {};
    double PlayerConfSums[kPlayers] = {};
    int BallCycles = 0;
    double BallConfSum = 0;
    int EffortCycles = 0;
    double EffortSum = 0;
    int BaseCount = 1;
    std::vector<double> ThinkingHistogram;  // BaseCount x kPeriods
    std::vector<std::string> BaseNames;
    double ThinkingAverage = 0;
    int ThinkingSamples = 0;
};

// The statistics of this game.
extern GameStats TheGameStats;

#endif
