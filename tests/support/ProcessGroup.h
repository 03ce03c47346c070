#ifndef QUORVANE_TESTS_PROCESSGROUP_H
#define QUORVANE_TESTS_PROCESSGROUP_H

#include <sys/types.h>

#include <string>
#include <vector>

// A command started as the leader of a process group of its own, so that it
// and everything it starts can be stopped together; stopped when destroyed.
class ProcessGroup {
public:
    // Runs argv[0] (a path, not looked up) in folder dir with its standard
    // output and error in outputFile; env holds extra "NAME=value" entries.
    ProcessGroup(const std::vector<std::string>& argv, const std::string& dir, const std::string& outputFile,
                 const std::vector<std::string>& env = {});
    ~ProcessGroup();
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    // Whether the leader has ended (it is reaped here, once).
    bool Exited();
    // Waits up to timeoutMs for the leader; false while it still runs.
    bool WaitForExit(int timeoutMs);
    // The leader's exit status (0..255), or 128 + the signal that ended it.
    int ExitStatus() const { return exitStatus; }
    // Processes of the group whose command name (as in /proc/PID/comm) is name.
    int CountMembersNamed(const std::string& name) const;
    // TERM to the whole group, then KILL to what is left after graceMs.
    void Stop(int graceMs = 3000);
    pid_t Id() const { return pid; }

private:
    bool GroupAlive() const;

    pid_t pid = -1;
    bool exited = false;
    int exitStatus = -1;
};

#endif
