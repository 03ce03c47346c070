// The pass choice of one cycle with the ball: every receiver's direct and
// lead passes, each judged against the interception of every known opponent.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BallAtMyFeet.h"
#include "RecordedGame.h"

namespace {

using recorded::RecordedGame;

// The pass choice with every teammate where he was seen.
struct PassScene : BallAtMyFeet<SeenTeammates> {
    using BallAtMyFeet<SeenTeammates>::BallAtMyFeet;

    void Run(benchmark::State& state)
    {
        for (auto _ : state) {
            actions.ChoosePass();
            benchmark::DoNotOptimize(actions.ForwardOptions.data());
        }
        state.counters["receivers"] = static_cast<double>(actions.Receivers.size());
        state.counters["opponents"] = static_cast<double>(actions.Opponents.size());
        state.counters["options"] =
            static_cast<double>(actions.ForwardOptions.size() + actions.BackwardOptions.size());
    }
};

// The recorded state of the interception timings, the ball at my feet.
void BM_ChoosePassOnARecordedState(benchmark::State& state)
{
    RecordedGame game;
    if (!game.ok) {
        state.SkipWithError("recorded state not found");
        return;
    }
    PassScene scene(game.w);
    scene.Run(state);
}
BENCHMARK(BM_ChoosePassOnARecordedState)->Unit(benchmark::kMicrosecond);

// Near the most a cycle can ask: eight receivers around me (two more stand
// too far behind me), eleven opponents in a ring beyond them.
void BM_ChoosePassEightReceivers(benchmark::State& state)
{
    InterceptWorld w;
    for (int n = 1; n <= 11; ++n) {
        if (n != w.m.MyNumber)
            w.Held('l', n, VectorFromPolar(8.0f + n, 36.0f * n), Vector(0, 0), true, 0);
        w.Held('r', n, VectorFromPolar(20.0f + n, 36.0f * n + 18), Vector(0, 0), true, 180);
    }
    PassScene scene(w);
    scene.Run(state);
}
BENCHMARK(BM_ChoosePassEightReceivers)->Unit(benchmark::kMicrosecond);

}  // namespace
