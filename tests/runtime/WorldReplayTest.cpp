#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/GroundTruth.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "utility/NumericUtils.h"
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

// What one world update held, beside what the server really had.
struct Sample {
    int cycle = 0;
    bool newSight = false;   // this update consumed a sight
    bool ballSeen = false;   // and the ball was in it, with a distance
    float posError = 0;
    float bodyError = 0;
    float ballError = 0;
    float ballDistance = 0;  // true distance from me to the ball
    bool localised = false;
    bool lowQuality = false;  // a sight without distances
};

std::vector<Sample> Replay(const std::string& trace, const std::map<int, TruthCycle>& truth)
{
    std::vector<TraceLine> lines;
    std::string error;
    EXPECT_TRUE(ReadTrace(kTraces + trace, lines, error)) << error;
    auto m = std::make_unique<Memory>();
    m->save_log = m->save_sound_log = m->save_action_log_level = 0;
    ReplayDriver driver(*m);
    driver.TakeInitCommand(lines);

    driver.FollowRecordedMoves(lines);
    std::vector<Sample> samples;
    Time lastSight = m->LastSightTime;  // no sight is taken before the first decision
    EXPECT_TRUE(driver.Run(lines,
                           [&](const Memory& w, const std::vector<std::string>&) {
                               const auto it = truth.find(w.CurrentTime.cycle);
                               if (it == truth.end())
                                   return;
                               const TruthPlayer* me = it->second.Find(w.MySide, w.MyNumber);
                               if (me == nullptr)
                                   return;
                               Sample s;
                               s.cycle = w.CurrentTime.cycle;
                               s.newSight = w.LastSightTime != lastSight;
                               lastSight = w.LastSightTime;
                               s.ballSeen = s.newSight && w.Ball.dist_time == w.LastSightTime;
                               s.localised = w.MyPosValid() != 0;
                               s.lowQuality = w.CurrentViewQuality == VQ_Low;
                               const Vector myPos = PlayerFrame(me->pos, w.MySide);
                               const Vector ball = PlayerFrame(it->second.ball, w.MySide);
                               s.posError = Vector::Distance(w.OwnPos, myPos);
                               s.bodyError = std::fabs(
                                   GetNormalizeAngleDeg(w.OwnBodyAngle - PlayerFrameAngle(me->body, w.MySide)));
                               s.ballError = Vector::Distance(w.Ball.pos, ball);
                               s.ballDistance = Vector::Distance(myPos, ball);
                               samples.push_back(s);
                           },
                           error))
        << error;
    Mem = nullptr;
    return samples;
}

TEST(WorldReplayAccuracy, EveryTraceHasItsTruth)
{
    for (const std::string& trace : TraceFiles())
        EXPECT_EQ(kTruthOf.count(trace), 1u) << trace << " has no truth file to check it against";
}

// The agent's own place and direction, and the ball, against the server's
// own record of the same game, in every update that took a sight.
TEST(WorldReplayAccuracy, OwnStateAndBallAgreeWithTheServer)
{
    for (const std::string& trace : TraceFiles()) {
        const auto game = kTruthOf.find(trace);
        if (game == kTruthOf.end())
            continue;
        const std::map<int, TruthCycle> truth = ReadTruth(kTraces + game->second.truth);
        ASSERT_FALSE(truth.empty()) << game->second.truth;

        int sights = 0;
        int good = 0;
        int balls = 0;
        std::string misses;
        for (const Sample& s : Replay(trace, truth)) {
            if (!s.newSight)
                continue;
            ++sights;
            // A sight of low quality has no distances: only the line's
            // direction counts there, my position is dead reckoning.
            const bool ok = s.bodyError <= 5 && (s.lowQuality || (s.localised && s.posError <= 1));
            good += ok ? 1 : 0;
            if (!ok)
                misses += " " + std::to_string(s.cycle) + ": " + std::to_string(s.posError) + " m, " +
                          std::to_string(s.bodyError) + " deg;";
            if (s.ballSeen) {
                ++balls;
                EXPECT_LE(s.ballError, 1 + 0.1f * s.ballDistance)
                    << trace << " cycle " << s.cycle << ": ball " << s.ballDistance << " m away";
            }
        }
        EXPECT_GE(sights, game->second.leastSights) << trace;
        EXPECT_GT(balls, 0) << trace;
        EXPECT_GE(good, 0.95 * sights) << trace << ": " << good << " of " << sights << " good; misses:" << misses;
    }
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
        std::vector<TraceLine> lines;
        std::string error;
        ASSERT_TRUE(ReadTrace(kTraces + trace, lines, error)) << error;
        auto m = std::make_unique<Memory>();
        m->save_log = m->save_sound_log = m->save_action_log_level = 0;
        ReplayDriver driver(*m);
        driver.TakeInitCommand(lines);
        int updates = 0;
        int heldPlayers = 0;
        std::string broken;
        ASSERT_TRUE(driver.Run(lines,
                               [&](const Memory& w, const std::vector<std::string>&) {
                                   ++updates;
                                   heldPlayers += w.TeammateCount + w.OpponentCount + w.TeamlessCount;
                                   const std::string what = BrokenInvariant(w);
                                   if (broken.empty() && !what.empty())
                                       broken = what + " at " + std::to_string(w.CurrentTime.cycle) + "." +
                                                std::to_string(w.CurrentTime.stopped);
                               },
                               error))
            << error;
        Mem = nullptr;
        EXPECT_EQ(broken, "") << trace;
        EXPECT_GT(updates, 0) << trace;
        EXPECT_GT(heldPlayers, 0) << trace << ": no player was ever held";
    }
}

} // namespace
