/*
 * Parses a version-5 text game log line by line. "(show" lines become ShowRecord entries, and
 * "(playmode" lines set the mode stamped on every later show and are listed with their time.
 * "(team" lines give the team names. Read resets the whole object first, so it can be called
 * again. The queries scan shows in file order, using stop to tell a cycle's first record (0) from
 * later ones of the same time.
 */
#include "support/GameLog.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// Reads a number at p and moves p past it; false when there is none.
bool ReadLong(const char*& p, long& value, int base = 10)
{
    char* end = nullptr;
    // strtol skips leading whitespace, so calls chain across space-separated fields. Base 0 also
    // takes hex with a 0x prefix.
    value = std::strtol(p, &end, base);
    if (end == p)
        return false;
    p = end;
    return true;
}

bool ReadDouble(const char*& p, double& value)
{
    char* end = nullptr;
    value = std::strtod(p, &end);
    if (end == p)
        return false;
    p = end;
    return true;
}

// "((l 3) TYPE STATE X Y ..." from just after "((l "; the state is written as 0 or in hex.
bool ParsePlayer(const char* p, ShowPlayer& player)
{
    long unum = 0;
    long type = 0;
    long state = 0;
    // For "((l 3) 0 0x1 -10 5 ..." read after "((l ", unum is 3, type 0 and state 1. The ++p steps
    // over the ')'.
    if (!ReadLong(p, unum) || *p != ')' || !ReadLong(++p, type) || !ReadLong(p, state, 0))
        return false;
    // A player with unum outside 1..11 or a negative state is dropped. Both position values are
    // required.
    if (!ReadDouble(p, player.x) || !ReadDouble(p, player.y) || unum < 1 || unum > 11 || state < 0)
        return false;
    // Velocity and body follow; a record without them keeps zeros.
    if (!ReadDouble(p, player.vx) || !ReadDouble(p, player.vy) || !ReadDouble(p, player.body))
        player.vx = player.vy = player.body = 0;
    player.unum = static_cast<int>(unum);
    player.state = static_cast<unsigned>(state);
    return true;
}
} // namespace

const ShowPlayer* ShowRecord::Find(char side, int unum) const
{
    const auto it = std::find_if(players.begin(), players.end(),
                                 [&](const ShowPlayer& p) { return p.side == side && p.unum == unum; });
    return it == players.end() ? nullptr : &*it;
}

bool GameLog::Read(const std::string& path)
{
    *this = GameLog();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the game log " + path;
        return false;
    }
    std::string line;
    std::getline(in, line);
    if (line.rfind("ULG5", 0) != 0) {
        error = path + " is not a text game log of version 5 (first line \"" + line.substr(0, 20) + "\")";
        return false;
    }
    // Shows before any playmode line count as before_kick_off.
    std::string mode = "before_kick_off";
    while (std::getline(in, line)) {
        if (line.rfind("(show ", 0) == 0) {
            ParseShow(line, mode);
        } else if (line.rfind("(playmode ", 0) == 0) {
            std::istringstream words(line.substr(10));
            int time = 0;
            std::string name;
            // The mode word carries the closing parenthesis, so "(playmode 0 play_on)" gives time
            // 0 and play_on. A lone ")" is rejected.
            if (words >> time >> name && name.size() > 1 && name.back() == ')') {
                name.pop_back();
                mode = name;
                modes.emplace_back(time, name);
            }
        } else if (line.rfind("(team ", 0) == 0) {
            std::istringstream words(line.substr(6));
            int time = 0;
            // Each team line overwrites both names; its time is read and not kept.
            words >> time >> left >> right;
        }
    }
    return true;
}

bool GameLog::ParseShow(const std::string& line, const std::string& mode)
{
    // A record cut short (the server was stopped while writing) is left out.
    if (line.empty() || line.back() != ')')
        return false;
    ShowRecord record;
    const char* p = line.c_str() + 6;
    long time = 0;
    if (!ReadLong(p, time))
        return false;
    record.time = static_cast<int>(time);
    // stop counts records sharing the previous record's time: times 5, 5, 5 give stop 0, 1, 2, and
    // a new time resets it to 0.
    record.stop = !shows.empty() && shows.back().time == record.time ? shows.back().stop + 1 : 0;
    record.mode = mode;
    const size_t ball = line.find("((b) ");
    if (ball != std::string::npos) {
        // A ball whose coordinates fail to parse stays at the origin.
        const char* b = line.c_str() + ball + 5;
        if (!ReadDouble(b, record.ballX) || !ReadDouble(b, record.ballY))
            record.ballX = record.ballY = 0;
    }
    // Each "((" followed by l or r and a space starts a player. "((b)" fails the side test and is
    // skipped.
    for (size_t at = line.find("(("); at != std::string::npos; at = line.find("((", at + 2)) {
        const char side = line[at + 2];
        if ((side != 'l' && side != 'r') || line[at + 3] != ' ')
            continue;
        ShowPlayer player;
        player.side = side;
        if (ParsePlayer(line.c_str() + at + 4, player))
            record.players.push_back(player);
    }
    shows.push_back(std::move(record));
    return true;
}

std::vector<int> GameLog::PlayOnCycles() const
{
    std::vector<int> cycles;
    for (const ShowRecord& r : shows)
        if (r.mode == "play_on" && r.stop == 0)
            cycles.push_back(r.time);
    return cycles;
}

const ShowRecord* GameLog::ShowAt(int time) const
{
    const auto it = std::find_if(shows.begin(), shows.end(),
                                 [time](const ShowRecord& r) { return r.time == time && r.stop == 0; });
    return it == shows.end() ? nullptr : &*it;
}

std::vector<ShowPlayer> GameLog::PlayersWhoLeft() const
{
    std::vector<ShowPlayer> left;
    std::vector<ShowPlayer> present;
    for (const ShowRecord& r : shows) {
        for (const ShowPlayer& p : r.players) {
            const auto same = [&](const ShowPlayer& q) { return q.side == p.side && q.unum == p.unum; };
            // A slot counts as present once it is seen with a nonzero state. A later record with
            // state 0 for it lists the player once, with that record's data. A slot that is never
            // nonzero is never listed.
            const bool wasIn = std::any_of(present.begin(), present.end(), same);
            if (p.state != 0 && !wasIn)
                present.push_back(p);
            else if (p.state == 0 && wasIn && std::none_of(left.begin(), left.end(), same))
                left.push_back(p);
        }
    }
    return left;
}
