/*
 * Replays a recorded client-server trace through the player's real cycle handlers, with no
 * network. ReadTrace turns the file into TraceLine entries, and ReplayTraceFile builds a fresh
 * Memory, takes the team and goalie flag from the recorded init, collects the recorded commands,
 * applies the options and calls Run. Run feeds the init reply, then walks the received lines in
 * order, firing the timer handler at each interval due before a line's time and passing the line
 * to the I/O handler. The Memory's ServerLink points at this driver's link, whose replay channel
 * replaces the socket and the clock, while the globals Mem and gFollowing lead the static hooks
 * back to this Memory and driver.
 */
#include "runtime/ReplayDriver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "runtime/Agent.h"
#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "worldmodel/MessageParser.h"

// Each line has the form "<dir> <ms> <text>". For example, "> 1500.25 (dash 80) #nonul" gives
// direction '>', ms 1500.25 and text "(dash 80)", with the trailing " #nonul" cut off. Blank lines
// and '#' lines are skipped, and the first malformed line stops reading with its file and line
// number in error.
bool ReadTrace(const std::string& path, std::vector<TraceLine>& lines, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t space = line.find(' ', 2);
        if ((line[0] != '<' && line[0] != '>') || line.size() < 4 || line[1] != ' ' || space == std::string::npos) {
            error = path + ":" + std::to_string(number) + ": not a trace line";
            return false;
        }
        TraceLine entry{line[0], std::strtod(line.c_str() + 2, nullptr), line.substr(space + 1)};
        const std::string noNul = " #nonul";
        if (entry.text.size() >= noNul.size()
            && entry.text.compare(entry.text.size() - noNul.size(), noNul.size(), noNul) == 0)
            entry.text.erase(entry.text.size() - noNul.size());
        lines.push_back(std::move(entry));
    }
    return true;
}

// m keeps a pointer to this driver's link, and the link's replay pointer routes SendToServer,
// ReceiveFromServer and LinkClockMSec through channel.
ReplayDriver::ReplayDriver(Memory& memory) : m(memory)
{
    link.replay = &channel;
    m.ServerLink = &link;
}

void ReplayDriver::TakeInitCommand(const std::vector<TraceLine>& lines)
{
    for (const TraceLine& line : lines) {
        // Only the first sent "(init " line counts. Its first word after init becomes the team
        // name, and the goalie flag is set only when "(goalie)" appears in the line.
        if (line.direction != '>' || line.text.rfind("(init ", 0) != 0)
            continue;
        char team[sizeof(m.team_name)] = "";
        if (sscanf(line.text.c_str(), "(init %19s", team) == 1)
            snprintf(m.team_name, sizeof(m.team_name), "%s", team);
        m.goalie = line.text.find("(goalie)") != std::string::npos ? 1 : 0;
        return;
    }
}

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The driver whose Run is wrapping the decision now.
ReplayDriver* gFollowing = nullptr;

int ViewWidthOf(const char* word)
{
    if (std::strcmp(word, "narrow") == 0)
        return VW_Narrow;
    if (std::strcmp(word, "normal") == 0)
        return VW_Normal;
    return std::strcmp(word, "wide") == 0 ? VW_Wide : VW_Unknown;
}

// Counts the server's steps as their body sensors come in; the body sensor
// that answers the client's own request is no step of its own.
struct StepCounter {
    int steps = 0;
    bool requested = false;

    // True when this line begins a new step.
    bool Take(const TraceLine& line)
    {
        // A sent "(sense_body)" request marks the next received body sensor as its answer. For
        // example, the sequence received sensor, sent request, received sensor, received sensor
        // counts steps 1, none, 2.
        if (line.direction == '>') {
            requested = requested || line.text == "(sense_body)";
            return false;
        }
        if (line.text.rfind("(sense_body ", 0) != 0)
            return false;
        if (requested) {
            requested = false;
            return false;
        }
        ++steps;
        return true;
    }
};

} // namespace

void ReplayDriver::FollowRecordedCommands(const std::vector<TraceLine>& lines)
{
    following = true;
    recorded.clear();
    StepCounter counter;
    for (const TraceLine& line : lines) {
        // Every line is taken, sent ones included, so the counter sees requests. A command sent
        // after the k-th counted body sensor is stored with afterSteps k, and text that
        // ParseRecordedCommand rejects, such as a say or a pointto, is not followed.
        counter.Take(line);
        if (line.direction != '>')
            continue;
        if (ParseRecordedCommand(line.text, scratch) != Slot::None)
            recorded.push_back({counter.steps, line.text});
    }
}

ReplayDriver::Slot ReplayDriver::ParseRecordedCommand(const std::string& text, Command& c)
{
    const char* s = text.c_str();
    float a = 0;
    float b = 0;
    char width[8] = "";
    char quality[8] = "";
    Slot slot = Slot::Main;
    int n = 0;
    c = Command();
    if ((n = sscanf(s, "(dash %f %f", &a, &b)) >= 1) {
        // The second number matters only at 180 in size: "(dash 60 180)" gives power -60, while
        // "(dash 60)" and "(dash 60 90)" both give 60.
        c.type = CMD_dash;
        // A backward dash goes out as a forward power at 180 degrees; the
        // own-motion model takes it as a negative power.
        c.power = n == 2 && std::fabs(b) == 180 ? -a : a;
    } else if (sscanf(s, "(turn_neck %f)", &a) == 1) {
        c.type = CMD_turn_neck;
        c.angle = a;
        slot = Slot::Neck;
    } else if (sscanf(s, "(turn %f)", &a) == 1) {
        c.type = CMD_turn;
        c.angle = a;
    } else if (sscanf(s, "(kick %f %f)", &a, &b) == 2) {
        c.type = CMD_kick;
        c.power = a;
        c.angle = b;
    } else if (sscanf(s, "(move %f %f)", &a, &b) == 2) {
        c.type = CMD_move;
        c.x = a;
        c.y = b;
    } else if (sscanf(s, "(tackle %f", &a) == 1) {
        c.type = CMD_tackle;
        c.power = a;
    } else if (sscanf(s, "(catch %f)", &a) == 1) {
        c.type = CMD_catch;
        c.angle = a;
    } else if (sscanf(s, "(change_view %7[a-z] %7[a-z])", width, quality) == 2 && ViewWidthOf(width) != VW_Unknown &&
               (std::strcmp(quality, "high") == 0 || std::strcmp(quality, "low") == 0)) {
        // Both words were checked, the width against the three known widths and the quality
        // against high and low. Each word is read as at most seven lowercase letters.
        c.type = CMD_change_view;
        c.view_width = ViewWidthOf(width);
        c.view_quality = quality[0] == 'h' ? VQ_High : VQ_Low;
        slot = Slot::View;
    } else {
        return Slot::None;
    }
    snprintf(c.text, sizeof(c.text), "%s", s);
    return slot;
}

void ReplayDriver::TakeOutDecided()
{
    decided.clear();
    // Only the main, neck and view slots are emptied, so pointto and attention commands the
    // decision queued stay. Each valid slot's text is kept in decided, and its type is set to none
    // so it is not sent.
    for (Command* slot : {m.CurrentCommand, &m.NeckCommand, &m.ViewCommand}) {
        if (!slot->Valid())
            continue;
        decided.push_back(slot->text);
        slot->type = CMD_none;
    }
}

bool ReplayDriver::QueueRecorded()
{
    bool any = false;
    // Entries are consumed in recording order up to the steps fed so far, and two entries for the
    // same slot leave the later one in it. Stamping with CurrentTime makes them this cycle's
    // commands.
    for (; nextRecorded < recorded.size() && recorded[nextRecorded].afterSteps <= stepsFed; ++nextRecorded) {
        const Slot which = ParseRecordedCommand(recorded[nextRecorded].text, scratch);
        Command& slot = which == Slot::Main ? *m.CurrentCommand : which == Slot::Neck ? m.NeckCommand : m.ViewCommand;
        slot = scratch;
        slot.time = m.CurrentTime;
        if (slot.type == CMD_move)
            m.MoveTarget = Vector(slot.x, slot.y);
        any = true;
    }
    return any;
}

void ReplayDriver::DecideAndFollow()
{
    // The function is static so it can be registered as the cycle decision, and it reaches the
    // driver through gFollowing. The player's own decision runs first, then its commands are taken
    // out, then the recorded ones fill the slots.
    ReplayDriver& d = *gFollowing;
    d.decision();
    d.TakeOutDecided();
    d.QueueRecorded();
}

void ReplayDriver::Tick(double ms, const WorldUpdate& onUpdate)
{
    // The handlers read channel.nowMSec as the recorded clock, and sent is cleared so onUpdate
    // gets only what this tick sent. A tick with no decision leaves handlerSeconds growing toward
    // the next update.
    channel.nowMSec = ms;
    channel.sent.clear();
    const Time decidedBefore = m.LastDecisionTime;
    const auto start = std::chrono::steady_clock::now();
    sigalrm_handler();
    handlerSeconds += SecondsSince(start);
    if (m.LastDecisionTime == decidedBefore)
        return;
    lastCycleSeconds = handlerSeconds;
    handlerSeconds = 0;
    if (onUpdate)
        onUpdate(m, channel.sent);
}

bool ReplayDriver::Run(const std::vector<TraceLine>& lines, const WorldUpdate& onUpdate, std::string& error)
{
    Mem = &m;
    ResetMessageParser();
    // The recorded commands take the decision's place from inside it, before
    // the tick sends: the player's bookkeeping of what it sent sees them only.
    struct Wrap {
        ReplayDriver& d;
        explicit Wrap(ReplayDriver& driver) : d(driver)
        {
            if (!d.following)
                return;
            // Wrap puts DecideAndFollow in place of the registered decision and restores the
            // original in its destructor, so every return from Run brings the player's own
            // decision back.
            d.decision = RegisteredCycleDecision();
            gFollowing = &d;
            SetCycleDecision(DecideAndFollow);
        }
        ~Wrap()
        {
            if (!d.following)
                return;
            SetCycleDecision(d.decision);
            gFollowing = nullptr;
        }
    } wrap(*this);
    nextRecorded = 0;
    stepsFed = 0;
    std::size_t next = 0;
    double start = 0;
    int result = 2;
    // Received lines go to parse_initialize_message until it stops returning 2. Only a result of 1
    // counts as the handshake, and that line's time starts the clock, with the first tick one
    // interval later.
    for (; next < lines.size() && result == 2; ++next) {
        if (lines[next].direction != '<')
            continue;
        result = parse_initialize_message(lines[next].text.c_str());
        start = lines[next].ms;
    }
    if (result != 1) {
        error = "no init reply in the trace";
        return false;
    }
    finish_start_up();
    // Without a positive interval, nextTick would never advance and the tick loops could not end.
    if (m.TimerIntervalMSec <= 0) {
        error = "no timer interval";
        return false;
    }

    double nextTick = start + m.TimerIntervalMSec;
    StepCounter counter;
    for (; next < lines.size(); ++next) {
        const TraceLine& line = lines[next];
        const bool newStep = counter.Take(line);
        if (line.direction != '<')
            continue;
        // Every tick due at or before the line's time fires first, so the handlers see timer ticks
        // and datagrams in the recorded order.
        while (nextTick <= line.ms && m.Alive) {
            Tick(nextTick, onUpdate);
            nextTick += m.TimerIntervalMSec;
        }
        channel.nowMSec = line.ms;
        // A step without a decision still ran the commands sent in it.
        if (newStep && QueueRecorded())
            SendQueuedCommands();
        // stepsFed moves up only after QueueRecorded has compared entries against the previous
        // count. So a new step first sends the commands recorded during the step before it.
        stepsFed = counter.steps;
        channel.incoming.push_back({line.text, line.ms});
        const auto start = std::chrono::steady_clock::now();
        sigio_handler();
        handlerSeconds += SecondsSince(start);
    }
    // The server is gone: the player ticks on until it notices the silence.
    for (; m.Alive; nextTick += m.TimerIntervalMSec)
        Tick(nextTick, onUpdate);
    return true;
}

bool ReplayTraceFile(const std::string& path, const std::vector<std::string>& options, const ReplayUpdate& onUpdate,
                     std::string& error)
{
    std::vector<TraceLine> lines;
    if (!ReadTrace(path, lines, error))
        return false;
    // The Memory is freed at return, so Mem is cleared on each exit after this point.
    auto memory = std::make_unique<Memory>();
    memory->save_log = memory->save_sound_log = memory->save_action_log_level = 0;
    ReplayDriver driver(*memory);
    driver.TakeInitCommand(lines);
    driver.FollowRecordedCommands(lines);
    // The option reader skips the first word, a program's name.
    std::vector<const char*> words = {path.c_str()};
    for (const std::string& option : options)
        words.push_back(option.c_str());
    memory->GetOptions(static_cast<int>(words.size()), words.data());
    // As the player: a value it refuses is the user's to mend.
    error = memory->StartOptionFault();
    if (!error.empty()) {
        Mem = nullptr;
        return false;
    }
    const bool ok = driver.Run(
        lines, [&](const Memory& m, const std::vector<std::string>& sent) { onUpdate(m, sent, driver); },
        error);
    Mem = nullptr;
    return ok;
}
