#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "runtime/WorldJson.h"
#include "support/GroundTruth.h"
#include "support/Providers.h"
#include "support/TempDir.h"
#include "support/WorldAccuracy.h"
#include "worldmodel/MarkerId.h"

namespace {

const std::string kTraces = std::string(QV_TEST_DATA) + "/server-traces/";

struct RecordedGame {
    std::string truth;  // covers every player of that game
    int leastSights;    // the synch game runs its 20 cycles in 70 ms: few ticks
};

const std::map<std::string, RecordedGame> kTruthOf = {
    {"v9-left1-goalie.txt", {"v9-normal-truth.txt", 60}},
    {"v9-left2-kicker.txt", {"v9-normal-truth.txt", 60}},
    {"v9-right2-player.txt", {"v9-normal-truth.txt", 60}},
    {"v9-synch-left3-player.txt", {"v9-synch-left3-player-truth.txt", 5}},
};

// The least shares of updates in which the replay agreed with the server,
// in per cent, a little under what it reaches (the first sight after the
// kick-off, and a right-side player's body before his first sight, miss).
constexpr double kLeastPosition = 98;
constexpr double kLeastBody = 97;
constexpr double kLeastBall = 97;
constexpr double kLeastPlayers = 88;

std::vector<std::string> TraceFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kTraces)) {
        const std::string name = entry.path().filename().string();
        if (name.find("-truth") == std::string::npos)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The replay tool's own run of a trace, decision included, from the team
// folder as the tool runs; each update as the JSON line it prints, and the
// world model itself.
using Update = std::function<void(const Memory&, const std::string& json)>;

void ReplayAsTheTool(const std::string& trace, const Update& onUpdate)
{
    WholeTeam team;
    WorkingDir teamFolder(std::string(QV_REPO_DIR) + "/team");
    std::string error;
    EXPECT_TRUE(ReplayTraceFile(kTraces + trace, {},
                                [&](const Memory& m, const std::vector<std::string>& sent, const ReplayDriver& driver) {
                                    onUpdate(m, WorldJson(m, sent, driver.Decided()));
                                },
                                error))
        << trace << ": " << error;
}

TEST(WorldReplayAccuracy, EveryTraceHasItsTruth)
{
    for (const std::string& trace : TraceFiles())
        EXPECT_EQ(kTruthOf.count(trace), 1u) << trace << " has no truth file to check it against";
}

// The agent's own place and direction, the ball and the players it holds,
// against the server's own record of the same game, after every update of
// the replay tool with the player's decision running: the recorded client's
// commands, not the decision's, moved it.
TEST(WorldReplayAccuracy, TheToolsWorldModelAgreesWithTheServer)
{
    WorldAccuracy total;
    std::string perTrace;
    for (const std::string& trace : TraceFiles()) {
        const auto game = kTruthOf.find(trace);
        if (game == kTruthOf.end())
            continue;
        const std::map<int, TruthCycle> truth = ReadTruth(kTraces + game->second.truth);
        ASSERT_FALSE(truth.empty()) << game->second.truth;

        WorldAccuracy accuracy;
        int sights = 0;
        int balls = 0;
        Time lastSight = Time(-1, 0);
        ReplayAsTheTool(trace, [&](const Memory& w, const std::string& json) {
            HeldWorld held;
            ASSERT_TRUE(ParseWorldLine(json, held)) << json;
            const auto it = truth.find(held.cycle);
            if (it == truth.end())
                return;
            accuracy.Add(held, TrueWorld::Of(it->second));
            const bool newSight = w.LastSightTime != lastSight;
            lastSight = w.LastSightTime;
            sights += newSight ? 1 : 0;
            balls += newSight && w.Ball.dist_time == w.LastSightTime ? 1 : 0;
        });
        EXPECT_GE(sights, game->second.leastSights) << trace;
        EXPECT_GT(balls, 0) << trace;
        perTrace += "\n  " + trace + ": " + accuracy.Text();
        total += accuracy;
    }
    std::printf("replayed world model against the server:%s\n  all: %s\n", perTrace.c_str(), total.Text().c_str());
    EXPECT_GE(total.position.Percent(), kLeastPosition) << perTrace;
    EXPECT_GE(total.body.Percent(), kLeastBody) << perTrace;
    EXPECT_GE(total.ball.Percent(), kLeastBall) << perTrace;
    EXPECT_GE(total.players.Percent(), kLeastPlayers) << perTrace;
}

// What must hold after every world update of a real game, whatever was seen.
std::string BrokenInvariant(const Memory& w)
{
    auto conf = [](float c) { return c >= 0 && c <= 1; };
    auto finite = [](const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (!conf(w.OwnPosConf) || !conf(w.OwnVelConf) || !finite(w.OwnPos) || !finite(w.OwnVel) ||
        !std::isfinite(w.OwnBodyAngle))
        return "my own state";
    const BallObject& ball = w.GetBall();
    if (!conf(ball.pos_conf) || !conf(ball.vel_conf) || !finite(ball.pos) || !finite(ball.vel))
        return "the ball";
    for (const PlayerObject& p : w.Players) {
        if (!conf(p.pos_conf) || !conf(p.vel_conf) || !conf(p.body_conf) || !conf(p.neck_conf) || !finite(p.pos) ||
            !finite(p.vel))
            return "player object " + std::string(1, p.side) + std::to_string(p.unum);
    }

    // Every pool object in exactly one list, and the list fits its objects.
    std::map<const PlayerObject*, int> lists;
    auto count = [&](PlayerObject* const* list, int n, auto fits) {
        for (int i = 0; i < n; ++i) {
            ++lists[list[i]];
            if (!fits(*list[i]))
                return false;
        }
        return true;
    };
    auto mate = [&](const PlayerObject& p) { return p.side == w.MySide && p.unum != w.MyNumber && p.pos_valid(); };
    auto opponent = [&](const PlayerObject& p) { return p.side == w.TheirSide && p.pos_valid(); };
    auto teamless = [](const PlayerObject& p) { return p.side == '?' && p.pos_valid(); };
    auto spare = [](const PlayerObject& p) { return p.side == 'f' && p.unum == 0; };
    const bool fit = count(w.Teammates, w.TeammateCount, mate) && count(w.Opponents, w.OpponentCount, opponent) &&
                     count(w.TeamlessPlayers, w.TeamlessCount, teamless) && count(w.FreePlayers, w.FreeCount, spare);
    if (!fit)
        return "an object in the wrong list";
    if (w.TeammateCount + w.OpponentCount + w.TeamlessCount + w.FreeCount != w.PoolSize() ||
        static_cast<int>(lists.size()) != w.PoolSize())
        return "the lists do not add up to the pool";
    if (w.TeammateCount > w.TeamSize() - 1 || w.OpponentCount > w.TeamSize())
        return "a team over its size";

    // The sight is used up.
    if (w.NewSight || w.SeenMarkerCount != 0 || w.LocalizationMarker != No_Marker || w.SeenLine != No_Line ||
        w.UnknownPlayerCount != 0)
        return "a sight left over";
    return "";
}

TEST(WorldReplayInvariants, HoldAfterEveryUpdate)
{
    for (const std::string& trace : TraceFiles()) {
        int updates = 0;
        int heldPlayers = 0;
        std::string broken;
        ReplayAsTheTool(trace, [&](const Memory& w, const std::string&) {
            ++updates;
            heldPlayers += w.TeammateCount + w.OpponentCount + w.TeamlessCount;
            const std::string what = BrokenInvariant(w);
            if (broken.empty() && !what.empty())
                broken =
                    what + " at " + std::to_string(w.CurrentTime.cycle) + "." + std::to_string(w.CurrentTime.stopped);
        });
        EXPECT_EQ(broken, "") << trace;
        EXPECT_GT(updates, 0) << trace;
        EXPECT_GT(heldPlayers, 0) << trace << ": no player was ever held";
    }
}

} // namespace
