#include "runtime/ReplayDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "runtime/Agent.h"
#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "worldmodel/MessageParser.h"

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

ReplayDriver::ReplayDriver(Memory& memory) : m(memory)
{
    link.replay = &channel;
    m.ServerLink = &link;
}

void ReplayDriver::TakeInitCommand(const std::vector<TraceLine>& lines)
{
    for (const TraceLine& line : lines) {
        if (line.direction != '>' || line.text.rfind("(init ", 0) != 0)
            continue;
        char team[sizeof(m.team_name)] = "";
        if (sscanf(line.text.c_str(), "(init %19s", team) == 1)
            snprintf(m.team_name, sizeof(m.team_name), "%s", team);
        m.goalie = line.text.find("(goalie)") != std::string::npos ? 1 : 0;
        return;
    }
}

void ReplayDriver::FollowRecordedMoves(const std::vector<TraceLine>& lines)
{
    recordedMoves.clear();
    int cycle = -1;
    for (const TraceLine& line : lines) {
        if (line.direction == '<' && line.text.rfind("(sense_body ", 0) == 0)
            cycle = atoi(line.text.c_str() + 12);
        if (line.direction != '>' || cycle < 0)
            continue;
        Command c;
        if (ParseRecordedMove(line.text, c))
            recordedMoves[cycle] = c;
    }
}

bool ReplayDriver::ParseRecordedMove(const std::string& text, Command& c)
{
    float value = 0;
    float direction = 0;
    const int dash = sscanf(text.c_str(), "(dash %f %f", &value, &direction);
    if (dash >= 1) {
        c.type = CMD_dash;
        // A backward dash goes out as a forward power at 180 degrees; the
        // own-motion model takes it as a negative power.
        c.power = dash == 2 && std::fabs(direction) == 180 ? -value : value;
    } else if (sscanf(text.c_str(), "(turn %f)", &value) == 1) {
        c.type = CMD_turn;
        c.angle = value;
    } else {
        return false;
    }
    snprintf(c.text, sizeof(c.text), "%s", text.c_str());
    return true;
}

void ReplayDriver::Tick(const WorldUpdate& onUpdate)
{
    channel.sent.clear();
    const Time decidedBefore = m.LastDecisionTime;
    sigalrm_handler();
    if (m.LastDecisionTime == decidedBefore)
        return;
    if (onUpdate)
        onUpdate(m, channel.sent);
    const auto move = recordedMoves.find(m.CurrentTime.cycle);
    if (move != recordedMoves.end() && movedCycle != m.CurrentTime.cycle) {
        movedCycle = m.CurrentTime.cycle;
        *m.CurrentCommand = move->second;
        m.CurrentCommand->time = m.CurrentTime;
        m.send_action();
    }
}

bool ReplayDriver::Run(const std::vector<TraceLine>& lines, const WorldUpdate& onUpdate, std::string& error)
{
    Mem = &m;
    ResetMessageParser();
    std::size_t next = 0;
    double start = 0;
    int result = 2;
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
    if (m.TimerIntervalMSec <= 0) {
        error = "no timer interval";
        return false;
    }

    double nextTick = start + m.TimerIntervalMSec;
    for (; next < lines.size(); ++next) {
        const TraceLine& line = lines[next];
        if (line.direction != '<')
            continue;
        while (nextTick <= line.ms && m.Alive) {
            Tick(onUpdate);
            nextTick += m.TimerIntervalMSec;
        }
        channel.incoming.push_back(line.text);
        sigio_handler();
    }
    // The server is gone: the player ticks on until it notices the silence.
    while (m.Alive)
        Tick(onUpdate);
    return true;
}
