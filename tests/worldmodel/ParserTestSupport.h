#ifndef QUORVANE_TESTS_PARSERTESTSUPPORT_H
#define QUORVANE_TESTS_PARSERTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "support/RecordedTrace.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/MessageParser.h"

// What one sight stored, as the intake calls that would store it:
// "SeeMarker(14, 41.3, -6)", "SeePlayer(r, 2, 18.2, -8)". The ball comes
// first, then the markers in the order seen, the held players with their
// pointing and tackling, the players seen without number, and the line.
struct IntakeCall {
    std::string op;
    int id = -1;     // marker or line; -1 when none
    char side = 0;   // 0 when none
    int unum = 0;
    std::vector<float> values;
};

inline std::string Describe(const IntakeCall& call)
{
    std::string text = call.op + "(";
    std::vector<std::string> parts;
    if (call.id >= 0)
        parts.push_back(std::to_string(call.id));
    if (call.side != 0) {
        parts.push_back(std::string(1, call.side));
        parts.push_back(std::to_string(call.unum));
    }
    for (float value : call.values) {
        char number[32];
        std::snprintf(number, sizeof(number), "%g", static_cast<double>(value));
        parts.push_back(number);
    }
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? ", " : "") + parts[i];
    return text + ")";
}

// An object seen by direction only keeps the distance of an older sight.
inline bool DirectionOnly(const Object& o)
{
    return o.dist_time != o.dir_time;
}

inline std::vector<std::string> Described(const PositionInfo& p)
{
    std::vector<IntakeCall> calls;
    const Time now = p.LastSightTime;
    const BallObject& ball = p.Ball;
    if (ball.seen && ball.sight_time == now) {
        if (DirectionOnly(ball))
            calls.push_back({"SeeBallAngle", -1, 0, 0, {ball.seen_dir}});
        else if (ball.seen_change && ball.change_time == now)
            calls.push_back(
                {"SeeBallChange", -1, 0, 0, {ball.seen_dist, ball.seen_dir, ball.dist_change, ball.dir_change}});
        else
            calls.push_back({"SeeBall", -1, 0, 0, {ball.seen_dist, ball.seen_dir}});
    }
    for (int i = 0; i < p.SeenMarkerCount; ++i) {
        const StationaryObject& marker = p.Markers[p.SeenMarkers[i]];
        calls.push_back({"SeeMarker", marker.index, 0, 0, {marker.seen_dist, marker.seen_dir}});
    }
    auto players = [&](PlayerObject* const* list, int count) {
        for (int i = 0; i < count; ++i) {
            const PlayerObject& o = *list[i];
            if (o.seen && o.sight_time == now) {
                if (DirectionOnly(o))
                    calls.push_back({"SeePlayerAngle", -1, o.side, o.unum, {o.seen_dir}});
                else if (o.seen_change && o.seen_body_flag)
                    calls.push_back({"SeePlayerChange", -1, o.side, o.unum,
                                     {o.seen_dist, o.seen_dir, o.dist_change, o.dir_change, o.seen_body_dir,
                                      o.seen_neck_dir}});
                else
                    calls.push_back({"SeePlayer", -1, o.side, o.unum, {o.seen_dist, o.seen_dir}});
            }
            if (o.pointing_conf > 0 && o.pointing_time == now)
                calls.push_back({"SeePlayerPointing", -1, o.side, o.unum, {o.pointing_dir}});
            if (o.tackling && o.tackle_time == now)
                calls.push_back({"SeePlayerTackling", -1, o.side, o.unum, {}});
        }
    };
    players(p.Teammates, p.TeammateCount);
    players(p.Opponents, p.OpponentCount);
    players(p.TeamlessPlayers, p.TeamlessCount);
    for (int i = 0; i < p.UnknownPlayerCount; ++i) {
        const UnknownPlayerRecord& r = p.UnknownPlayers[i];
        calls.push_back({r.side == '?' ? "SeeTeamlessPlayer" : "SeeUnknownPlayer", -1, r.side, 0, {r.dist, r.dir}});
    }
    if (p.SeenLine != No_Line) {
        const StationaryObject& line = p.Lines[p.SeenLine];
        if (DirectionOnly(line))
            calls.push_back({"SeeLineAngle", p.SeenLine, 0, 0, {line.seen_dir}});
        else
            calls.push_back({"SeeLine", p.SeenLine, 0, 0, {line.seen_dist, line.seen_dir}});
    }

    std::vector<std::string> described;
    for (const IntakeCall& call : calls)
        described.push_back(Describe(call));
    return described;
}

// A world model as after the init reply, without its log files.
inline void SetUpPlayer(Memory& m, char side, int number, const char* team)
{
    m.MySide = side;
    m.TheirSide = side == 'l' ? 'r' : 'l';
    m.MyNumber = number;
    std::snprintf(m.team_name, sizeof(m.team_name), "%s", team);
    m.MyTeamNameLength = static_cast<int>(std::strlen(m.team_name));
    m.PlayerTypes.assign(2 * m.team_size, 0);
    m.PositionInfo::Initialize();
}

// Every parser test starts from a fresh process: a new world model, and the
// next sensor message taken as the first.
struct ParserFixture : ::testing::Test {
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    Memory& m = *memory;

    void SetUp() override
    {
        Mem = &m;
        SetHeardTeamText(&m);
        ResetMessageParser();
        SetUpPlayer(m, 'l', 2, "Alpha");
    }
    void TearDown() override
    {
        SetHeardTeamText(nullptr);
        Mem = nullptr;
    }

    // Past the first message and the first decision, at cycle `cycle`.
    void StartPlaying(int cycle)
    {
        m.CurrentTime = Time(cycle, 0);
        m.LastDecisionTime = Time(cycle, 0);
        Parse(*Mem, "(score 1 0 0)"); // takes the first-message step
        m.CurrentTime = Time(cycle, 0);
    }

    // One see message at the next cycle; answers what its intake stored.
    std::vector<std::string> See(const std::string& objects)
    {
        const int cycle = m.CurrentTime.cycle + 1;
        // As if the world update had used the previous sight.
        m.ClearSeenInfo();
        m.NewSight = 0;
        const std::string text = "(see " + std::to_string(cycle) + " " + objects + ")";
        Parse(*Mem, text.c_str());
        return Described(m);
    }
};

#endif
