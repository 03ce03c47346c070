// OptionInfo: the start-up check of the values a player cannot run with.
#include <cstdio>
#include <string>

#include "config/OptionInfo.h"

namespace {

std::string Report(const char* format, const char* name, const char* detail)
{
    char line[200];
    std::snprintf(line, sizeof(line), format, name, detail);
    return line;
}

struct Bound {
    const char* name;
    const int* field;
    int least;
    int most;
    const char* meaning;
};

} // namespace

std::string OptionInfo::StartOptionFault() const
{
    if (!commandLineFault.empty())
        return commandLineFault;

    // The values that decide whether the player can reach the server and keep its clock.
    const Bound bounds[] = {
        {"port", &port, 1, 65535, "a UDP port"},
        {"simulator_step", &simulator_step, 1, 10000, "milliseconds per cycle"},
        {"interrupts_per_cycle", &interrupts_per_cycle, 1, 100, "timer ticks per cycle"},
        {"reconnect", &reconnect, 0, 11, "0, or the shirt number to take over"},
        {"goalie_number", &goalie_number, 1, 11, "a shirt number"},
    };
    for (const Bound& bound : bounds) {
        if (*bound.field < bound.least || *bound.field > bound.most) {
            char range[120];
            std::snprintf(range, sizeof(range), "%d is outside %d..%d (%s)", *bound.field, bound.least, bound.most,
                          bound.meaning);
            return Report("Bad value for option -%s: %s", bound.name, range);
        }
    }
    if (!(version > 0 && version < 100))
        return Report("Bad value for option -%s: %s", "version", "the protocol version must lie in 0..100");
    return "";
}
