#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/Behave.h"
#include "config/ParamRanges.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "support/Providers.h"
#include "support/TempDir.h"

namespace {

using Replacements = std::vector<std::pair<std::string, std::string>>;

struct Replayed {
    int cycles = 0;
    int mainCommands = 0;
    double longestMs = 0;
    float ballDecay = 0;
    float dashPowerRate = 0;
    int simulatorStep = 0;
};

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool IsMainCommand(const std::string& text)
{
    for (const char* head : {"(dash ", "(turn ", "(kick ", "(catch ", "(move ", "(tackle "}) {
        if (text.rfind(head, 0) == 0)
            return true;
    }
    return false;
}

// The kicker's recorded game, its server parameters changed as a hostile
// server would send them, through the real handlers and the whole decision.
Replayed Replay(const Replacements& replacements)
{
    Replayed result;
    std::string trace = ReadFile(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt");
    const std::size_t params = trace.find("(server_param ");
    EXPECT_NE(params, std::string::npos);
    std::string line = trace.substr(params, trace.find('\n', params) - params);
    for (const auto& [from, to] : replacements) {
        const std::size_t at = line.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            line.replace(at, from.size(), to);
    }
    trace.replace(params, trace.find('\n', params) - params, line);
    TempDir dir;
    {
        std::ofstream out(dir.File("trace.txt"));
        out << trace;
    }

    // The player reads its formation, weights and scenario files from the team's folder.
    WorkingDir team(std::string(QV_TEST_DATA) + "/../../team");
    WholeTeam providers;
    SetCycleDecision(behave);
    std::string error;
    double lastUpdate = 0;
    const bool ok = ReplayTraceFile(
        dir.File("trace.txt"), {},
        [&](const Memory& m, const std::vector<std::string>& sent, const ReplayDriver&) {
            // The processor time since the last update: what the handlers did
            // for this cycle, whatever else the machine is busy with.
            const double now = ThreadCpuMs();
            if (result.cycles > 0)
                result.longestMs = std::max(result.longestMs, now - lastUpdate);
            ++result.cycles;
            result.mainCommands += static_cast<int>(std::count_if(sent.begin(), sent.end(), IsMainCommand));
            result.ballDecay = m.ball_decay;
            result.dashPowerRate = m.dash_power_rate;
            result.simulatorStep = m.simulator_step;
            lastUpdate = ThreadCpuMs();
        },
        error);
    EXPECT_TRUE(ok) << error;
    return result;
}

// Generous for the sanitizer build on a busy machine; a plain build takes
// well under a millisecond for the longest cycle of this game.
constexpr double kLongestCycleMs = 25;

// Parameters that stop the clock, freeze the ball's decay or leave every
// player unable to run are refused, and the player plays on as recorded;
// what the ranges let in still leaves every cycle short.
TEST(AbsurdParamsReplay, EveryCycleStaysShortAndSendsItsCommandWhateverTheServerSays)
{
    ResetParamReports();
    ::testing::internal::CaptureStderr();
    const Replayed recorded = Replay({});
    ASSERT_GT(recorded.cycles, 50);
    ASSERT_GT(recorded.mainCommands, 50);
    // Not bounded: the first game of the process reads the team's files.
    RecordProperty("longest_cycle_us_as_recorded", static_cast<int>(recorded.longestMs * 1000));

    struct Row {
        const char* what;
        const char* key;
        Replacements replacements;
        float ballDecay;
        float dashPowerRate;
    };
    const Row rows[] = {
        {"a stopped clock", "stopped_clock", {{"(simulator_step 100)", "(simulator_step 0)"}}, 0.94f, 0.006f},
        {"a ball that never slows, players who cannot run", "refused",
         {{"(ball_decay 0.94)", "(ball_decay 1)"}, {"(dash_power_rate 0.006)", "(dash_power_rate 0)"}},
         0.94f,
         0.006f},
        {"the slowest ball decay and the weakest dash taken", "extremes",
         {{"(ball_decay 0.94)", "(ball_decay 0.99)"}, {"(dash_power_rate 0.006)", "(dash_power_rate 0.001)"}},
         0.99f,
         0.001f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Replayed r = Replay(row.replacements);
        EXPECT_EQ(r.simulatorStep, 100);
        EXPECT_FLOAT_EQ(r.ballDecay, row.ballDecay);
        EXPECT_FLOAT_EQ(r.dashPowerRate, row.dashPowerRate);
        EXPECT_EQ(r.cycles, recorded.cycles);
        EXPECT_EQ(r.mainCommands, recorded.mainCommands) << "every recorded command still goes out";
        EXPECT_LT(r.longestMs, kLongestCycleMs);
        RecordProperty(std::string("longest_cycle_us_") + row.key, static_cast<int>(r.longestMs * 1000));
    }
    const std::string reports = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reports.find("Server parameter simulator_step: 0 is outside"), std::string::npos) << reports;
    EXPECT_NE(reports.find("Server parameter ball_decay: 1 is outside"), std::string::npos) << reports;
    EXPECT_NE(reports.find("Server parameter dash_power_rate: 0 is outside"), std::string::npos) << reports;
}

} // namespace
