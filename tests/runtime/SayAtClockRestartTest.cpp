#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Agent.h"
#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "runtime/ServerLink.h"
#include "support/TraceCapture.h"
#include "worldmodel/MessageParser.h"

// The says of a player around the referee's call that restarts a stopped
// clock: the recorded kick-off of the kicker's trace, as it was at cycle 0
// and moved to cycle 300 behind a half time. The server labels every
// command it receives with its step (cycle, stopped steps); after the call
// its clock still stands until its next step. The timer may fire between
// any two datagrams of that step.
namespace {

struct Arrival {
    double ms;
    std::string text;
};

// One step of the server: the cycle and stopped steps its text log shows.
struct ServerStep {
    int cycle;
    int stopped;
    double start;
    bool ClockStands() const { return cycle == 0 || stopped > 0; }
};

struct Conversation {
    std::string initReply;
    std::vector<std::string> setup; // the parameters, before any step
    std::vector<Arrival> arrivals;
};

bool StartsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

// The sensor's cycle moved by `by`; other datagrams as they are.
std::string MovedBy(const std::string& text, int by)
{
    for (const char* head : {"(sense_body ", "(see ", "(hear "}) {
        if (!StartsWith(text, head))
            continue;
        const std::size_t at = std::string(head).size();
        char* end = nullptr;
        const long cycle = std::strtol(text.c_str() + at, &end, 10);
        return std::string(head) + std::to_string(cycle + by) + end;
    }
    return text;
}

// The kicker's conversation up to the body sensor of cycle 4; at cycle 300
// it follows two running steps, the second one called half time.
Conversation KickOff(int at)
{
    std::vector<TraceLine> lines;
    std::string error;
    EXPECT_TRUE(ReadTrace(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt", lines, error)) << error;
    Conversation c;
    bool stepsBegun = false;
    for (const TraceLine& line : lines) {
        if (line.direction != '<')
            continue;
        if (c.initReply.empty()) {
            c.initReply = line.text;
            continue;
        }
        stepsBegun = stepsBegun || StartsWith(line.text, "(sense_body ");
        if (StartsWith(line.text, "(sense_body 4 "))
            break;
        if (!stepsBegun)
            c.setup.push_back(line.text);
        else
            c.arrivals.push_back({line.ms, MovedBy(line.text, at)});
    }
    if (at > 0 && !c.arrivals.empty()) {
        c.initReply = "(init l 2 play_on)";
        const double first = c.arrivals.front().ms;
        const std::string body = c.arrivals.front().text; // a body sensor of cycle `at`
        const std::vector<Arrival> before = {
            {first - 200, MovedBy(body, -1)},
            {first - 100.2, "(hear " + std::to_string(at) + " referee half_time)"},
            {first - 100.1, "(hear " + std::to_string(at) + " referee before_kick_off)"},
            {first - 100, body},
        };
        c.arrivals.insert(c.arrivals.begin(), before.begin(), before.end());
    }
    return c;
}

// A step begins with its body sensor, or with what the server sent just
// before it in that step (the referee's calls).
std::vector<ServerStep> StepsOf(const std::vector<Arrival>& arrivals, std::vector<int>& stepOf)
{
    std::vector<ServerStep> steps;
    stepOf.assign(arrivals.size(), -1);
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        if (!StartsWith(arrivals[i].text, "(sense_body "))
            continue;
        const int cycle = std::atoi(arrivals[i].text.c_str() + 12);
        int stopped = 0;
        for (const ServerStep& s : steps)
            stopped += s.cycle == cycle ? 1 : 0;
        std::size_t first = i;
        while (first > 0 && stepOf[first - 1] < 0 && arrivals[i].ms - arrivals[first - 1].ms < 5)
            --first;
        steps.push_back({cycle, stopped, arrivals[first].ms});
        for (std::size_t j = first; j <= i; ++j)
            stepOf[j] = static_cast<int>(steps.size()) - 1;
    }
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        if (stepOf[i] < 0)
            stepOf[i] = stepOf[i - 1];
    return steps;
}

struct SayAtClockRestart : ::testing::Test {
    std::unique_ptr<Memory> m;
    ServerLinkRecord link;
    ReplayChannel channel;

    void TearDown() override { Mem = nullptr; }

    // A new player process.
    void Fresh()
    {
        m = std::make_unique<Memory>();
        Mem = m.get();
        m->save_log = m->save_sound_log = m->save_action_log_level = 0;
        channel = ReplayChannel();
        link.replay = &channel;
        m->ServerLink = &link;
        SetCycleDecision(nullptr);
        ResetMessageParser();
        SilentTicks = 0;
    }

    void Deliver(const std::string& text)
    {
        channel.incoming.push_back(text);
        sigio_handler();
    }

    // A message is queued at every tick, so each say decision that passes
    // its time checks says something.
    int Tick()
    {
        m->QueueSayMessage("0123456789");
        channel.sent.clear();
        sigalrm_handler();
        int says = 0;
        for (const std::string& text : channel.sent)
            says += StartsWith(text, "(say ") ? 1 : 0;
        return says;
    }

    // Says per server step, the timer ticking from `tickPhase` ms after the
    // first step, with one extra tick right after the arrival numbered
    // `extraTickAfter` (-1: none).
    std::vector<int> SaysPerStep(const Conversation& c, const std::vector<int>& stepOf, std::size_t steps,
                                 double tickPhase, int extraTickAfter)
    {
        Fresh();
        TraceCapture quiet;
        std::vector<int> says(steps, 0);
        EXPECT_EQ(parse_initialize_message(c.initReply.c_str()), 1);
        finish_start_up();
        for (const std::string& text : c.setup)
            Deliver(text);
        double nextTick = c.arrivals.front().ms + tickPhase;
        for (std::size_t i = 0; i < c.arrivals.size(); ++i) {
            while (nextTick <= c.arrivals[i].ms) {
                says[static_cast<std::size_t>(stepOf[i > 0 ? i - 1 : 0])] += Tick();
                nextTick += m->TimerIntervalMSec;
            }
            Deliver(c.arrivals[i].text);
            if (static_cast<int>(i) == extraTickAfter)
                says[static_cast<std::size_t>(stepOf[i])] += Tick();
        }
        for (int tick = 0; tick < m->interrupts_per_cycle; ++tick)
            says[static_cast<std::size_t>(stepOf.back())] += Tick();
        return says;
    }

    // For every timer phase, and an extra tick after each datagram of the
    // step in which the referee restarts play: no say in a step where the
    // server's clock stands, and one in each running step after it.
    void CheckKickOff(int at)
    {
        const Conversation c = KickOff(at);
        ASSERT_FALSE(c.arrivals.empty());
        std::vector<int> stepOf;
        const std::vector<ServerStep> steps = StepsOf(c.arrivals, stepOf);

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
                const std::vector<int> says = SaysPerStep(c, stepOf, steps.size(), phase, place);
                for (std::size_t s = 0; s < steps.size(); ++s) {
                    const std::string step = std::to_string(steps[s].cycle) + "," + std::to_string(steps[s].stopped);
                    EXPECT_LE(says[s], 1) << "two says in step " << step;
                    if (steps[s].ClockStands()) {
                        EXPECT_EQ(says[s], 0) << "a say in the stopped step " << step;
                    } else if (steps[s].cycle > at) {
                        EXPECT_EQ(says[s], 1) << "no say in the running step " << step;
                    }
                }
            }
        }
    }
};

TEST_F(SayAtClockRestart, TheFirstKickOff)
{
    CheckKickOff(0);
}

TEST_F(SayAtClockRestart, TheKickOffAfterHalfTime)
{
    CheckKickOff(300);
}

} // namespace
