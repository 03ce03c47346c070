#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RunReplayTool(const std::string& trace, int& status)
{
    // From the team folder, as a player runs: its first decision reads the formation and weights files there.
    const std::string command = std::string("cd ") + QV_REPO_DIR + "/team && " + QV_REPLAY_BINARY + " " +
                                QV_TEST_DATA + "/server-traces/" + trace;
    std::vector<std::string> lines;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) {
        status = -1;
        return lines;
    }
    std::string line;
    for (int c = fgetc(out); c != EOF; c = fgetc(out)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(line);
        line.clear();
    }
    status = pclose(out);
    return lines;
}

// The tool itself, end to end: one JSON line per world update, and the
// players it saw listed once the world model holds them.
TEST(ReplayTool, PrintsOneLinePerUpdateWithThePlayersSeen)
{
    int status = 0;
    const std::vector<std::string> lines = RunReplayTool("v9-right2-player.txt", status);
    EXPECT_EQ(status, 0);
    ASSERT_GT(lines.size(), 50u);
    int withPlayers = 0;
    for (const std::string& line : lines) {
        ASSERT_EQ(line.rfind("{\"cycle\":", 0), 0u) << line;
        ASSERT_NE(line.find("\"side\":\"r\",\"unum\":2,"), std::string::npos) << line;
        ASSERT_EQ(line.back(), '}') << line;
        if (line.find("\"players\":[{") != std::string::npos)
            ++withPlayers;
    }
    EXPECT_GT(withPlayers, 0);
}

} // namespace
