/*
 * Starts a command as the leader of its own process group, with input from /dev/null, output and
 * errors in one file, and extra environment entries. Exited and Stop share the reaping: whichever
 * sees the leader end first records exitStatus, once. Signals go to the negative pid, so they
 * reach the whole group, and CountMembersNamed finds the members through /proc.
 */
#include "support/ProcessGroup.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

ProcessGroup::ProcessGroup(const std::vector<std::string>& argv, const std::string& dir,
                           const std::string& outputFile, const std::vector<std::string>& env)
{
    if (argv.empty())
        throw std::invalid_argument("ProcessGroup: no command");
    // Everything the child needs is built before the fork.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork");
    if (pid == 0) {
        // The child makes itself the leader of a group whose id is its own pid.
        setpgid(0, 0);
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        // Setup failures end the child with 120. A failed execv writes the reason into the output
        // file and ends with 121, or with 122 if that write fails.
        if (out < 0 || in < 0 || chdir(dir.c_str()) != 0)
            _exit(120);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        execv(args[0], args.data());
        const std::string why = std::string("cannot run ") + args[0] + ": " + std::strerror(errno) + "\n";
        if (write(2, why.data(), why.size()) < 0)
            _exit(122);
        _exit(121);
    }
    // Also from the parent, so that the group exists before anyone signals it.
    setpgid(pid, pid);
}

ProcessGroup::~ProcessGroup()
{
    Stop(1000);
}

bool ProcessGroup::Exited()
{
    if (!exited) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            // A death by signal maps to 128 plus the signal, so SIGKILL gives 137.
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    return exited;
}

bool ProcessGroup::WaitForExit(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!Exited()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool ProcessGroup::GroupAlive() const
{
    // Signal 0 only probes. EPERM means a member exists but may not be signalled, and that still
    // counts as alive.
    return kill(-pid, 0) == 0 || errno == EPERM;
}

int ProcessGroup::CountMembersNamed(const std::string& name) const
{
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string id = entry.path().filename().string();
        // Only the numeric entries of /proc are processes.
        if (id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // /proc/PID/stat: "PID (COMM) STATE PPID PGRP ..."; COMM may hold spaces and parentheses.
        std::ifstream statFile(entry.path() / "stat");
        std::string stat;
        std::getline(statFile, stat);
        const size_t open = stat.find('(');
        // The last ')' ends the command name, whatever the name holds.
        const size_t close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        long ppid = 0;
        long pgrp = 0;
        // Zombies are left out, and the group id must equal the leader's pid.
        if (!(rest >> state >> ppid >> pgrp) || pgrp != pid || state == "Z")
            continue;
        // Compares only the first 15 characters, the length to which the kernel cuts a command
        // name.
        if (stat.substr(open + 1, close - open - 1) == name.substr(0, 15))
            ++count;
    }
    return count;
}

void ProcessGroup::Stop(int graceMs)
{
    if (pid <= 0)
        return;
    if (GroupAlive()) {
        kill(-pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (GroupAlive() && std::chrono::steady_clock::now() < deadline) {
            // Reaping the leader while waiting keeps it from lingering as a zombie in the group.
            Exited();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (GroupAlive())
            kill(-pid, SIGKILL);
    }
    // A blocking wait after KILL. A second Stop, such as the destructor's, finds the leader
    // already reaped.
    if (!exited) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) {
            exited = true;
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
}
