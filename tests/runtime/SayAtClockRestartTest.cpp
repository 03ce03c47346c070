#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "support/HandlerReplay.h"

// The says of a player around the referee's call that restarts a stopped
// clock: the recorded kick-off of the kicker's trace, as it was at cycle 0
// and moved to cycle 300 behind a half time. The server labels every
// command it receives with its step (cycle, stopped steps); after the call
// its clock still stands until its next step. The timer may fire between
// any two datagrams of that step.
namespace {

// A message is queued at every tick, so each say decision that passes its
// time checks says something.
void QueueMessage(Memory& m)
{
    m.QueueSayMessage("0123456789");
}

int Says(const std::vector<std::string>& sent)
{
    int says = 0;
    for (const std::string& text : sent)
        says += StartsWith(text, "(say ") ? 1 : 0;
    return says;
}

// For every timer phase, and an extra tick after each datagram of the step
// in which the referee restarts play: no say in a step where the server's
// clock stands, and one in each running step after it.
void CheckKickOff(int at)
{
    HandlerReplay replay(RecordedKickOff(at), nullptr);
    const Conversation& c = replay.Played();
    ASSERT_FALSE(c.arrivals.empty());
    const std::vector<int>& stepOf = replay.StepOf();
    const std::vector<ServerStep>& steps = replay.Steps();

    std::vector<int> places = {-1};
    int restart = -1;
    for (std::size_t i = 0; i < c.arrivals.size(); ++i)
        if (c.arrivals[i].text.find("referee kick_off_l") != std::string::npos)
            restart = static_cast<int>(i);
    ASSERT_GE(restart, 0);
    for (int i = restart; i < static_cast<int>(c.arrivals.size()) && stepOf[i] == stepOf[restart]; ++i)
        places.push_back(i);

    for (int phase = 1; phase < 50; phase += 7) {
        for (int place : places) {
            SCOPED_TRACE("timer phase " + std::to_string(phase) + " ms, extra tick after: "
                         + (place < 0 ? std::string("none") : c.arrivals[place].text.substr(0, 30)));
            const std::vector<int> says = replay.PerStep(phase, place, QueueMessage, Says);
            for (std::size_t s = 0; s < steps.size(); ++s) {
                EXPECT_LE(says[s], 1) << "two says in step " << steps[s].Label();
                if (steps[s].ClockStands()) {
                    EXPECT_EQ(says[s], 0) << "a say in the stopped step " << steps[s].Label();
                } else if (steps[s].cycle > at) {
                    EXPECT_EQ(says[s], 1) << "no say in the running step " << steps[s].Label();
                }
            }
        }
    }
}

TEST(SayAtClockRestart, TheFirstKickOff)
{
    CheckKickOff(0);
}

TEST(SayAtClockRestart, TheKickOffAfterHalfTime)
{
    CheckKickOff(300);
}

} // namespace
