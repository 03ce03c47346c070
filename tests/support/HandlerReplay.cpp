/*
 * Replays a recorded server conversation into a fresh player through its real signal handlers on a
 * simulated clock, and counts what each timer tick sends per server step. RecordedKickOff and
 * RecordedPlay cut a Conversation out of the kicker's trace, StepsOf groups its arrivals into
 * server steps, and PerStep walks arrivals and ticks in time order, calling sigio_handler and
 * sigalrm_handler. The globals Mem and gClock point into the running replay; Fresh sets them and
 * the destructor clears them, so Spend can move the clock from inside a decision.
 */
#include "support/HandlerReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "runtime/Agent.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "support/TextLog.h"
#include "support/TraceCapture.h"
#include "worldmodel/MessageParser.h"

namespace {

// The sensor's cycle moved by `by`; other datagrams as they are.
std::string MovedBy(const std::string& text, int by)
{
    // Only these three sensors carry a cycle right after their head. strtol leaves end at the
    // first character after the digits, so the rest is kept with its leading space: "(see 3 ...)"
    // moved by 5 becomes "(see 8 ...)".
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
    // rfind starting at position 0 can only match there, so this is a prefix test.
    return text.rfind(head, 0) == 0;
}

void AlwaysTurn()
{
    Mem->turn(10);
}

int MainCommands(const std::vector<std::string>& sent)
{
    int n = 0;
    for (const std::string& text : sent)
        n += TextLog::CountMainCommands(text);
    return n;
}

Conversation RecordedKickOff(int at, const std::vector<std::string>& stopCalls)
{
    std::vector<TraceLine> lines;
    std::string error;
    // EXPECT_TRUE records a failure but goes on, so an unreadable trace gives an empty
    // conversation.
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
        // Once the first body sensor is seen, every later datagram is an arrival; the datagrams
        // before it are setup.
        stepsBegun = stepsBegun || StartsWith(line.text, "(sense_body ");
        // This is checked on the recorded cycle, before the push, so the body sensor of cycle 4
        // itself is left out.
        if (StartsWith(line.text, "(sense_body 4 "))
            break;
        if (!stepsBegun)
            c.setup.push_back(line.text);
        else
            c.arrivals.push_back({line.ms, MovedBy(line.text, at)});
    }
    // Prepends a body sensor of cycle at-1, then the referee's calls, then a copy of the first
    // body sensor. With two calls and the first arrival at 1000 ms, they land at 800, 899.8, 899.9
    // and 900. The calls lie within 5 ms of the copy, so StepsOf puts them in its step. The
    // recorded body sensor at 1000, again of cycle at, then counts as a stopped step.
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
        // 12 is the length of "(sense_body ", so atoi reads the cycle that follows it.
        const int cycle = std::atoi(arrivals[i].text.c_str() + 12);
        // A repeated cycle marks a stopped clock: the second body sensor of cycle 0 gets stopped
        // 1, and the third gets 2.
        int stopped = 0;
        for (const ServerStep& s : steps)
            stopped += s.cycle == cycle ? 1 : 0;
        std::size_t first = i;
        // Walks back over unplaced arrivals that came less than 5 ms before this body sensor, so
        // the referee's calls sent just before it begin the same step.
        while (first > 0 && stepOf[first - 1] < 0 && arrivals[i].ms - arrivals[first - 1].ms < 5)
            --first;
        steps.push_back({cycle, stopped, arrivals[first].ms});
        for (std::size_t j = first; j <= i; ++j)
            stepOf[j] = static_cast<int>(steps.size()) - 1;
    }
    // An arrival that follows a body sensor takes the step of the arrival before it. With no body
    // sensor at all, every arrival gets 0 and steps stays empty.
    for (std::size_t i = 0; i < arrivals.size(); ++i)
        if (stepOf[i] < 0)
            stepOf[i] = i > 0 ? stepOf[i - 1] : 0; // what comes before the first body sensor: its step
    return steps;
}

Conversation RecordedPlay(int first, int last)
{
    std::vector<TraceLine> lines;
    std::string error;
    EXPECT_TRUE(ReadTrace(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt", lines, error)) << error;
    Conversation c;
    c.initReply = "(init l 2 play_on)";
    // The trailing space keeps cycle 1 from matching "(sense_body 12 ...".
    const std::string from = "(sense_body " + std::to_string(first) + " ";
    const std::string to = "(sense_body " + std::to_string(last) + " ";
    bool initSeen = false;
    bool inStretch = false;
    for (const TraceLine& line : lines) {
        if (line.direction != '<')
            continue;
        if (!initSeen) {
            initSeen = true; // the recorded reply is of the kick-off
            continue;
        }
        if (!inStretch && (StartsWith(line.text, "(server_param") || StartsWith(line.text, "(player_param") ||
                           StartsWith(line.text, "(player_type"))) {
            c.setup.push_back(line.text);
            continue;
        }
        inStretch = inStretch || StartsWith(line.text, from.c_str());
        if (!inStretch)
            continue;
        c.arrivals.push_back({line.ms, line.text});
        // The body sensor of `last` is kept; if it never comes, the stretch runs to the end of the
        // trace.
        if (StartsWith(line.text, to.c_str()))
            break;
    }
    return c;
}

namespace {
ReplayChannel* gClock = nullptr; // the channel of the replay running now
} // namespace

void HandlerReplay::Spend(double ms)
{
    // The moved clock makes Tick book the sends into a later step. It also makes PerStep hold back
    // events that fall before the new time.
    if (gClock != nullptr)
        gClock->nowMSec += ms;
}

// StepsOf fills stepOf and reads c, so c and stepOf must be declared, and thus constructed, before
// steps.
HandlerReplay::HandlerReplay(Conversation conversation, CycleDecision decision)
    : c(std::move(conversation)), decision(decision), steps(StepsOf(c.arrivals, stepOf))
{
}

HandlerReplay::~HandlerReplay()
{
    // Clears the globals so that no later test reaches this object's Memory or channel after they
    // are gone.
    SetCycleDecision(nullptr);
    Mem = nullptr;
    gClock = nullptr;
}

void HandlerReplay::Fresh()
{
    // Each run begins with a new Memory, channel, parser state and silent-tick count, so runs of
    // one replay share no player state.
    m = std::make_unique<Memory>();
    Mem = m.get();
    m->save_log = m->save_sound_log = m->save_action_log_level = 0;
    channel = ReplayChannel();
    link.replay = &channel;
    m->ServerLink = &link;
    gClock = &channel;
    SetCycleDecision(decision);
    ResetMessageParser();
    SilentTicks = 0;
}

int HandlerReplay::StepAt(double ms) const
{
    int at = 0;
    // Finds the last step begun strictly before ms, or 0 if there is none. With starts 0, 100 and
    // 200, ms 150 gives 1 and ms 100 gives 0.
    for (std::size_t s = 0; s < steps.size() && steps[s].start < ms; ++s)
        at = static_cast<int>(s);
    return at;
}

void HandlerReplay::Tick(int known, const BeforeTick& beforeTick, const Count& count, std::vector<int>& counted)
{
    if (beforeTick)
        beforeTick(*m);
    // Cleared so that count sees only this tick's sends.
    channel.sent.clear();
    sigalrm_handler();
    // known is a lower bound, because the server is at least in the step of the last datagram
    // delivered. The clock may lie later after Spend: with known 2 and the clock in step 3, the
    // sends count for step 3.
    counted[static_cast<std::size_t>(std::max(known, StepAt(channel.nowMSec)))] += count(channel.sent);
}

std::vector<int> HandlerReplay::PerStep(double tickPhase, int extraTickAfter, const BeforeTick& beforeTick,
                                        const Count& count, const Stall& stall)
{
    Fresh();
    TraceCapture quiet;
    std::vector<int> counted(steps.size(), 0);
    if (c.arrivals.empty() || steps.empty())
        return counted;
    EXPECT_EQ(parse_initialize_message(c.initReply.c_str()), 1);
    finish_start_up();
    const double first = c.arrivals.front().ms;
    channel.nowMSec = first;
    for (const std::string& text : c.setup) {
        channel.incoming.push_back({text, first});
        sigio_handler();
    }
    const double interval = m->TimerIntervalMSec;
    // Ticks go on for one server cycle of timer intervals past the last arrival, so the answers to
    // it are counted too.
    const double end = c.arrivals.back().ms + m->interrupts_per_cycle * interval;
    double nextTick = first + tickPhase;
    int known = 0;       // the step of the last datagram come
    bool alarm = false;  // a tick waits for the processor
    bool input = false;  // datagrams wait in the socket
    double freeAt = 0;   // when the process gets the processor again
    std::size_t i = 0;
    while (i < c.arrivals.size() || nextTick <= end) {
        // A tick due at the same time as a datagram runs first.
        const bool tickNext = i >= c.arrivals.size() || nextTick <= c.arrivals[i].ms;
        const double t = tickNext ? nextTick : c.arrivals[i].ms;
        // The process is busy until the later of its own clock and, when t lies in the stall, the
        // stall's end; a long tick may have moved the clock past t.
        const double busyTo = std::max(channel.nowMSec, stall.Holds(t) ? stall.to : t);
        // A held-back tick only sets alarm, so all ticks in one busy stretch fold into one. With
        // ticks at 105, 125 and 145 and a stall from 100 to 140, the first two run as a single
        // tick at 140. The tick at 145 then runs as usual.
        if (busyTo > t) {
            freeAt = std::max(freeAt, busyTo);
            if (tickNext) {
                alarm = true;
                nextTick += interval;
            } else {
                channel.incoming.push_back({c.arrivals[i].text, t});
                known = stepOf[i++];
                input = true;
            }
            continue;
        }
        if (alarm || input) {
            // What waited runs once the processor is back: the tick first.
            channel.nowMSec = std::max(channel.nowMSec, freeAt);
            if (alarm)
                Tick(known, beforeTick, count, counted);
            if (input)
                sigio_handler();
            alarm = input = false;
            continue; // the event may fall in a long tick's time now
        }
        channel.nowMSec = t;
        if (tickNext) {
            Tick(known, beforeTick, count, counted);
            nextTick += interval;
            continue;
        }
        channel.incoming.push_back({c.arrivals[i].text, t});
        known = stepOf[i];
        sigio_handler();
        // The extra tick runs at the same clock, right after this arrival is handled.
        if (static_cast<int>(i) == extraTickAfter)
            Tick(known, beforeTick, count, counted);
        ++i;
    }
    // Whatever is still held back at the end runs once the processor is free, the tick first.
    channel.nowMSec = std::max(channel.nowMSec, freeAt);
    if (alarm)
        Tick(known, beforeTick, count, counted);
    if (input)
        sigio_handler();
    return counted;
}
