#ifndef QUORVANE_TESTS_GAMELOG_H
#define QUORVANE_TESTS_GAMELOG_H

#include <string>
#include <utility>
#include <vector>

// One player in a show record, in the server's frame (the left team attacks toward +x).
struct ShowPlayer {
    char side = 'l';
    int unum = 0;
    unsigned state = 0; // 0: nobody holds the slot (never came, or left)
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    double body = 0; // degrees, in the server's frame
};

// One simulation step of the game log.
struct ShowRecord {
    int time = 0;
    int stop = 0; // 0 for a cycle's first record, then 1, 2, ... for stopped-clock steps
    std::string mode; // the play mode in force
    double ballX = 0;
    double ballY = 0;
    std::vector<ShowPlayer> players;

    const ShowPlayer* Find(char side, int unum) const;
};

// The server's game log in text format 5: play modes, team names and one show record per step.
class GameLog {
public:
    // False, with a reason in Error(), when the file cannot be read as such a log.
    bool Read(const std::string& path);
    const std::string& Error() const { return error; }

    const std::string& LeftTeam() const { return left; }
    const std::string& RightTeam() const { return right; }
    const std::vector<ShowRecord>& Shows() const { return shows; }
    const std::vector<std::pair<int, std::string>>& PlayModes() const { return modes; }

    // The cycles whose record is in play_on; a command sent in one of them ran in play.
    std::vector<int> PlayOnCycles() const;
    // A cycle's first record; null when the log has none.
    const ShowRecord* ShowAt(int time) const;
    // Players whose slot emptied after they had been in the game (a "(bye)" or a lost connection).
    std::vector<ShowPlayer> PlayersWhoLeft() const;

private:
    bool ParseShow(const std::string& line, const std::string& mode);

    std::string error;
    std::string left;
    std::string right;
    std::vector<ShowRecord> shows;
    std::vector<std::pair<int, std::string>> modes;
};

#endif
