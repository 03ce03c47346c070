#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "support/HandlerReplay.h"

// The main commands of a player on a busy machine: the kicker's recorded
// play on of cycles 52 to 98, whose view gives a sight every 75 ms, so that
// the player waits for the sight of a cycle (one comes as late as 91 ms into
// its step). The process gets no processor for a while, or one decision takes
// long; the server labels each command with the step it arrives in and
// executes only the first of a step.
namespace {

constexpr int kFirst = 52;
constexpr int kLast = 98;
constexpr double kStep = 100;

int gSlowCycle = -1;
double gSlowMSec = 0;

// Turns each time; the decision of one cycle takes long.
void TurnSlowlyOnce()
{
    if (Mem->CurrentTime.cycle == gSlowCycle)
        HandlerReplay::Spend(gSlowMSec);
    Mem->turn(10);
}

// Never two in a step, and a hold-up of `lost` ms costs no more steps than it
// spans: each step it leaves alone gets its command.
void CheckSteps(const HandlerReplay& replay, const std::vector<int>& commands, double lost)
{
    const std::vector<ServerStep>& steps = replay.Steps();
    int without = 0;
    for (std::size_t s = 1; s < steps.size(); ++s) {
        EXPECT_LE(commands[s], 1) << "main commands in step " << steps[s].Label();
        without += commands[s] == 0 ? 1 : 0;
    }
    EXPECT_LE(without, 1 + static_cast<int>(std::floor(lost / kStep))) << "steps without a main command";
}

TEST(BusyMachineCommands, AStalledProcessNeverSendsTwoInAStep)
{
    HandlerReplay replay(RecordedPlay(kFirst, kLast), AlwaysTurn);
    const std::vector<ServerStep>& steps = replay.Steps();
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(kLast - kFirst + 1));
    // Around cycles 96 and 97: sights 20 and 91 ms, then 71 ms, into the step.
    const double around = steps[96 - kFirst].start;
    for (double phase : {0.0, 17.0, 34.0}) {
        for (double offset = -20; offset < 2 * kStep; offset += 10) {
            for (double length : {30.0, 60.0, 95.0}) {
                const Stall stall{around + offset, around + offset + length};
                SCOPED_TRACE("timer phase " + std::to_string(phase) + " ms, stalled " + std::to_string(length) +
                             " ms from " + std::to_string(offset) + " ms into cycle 96");
                const std::vector<int> commands = replay.PerStep(phase, -1, nullptr, MainCommands, stall);
                CheckSteps(replay, commands, length);
                // Only a step that ends while the process stands still may go
                // without: it ends with the next one's body sensor, or, as far
                // as the player can tell, a step's length after its own.
                for (std::size_t s = 1; s < steps.size(); ++s) {
                    const double end = std::min(s + 1 < steps.size() ? steps[s + 1].start : 1e9, steps[s].start + kStep);
                    if (commands[s] == 0) {
                        EXPECT_TRUE(end > stall.from && end <= stall.to)
                            << "no main command in step " << steps[s].Label() << ", which ended at "
                            << end - around << " ms into cycle 96";
                    }
                }
            }
        }
    }
}

TEST(BusyMachineCommands, ADecisionThatTakesLongNeverSendsTwoInAStep)
{
    HandlerReplay replay(RecordedPlay(kFirst, kLast), TurnSlowlyOnce);
    for (int cycle : {60, 96}) {
        for (double length : {60.0, 95.0, 120.0, 180.0}) {
            gSlowCycle = cycle;
            gSlowMSec = length;
            for (double phase = 0; phase < 50; phase += 7) {
                SCOPED_TRACE("timer phase " + std::to_string(phase) + " ms, the decision of cycle " +
                             std::to_string(cycle) + " takes " + std::to_string(length) + " ms");
                CheckSteps(replay, replay.PerStep(phase, -1, nullptr, MainCommands), length);
            }
        }
    }
    gSlowCycle = -1;
}

} // namespace
