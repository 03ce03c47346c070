// The team messages' work of one cycle: composing and saying this cycle's
// message, and decoding a heard one into the world model.
#include <benchmark/benchmark.h>

#include "runtime/Memory.h"

namespace {

void SetUp(Memory& m, int number)
{
    Mem = &m;
    m.MySide = 'l';
    m.TheirSide = 'r';
    m.MyNumber = number;
    m.PlayerTypes.assign(2 * m.team_size, 0);
    m.PositionInfo::Initialize();
    m.InitSayBuffers();
    m.SetMyPosition(Vector(10, 5), Time(1, 0));
    m.SetMyVelocity(Vector(0, 0), Time(1, 0));
}

void BM_SayNow(benchmark::State& state)
{
    Memory m;
    SetUp(m, 7);
    m.Ball.pos = Vector(20, -8);
    m.Ball.pos_conf = 1;
    int cycle = 1;
    for (auto _ : state) {
        m.CurrentTime = Time(++cycle, 0);
        m.Ball.pos_time = m.CurrentTime;
        benchmark::DoNotOptimize(m.SayNow());
    }
    Mem = nullptr;
}
BENCHMARK(BM_SayNow);

void BM_HearBallPositionAndVelocity(benchmark::State& state)
{
    Memory m;
    SetUp(m, 2);
    // Type 4: the ball at (21, -8) rolling at (0.93, 0), both confidences 1.
    const char heard[] = " -30 our 7 \"+2 Fc-H+0c\")";
    int cycle = 1;
    for (auto _ : state) {
        m.Ball.heard_pos_flag = m.Ball.heard_vel_flag = 0;
        m.ParseHearMessage(heard, Time(++cycle, 0));
    }
    if (!m.Ball.heard_vel_flag || m.Ball.heard_pos != Vector(21, -8))
        state.SkipWithError("the message was not taken");
    Mem = nullptr;
}
BENCHMARK(BM_HearBallPositionAndVelocity);

} // namespace
