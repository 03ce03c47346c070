#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The folders of src/, bottom to top: a file may include headers of its own
// folder and of the folders below it. Keep in step with the README.
constexpr std::array<const char*, 11> kOrder = {"utility", "geometry",    "config", "worldmodel", "skills",  "coordination",
                                               "runtime", "positioning", "onball", "behaviour",  "uncalled"};

// The one include that runs up the order: the world-model object, whose
// process-wide pointer Mem and command operations the skills and the
// attention choice need below it. Only these files may use it from below.
constexpr const char* kWorldObject = "runtime/Memory.h";
const std::vector<std::string> kReachTheWorldObject = {
    "coordination/CommunicateAttention.cpp",
    "skills/ActionInfoCloseInterception.cpp",
    "skills/Dribble.cpp",
    "skills/DribbleAvoidOpponents.cpp",
    "skills/DribbleControlling.cpp",
    "skills/DribbleDispatch.cpp",
    "skills/DribbleGeometry.h",
    "skills/DribbleHoldBall.cpp",
    "skills/DribbleKickToMyself.cpp",
    "skills/DribbleTargets.cpp",
    "skills/DribbleTurnWithBall.cpp",
    "skills/FaceTargets.cpp",
    "skills/KickBallHandling.cpp",
    "skills/KickCommand.cpp",
    "skills/KickModel.cpp",
    "skills/KickSmartKick.cpp",
    "skills/MovementBallSkills.cpp",
    "skills/MovementGetBall.cpp",
    "skills/MovementGoToPoint.cpp",
    "skills/MovementOnSides.cpp",
    "skills/ScanFace.cpp",
    "skills/SeenCycles.cpp",
    "skills/StaticBall.cpp",
    "skills/VisualControl.cpp",
    "skills/VisualControlAttentionMap.cpp",
    "skills/VisualControlBallSearch.cpp",
    "skills/VisualControlLookBehaviours.cpp",
    "skills/VisualControlLookDirections.cpp",
    "skills/VisualControlRequestDumps.cpp",
    "skills/VisualControlRequestResolution.cpp",
    "skills/VisualControlRequests.cpp",
    "skills/VisualControlViewCandidates.cpp",
    "skills/VisualControlViewWidth.cpp",
    "skills/VisualDecision.cpp",
};

int Rank(const std::string& folder)
{
    const auto it = std::find(kOrder.begin(), kOrder.end(), folder);
    return it == kOrder.end() ? -1 : static_cast<int>(it - kOrder.begin());
}

bool Listed(const std::string& file)
{
    return std::find(kReachTheWorldObject.begin(), kReachTheWorldObject.end(), file) != kReachTheWorldObject.end();
}

// The header named by `#include "folder/..."`, else empty.
std::string IncludedHeader(const std::string& line)
{
    const std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#')
        return "";
    const std::size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0)
        return "";
    const std::size_t open = line.find('"', word + 7);
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos)
        return "";
    const std::string header = line.substr(open + 1, close - open - 1);
    return header.find('/') == std::string::npos ? "" : header;
}

// Every include of a folder that `folder` may not use, as "file:line: include".
std::vector<std::string> UpwardIncludes(const std::filesystem::path& root)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        if (std::distance(relative.begin(), relative.end()) < 2)
            continue;  // the executables' sources stand above every folder
        const std::string folder = relative.begin()->generic_string();
        const int own = Rank(folder);
        if (own < 0) {
            found.push_back(relative.string() + ": folder '" + folder + "' is not in the written order");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string header = IncludedHeader(line);
            if (header.empty() || (header == kWorldObject && Listed(relative.generic_string())))
                continue;
            const int used = Rank(header.substr(0, header.find('/')));
            if (used > own || used < 0)
                found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Layering, NoFileIncludesFromAFolderAboveItsOwn)
{
    const std::vector<std::string> upward = UpwardIncludes(QV_SOURCE_DIR);
    std::string report;
    for (const std::string& u : upward)
        report += "\n  " + u;
    EXPECT_TRUE(upward.empty()) << "includes against the order utility < geometry < config < worldmodel < skills"
                                   " < coordination < runtime < positioning < onball < behaviour < uncalled:"
                                << report;
}

// The exemption is exactly the listed files: each of them still reaches
// the world object, and a file that stops doing so leaves the list.
TEST(Layering, TheWorldObjectIsReachedFromBelowByTheListedFilesOnly)
{
    const std::filesystem::path root(QV_SOURCE_DIR);
    const int runtime = Rank("runtime");
    std::vector<std::string> reaching;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        if (std::distance(relative.begin(), relative.end()) < 2 || Rank(relative.begin()->string()) >= runtime)
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (IncludedHeader(line) == kWorldObject) {
                reaching.push_back(relative.generic_string());
                break;
            }
        }
    }
    std::sort(reaching.begin(), reaching.end());
    std::vector<std::string> listed = kReachTheWorldObject;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(reaching, listed);
}

TEST(Layering, TheCheckSeesEveryFolder)
{
    // A source tree moved or renamed must not make the check pass on nothing.
    for (const char* folder : kOrder)
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(QV_SOURCE_DIR) / folder)) << folder;
}

} // namespace
