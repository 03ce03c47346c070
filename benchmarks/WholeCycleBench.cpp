// One whole cycle of the player: the recorded conversations of
// tests/data/server-traces replayed through the handlers, as the replay tool
// does (the recorded commands go out in place of the decision's own), each
// cycle timed from the datagrams it parses to what its tick sends: the world
// update, the decision with its vision, the say and attention choice. The
// counters give the median and the 99th percentile of a cycle over every
// iteration, in microseconds; a process's first decision reads the formation
// and weights files and is left out of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "behaviour/TeamProviders.h"
#include "runtime/ReplayDriver.h"

namespace {

const char* const kTraces[] = {"v9-left1-goalie.txt", "v9-left2-kicker.txt", "v9-right2-player.txt",
                               "v9-synch-left3-player.txt"};

// The team folder, where a player reads its formation and weights files.
struct InTeamFolder {
    std::filesystem::path previous = std::filesystem::current_path();
    InTeamFolder() { std::filesystem::current_path(std::string(QV_TEST_DATA) + "/../../team"); }
    ~InTeamFolder() { std::filesystem::current_path(previous); }
};

// Replays one trace and adds each cycle's time, in microseconds.
bool ReplayCycles(const std::string& trace, std::vector<double>& micros)
{
    static bool firstDecisionDone = false;
    std::string error;
    return ReplayTraceFile(std::string(QV_TEST_DATA) + "/server-traces/" + trace, {},
                           [&](const Memory&, const std::vector<std::string>&, const ReplayDriver& driver) {
                               if (firstDecisionDone)
                                   micros.push_back(driver.LastCycleSeconds() * 1e6);
                               firstDecisionDone = true;
                           },
                           error);
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    const std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// Arg: one trace by its place in kTraces, or -1 for all of them.
void BM_WholeCycle(benchmark::State& state)
{
    RegisterTeamProviders();
    InTeamFolder folder;
    std::vector<double> micros;
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(std::size(kTraces)); ++i) {
            if ((state.range(0) < 0 || state.range(0) == i) && !ReplayCycles(kTraces[i], micros)) {
                state.SkipWithError("cannot replay the trace");
                return;
            }
        }
    }
    state.counters["cycles"] = static_cast<double>(micros.size());
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.SetLabel(state.range(0) < 0 ? "all traces" : kTraces[state.range(0)]);
}
BENCHMARK(BM_WholeCycle)->DenseRange(-1, 3)->Unit(benchmark::kMillisecond);

} // namespace
