#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/WorldLog.h"
#include "support/BeginPositionsFile.h"
#include "support/GameLog.h"
#include "support/RealGame.h"
#include "support/TempDir.h"
#include "support/TextLog.h"
#include "support/WorldAccuracy.h"

namespace {

constexpr int kTeamSize = 11;
constexpr double kMinMainCommandShare = 0.95;
// A player who waits by his own decision sends no main command: at his
// place, facing the ball or as his line keeping leaves him, or between the
// sights of his ball search. His world log tells what he decided each cycle.
// A game without world logs (one match.sh played) is judged by the server's
// view instead: standing still facing the ball, which his belief of a fast
// ball far off lags by up to a few tens of degrees.
constexpr double kStandingSpeed = 0.1;
constexpr double kFacingTolerance = 30;
// The goalie (number 1) keeps his body along his guard line, not toward the
// ball, so that he can dash either way along it: standing still there he has
// nothing to send either.
constexpr int kGoalieNumber = 1;
// Within half a metre of his point a player neither dashes nor brakes: he
// lets his last dash run out. Such a glide is slower than one dash from
// standing (the show gives the velocity after the step's decay).
constexpr double kGlideSpeed = 0.3;
constexpr int kGlideCycles = 3;
// After his tackle the server holds a player still for its tackle_cycles (10
// by default) and executes none of his commands: his decision waits.
constexpr int kTackleCycles = 10;
// The first show is one step after the kick-off call: a player may have dashed once by then,
// which from standstill moves him at most about 0.7 m.
constexpr double kBeginPositionTolerance = 1.0;
// At a kick-off the referee puts every player of the other side who stands
// in the centre circle onto its edge: the circle's radius plus his own size.
constexpr double kKickOffClearDistance = 9.15 + 0.3;
// The least updates a player must log in the half.
constexpr int kLeastUpdates = 250;

struct SideOfTeam {
    char side;
    const RealGame::Team& team;
};

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

std::string Fixed(double value, int digits = 2)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.*f", digits, value);
    return buffer;
}

std::string Point(double x, double y)
{
    return "(" + Fixed(x) + ", " + Fixed(y) + ")";
}

std::vector<std::string> CheckConnections(const std::vector<SideOfTeam>& sides, const GameLog& rcg,
                                          const TextLog& rcl)
{
    std::vector<std::string> problems;
    if (rcg.LeftTeam() != sides[0].team.name || rcg.RightTeam() != sides[1].team.name)
        problems.push_back("the game log names the teams \"" + rcg.LeftTeam() + "\" (left) and \"" + rcg.RightTeam() +
                           "\" (right), not \"" + sides[0].team.name + "\" and \"" + sides[1].team.name + "\"");
    const ShowRecord& first = rcg.Shows().front();
    for (const SideOfTeam& s : sides) {
        for (int unum = 1; unum <= kTeamSize; ++unum) {
            const std::string who = s.team.name + " " + std::to_string(unum);
            const auto& in = rcl.Connected();
            if (std::find(in.begin(), in.end(), TextLog::Player{s.team.name, unum}) == in.end()) {
                problems.push_back(who + " never connected");
                continue;
            }
            const ShowPlayer* p = first.Find(s.side, unum);
            if (p == nullptr || p->state == 0)
                problems.push_back(who + " was not yet in the game at the kick-off (first show, cycle " +
                                   std::to_string(first.time) + ")");
        }
    }
    return problems;
}

std::vector<std::string> CheckPlayersLasted(const std::vector<SideOfTeam>& sides, const GameLog& rcg)
{
    std::vector<std::string> problems;
    for (const SideOfTeam& s : sides) {
        const RealGame::Team& t = s.team;
        if (t.endedBeforeServer)
            problems.push_back("the team command of " + t.name + " ended before the server");
        else if (t.playersAtServerEnd != kTeamSize)
            problems.push_back(std::to_string(t.playersAtServerEnd) + " of the 11 players of " + t.name +
                               " were still running when the server ended");
        if (!t.endedByItself)
            problems.push_back(t.name + " was still running well after the server ended, and was stopped");
        else if (t.exitStatus != 0)
            problems.push_back("the team command of " + t.name + " ended with status " + std::to_string(t.exitStatus) +
                               "; it printed:\n" + t.output);
    }
    for (const ShowPlayer& p : rcg.PlayersWhoLeft())
        problems.push_back(sides[p.side == 'l' ? 0 : 1].team.name + " " + std::to_string(p.unum) +
                           " left the game before its end");
    return problems;
}

// What a player believed and decided in each cycle of running clock, from
// his world log; empty without one.
using Beliefs = std::map<int, HeldWorld>;

Beliefs ReadBeliefs(const std::string& worldLogs, const std::string& team, int unum)
{
    Beliefs beliefs;
    std::ifstream in(WorldLogFile(worldLogs, team, unum));
    std::string line;
    HeldWorld held;
    while (std::getline(in, line)) {
        if (ParseWorldLine(line, held) && held.stopped == 0)
            beliefs[held.cycle] = held;
    }
    return beliefs;
}

// The play_on cycles without a main command in which the player waited:
// his decision ran for the cycle and chose no main command, or the server
// held him still after his tackle. A cycle whose chosen command did not
// reach the server in its step, or that he never decided, is no waiting.
// Without his world log: he stood still facing the ball in the server's
// view (the goalie: stood still) or glided out a recent dash.
int CyclesWaiting(const SideOfTeam& s, int unum, const GameLog& rcg, const TextLog& rcl,
                  const std::vector<int>& playOn, const Beliefs& beliefs)
{
    const TextLog::Player who{s.team.name, unum};
    int cycles = 0;
    for (int t : playOn) {
        if (rcl.CyclesWithMainCommand(who, {t}) > 0)
            continue;
        const bool tackling = rcl.SentInCyclesBefore(who, "tackle", t, kTackleCycles);
        if (!beliefs.empty()) {
            const auto held = beliefs.find(t);
            if ((held != beliefs.end() && !held->second.decidedMain) || tackling)
                ++cycles;
            continue;
        }
        const ShowRecord* r = rcg.ShowAt(t);
        const ShowPlayer* p = r != nullptr ? r->Find(s.side, unum) : nullptr;
        if (p == nullptr)
            continue;
        const double toBall = std::atan2(r->ballY - p->y, r->ballX - p->x) * 180 / M_PI;
        const double off = std::fabs(std::remainder(toBall - p->body, 360.0));
        const double speed = std::hypot(p->vx, p->vy);
        const bool standing = speed < kStandingSpeed && (off <= kFacingTolerance || unum == kGoalieNumber);
        const bool gliding = speed < kGlideSpeed && rcl.SentInCyclesBefore(who, "dash", t, kGlideCycles);
        if (standing || gliding || tackling)
            ++cycles;
    }
    return cycles;
}

using TeamBeliefs = std::map<TextLog::Player, Beliefs>;

TeamBeliefs ReadAllBeliefs(const std::vector<SideOfTeam>& sides, const std::string& worldLogs)
{
    TeamBeliefs all;
    for (const SideOfTeam& s : sides) {
        for (int unum = 1; unum <= kTeamSize; ++unum)
            all[{s.team.name, unum}] = ReadBeliefs(worldLogs, s.team.name, unum);
    }
    return all;
}

std::vector<std::string> CheckMainCommands(const std::vector<SideOfTeam>& sides, const GameLog& rcg,
                                           const TextLog& rcl, const TeamBeliefs& beliefs)
{
    std::vector<std::string> problems;
    const std::vector<int> playOn = rcg.PlayOnCycles();
    if (playOn.empty())
        return {"the game had no play_on cycle"};
    for (const SideOfTeam& s : sides) {
        for (int unum = 1; unum <= kTeamSize; ++unum) {
            const TextLog::Player who{s.team.name, unum};
            const std::string name = s.team.name + " " + std::to_string(unum);
            const int cycles = rcl.CyclesWithMainCommand(who, playOn);
            const int waiting = CyclesWaiting(s, unum, rcg, rcl, playOn, beliefs.at(who));
            const double share = static_cast<double>(cycles + waiting) / static_cast<double>(playOn.size());
            if (share < kMinMainCommandShare)
                problems.push_back(name + " sent a main command in " + std::to_string(cycles) +
                                   " and waited (by his decision, or held after a tackle) in " +
                                   std::to_string(waiting) + " of the " + std::to_string(playOn.size()) +
                                   " play_on cycles (" + Fixed(100 * share, 1) + " %)");
            const int doubles = rcl.MainCommandsInPlay(who).twoOrMore;
            if (doubles > 0)
                problems.push_back(name + " sent two or more main commands in " + std::to_string(doubles) +
                                   " steps (the server executes only the first)");
        }
    }
    return problems;
}

// A say in a step where the server's clock stands reaches the teammates only once it runs again,
// stale: the players keep quiet then.
std::vector<std::string> CheckStoppedClockSays(const std::vector<SideOfTeam>& sides, const TextLog& rcl)
{
    std::vector<std::string> problems;
    for (const SideOfTeam& s : sides) {
        for (int unum = 1; unum <= kTeamSize; ++unum) {
            const std::vector<TextLog::Step> steps = rcl.SaysInStoppedSteps({s.team.name, unum});
            if (steps.empty())
                continue;
            problems.push_back(s.team.name + " " + std::to_string(unum) + " said something in " +
                               std::to_string(steps.size()) + " steps where the clock stood, the first at " +
                               std::to_string(steps.front().first) + "," + std::to_string(steps.front().second));
        }
    }
    return problems;
}

std::vector<std::string> CheckKickOffPositions(const std::vector<SideOfTeam>& sides, const GameLog& rcg,
                                               const std::string& formationFile)
{
    std::vector<std::string> problems;
    BeginPositionsFile begin;
    const bool haveBegin = begin.Read(formationFile);
    if (!haveBegin)
        problems.push_back("cannot compare with the begin positions: " + begin.Error());
    const ShowRecord& first = rcg.Shows().front();
    const std::string kickOff = "kick_off_";
    const char kicker = first.mode.compare(0, kickOff.size(), kickOff) == 0 ? first.mode.back() : '?';
    for (const SideOfTeam& s : sides) {
        // The server mirrors the right team: its own frame's (x, y) is (-x, -y) on the field.
        const double mirror = s.side == 'l' ? 1 : -1;
        for (int unum = 1; unum <= kTeamSize; ++unum) {
            const ShowPlayer* p = first.Find(s.side, unum);
            if (p == nullptr || p->state == 0)
                continue; // reported with the connections
            const std::string name = s.team.name + " " + std::to_string(unum);
            if (mirror * p->x > 0)
                problems.push_back(name + " stood at " + Point(p->x, p->y) + ", in the opponents' half");
            if (!haveBegin)
                continue;
            const auto own = begin.Of(unum);
            double x = mirror * own.first + 0.0; // + 0.0: no "-0.00" in the report
            double y = mirror * own.second + 0.0;
            const double fromCentre = std::hypot(x, y);
            if (s.side != kicker && fromCentre > 0 && fromCentre < kKickOffClearDistance) {
                x *= kKickOffClearDistance / fromCentre;
                y *= kKickOffClearDistance / fromCentre;
            }
            if (std::hypot(p->x - x, p->y - y) > kBeginPositionTolerance)
                problems.push_back(name + " stood at " + Point(p->x, p->y) + ", not at its begin position " +
                                   Point(x, y));
        }
    }
    return problems;
}

void PrintSummary(const std::string& about, const std::vector<SideOfTeam>& sides, const GameLog& rcg,
                  const TextLog& rcl, const TeamBeliefs& beliefs)
{
    const std::vector<int> playOn = rcg.PlayOnCycles();
    const ShowRecord& first = rcg.Shows().front();
    std::printf("%s: %s (left) against %s (right), %zu show records to cycle %d, %zu play_on cycles\n", about.c_str(),
                rcg.LeftTeam().c_str(), rcg.RightTeam().c_str(), rcg.Shows().size(), rcg.Shows().back().time,
                playOn.size());
    for (const SideOfTeam& s : sides)
        std::printf("  %s: %d connected, %d players running at the server's end, team command %s (status %d)\n",
                    s.team.name.c_str(),
                    static_cast<int>(std::count_if(rcl.Connected().begin(), rcl.Connected().end(),
                                                   [&](const TextLog::Player& p) { return p.first == s.team.name; })),
                    s.team.playersAtServerEnd, s.team.endedByItself ? "ended by itself" : "stopped",
                    s.team.exitStatus);
    std::printf("  side team   unum  first show         play_on cycles with a main command"
                " (+ waiting)                     steps in play with 1+ / 2+\n");
    for (const SideOfTeam& s : sides) {
        for (int unum = 1; unum <= kTeamSize; ++unum) {
            const TextLog::Player who{s.team.name, unum};
            const ShowPlayer* p = first.Find(s.side, unum);
            const TextLog::MainCommandSteps steps = rcl.MainCommandsInPlay(who);
            std::printf("  %c    %-6s %4d  (%6.2f, %6.2f)  %14d / %-4zu (+%3d)%24s %13d / %d\n", s.side,
                        s.team.name.c_str(), unum, p ? p->x : 0.0, p ? p->y : 0.0,
                        rcl.CyclesWithMainCommand(who, playOn), playOn.size(),
                        CyclesWaiting(s, unum, rcg, rcl, playOn, beliefs.at(who)), "", steps.steps, steps.twoOrMore);
        }
    }
    std::fflush(stdout);
}

// With this set (ctest sets it) the game is played into that folder and
// kept there, so that a later run of the world-model check reads the same
// game instead of playing another.
constexpr const char* kGameFolderVariable = "QV_GAME_FOLDER";
// With this set, no game is played: the checks read the one that
// ../shared/rcssserver/match.sh played into that folder (a whole game, say),
// and the players' world logs in its "world" folder when there are any.
constexpr const char* kCheckFolderVariable = "QV_GAME_CHECK";

// The folder QV_GAME_CHECK names; null when it names none.
const char* CheckFolder()
{
    const char* folder = std::getenv(kCheckFolderVariable);
    return folder != nullptr && *folder != '\0' ? folder : nullptr;
}

// Written into the folder once its game was played to the end.
constexpr const char* kFinishedMark = "finished";
constexpr const char* kWorldLogs = "world";

// The game the checks read: where its logs are, and how its team commands ended.
struct Played {
    std::unique_ptr<RealGame> game; // null for a game match.sh played
    std::string folder;
    RealGame::Team a;
    RealGame::Team b;
    std::string about; // the summary's first words
    std::string error;
    bool ok = false;
};

Played& ThePlayed()
{
    static Played played;
    return played;
}

// The one game the tests of this program look at, played on first use into
// `folder` (empty: a fresh one under /tmp).
Played& TheGame(const std::string& folder)
{
    Played& played = ThePlayed();
    if (played.game)
        return played;
    RealGame::Settings settings;
    settings.server = RealGame::FindServer();
    settings.sourceDir = QV_REPO_DIR;
    settings.teamCommand = settings.sourceDir + "/scripts/start-team.sh";
    settings.playerName = std::filesystem::path(QV_PLAYER_BINARY).filename().string();
    settings.folder = folder;
    played.game = std::make_unique<RealGame>(settings);
    RealGame& game = *played.game;
    std::filesystem::create_directory(game.File(kWorldLogs));
    game.AddTeamEnvironment(std::string(kWorldLogVariable) + "=" + game.File(kWorldLogs));
    std::printf("game logs in %s%s\n", game.Folder().c_str(), folder.empty() ? " (kept when a check fails)" : "");
    const auto start = std::chrono::steady_clock::now();
    played.ok = game.Play();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (played.ok)
        std::ofstream(game.File(kFinishedMark)) << "played by " << QV_PLAYER_BINARY << "\n";
    played.folder = game.Folder();
    played.a = game.A();
    played.b = game.B();
    played.error = game.Error();
    played.about = "real game on port " + std::to_string(game.Port()) + ", " + Fixed(seconds, 0) +
                   " s, server exit status " + std::to_string(game.ServerStatus());
    return played;
}

// A team of a game match.sh played: the team command says how its players ended, and match.sh
// stops a team command only when it outlasts the server by long.
RealGame::Team KeptTeam(const std::string& name, const std::string& log)
{
    RealGame::Team t;
    t.name = name;
    t.output = ReadFile(log);
    t.endedByItself = t.output.find("All 11 players of " + name + " shut down normally.") != std::string::npos;
    t.exitStatus = t.endedByItself ? 0 : -1;
    t.playersAtServerEnd = kTeamSize; // a player who left early shows in the game log
    return t;
}

Played& TheKeptGame(const std::string& folder)
{
    Played& played = ThePlayed();
    if (!played.folder.empty())
        return played;
    played.folder = folder;
    played.about = "game played by match.sh in " + folder;
    GameLog rcg;
    played.ok = rcg.Read(folder + "/game.rcg");
    played.error = rcg.Error();
    played.a = KeptTeam(rcg.LeftTeam(), folder + "/team-a.log");
    played.b = KeptTeam(rcg.RightTeam(), folder + "/team-b.log");
    return played;
}

// The game named by QV_GAME_CHECK, else the one played now.
Played& TheGameToCheck()
{
    if (const char* kept = CheckFolder())
        return TheKeptGame(kept);
    const char* folder = std::getenv(kGameFolderVariable);
    return TheGame(folder != nullptr ? folder : "");
}

// Keeps the logs of the game when the test that looks at it fails.
struct KeepLogsOnFailure {
    RealGame* game;
    ~KeepLogsOnFailure()
    {
        if (game != nullptr && ::testing::Test::HasFailure())
            game->KeepFolder();
    }
};

bool HaveServer()
{
    return !RealGame::FindServer().empty() || CheckFolder() != nullptr;
}

constexpr const char* kNoServer =
    "no simulation server: set RCSSSERVER to its binary or put rcssserver on the PATH "
    "(../shared/rcssserver/install.sh builds one into /opt/rcssserver/bin)";

// The team command's eleven players against a second copy of the team for one half on the real
// server, with what must hold in every game.
TEST(RealServerGame, HalfAgainstASecondCopyOfTheTeam)
{
    if (!HaveServer())
        GTEST_SKIP() << kNoServer;
    Played& played = TheGameToCheck();
    KeepLogsOnFailure keepLogs{played.game.get()};

    ASSERT_TRUE(played.ok) << played.error;
    GameLog rcg;
    TextLog rcl;
    ASSERT_TRUE(rcg.Read(played.folder + "/game.rcg")) << rcg.Error();
    ASSERT_TRUE(rcl.Read(played.folder + "/game.rcl")) << rcl.Error();
    ASSERT_FALSE(rcg.Shows().empty()) << "the game log has no show record: the game never kicked off";

    const std::vector<SideOfTeam> sides = {{'l', played.a}, {'r', played.b}};
    const TeamBeliefs beliefs = ReadAllBeliefs(sides, played.folder + "/" + kWorldLogs);
    PrintSummary(played.about, sides, rcg, rcl, beliefs);

    const std::vector<std::string> connections = CheckConnections(sides, rcg, rcl);
    EXPECT_TRUE(connections.empty()) << "all 22 players connect before the kick-off:" << Join(connections);
    const std::vector<std::string> lasted = CheckPlayersLasted(sides, rcg);
    EXPECT_TRUE(lasted.empty()) << "no player crashes or ends before the server:" << Join(lasted);
    const std::vector<std::string> commands = CheckMainCommands(sides, rcg, rcl, beliefs);
    EXPECT_TRUE(commands.empty()) << "every player sends one main command (or waits by his decision) in at least "
                                     "95 % of the play_on cycles, never two in a step:"
                                  << Join(commands);
    const std::vector<std::string> says = CheckStoppedClockSays(sides, rcl);
    EXPECT_TRUE(says.empty()) << "no player says anything while the clock stands:" << Join(says);
    const std::vector<std::string> kickOff =
        CheckKickOffPositions(sides, rcg, std::string(QV_REPO_DIR) + "/team/formations.conf");
    EXPECT_TRUE(kickOff.empty()) << "at the first kick-off every player stands in its own half at its begin position:"
                                 << Join(kickOff);
}

// The least shares of world updates that agree with the server, in per cent
// (see WorldAccuracy). Under the replay's: a live player turns by up to 180
// degrees at once, and the server's noise of up to a tenth of the turn
// stays in his body until the next sight; the referee places the ball at
// set plays; and of 21 moving players he sees about a third at a time.
struct Floors {
    double position, body, ball, players, recentPlayers;
};
constexpr Floors kLeastForEach = {95, 85, 85, 55, 80};
constexpr Floors kLeastForAll = {98, 92, 93, 72, 92};

bool Reaches(const WorldAccuracy& a, const Floors& f)
{
    return a.position.Percent() >= f.position && a.body.Percent() >= f.body && a.ball.Percent() >= f.ball &&
           a.players.Percent() >= f.players && a.recentPlayers.Percent() >= f.recentPlayers;
}

std::string FloorsText(const Floors& f)
{
    return Fixed(f.position, 0) + " % of the updates (position), " + Fixed(f.body, 0) + " % (body), " +
           Fixed(f.ball, 0) + " % (ball), " + Fixed(f.players, 0) + " % of the players held and " +
           Fixed(f.recentPlayers, 0) + " % of those seen lately";
}

// The folder of a finished game that an earlier run kept, played by this
// player binary; empty when there is none.
std::string KeptGame()
{
    const char* folder = std::getenv(kGameFolderVariable);
    if (folder == nullptr)
        return "";
    const std::filesystem::path mark = std::filesystem::path(folder) / kFinishedMark;
    std::error_code none;
    const auto played = std::filesystem::last_write_time(mark, none);
    if (none)
        return "";
    const auto built = std::filesystem::last_write_time(QV_PLAYER_BINARY, none);
    return !none && played >= built ? folder : "";
}

// Every player's world model against the server's game log of the same
// game, cycle by cycle: his own place and direction, the ball and the
// players he holds, each with a floor a little under what the replay of the
// recorded traces reaches, since a live game moves more (kicks, collisions,
// refused dashes) than a recording.
TEST(RealServerWorld, EveryPlayersWorldModelAgreesWithTheGameLog)
{
    if (!HaveServer())
        GTEST_SKIP() << kNoServer;
    Played& played = ThePlayed();
    KeepLogsOnFailure keepLogs{nullptr};
    const char* kept = CheckFolder();
    std::string folder = kept != nullptr ? kept : played.game ? "" : KeptGame();
    if (kept != nullptr && !std::filesystem::is_directory(folder + "/" + kWorldLogs))
        GTEST_SKIP() << "no world logs in " << folder << "/" << kWorldLogs << " (the team commands write them where "
                     << kWorldLogVariable << " says)";
    if (folder.empty()) {
        // Not into the kept folder: the logs of a game check that failed stay there.
        TheGame("");
        keepLogs.game = played.game.get();
        ASSERT_TRUE(played.ok) << played.error;
        folder = played.folder;
    }
    GameLog rcg;
    ASSERT_TRUE(rcg.Read(folder + "/game.rcg")) << rcg.Error();
    ASSERT_FALSE(rcg.Shows().empty()) << "the game log has no show record: the game never kicked off";

    std::printf("world models against the game log in %s\n"
                "  side team   unum  position       body     ball             players          recent\n",
                folder.c_str());
    WorldAccuracy all;
    std::vector<std::string> problems;
    for (const auto& [side, team] : {std::pair<char, std::string>{'l', rcg.LeftTeam()}, {'r', rcg.RightTeam()}}) {
        for (int unum = 1; unum <= kTeamSize; ++unum) {
            const std::string name = team + " " + std::to_string(unum);
            WorldAccuracy a;
            std::string error;
            if (!AddWorldLog(WorldLogFile(folder + "/" + kWorldLogs, team, unum), rcg, a, error)) {
                problems.push_back(name + ": " + error);
                continue;
            }
            std::printf("  %c    %-6s %4d  %5.1f %% %4d  %5.1f %%  %5.1f %% %4d  %5.1f %% %5d  %5.1f %% %5d\n", side,
                        team.c_str(), unum, a.position.Percent(), a.position.all, a.body.Percent(), a.ball.Percent(),
                        a.ball.all, a.players.Percent(), a.players.all, a.recentPlayers.Percent(),
                        a.recentPlayers.all);
            all += a;
            if (a.position.all < kLeastUpdates)
                problems.push_back(name + " logged only " + std::to_string(a.position.all) + " updates");
            if (!Reaches(a, kLeastForEach))
                problems.push_back(name + ": " + a.Text());
        }
    }
    std::printf("  all: %s\n", all.Text().c_str());
    std::fflush(stdout);
    EXPECT_TRUE(problems.empty()) << "each player's world model agrees with the server in at least "
                                  << FloorsText(kLeastForEach) << ":" << Join(problems);
    EXPECT_TRUE(Reaches(all, kLeastForAll)) << "all players' world models together agree with the server in at least "
                                            << FloorsText(kLeastForAll) << "; they reach " << all.Text();
}

} // namespace
