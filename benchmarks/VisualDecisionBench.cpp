// The per-cycle vision decision in a recorded game state: the kicker's
// world at cycle 51 of the recorded game, built by replaying the server's
// messages up to there through the handlers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "skills/VisualControl.h"

namespace {

constexpr int kLastCycle = 51;

struct RecordedWorld {
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    bool ok = false;

    RecordedWorld()
    {
        std::vector<TraceLine> lines;
        std::string error;
        if (!ReadTrace(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt", lines, error))
            return;
        const std::string stop = "(sense_body " + std::to_string(kLastCycle + 1) + " ";
        std::vector<TraceLine> upTo;
        for (const TraceLine& line : lines) {
            if (line.direction == '<' && line.text.rfind(stop, 0) == 0)
                break;
            upTo.push_back(line);
        }
        memory->save_log = memory->save_sound_log = memory->save_action_log_level = 0;
        ReplayDriver driver(*memory);
        driver.TakeInitCommand(upTo);
        ok = driver.Run(upTo, nullptr, error) && memory->CurrentTime.cycle == kLastCycle;
    }
};

RecordedWorld& World()
{
    static RecordedWorld world;
    return world;
}

// Every decision starts as the first of its cycle, with nothing queued.
void NewCycle(Memory& m)
{
    m.CurrentCommand->type = CMD_none;
    m.NeckCommand.type = CMD_none;
    m.ViewCommand.type = CMD_none;
    TheVisualControl.last_eye_time = Time(-1, 0);
}

void Counters(benchmark::State& state, const Memory& m)
{
    int known = 0;
    for (int n = 1; n <= VisualControl::kSlots; ++n)
        known += (m.TeammatePositionValid(n) > 0 ? 1 : 0) + (m.OpponentPositionValid(n) > 0 ? 1 : 0);
    state.counters["known_players"] = known;
    state.counters["ball_conf"] = m.BallPositionValid();
}

void BM_MakeVisualDecision(benchmark::State& state)
{
    RecordedWorld& w = World();
    if (!w.ok) {
        state.SkipWithError("the recorded game state could not be built");
        return;
    }
    Mem = w.memory.get();
    for (auto _ : state) {
        NewCycle(*Mem);
        TheVisualControl.MakeVisualDecision();
        benchmark::DoNotOptimize(Mem->NeckCommand.angle);
    }
    Counters(state, *Mem);
}
BENCHMARK(BM_MakeVisualDecision)->Unit(benchmark::kMicrosecond);

// The same with the requests a busy cycle makes: the ball, every known
// opponent and two field positions.
void BM_MakeVisualDecisionWithRequests(benchmark::State& state)
{
    RecordedWorld& w = World();
    if (!w.ok) {
        state.SkipWithError("the recorded game state could not be built");
        return;
    }
    Mem = w.memory.get();
    VisualControl& vc = TheVisualControl;
    for (auto _ : state) {
        NewCycle(*Mem);
        vc.RequestSeeBall(2, WithoutTurn);
        for (int n = 1; n <= VisualControl::kSlots; ++n)
            vc.RequestSeeOpponent(n, 3, WithTurn);
        vc.RequestSeePosition(30, 10, 4);
        vc.RequestSeePosition(-20, -15, 6, -1, MustSeeNow);
        vc.MakeVisualDecision();
        benchmark::DoNotOptimize(Mem->CurrentCommand->angle);
    }
    Counters(state, *Mem);
}
BENCHMARK(BM_MakeVisualDecisionWithRequests)->Unit(benchmark::kMicrosecond);

} // namespace
