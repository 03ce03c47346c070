/*
 * Compares what a player believed with what the server recorded. ParseWorldLine pulls fields out
 * of one JSON world line by plain text search, each key looked for only within its own section;
 * TrueWorld::Of turns a truth cycle or a game-log show into one shape; WorldAccuracy::Add tallies
 * hits against distance and angle tolerances; AddWorldLog runs each line of a player's world log
 * against the show of the same cycle.
 */
#include "support/WorldAccuracy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>

#include "support/GameLog.h"
#include "support/GroundTruth.h"
#include "utility/NumericUtils.h"

namespace {

constexpr float kPositionTolerance = 1;
constexpr float kBodyTolerance = 5;
constexpr float kDistanceShare = 0.1f;
constexpr double kRecentConfidence = 0.9;

// The number after "key": from `from` on, before `end`; false when there is none.
bool Number(const std::string& line, std::size_t from, std::size_t end, const char* key, double& value)
{
    // Matching the quoted key with its colon keeps "x" from matching the end of another key;
    // strtod reads the value after it, and reading nothing gives false.
    const std::string mark = std::string("\"") + key + "\":";
    const std::size_t at = line.find(mark, from);
    if (at == std::string::npos || at >= end)
        return false;
    const char* start = line.c_str() + at + mark.size();
    char* stop = nullptr;
    value = std::strtod(start, &stop);
    return stop != start;
}

bool Letter(const std::string& line, std::size_t from, std::size_t end, const char* key, char& value)
{
    const std::string mark = std::string("\"") + key + "\":\"";
    const std::size_t at = line.find(mark, from);
    if (at == std::string::npos || at + mark.size() >= end)
        return false;
    value = line[at + mark.size()];
    return true;
}

bool Point(const std::string& line, std::size_t from, std::size_t end, Vector& p)
{
    double x = 0;
    double y = 0;
    if (!Number(line, from, end, "x", x) || !Number(line, from, end, "y", y))
        return false;
    p = Vector(static_cast<float>(x), static_cast<float>(y));
    return true;
}

} // namespace

bool ParseWorldLine(const std::string& line, HeldWorld& w)
{
    w = HeldWorld();
    const std::size_t me = line.find("\"me\":{");
    const std::size_t ball = line.find("\"ball\":{");
    const std::size_t players = line.find("\"players\":[");
    const std::size_t sent = line.find("\"sent\":[");
    // Each field is searched only within its section, so the keys must come in this order: cycle,
    // stopped, side and unum before "me", my position and body between "me" and "ball", the ball
    // and its conf before "players".
    if (line.rfind("{\"cycle\":", 0) != 0 || me == std::string::npos || ball == std::string::npos ||
        players == std::string::npos || sent == std::string::npos)
        return false;
    double cycle = 0;
    double stopped = 0;
    double unum = 0;
    double body = 0;
    double conf = 0;
    if (!Number(line, 0, me, "cycle", cycle) || !Number(line, 0, me, "stopped", stopped) ||
        !Letter(line, 0, me, "side", w.side) || !Number(line, 0, me, "unum", unum) || !Point(line, me, ball, w.me) ||
        !Number(line, me, ball, "body", body) || !Point(line, ball, players, w.ball) ||
        !Number(line, ball, players, "conf", conf))
        return false;
    w.cycle = static_cast<int>(cycle);
    w.stopped = static_cast<int>(stopped);
    w.unum = static_cast<int>(unum);
    w.body = static_cast<float>(body);
    // A ball confidence of 0 leaves ballHeld false, and Add then skips the ball check for this
    // update.
    w.ballHeld = conf > 0;
    const std::string decided = "\"decided\":[";
    const std::size_t chosen = line.find(decided, sent);
    // True only when a "decided" list follows "sent" and the character after its '[' is not ']',
    // that is the list is not empty.
    w.decidedMain = chosen != std::string::npos && line.compare(chosen + decided.size(), 1, "]") != 0;
    // Each '{' between "players" and "sent" opens one player read up to the next '}'; a player
    // missing any field fails the whole line.
    for (std::size_t at = line.find('{', players); at != std::string::npos && at < sent; at = line.find('{', at + 1)) {
        const std::size_t close = line.find('}', at);
        HeldWorld::Player p;
        double number = 0;
        double held = 0;
        if (close == std::string::npos || !Letter(line, at, close, "side", p.side) ||
            !Number(line, at, close, "unum", number) || !Point(line, at, close, p.pos) ||
            !Number(line, at, close, "conf", held))
            return false;
        p.unum = static_cast<int>(number);
        p.conf = static_cast<float>(held);
        w.players.push_back(p);
    }
    return true;
}

TrueWorld TrueWorld::Of(const TruthCycle& truth)
{
    TrueWorld w;
    w.ball = truth.ball;
    for (const TruthPlayer& p : truth.players)
        w.players.push_back({p.side, p.unum, p.pos, p.body});
    return w;
}

TrueWorld TrueWorld::Of(const ShowRecord& show)
{
    TrueWorld w;
    w.ball = Vector(static_cast<float>(show.ballX), static_cast<float>(show.ballY));
    for (const ShowPlayer& p : show.players) {
        if (p.state != 0)
            w.players.push_back({p.side, p.unum, Vector(static_cast<float>(p.x), static_cast<float>(p.y)),
                                 static_cast<float>(p.body)});
    }
    return w;
}

void WorldAccuracy::Add(const HeldWorld& held, const TrueWorld& truth)
{
    const TrueWorld::Player* self = nullptr;
    // The last truth player with my side and number is me; without one the update counts nowhere.
    for (const TrueWorld::Player& p : truth.players)
        self = p.side == held.side && p.unum == held.unum ? &p : self;
    if (self == nullptr)
        return;
    // The truth is in the server's frame; PlayerFrame puts each true point into mine before
    // comparing.
    const Vector me = PlayerFrame(self->pos, held.side);
    position.Count(Vector::Distance(held.me, me) <= kPositionTolerance);
    body.Count(std::fabs(GetNormalizeAngleDeg(held.body - PlayerFrameAngle(self->body, held.side))) <= kBodyTolerance);
    // The tolerance grows with the true distance from me: an object 20 m away may be off by 1 +
    // 0.1 * 20 = 3 m.
    auto near = [&](const Vector& seen, const Vector& real) {
        return Vector::Distance(seen, real) <= kPositionTolerance + kDistanceShare * Vector::Distance(me, real);
    };
    if (held.ballHeld)
        ball.Count(near(held.ball, PlayerFrame(truth.ball, held.side)));
    for (const HeldWorld::Player& p : held.players) {
        const TrueWorld::Player* match = nullptr;
        float nearest = std::numeric_limits<float>::max();
        for (const TrueWorld::Player& t : truth.players) {
            // Candidates are all truth players but me, restricted to the held side and number
            // where known ('?' and 0 stand for unseen); the nearest in my frame is the match.
            if (&t == self || (p.side != '?' && t.side != p.side) || (p.unum != 0 && t.unum != p.unum))
                continue;
            const float d = Vector::Distance(p.pos, PlayerFrame(t.pos, held.side));
            if (d < nearest) {
                nearest = d;
                match = &t;
            }
        }
        if (match == nullptr)
            continue;
        const bool ok = near(p.pos, PlayerFrame(match->pos, held.side));
        players.Count(ok);
        // The same result counts again here for confidence 0.9 or more, so recentPlayers.all never
        // exceeds players.all.
        if (p.conf >= kRecentConfidence)
            recentPlayers.Count(ok);
    }
}

WorldAccuracy& WorldAccuracy::operator+=(const WorldAccuracy& o)
{
    for (auto [mine, theirs] : {std::pair<Share*, const Share*>{&position, &o.position}, {&body, &o.body},
                                {&ball, &o.ball}, {&players, &o.players},
                                {&recentPlayers, &o.recentPlayers}}) {
        mine->good += theirs->good;
        mine->all += theirs->all;
    }
    return *this;
}

std::string WorldAccuracy::Text() const
{
    char text[240];
    std::snprintf(text, sizeof(text),
                  "position %5.1f %% of %d, body %5.1f %%, ball %5.1f %% of %d, players %5.1f %% of %d (recent "
                  "%5.1f %% of %d)",
                  position.Percent(), position.all, body.Percent(), ball.Percent(), ball.all, players.Percent(),
                  players.all, recentPlayers.Percent(), recentPlayers.all);
    return text;
}

bool AddWorldLog(const std::string& path, const GameLog& rcg, WorldAccuracy& accuracy, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // Only shows with stop 0, steps of running clock, are kept, keyed by time; for a repeated time
    // emplace keeps the first.
    std::map<int, const ShowRecord*> shows;
    for (const ShowRecord& r : rcg.Shows()) {
        if (r.stop == 0)
            shows.emplace(r.time, &r);
    }
    std::string line;
    // number counts lines from 1 for the error text; a bad line stops the read, with the lines
    // before it already added to accuracy.
    for (int number = 1; std::getline(in, line); ++number) {
        HeldWorld held;
        if (!ParseWorldLine(line, held)) {
            error = path + ":" + std::to_string(number) + ": not a world line";
            return false;
        }
        const auto show = shows.find(held.cycle);
        // Updates made while the clock stood, or whose cycle has no kept show, are skipped without
        // error.
        if (held.stopped == 0 && show != shows.end())
            accuracy.Add(held, TrueWorld::Of(*show->second));
    }
    return true;
}
