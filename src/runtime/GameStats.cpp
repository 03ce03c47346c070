/*
 * Accumulates per-game averages of position confidence for 22 players and the ball, the mean
 * effort, and on-ball thinking times, then writes them as text to a log file for each player.
 * UpdateGameStats adds one sample per call to the sums and counts, and the averages divide them,
 * giving 0 before any sample. Thinking times are kept as running means, overall and for each base
 * and 1000-cycle period. WriteGameStats reads these together with the world model's command
 * counters.
 */
#include "runtime/GameStats.h"

#include <cstdio>
#include <fstream>

#include "runtime/FormationQueries.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

GameStats TheGameStats;

// The histogram is sized from BaseCount as it stands at construction, 1 × 6 cells, all zero.
GameStats::GameStats() : ThinkingHistogram(BaseCount * kPeriods, 0.0), BaseNames(BaseCount) {}

void GameStats::UpdateGameStats()
{
    if (Mem == nullptr)
        return;
    // With team = 11, teammate n goes to index n - 1 and opponent n to index 10 + n.
    const int team = kPlayers / 2;
    for (int n = 1; n <= team; ++n) {
        ++PlayerCycles[n - 1];
        PlayerConfSums[n - 1] += Mem->TeammatePositionValid(n);
        ++PlayerCycles[team + n - 1];
        PlayerConfSums[team + n - 1] += Mem->OpponentPositionValid(n);
    }
    ++BallCycles;
    BallConfSum += Mem->BallPositionValid();
    ++EffortCycles;
    EffortSum += Mem->MyEffort();
}

void GameStats::AddThinkingTime(double seconds)
{
    ++ThinkingSamples;
    // This is an incremental mean. Samples 2 and then 4 give 2, then 2 + (4 - 2) / 2 = 3.
    ThinkingAverage += (seconds - ThinkingAverage) / ThinkingSamples;
}

void GameStats::AddBaseThinkingTime(int base, double seconds)
{
    if (base < 0 || base >= BaseCount) {
        MyErrorF("AddBaseThinkingTime: no base %d", base);
        return;
    }
    if (Mem == nullptr || Mem->CurrentPlayMode != PM_PlayOn)
        return;
    const int cycle = Mem->CurrentTime.cycle;
    // Only cycles 0 to 5999 fit the 6 periods; later cycles are dropped.
    if (cycle < 0 || cycle >= 1000 * kPeriods)
        return;
    // The cell is base × 6 + cycle / 1000. Base 0 at cycle 2345 uses cell 2.
    double& cell = ThinkingHistogram[base * kPeriods + cycle / 1000];
    // The divisor is the cycle's place in its period, 2345 gives 346. A sample at a period's first
    // cycle therefore replaces the cell.
    cell += (seconds - cell) / (cycle % 1000 + 1);
}

double GameStats::PlayerAverage(int index) const
{
    if (index < 0 || index >= kPlayers || PlayerCycles[index] <= 0)
        return 0;
    return PlayerConfSums[index] / PlayerCycles[index];
}

void GameStats::StatFileName(int number, char side, char* out, int size)
{
    char digit = '?';
    // 7 gives '7', 10 gives 'A', 11 gives 'B', and numbers outside 0 to 19 give '?'.
    if (number >= 0 && number <= 9)
        digit = static_cast<char>('0' + number);
    else if (number >= 10 && number <= 19)
        digit = static_cast<char>('A' + number % 10);
    std::snprintf(out, size, "./logs/stat%c%c.log", digit, side);
}

void GameStats::WriteGameStats() const
{
    if (Mem == nullptr)
        return;
    char name[64];
    StatFileName(Mem->MyNumber, Mem->MySide, name, sizeof(name));
    // Truncation replaces any earlier file for the same player.
    std::ofstream out(name, std::ios::trunc);
    if (!out) {
        MyErrorF("WriteGameStats: can't open file %s", name);
        return;
    }
    const int cycle = Mem->CurrentTime.cycle;
    const int team = kPlayers / 2;

    out << "Player: " << TheFormationQueries().MyPlayerLabel() << "; Number: " << Mem->MyNumber << "; All cycles: " << cycle
        << "\n";
    out << "Lost kicks:" << Mem->MissedKicks << "/" << Mem->KicksSent << "; Lost dash:" << Mem->MissedDashes << "/"
        << Mem->DashesSent << "; Lost turns:" << Mem->MissedTurns << "/" << Mem->TurnsSent
        << "; Lost turn necks:" << Mem->MissedTurnNecks << "/" << Mem->TurnNecksSent << "\n";
    out << std::string(56, '*') << "\n";

    // Without a fixed format this precision counts significant digits, so 0.8765 prints as 0.88.
    out.precision(2);
    double teamSum[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        out << (t == 0 ? "Teammates: " : "Opponents: ");
        for (int n = 1; n <= team; ++n) {
            const double average = PlayerAverage(t * team + n - 1);
            teamSum[t] += average;
            out << n << " - " << average << "; ";
        }
        out << "\n";
    }
    // Each team's mean is over all 11 numbers, and players with no cycles count as 0.
    out << "Avarage: " << "teammates - " << teamSum[0] / team << ";  " << "opponents - " << teamSum[1] / team << "\n";
    out << "Ball confidance: " << BallAverage() << "\n";
    out.precision(4);
    out << "Effort average: " << EffortAverage() << "\n";
    // Before the first cycle there is nothing to divide by.
    const double share = cycle > 0 ? static_cast<double>(ThinkingSamples) / cycle : 0.0;
    out << "Number of cycles in ball possesion mode: " << ThinkingSamples << " (" << share << "%)\n";
    out.precision(5);
    out << "Handleball avarage time thinking: " << ThinkingAverage << "s\n";
    for (int b = 0; b < BaseCount; ++b) {
        out << "Base " << BaseNames[b] << " (" << b << "):\n";
        for (int p = 0; p < kPeriods; ++p)
            out << "From " << p * 1000 << " to " << p * 1000 + 1000 << ": " << ThinkingHistogram[b * kPeriods + p]
                << "\n";
        out << "\n";
    }
    // A failure anywhere in the writing is reported once, here.
    if (!out)
        MyErrorF("WriteGameStats: can't write file %s", name);
}
