/*
 * Runs the player executable in a forked child inside a working folder. Its standard output and
 * error go to player.out and player.err there, and the team's formation file is named ahead of the
 * test's arguments. The parent polls for its exit and kills it when destroyed if it has not been
 * reaped.
 */
#include "support/PlayerProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/TempDir.h"

PlayerProcess::PlayerProcess(const std::string& workingDir, const std::vector<std::string>& args) : dir(workingDir)
{
    pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        // Exit status 120 means the child could not enter the folder and 121 that execv failed, so
        // both differ from the player's own exits.
        if (chdir(dir.c_str()) != 0)
            _exit(120);
        const int out = open("player.out", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("player.err", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(QV_PLAYER_BINARY));
        // The player checks the team's formation file before it connects;
        // a test that wants another names it after this.
        static const char kFormationOption[] = "-formation_conf";
        static const char kFormationFile[] = QV_REPO_DIR "/team/formations.conf";
        argv.push_back(const_cast<char*>(kFormationOption));
        argv.push_back(const_cast<char*>(kFormationFile));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QV_PLAYER_BINARY, argv.data());
        _exit(121);
    }
}

PlayerProcess::~PlayerProcess()
{
    // Only a child not yet reaped is killed and then waited for.
    if (!exited && pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool PlayerProcess::WaitForExit(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!exited) {
        int status = 0;
        // Polls every 20 ms. The deadline is checked only after a poll, so a timeout of 0 still
        // polls once.
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string PlayerProcess::Stdout() const
{
    return ReadFile(dir + "/player.out");
}

std::string PlayerProcess::Stderr() const
{
    return ReadFile(dir + "/player.err");
}
