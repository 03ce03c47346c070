// Replays a recorded conversation with the server through the player's own
// cycle and prints the world model after every update, one JSON line each.
#include <cstdio>
#include <string>
#include <vector>

#include "behaviour/TeamProviders.h"
#include "runtime/ReplayDriver.h"
#include "runtime/WorldJson.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s TRACE [player options...]\n", argv[0]);
        return 2;
    }
    RegisterTeamProviders();
    std::string error;
    const bool ok = ReplayTraceFile(
        argv[1], std::vector<std::string>(argv + 2, argv + argc),
        [](const Memory& m, const std::vector<std::string>& sent, const ReplayDriver& driver) {
            printf("%s\n", WorldJson(m, sent, driver.Decided()).c_str());
        },
        error);
    if (!ok) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
