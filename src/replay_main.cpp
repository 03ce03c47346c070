// Replays a recorded conversation with the server through the player's own
// cycle and prints the world model after every update, one JSON line each.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/TeamProviders.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "runtime/WorldJson.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s TRACE [player options...]\n", argv[0]);
        return 2;
    }
    std::vector<TraceLine> lines;
    std::string error;
    if (!ReadTrace(argv[1], lines, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    RegisterTeamProviders();
    auto memory = std::make_unique<Memory>();
    // No log files unless the options ask for them.
    memory->save_log = memory->save_sound_log = memory->save_action_log_level = 0;
    ReplayDriver driver(*memory);
    driver.TakeInitCommand(lines);
    driver.FollowRecordedMoves(lines);
    // argv[1] stands where the program name would: the option reader skips it.
    memory->GetOptions(argc - 1, argv + 1);

    const bool ok = driver.Run(lines,
                               [](const Memory& m, const std::vector<std::string>& sent) {
                                   printf("%s\n", WorldJson(m, sent).c_str());
                               },
                               error);
    if (!ok) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
