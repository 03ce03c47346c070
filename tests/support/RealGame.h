#ifndef QUORVANE_TESTS_REALGAME_H
#define QUORVANE_TESTS_REALGAME_H

#include <string>
#include <vector>

// One game on the real simulation server between two copies of the team, each started by the
// team command: the server in normal mode, kicking off by itself, one half, the game log (text
// format 5) and the text log in a fresh folder under /tmp.
class RealGame {
public:
    struct Team {
        std::string name;
        bool endedBeforeServer = false;
        int playersAtServerEnd = 0;   // player processes still running when the server ended
        bool endedByItself = false;   // within the grace time after the server
        int exitStatus = -1;          // of the team command; -1 when it had to be stopped
        std::string output;           // what the team command printed
    };

    struct Settings {
        std::string server;      // the server binary
        std::string teamCommand; // run as: bash teamCommand HOST PORT TEAM, from sourceDir
        std::string sourceDir;
        std::string playerName;  // the player executable's file name, to count its processes
        std::string teamA = "Alpha";
        std::string teamB = "Beta";
        int halfCycles = 300;
        int timeoutSeconds = 180; // the whole game, from the server's start
        int teamGraceSeconds = 20; // for the teams to end after the server
        // Empty: a fresh folder under /tmp, removed unless kept. Else this
        // one, emptied first and kept.
        std::string folder;
        std::vector<std::string> teamEnvironment; // "NAME=value" for both team commands
    };

    // $RCSSSERVER, else rcssserver on the PATH; empty when neither is there.
    static std::string FindServer();
    // A port P with P, P + 1 and P + 2 free on 127.0.0.1 (players, offline and online coach),
    // from $QV_GAME_PORT on when it is set.
    static int FreePort();

    explicit RealGame(Settings settings);
    ~RealGame();
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    // One more "NAME=value" for both team commands, before Play.
    void AddTeamEnvironment(const std::string& entry) { settings.teamEnvironment.push_back(entry); }
    // Plays the game; false, with a reason in Error(), when the game could not be played to its end.
    bool Play();
    const std::string& Error() const { return error; }

    std::string File(const std::string& name) const { return folder + "/" + name; }
    const std::string& Folder() const { return folder; }
    // Leaves the folder with the logs in place at the end.
    void KeepFolder() { keep = true; }
    int Port() const { return port; }
    int ServerStatus() const { return serverStatus; }
    const Team& A() const { return teamA; }
    const Team& B() const { return teamB; }

private:
    int Connected(const std::string& team) const;

    Settings settings;
    std::string folder;
    std::string error;
    bool keep = false;
    int port = 0;
    int serverStatus = -1;
    Team teamA;
    Team teamB;
};

#endif
