/*
 * Reads the server's text log into per-player tallies in one pass. Each line keyed "T,S" before
 * its first tab is either a referee call, which sets the first kick-off and whether play is
 * stopped, or a message received from a player, whose top-level command names feed the init order,
 * says in stopped steps, main commands per step and dash and tackle cycles. The other methods only
 * look these tallies up, so Read must come first.
 */
#include "support/TextLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace {
const std::array<const char*, 6> kMainCommands = {"dash", "turn", "kick", "catch", "move", "tackle"};

bool IsMainCommand(const std::string& name)
{
    return std::find(kMainCommands.begin(), kMainCommands.end(), name) != kMainCommands.end();
}

// "T,S" at the start of a line; false when the line has no such key.
bool ParseStep(const std::string& line, TextLog::Step& step, size_t& rest)
{
    const size_t tab = line.find('\t');
    const size_t comma = line.find(',');
    // The comma must come before the first tab, so a comma inside the message is never taken for
    // the key.
    if (tab == std::string::npos || comma == std::string::npos || comma > tab)
        return false;
    const std::string t = line.substr(0, comma);
    const std::string s = line.substr(comma + 1, tab - comma - 1);
    // Nine digits at most keeps atoi within int range; "120,3<TAB>Recv ..." gives step (120, 3)
    // and rest 6.
    if (t.empty() || s.empty() || t.find_first_not_of("0123456789") != std::string::npos ||
        s.find_first_not_of("0123456789") != std::string::npos || t.size() > 9 || s.size() > 9)
        return false;
    step = {std::atoi(t.c_str()), std::atoi(s.c_str())};
    rest = tab + 1;
    return true;
}

// "Recv TEAM_N: MESSAGE"; the team name may itself hold '_', the number is after the last one
// before ": ". Coaches ("Recv TEAM_Coach: ...") are not players.
bool ParseRecv(const std::string& text, TextLog::Player& player, std::string& message)
{
    if (text.rfind("Recv ", 0) != 0)
        return false;
    const size_t colon = text.find(": ", 5);
    if (colon == std::string::npos)
        return false;
    // The last underscore before ": " splits team from number: "Recv my_team_7: (dash 50)" gives
    // "my_team" and 7; below 6 the team name would be empty.
    const size_t underscore = text.rfind('_', colon);
    if (underscore == std::string::npos || underscore < 6 || underscore + 1 >= colon)
        return false;
    const std::string number = text.substr(underscore + 1, colon - underscore - 1);
    if (number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    player = {text.substr(5, underscore - 5), std::atoi(number.c_str())};
    message = text.substr(colon + 2);
    return true;
}
} // namespace

std::vector<std::string> TextLog::TopLevelCommands(const std::string& message)
{
    std::vector<std::string> names;
    int depth = 0;
    // An opening parenthesis at depth 0 starts a command named by the letters and underscores
    // after it; for (dash 50)(say "(kick)") the names are dash and say, since quoted text is
    // jumped over whole.
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if (c == '"') {
            const size_t close = message.find('"', i + 1);
            if (close == std::string::npos)
                break;
            i = close;
        } else if (c == '(') {
            if (depth == 0) {
                size_t end = i + 1;
                while (end < message.size() && (std::isalpha(static_cast<unsigned char>(message[end])) ||
                                                message[end] == '_'))
                    ++end;
                names.push_back(message.substr(i + 1, end - i - 1));
            }
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        }
    }
    return names;
}

int TextLog::CountMainCommands(const std::string& message)
{
    const std::vector<std::string> names = TopLevelCommands(message);
    return static_cast<int>(std::count_if(names.begin(), names.end(), IsMainCommand));
}

bool TextLog::Read(const std::string& path)
{
    *this = TextLog();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the text log " + path;
        return false;
    }
    bool kickedOff = false;
    bool playStopped = true; // before_kick_off at the start
    std::string line;
    while (std::getline(in, line)) {
        Step step;
        size_t rest = 0;
        if (!ParseStep(line, step, rest))
            continue;
        const std::string text = line.substr(rest);
        if (text.rfind("(referee ", 0) == 0) {
            const std::string call = text.substr(9, text.find_first_of(" )", 9) - 9);
            if (call.rfind("kick_off_", 0) == 0 && !kickedOff) {
                kickedOff = true;
                firstKickOff = step;
            }
            // The calls that end play; every other call (a play mode, a goal, a foul) leaves it on.
            playStopped = call == "before_kick_off" || call == "time_over" || call == "time_up" ||
                          call == "half_time";
            continue;
        }
        Player player;
        std::string message;
        if (!ParseRecv(text, player, message))
            continue;
        if (message.rfind("(init", 0) == 0 &&
            std::find(connected.begin(), connected.end(), player) == connected.end())
            connected.push_back(player);
        const std::vector<std::string> names = TopLevelCommands(message);
        // The clock stands in any step of cycle 0 and any step with S > 0: (0,0) and (57,2) count,
        // (57,0) does not.
        const bool clockStands = step.first == 0 || step.second > 0;
        auto& says = stoppedSays[player];
        // A step is stored once however many says it holds; comparing with the last entry keeps
        // the list free of repeats.
        if (clockStands && std::find(names.begin(), names.end(), "say") != names.end() &&
            (says.empty() || says.back() != step))
            says.push_back(step);
        const int main = static_cast<int>(std::count_if(names.begin(), names.end(), IsMainCommand));
        if (main == 0)
            continue;
        // Counts add up per step, so two messages with one dash each in one step make 2 there.
        mainPerStep[player][step] += main;
        // Only steps with S = 0 are kept, and a cycle is appended only above the last, so each
        // list stays ascending for the lower_bound in SentInCyclesBefore.
        for (const char* name : {"dash", "tackle"}) {
            auto& cycles = commandCycles[player][name];
            if (std::find(names.begin(), names.end(), name) != names.end() && step.second == 0 &&
                (cycles.empty() || cycles.back() < step.first))
                cycles.push_back(step.first);
        }
        // In play means after the first kick-off, with the latest referee call none of the four
        // that stop play.
        if (kickedOff && !playStopped)
            mainPerStepInPlay[player][step] += main;
    }
    return true;
}

TextLog::MainCommandSteps TextLog::MainCommandsInPlay(const Player& player) const
{
    MainCommandSteps result;
    const auto it = mainPerStepInPlay.find(player);
    if (it == mainPerStepInPlay.end())
        return result;
    result.steps = static_cast<int>(it->second.size());
    result.twoOrMore = static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& s) { return s.second >= 2; }));
    return result;
}

int TextLog::CyclesWithMainCommand(const Player& player, const std::vector<int>& cycles) const
{
    const auto it = mainPerStep.find(player);
    if (it == mainPerStep.end())
        return 0;
    return static_cast<int>(std::count_if(cycles.begin(), cycles.end(), [&](int t) {
        // Only the step (t, 0) is looked at, so a main command sent at (t, 1) does not count for
        // cycle t; a cycle listed twice counts twice.
        return it->second.count(Step{t, 0}) > 0;
    }));
}

bool TextLog::SentInCyclesBefore(const Player& player, const std::string& command, int cycle, int cycles) const
{
    const auto it = commandCycles.find(player);
    if (it == commandCycles.end())
        return false;
    const auto sent = it->second.find(command);
    if (sent == it->second.end())
        return false;
    // The first recorded cycle not below cycle - cycles must lie before cycle: dashes at 10 and
    // 14, cycle 15, cycles 3 gives window 12 to 14 holding 14, so true; cycles 0 gives an empty
    // window.
    const auto first = std::lower_bound(sent->second.begin(), sent->second.end(), cycle - cycles);
    return first != sent->second.end() && *first < cycle;
}

std::vector<TextLog::Step> TextLog::SaysInStoppedSteps(const Player& player) const
{
    const auto it = stoppedSays.find(player);
    return it == stoppedSays.end() ? std::vector<Step>{} : it->second;
}
