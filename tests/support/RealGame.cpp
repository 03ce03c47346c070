/*
 * Runs a whole game on a real rcssserver in a folder of its own. Play picks three free UDP ports
 * and starts the server as its own process group. It waits until the server has bound its port,
 * starts the first team, and waits until the server log shows all 11 of its players before
 * starting the second. After the server ends the game or the timeout passes, it records each
 * team's state and stops the server. The teams then get a grace time to end by themselves, what
 * remains is stopped, and their output is collected.
 */
#include "support/RealGame.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/ProcessGroup.h"
#include "support/TempDir.h"

namespace {
using Clock = std::chrono::steady_clock;

bool UdpPortFree(int port)
{
    // A socket that cannot be made counts as a taken port.
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    // The bind fails while another socket, such as the started server's, holds the port on
    // loopback. The test socket is closed at once, so it does not keep the port.
    const bool free = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(s);
    return free;
}

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

std::string RealGame::FindServer()
{
    const char* given = std::getenv("RCSSSERVER");
    // RCSSSERVER wins when it is set and not empty. Otherwise the first executable rcssserver on
    // PATH that is not a folder is used, with an empty PATH entry meaning the current folder. The
    // result is empty when none is found.
    if (given != nullptr && *given != '\0')
        return given;
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path == nullptr ? "" : path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/rcssserver";
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate;
    }
    return "";
}

int RealGame::FreePort()
{
    // Spread by process id, so that two runs at once rarely try the same
    // ports; QV_GAME_PORT names the first to try on a machine shared by many.
    const char* given = std::getenv("QV_GAME_PORT");
    const int asked = given != nullptr ? std::atoi(given) : 0;
    // A QV_GAME_PORT from 6000 to 10999 is tried first; anything else, including a non-number,
    // makes the process id pick a slot. For example, pid 1234 gives 1234 % 500 = 234, and so port
    // 8340.
    const int first = asked >= 6000 && asked < 11000 ? asked : 6000 + 10 * static_cast<int>(getpid() % 500);
    for (int i = 0; i < 100; ++i) {
        // The tries step by 10 and wrap within 6000..10999, so after 10990 comes 6000. Three ports
        // in a row must be free, for players, coach and online coach; after 100 tries the result
        // is 0.
        const int port = 6000 + (first - 6000 + 10 * i) % 5000;
        if (UdpPortFree(port) && UdpPortFree(port + 1) && UdpPortFree(port + 2))
            return port;
    }
    return 0;
}

RealGame::RealGame(Settings s) : settings(std::move(s))
{
    // A named folder is wiped, made anew and kept afterwards. Otherwise mkdtemp makes a unique
    // folder, which the destructor removes.
    if (!settings.folder.empty()) {
        folder = settings.folder;
        keep = true;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        if (!std::filesystem::create_directories(folder))
            throw std::runtime_error("cannot make the game folder " + folder);
    } else {
        char pattern[] = "/tmp/quorvane-game-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            throw std::runtime_error("mkdtemp");
        folder = pattern;
    }
    teamA.name = settings.teamA;
    teamB.name = settings.teamB;
}

RealGame::~RealGame()
{
    if (!keep) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

int RealGame::Connected(const std::string& team) const
{
    // The server announces each player: "A new (v9) player (TEAM N) connected."
    const std::string log = ReadFile(File("server.log"));
    // The trailing space keeps team "left" from matching "lefty". Each mark counts only when the
    // next ')' begins ") connected.".
    const std::string mark = "player (" + team + " ";
    int count = 0;
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) {
        const size_t close = log.find(')', at);
        count += close != std::string::npos && log.compare(close, 12, ") connected.") == 0 ? 1 : 0;
    }
    return count;
}

bool RealGame::Play()
{
    port = FreePort();
    if (port == 0) {
        error = "no free UDP ports on 127.0.0.1 for the server";
        return false;
    }
    std::filesystem::create_directory(File("conf"));
    const std::string p = std::to_string(port);
    // The half length is given as halfCycles / 10, rounded down, so 3000 cycles give
    // half_time=300. The logs get the fixed name "game" in the game folder, so they can be found
    // after the game.
    const std::vector<std::string> serverArgs = {
        settings.server,
        "server::port=" + p,
        "server::coach_port=" + std::to_string(port + 1),
        "server::olcoach_port=" + std::to_string(port + 2),
        "server::synch_mode=false",
        "server::auto_mode=true",
        // Kick off as soon as all 22 are in (after kick_off_wait); give the team commands up to
        // a minute to start, builds included.
        "server::connect_wait=600",
        "server::kick_off_wait=30",
        "server::game_over_wait=10",
        "server::half_time=" + std::to_string(settings.halfCycles / 10),
        "server::nr_normal_halfs=1",
        "server::nr_extra_halfs=0",
        "server::penalty_shoot_outs=false",
        "server::game_logging=true",
        "server::game_log_version=5",
        "server::game_log_compression=0",
        "server::game_log_dir=" + folder,
        "server::game_log_fixed=true",
        "server::game_log_fixed_name=game",
        "server::text_logging=true",
        "server::text_log_compression=0",
        "server::text_log_dir=" + folder,
        "server::text_log_fixed=true",
        "server::text_log_fixed_name=game",
        "server::keepaway_logging=false",
        "CSVSaver::save=false",
    };
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(settings.timeoutSeconds);
    // The server writes its configuration files into RCSS_CONF_DIR, not the home folder.
    ProcessGroup server(serverArgs, folder, File("server.log"), {"RCSS_CONF_DIR=" + File("conf")});
    // Waits up to 10 s for the server to bind its port, the sign that it has started; an early
    // exit ends the wait.
    while (UdpPortFree(port) && !server.Exited() && Clock::now() < start + std::chrono::seconds(10))
        Sleep(100);
    if (server.Exited() || UdpPortFree(port)) {
        const std::string status =
            server.Exited() ? " (it ended with status " + std::to_string(server.ExitStatus()) + ")" : "";
        error = "the server did not start on port " + p + status + "; its output:\n" + ReadFile(File("server.log"));
        return false;
    }

    // Each team is its command run by bash with host, port and team name, in sourceDir, as a group
    // of its own with its own log.
    auto startTeam = [&](const Team& team, const std::string& log) {
        return std::make_unique<ProcessGroup>(
            std::vector<std::string>{"/bin/bash", settings.teamCommand, "127.0.0.1", p, team.name},
            settings.sourceDir, File(log), settings.teamEnvironment);
    };
    // The first team in is the left one; the second starts once all of the first are in.
    std::unique_ptr<ProcessGroup> groupA = startTeam(teamA, "team-a.log");
    // Team A gets at most 90 s, or what is left of the whole timeout, to bring in all 11. Team B
    // is started even when fewer came.
    const auto connectDeadline = std::min(deadline, Clock::now() + std::chrono::seconds(90));
    while (Connected(teamA.name) < 11 && !groupA->Exited() && !server.Exited() && Clock::now() < connectDeadline)
        Sleep(100);
    std::unique_ptr<ProcessGroup> groupB = startTeam(teamB, "team-b.log");

    bool timedOut = false;
    // With auto_mode the server plays the game through and ends by itself; only the timeout stops
    // this wait earlier.
    while (!server.Exited()) {
        if (Clock::now() >= deadline) {
            timedOut = true;
            break;
        }
        Sleep(100);
    }
    // Holds references, so the loops below write into teamA and teamB.
    struct Run {
        Team& team;
        ProcessGroup& group;
    };
    const std::vector<Run> runs = {{teamA, *groupA}, {teamB, *groupB}};
    for (const Run& r : runs) {
        // These are taken before the server is stopped: whether a team had already ended, and how
        // many player processes it still ran.
        r.team.endedBeforeServer = r.group.Exited();
        r.team.playersAtServerEnd = r.group.CountMembersNamed(settings.playerName);
    }
    server.Stop();
    serverStatus = server.ExitStatus();

    // The players end by themselves a few seconds after the server falls silent.
    const auto graceEnd = Clock::now() + std::chrono::seconds(settings.teamGraceSeconds);
    while ((!groupA->Exited() || !groupB->Exited()) && Clock::now() < graceEnd)
        Sleep(100);
    for (const Run& r : runs) {
        r.team.endedByItself = r.group.Exited();
        // A team still running after the grace time is stopped and gets exit status -1.
        if (!r.team.endedByItself)
            r.group.Stop();
        r.team.exitStatus = r.team.endedByItself ? r.group.ExitStatus() : -1;
    }
    teamA.output = ReadFile(File("team-a.log"));
    teamB.output = ReadFile(File("team-b.log"));
    // The outputs are read even on a timeout, and the process groups are stopped again as they go
    // out of scope.
    if (timedOut) {
        error = "the game did not end within " + std::to_string(settings.timeoutSeconds) + " s";
        return false;
    }
    return true;
}
