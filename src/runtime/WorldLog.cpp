#include "runtime/WorldLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    // The main command the decision chose, so that a reader can tell a
    // player who chose to wait from one whose command went missing.
    std::vector<std::string> decided;
    if (m.CurrentCommand->ValidAt(m.CurrentTime))
        decided.emplace_back(m.CurrentCommand->text);
    const std::string line = WorldJson(m, {}, decided);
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
