/*
 * Runs scripts/start-team.sh as a user would, in its own process group and temporary folder, with
 * its combined output captured to a file and its exit status kept. Bad arguments and a name
 * already locked must end with status 2 before anything starts. Against a silent fake server, the
 * script must end with status 1 and report each of the 11 players' connection failure.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/FakeServer.h"
#include "support/ProcessGroup.h"
#include "support/TempDir.h"

namespace {

const std::string kScript = std::string(QV_REPO_DIR) + "/scripts/start-team.sh";

// The team script as a user runs it, with the player of this build.
struct TeamScript {
    TempDir dir;
    std::string output;
    int status = -1;

    void Run(const std::vector<std::string>& args, int timeoutMs = 120000)
    {
        std::vector<std::string> argv = {kScript};
        argv.insert(argv.end(), args.begin(), args.end());
        // Taken from the player binary's path and passed as QUORVANE_BUILD, so the script starts
        // the same build the tests use.
        const std::string flavour =
            std::string(QV_PLAYER_BINARY).find("/build/sanitize/") != std::string::npos ? "sanitize" : "plain";
        ProcessGroup script(argv, dir.Path(), dir.File("out.txt"), {"QUORVANE_BUILD=" + flavour});
        // A script that does not exit in time fails the test, showing what it printed so far.
        ASSERT_TRUE(script.WaitForExit(timeoutMs)) << dir.Read("out.txt");
        status = script.ExitStatus();
        output = dir.Read("out.txt");
    }
};

TEST(TeamScript, ChecksItsArgumentsBeforeAnythingIsBuiltOrStarted)
{
    const struct Case {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"localhost", "abc"}, "start-team.sh: the port must be a number in 1..65535, not \"abc\"\n"},
        {{"localhost", "70000"}, "start-team.sh: the port must be a number in 1..65535, not \"70000\"\n"},
        {{"no-such-host.invalid", "6000"}, "start-team.sh: the host no-such-host.invalid is not known\n"},
        {{"localhost", "6000", "../x"},
         "start-team.sh: \"../x\" is no team name: 1 to 15 letters, digits, '_' or '-'\n"},
        {{"localhost", "6000", "SixteenLettersAb"}, "start-team.sh: \"SixteenLettersAb\" is no team name"},
    };
    for (const Case& c : cases) {
        TeamScript script;
        script.Run(c.args, 30000);
        EXPECT_EQ(script.status, 2) << script.output;
        // rfind at position 0 checks that the output begins with the expected message.
        EXPECT_EQ(script.output.rfind(c.line, 0), 0u) << script.output;
        EXPECT_EQ(script.output.find("Started"), std::string::npos);
    }
}

TEST(TeamScript, RefusesASecondTeamOfANameAlreadyRunningHere)
{
    // As a first team of the name holds it while it runs.
    const std::string lock = std::string(QV_REPO_DIR) + "/team/logs/.LockTest.lock";
    std::filesystem::create_directories(std::string(QV_REPO_DIR) + "/team/logs");
    const int fd = open(lock.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // Holds the exclusive lock the script takes for this team name, so the script sees the name as
    // running; the lock is released once the script has returned.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    TeamScript script;
    script.Run({"127.0.0.1", "6000", "LockTest"}, 30000);
    close(fd);
    EXPECT_EQ(script.status, 2);
    EXPECT_NE(script.output.find("start-team.sh: a team named LockTest is already running from"), std::string::npos)
        << script.output;
    EXPECT_EQ(script.output.find("Started"), std::string::npos);
}

// Against a server that never answers, each player's own last word is shown.
TEST(TeamScript, SaysWhyEachPlayerEnded)
{
    FakeServer silent;
    TeamScript script;
    // A fake server that receives but never answers, so every player's init wait fails.
    script.Run({"127.0.0.1", std::to_string(silent.InitPort()), "NoAnswer"});
    EXPECT_EQ(script.status, 1) << script.output;
    for (int i = 1; i <= 11; ++i) {
        const std::string line = "player " + std::to_string(i) + " could not connect to the server at 127.0.0.1:" +
                                 std::to_string(silent.InitPort()) +
                                 ": Havn't got init message:don't know my side and my number\n";
        EXPECT_NE(script.output.find(line), std::string::npos) << script.output;
    }
    EXPECT_EQ(script.output.find("shut down normally"), std::string::npos);
}

} // namespace
