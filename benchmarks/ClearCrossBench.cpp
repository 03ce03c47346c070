// One clear (its sector's chord search, the forward kick's test, the
// through-pass look at every midfielder and the kick) and one cross target
// choice, with the ball at my feet.
#include <benchmark/benchmark.h>

#include "BallAtMyFeet.h"
#include "RecordedGame.h"
#include "onball/RoleTeammates.h"

namespace {

using recorded::RecordedGame;

// Every field player, me too, a midfielder.
struct MidfieldersAround : BallAtMyFeet<RoleTeammates> {
    explicit MidfieldersAround(InterceptWorld& w) : BallAtMyFeet<RoleTeammates>(w)
    {
        for (int n = 2; n <= 11; ++n)
            teammates.positions.roles[n] = PR_Midfielder;
    }
};

void BM_ClearByTypeOnARecordedState(benchmark::State& state)
{
    RecordedGame game;
    if (!game.ok) {
        state.SkipWithError("recorded state not found");
        return;
    }
    MidfieldersAround scene(game.w);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.actions.ClearByType(false));
}
BENCHMARK(BM_ClearByTypeOnARecordedState)->Unit(benchmark::kMicrosecond);

void BM_CrossSelectTargetOnARecordedState(benchmark::State& state)
{
    RecordedGame game;
    if (!game.ok) {
        state.SkipWithError("recorded state not found");
        return;
    }
    MidfieldersAround scene(game.w);
    float angle = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.actions.SelectTarget(angle));
}
BENCHMARK(BM_CrossSelectTargetOnARecordedState)->Unit(benchmark::kMicrosecond);

}  // namespace
