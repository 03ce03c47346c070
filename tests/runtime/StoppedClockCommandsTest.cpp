#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "support/HandlerReplay.h"

// The main commands (dash, turn, kick, catch, move, tackle) of a player while
// the server's clock stands: before the first kick-off, at half time and
// after a goal. The server executes one a step and labels each command with
// the step it arrived in; its body sensor opens each step, a sight may come
// at any time in it, and the player's timer ticks at any phase to both.
namespace {

struct Stop {
    const char* name;
    int at;
    std::vector<std::string> calls;
};

TEST(StoppedClockCommands, OneMainCommandInEachStepOfAStop)
{
    const Stop stops[] = {
        {"before the first kick-off", 0, {}},
        {"half time", 300, {"half_time", "before_kick_off"}},
        {"a goal", 466, {"goal_l_1"}},
    };
    for (const Stop& stop : stops) {
        HandlerReplay replay(RecordedKickOff(stop.at, stop.calls), AlwaysTurn);
        const std::vector<ServerStep>& steps = replay.Steps();
        ASSERT_GT(steps.size(), 10U) << stop.name;
        std::size_t restart = 0;
        for (std::size_t i = 0; i < replay.Played().arrivals.size(); ++i)
            if (replay.Played().arrivals[i].text.find("referee kick_off_l") != std::string::npos)
                restart = static_cast<std::size_t>(replay.StepOf()[i]);
        ASSERT_GT(restart, 0U) << stop.name;

        for (int phase = 0; phase < 50; ++phase) {
            SCOPED_TRACE(std::string(stop.name) + ", timer phase " + std::to_string(phase) + " ms");
            const std::vector<int> commands = replay.PerStep(phase, -1, nullptr, MainCommands);
            // The player acts once in every step but the first it hears and
            // the one in which the referee restarts play, and never twice.
            for (std::size_t s = 0; s < steps.size(); ++s) {
                if (s > 0 && s != restart) {
                    EXPECT_EQ(commands[s], 1) << "main commands in step " << steps[s].Label();
                } else {
                    EXPECT_LE(commands[s], 1) << "main commands in step " << steps[s].Label();
                }
            }
        }
    }
}

} // namespace
