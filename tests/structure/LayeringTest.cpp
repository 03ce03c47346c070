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
constexpr std::array<const char*, 11> kOrder = {"utility",     "geometry", "config", "worldmodel", "skills",   "coordination",
                                               "runtime",     "positioning", "onball", "behaviour", "uncalled"};

// The one world-model object, reached from every layer through Mem, whose
// command operations are how the skills act.
constexpr const char* kAllowedEverywhere = "runtime/Memory.h";

int Rank(const std::string& folder)
{
    const auto it = std::find(kOrder.begin(), kOrder.end(), folder);
    return it == kOrder.end() ? -1 : static_cast<int>(it - kOrder.begin());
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
        const std::string folder = relative.begin()->string();
        const int own = Rank(folder);
        if (own < 0) {
            found.push_back(relative.string() + ": folder '" + folder + "' is not in the written order");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string header = IncludedHeader(line);
            if (header.empty() || header == kAllowedEverywhere)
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
                                   " < coordination < runtime < positioning < onball < behaviour:"
                                << report;
}

TEST(Layering, TheCheckSeesEveryFolder)
{
    // A source tree moved or renamed must not make the check pass on nothing.
    for (const char* folder : kOrder)
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(QV_SOURCE_DIR) / folder)) << folder;
}

} // namespace
