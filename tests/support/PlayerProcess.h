#ifndef QUORVANE_TESTS_PLAYERPROCESS_H
#define QUORVANE_TESTS_PLAYERPROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

// The real player executable, run in a folder of its own with its output
// captured; it reads the team's formation file unless the arguments name another.
class PlayerProcess {
public:
    PlayerProcess(const std::string& workingDir, const std::vector<std::string>& args);
    ~PlayerProcess();
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;

    // Waits up to timeoutMs for the exit; false while it still runs.
    bool WaitForExit(int timeoutMs);
    // The exit status as main returned it (0..255), or -1 when it died of a signal.
    int ExitStatus() const { return exitStatus; }
    std::string Stdout() const;
    std::string Stderr() const;

private:
    std::string dir;
    pid_t pid = -1;
    bool exited = false;
    int exitStatus = -1;
};

#endif
