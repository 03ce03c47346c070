#include "support/HandlerReplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "runtime/Agent.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "support/TraceCapture.h"
#include "worldmodel/MessageParser.h"

namespace {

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

} // namespace

bool StartsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

Conversation RecordedKickOff(int at, const std::vector<std::string>& stopCalls)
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
        std::vector<Arrival> before = {{first - 200, MovedBy(body, -1)}};
        for (std::size_t i = 0; i < stopCalls.size(); ++i)
            before.push_back({first - 100 - 0.1 * static_cast<double>(stopCalls.size() - i),
                              "(hear " + std::to_string(at) + " referee " + stopCalls[i] + ")"});
        before.push_back({first - 100, body});
        c.arrivals.insert(c.arrivals.begin(), before.begin(), before.end());
    }
    return c;
}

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
    for (std::size_t i = 0; i < arrivals.size(); ++i)
        if (stepOf[i] < 0)
            stepOf[i] = i > 0 ? stepOf[i - 1] : 0; // what comes before the first body sensor: its step
    return steps;
}

HandlerReplay::HandlerReplay(Conversation conversation, CycleDecision decision)
    : c(std::move(conversation)), decision(decision), steps(StepsOf(c.arrivals, stepOf))
{
}

HandlerReplay::~HandlerReplay()
{
    SetCycleDecision(nullptr);
    Mem = nullptr;
}

void HandlerReplay::Fresh()
{
    m = std::make_unique<Memory>();
    Mem = m.get();
    m->save_log = m->save_sound_log = m->save_action_log_level = 0;
    channel = ReplayChannel();
    link.replay = &channel;
    m->ServerLink = &link;
    SetCycleDecision(decision);
    ResetMessageParser();
    SilentTicks = 0;
}

void HandlerReplay::Deliver(const std::string& text)
{
    channel.incoming.push_back(text);
    sigio_handler();
}

int HandlerReplay::Tick(const BeforeTick& beforeTick, const Count& count)
{
    if (beforeTick)
        beforeTick(*m);
    channel.sent.clear();
    sigalrm_handler();
    return count(channel.sent);
}

std::vector<int> HandlerReplay::PerStep(double tickPhase, int extraTickAfter, const BeforeTick& beforeTick,
                                        const Count& count)
{
    Fresh();
    TraceCapture quiet;
    std::vector<int> counted(steps.size(), 0);
    if (c.arrivals.empty() || steps.empty())
        return counted;
    EXPECT_EQ(parse_initialize_message(c.initReply.c_str()), 1);
    finish_start_up();
    for (const std::string& text : c.setup)
        Deliver(text);
    const auto stepAt = [this](std::size_t i) { return static_cast<std::size_t>(stepOf[i]); };
    double nextTick = c.arrivals.front().ms + tickPhase;
    for (std::size_t i = 0; i < c.arrivals.size(); ++i) {
        while (nextTick <= c.arrivals[i].ms) {
            counted[stepAt(i > 0 ? i - 1 : 0)] += Tick(beforeTick, count);
            nextTick += m->TimerIntervalMSec;
        }
        Deliver(c.arrivals[i].text);
        if (static_cast<int>(i) == extraTickAfter)
            counted[stepAt(i)] += Tick(beforeTick, count);
    }
    for (int tick = 0; tick < m->interrupts_per_cycle; ++tick)
        counted[stepAt(c.arrivals.size() - 1)] += Tick(beforeTick, count);
    return counted;
}
