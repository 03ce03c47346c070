// OptionInfo: the start-up check of the values a player cannot run with.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "config/OptionInfo.h"

namespace {

// A number must be the whole argument: "12abc" or "abc" would be read as
// something the user did not mean.
bool WholeInt(const char* text)
{
    // Cleared so that ERANGE can only come from this call.
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // The int range test matters where long is wider than int: "3000000000" parses as a long but
    // is refused.
    return end != text && *end == '\0' && errno != ERANGE && number >= INT_MIN && number <= INT_MAX;
}

bool WholeFloat(const char* text)
{
    errno = 0;
    char* end = nullptr;
    // isfinite refuses "inf" and "nan", which strtof accepts.
    const float number = std::strtof(text, &end);
    return end != text && *end == '\0' && errno != ERANGE && std::isfinite(number);
}

std::string Report(const char* format, const char* name, const char* detail)
{
    char line[200];
    // The report is cut at 199 characters, so a long value shows only its start.
    std::snprintf(line, sizeof(line), format, name, detail);
    return line;
}

// One int option, the inclusive range it must lie in, and the meaning shown in the report.
struct Bound {
    const char* name;
    const int* field;
    int least;
    int most;
    const char* meaning;
};

} // namespace

std::string OptionInfo::StartOptionFault(int argc, const char* const* argv)
{
    const std::vector<OptionRecord> table = OptionTable();
    // i + 1 < argc makes sure a value follows each name, so a lone last word is never checked.
    for (int i = 1; argv != nullptr && i + 1 < argc; ++i) {
        // "-file" and empty arguments pass over the next word as well.
        if (std::strcmp(argv[i], "-file") == 0 || argv[i][0] == '\0') {
            ++i;
            continue;
        }
        // The + 1 skips the option's first character, the dash.
        const OptionRecord* record = FindOptionRecord(table.data(), argv[i] + 1);
        // Unknown names, flags and on/off options leave i as it is, so the next word is read as an
        // option name in turn.
        if (record == nullptr || (record->kind != OT_Int && record->kind != OT_Float && record->kind != OT_String))
            continue;
        // The ++i consumes the value, so the loop goes on at the next name; string values are
        // consumed unchecked.
        const char* value = argv[++i];
        if (record->kind == OT_Int && !WholeInt(value))
            return Report("Bad value for option -%s: \"%s\" is not a whole number", record->name, value);
        if (record->kind == OT_Float && !WholeFloat(value))
            return Report("Bad value for option -%s: \"%s\" is not a number", record->name, value);
    }

    // The values that decide whether the player can reach the server and keep its clock.
    const Bound bounds[] = {
        {"port", &port, 1, 65535, "a UDP port"},
        {"simulator_step", &simulator_step, 1, 10000, "milliseconds per cycle"},
        {"interrupts_per_cycle", &interrupts_per_cycle, 1, 100, "timer ticks per cycle"},
        {"reconnect", &reconnect, 0, 11, "0, or the shirt number to take over"},
        {"goalie_number", &goalie_number, 1, 11, "a shirt number"},
    };
    // These tests use the fields' current values, and the first one out of range is reported: port
    // 70000 gives "70000 is outside 1..65535 (a UDP port)".
    for (const Bound& bound : bounds) {
        if (*bound.field < bound.least || *bound.field > bound.most) {
            char range[120];
            std::snprintf(range, sizeof(range), "%d is outside %d..%d (%s)", *bound.field, bound.least, bound.most,
                          bound.meaning);
            return Report("Bad value for option -%s: %s", bound.name, range);
        }
    }
    // Both ends are excluded: 0 and 100 are refused.
    if (!(version > 0 && version < 100))
        return Report("Bad value for option -%s: %s", "version", "the protocol version must lie in 0..100");
    // An empty answer means every value passed.
    return "";
}
