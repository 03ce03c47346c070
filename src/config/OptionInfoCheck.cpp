// The check of every option value, and the start-up's verdict on them.
#include "config/OptionCheck.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config/OptionInfo.h"
#include "config/ParamRanges.h"

namespace {

// The values outside which the player cannot reach the server, keep its
// clock or send at all; the server's own parameters, which are options too,
// keep the ranges the server's messages are held to.
using Bound = ParamRange;

const Bound kBounds[] = {
    {"port", 1, 65535, "a UDP port"},
    {"interrupts_per_cycle", 1, 100, "timer ticks per cycle"},
    // Below 0 no tick is ever late enough to act.
    {"interrupts_left_to_act", 0, 100, "timer ticks"},
    {"reconnect", 0, 11, "0, or the shirt number to take over"},
    {"goalie_number", 1, 11, "a shirt number"},
    {"version", 1, 99, "the protocol version"},
};

// Options the running player was built on: the timer is armed with the
// first two, and the server and the sights know the team by its name.
struct Fixed {
    const char* name;
    const char* reason;
};

const Fixed kFixedInPlay[] = {
    {"simulator_step", "the timer runs on it"},
    {"interrupts_per_cycle", "the timer runs on it"},
    {"team_name", "the server knows the team by it"},
};

const Bound* BoundOf(const char* name)
{
    for (const Bound& bound : kBounds) {
        if (std::strcmp(bound.name, name) == 0)
            return &bound;
    }
    return FindParamRange(name);
}

// A number must be the whole value: "12abc" or "abc" would be read as
// something the user did not mean.
bool WholeInt(const char* text, int& value)
{
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool WholeFloat(const char* text, float& value)
{
    errno = 0;
    char* end = nullptr;
    const float number = std::strtof(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

std::string Quoted(const char* format, const char* value)
{
    char line[160];
    // A long value is shown by its start.
    std::snprintf(line, sizeof(line), format, value);
    return line;
}

// "" when the option has no bound or the value lies within it.
std::string BoundFault(const Bound* bound, double value)
{
    if (bound == nullptr || (value >= bound->least && value <= bound->most))
        return "";
    char line[160];
    std::snprintf(line, sizeof(line), "%g is outside %g..%g (%s)", value, bound->least, bound->most, bound->meaning);
    return line;
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

std::string TeamNameFault(const char* name)
{
    const std::size_t length = std::strlen(name);
    bool plain = length >= 1 && length <= static_cast<std::size_t>(kLongestTeamName);
    for (std::size_t i = 0; plain && i < length; ++i)
        plain = IsNameCharacter(name[i]);
    if (plain)
        return "";
    char line[160];
    std::snprintf(line, sizeof(line), "\"%.40s%s\" is no team name: 1 to %d letters, digits, '_' or '-'", name,
                  length > 40 ? "..." : "", kLongestTeamName);
    return line;
}

std::string OptionValueFault(const OptionRecord& record, const char* value)
{
    const Bound* bound = BoundOf(record.name);
    switch (record.kind) {
    case OT_Int: {
        int number = 0;
        return WholeInt(value, number) ? BoundFault(bound, number) : Quoted("\"%.40s\" is not a whole number", value);
    }
    case OT_Float: {
        float number = 0;
        return WholeFloat(value, number) ? BoundFault(bound, number) : Quoted("\"%.40s\" is not a number", value);
    }
    case OT_String: {
        if (std::strcmp(record.name, "team_name") == 0)
            return TeamNameFault(value);
        const std::size_t length = std::strlen(value);
        if (record.capacity > 0 && length >= static_cast<std::size_t>(record.capacity)) {
            char line[160];
            std::snprintf(line, sizeof(line), "%zu characters, more than the %d it holds", length,
                          record.capacity - 1);
            return line;
        }
        return "";
    }
    case OT_Flag:
    case OT_OnOff:
        break;
    }
    return "";
}

const char* OptionFixedInPlay(const char* name)
{
    for (const Fixed& fixed : kFixedInPlay) {
        if (std::strcmp(fixed.name, name) == 0)
            return fixed.reason;
    }
    return nullptr;
}

std::string OptionInfo::StartOptionFault() const
{
    return startFault;
}
