#ifndef QUORVANE_TESTS_TEXTLOG_H
#define QUORVANE_TESTS_TEXTLOG_H

#include <map>
#include <string>
#include <utility>
#include <vector>

// The server's text log: every message it received from a player, "T,S<TAB>Recv TEAM_N: MESSAGE"
// (T the cycle, S the stopped-clock step), and the referee's calls "T,S<TAB>(referee CALL)".
class TextLog {
public:
    using Step = std::pair<int, int>;    // (T, S)
    using Player = std::pair<std::string, int>; // (team, uniform number)

    struct MainCommandSteps {
        int steps = 0;         // steps in play with at least one main command
        int twoOrMore = 0;     // steps in play with two or more (the server executes only the first)
    };

    // False, with a reason in Error(), when the file cannot be opened.
    bool Read(const std::string& path);
    const std::string& Error() const { return error; }

    // The players that sent an init, in the order they did.
    const std::vector<Player>& Connected() const { return connected; }
    // The step of the first kick-off call; (-1, -1) when there was none.
    Step FirstKickOff() const { return firstKickOff; }
    // Steps in play are those from the first kick-off on, outside before_kick_off and time_over.
    MainCommandSteps MainCommandsInPlay(const Player& player) const;
    // Of the given cycles, those in which the player sent at least one main command.
    int CyclesWithMainCommand(const Player& player, const std::vector<int>& cycles) const;

    // Whether the player sent the command (a dash or a tackle) in one of the given number of
    // cycles before this one.
    bool SentInCyclesBefore(const Player& player, const std::string& command, int cycle, int cycles) const;

    // The steps in which the server's clock stood (T,S with S > 0, or cycle 0 before the first
    // kick-off) and the player said something: a teammate hears it only after the clock runs again.
    std::vector<Step> SaysInStoppedSteps(const Player& player) const;

    // Main commands (dash, turn, kick, catch, move, tackle) among the top-level commands of one
    // message; a quoted say text may hold parentheses and is skipped.
    static int CountMainCommands(const std::string& message);
    // The names of the top-level commands of one message, in order.
    static std::vector<std::string> TopLevelCommands(const std::string& message);

private:
    std::string error;
    std::vector<Player> connected;
    Step firstKickOff{-1, -1};
    // Main commands per step, for each player: all steps, and those in play.
    std::map<Player, std::map<Step, int>> mainPerStep;
    std::map<Player, std::map<Step, int>> mainPerStepInPlay;
    // The cycles of each player's dashes and tackles, ascending.
    std::map<Player, std::map<std::string, std::vector<int>>> commandCycles;
    std::map<Player, std::vector<Step>> stoppedSays; // ascending, each step once
};

#endif
