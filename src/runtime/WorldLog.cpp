#include "runtime/WorldLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/WorldJson.h"
#include "utility/MyError.h"

namespace {

CycleDecision gDecision = nullptr;
std::string gFolder;
FILE* gFile = nullptr;
bool gFailed = false;

void DecideAndRecord()
{
    gDecision();
    const Memory& m = *Mem;
    // Named once the server has told me my number.
    if (gFile == nullptr && !gFailed && m.MyNumber > 0) {
        const std::string path = WorldLogFile(gFolder, m.team_name, m.MyNumber);
        gFile = std::fopen(path.c_str(), "w");
        gFailed = gFile == nullptr;
        if (gFailed)
            std::fprintf(stderr, "cannot write the world log %s\n", path.c_str());
    }
    if (gFile == nullptr)
        return;
    const std::string line = WorldJson(m, {});
    // Line by line: a player stopped from outside keeps what it wrote.
    if (std::fprintf(gFile, "%s\n", line.c_str()) < 0 || std::fflush(gFile) != 0) {
        MyError("world log: write failed");
        std::fclose(gFile);
        gFile = nullptr;
        gFailed = true;
    }
}

} // namespace

std::string WorldLogFile(const std::string& folder, const std::string& team, int number)
{
    return folder + "/" + team + "-" + std::to_string(number) + ".jsonl";
}

void StartWorldLogFromEnvironment()
{
    const char* folder = std::getenv(kWorldLogVariable);
    if (folder == nullptr || *folder == '\0')
        return;
    gFolder = folder;
    gDecision = RegisteredCycleDecision();
    SetCycleDecision(DecideAndRecord);
}
