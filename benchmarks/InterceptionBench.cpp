// The interception of every player of both teams in one cycle of a recorded
// game state.
#include <benchmark/benchmark.h>

#include "RecordedGame.h"

namespace {

using recorded::RecordedGame;

// Each of the 22 players searched to the full lookahead of 20 cycles.
void BM_InterceptionOfAll22Players(benchmark::State& state)
{
    RecordedGame game;
    if (!game.ok) {
        state.SkipWithError("recorded state not found");
        return;
    }
    Memory& m = game.w.m;
    m.InterceptLookahead(-2);
    int found = 0;
    for (auto _ : state) {
        game.Forget();
        found = 0;
        for (int n = 1; n <= 11; ++n) {
            found += m.InterceptionValid('l', n, n == m.MyNumber ? m.LimitDashPowerByStamina(m.maxpower) : m.maxpower);
            found += m.InterceptionValid('r', n, m.maxpower);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["with_result"] = found;
}
BENCHMARK(BM_InterceptionOfAll22Players)->Unit(benchmark::kMicrosecond);

// As the team asks once per cycle: the fastest teammate and opponent, each
// search bounded by the best found so far.
void BM_FastestOfBothTeams(benchmark::State& state)
{
    RecordedGame game;
    if (!game.ok) {
        state.SkipWithError("recorded state not found");
        return;
    }
    Memory& m = game.w.m;
    for (auto _ : state) {
        game.Forget();
        benchmark::DoNotOptimize(m.FastestTeammateToBall());
        benchmark::DoNotOptimize(m.FastestOpponentToBall());
    }
}
BENCHMARK(BM_FastestOfBothTeams)->Unit(benchmark::kMicrosecond);

}  // namespace
