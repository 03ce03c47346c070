// One shot evaluation: mine (29 goal-line points, a planned kick at each)
// and a teammate's from his receive point (3 points), as the pass choice
// asks it for every forward option.
#include <benchmark/benchmark.h>

#include "RecordedGame.h"
#include "onball/Actions.h"
#include "onball/OnBallWorld.h"
#include "onball/ShootPassTables.h"

namespace {

using recorded::RecordedGame;
using ShootSkills::Shoot;

// The recorded state moved 34 m toward their goal, so that their goalie
// (opponent 1) stands at (45.2, -4.6) and I am 18 m out with the ball at
// my feet, facing the goal.
struct ShotScene {
    RecordedGame game;
    SeenTeammates teammates;
    ScopedProvider<TeammatePrediction> prediction{teammates};
    Actions actions;
    int mate = 0;

    ShotScene()
    {
        if (!game.ok)
            return;
        Memory& m = game.w.m;
        const Vector shift(34, 0);
        for (PlayerObject& p : m.Players)
            if (p.pos_conf > 0)
                p.pos += shift;
        game.w.MeAt(m.MyPos() + shift, (Vector(52.5f, 0) - (m.MyPos() + shift)).Direction());
        game.w.Ball(m.MyPos() + VectorFromPolar(0.5f, m.MyBodyAng()));
        m.TheirGoalieNumber = 1;
        OnBallWorld::Watch(1);
        actions.Handleball::Init();
        // The teammate nearest to their goal.
        float best = 1000;
        for (int n = 1; n <= 11; ++n) {
            if (n == m.MyNumber || m.TeammatePositionValid(n) == 0)
                continue;
            const float d = Vector::Distance(m.TeammateAbsolutePosition(n), Vector(52.5f, 0));
            if (d < best) {
                best = d;
                mate = n;
            }
        }
    }
    ~ShotScene() { OnBallWorld::Watch(0); }

    // As at the start of a new cycle: no evaluation, no opponents list, no snapshot.
    void Forget()
    {
        TheShootPassTables.ForgetPlayers();
        for (ShootInfo& r : actions.records)
            r = ShootInfo();
        actions.opponentsTime = Time(-1, 0);
    }
};

void BM_MyShootProbability(benchmark::State& state)
{
    ShotScene scene;
    if (!scene.game.ok) {
        state.SkipWithError("recorded state not found");
        return;
    }
    float p = 0;
    for (auto _ : state) {
        scene.Forget();
        p = scene.actions.GetMyShootProbability(1, Shoot::kUsualStart);
        benchmark::DoNotOptimize(p);
    }
    state.counters["probability"] = p;
    state.counters["opponents"] = static_cast<double>(scene.actions.opponents.size());
    state.counters["points"] = static_cast<double>(scene.actions.candidates.size());
}
BENCHMARK(BM_MyShootProbability)->Unit(benchmark::kMicrosecond);

// A real receive point always recomputes; the opponents list and the
// snapshot are the cycle's, built by the first call.
void BM_TeammateShootProbability(benchmark::State& state)
{
    ShotScene scene;
    if (!scene.game.ok || scene.mate == 0) {
        state.SkipWithError("recorded state not found");
        return;
    }
    const Vector receive = scene.game.w.m.TeammateAbsolutePosition(scene.mate) + Vector(2, 0);
    float p = 0;
    scene.Forget();
    for (auto _ : state) {
        p = scene.actions.GetShootProbability(scene.mate, 1, receive);
        benchmark::DoNotOptimize(p);
    }
    state.counters["teammate"] = scene.mate;
    state.counters["probability"] = p;
    state.counters["points"] = static_cast<double>(scene.actions.candidates.size());
}
BENCHMARK(BM_TeammateShootProbability)->Unit(benchmark::kMicrosecond);

}  // namespace
