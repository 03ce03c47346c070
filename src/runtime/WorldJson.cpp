/*
 * Builds one line of JSON from the world model: the clock, side, number and play mode, then
 * objects for me and the ball, an array of the players with a valid position, and the two given
 * command lists as string arrays. The helpers all append to one growing string. AppendObject ends
 * with a comma, so the next part follows directly, while AppendTexts ends with none, so WorldJson
 * writes the comma between the two arrays and the closing brace itself. Numbers are written with
 * four decimals.
 */
#include "runtime/WorldJson.h"

#include <cstdio>
#include <initializer_list>

#include "runtime/Memory.h"

namespace {

void AppendNumber(std::string& out, const char* name, double value)
{
    char text[64];
    // Fixed four decimals, so a value of 1.5 for "x" is written as "x":1.5000.
    snprintf(text, sizeof(text), "\"%s\":%.4f", name, value);
    out += text;
}

struct Field {
    const char* name;
    double value;
};

// "name":{"a":1.0000,...}, with the comma that follows it.
void AppendObject(std::string& out, const char* name, std::initializer_list<Field> fields)
{
    out += '"';
    out += name;
    out += "\":{";
    // The flag puts commas only between fields, never before the first.
    bool first = true;
    for (const Field& f : fields) {
        if (!first)
            out += ',';
        first = false;
        AppendNumber(out, f.name, f.value);
    }
    // The trailing comma is what separates this object from the next part that WorldJson appends.
    out += "},";
}

void AppendEscaped(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        // Quotes and backslashes get a backslash in front so the string stays valid JSON.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            snprintf(escaped, sizeof(escaped), "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// "name":["text",...]
void AppendTexts(std::string& out, const char* name, const std::vector<std::string>& texts)
{
    out += '"';
    out += name;
    out += "\":[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendEscaped(out, texts[i]);
    }
    // No trailing comma here, unlike AppendObject; the caller adds the separator.
    out += ']';
}

} // namespace

std::string WorldJson(const Memory& m, const std::vector<std::string>& sent, const std::vector<std::string>& decided)
{
    char head[160];
    snprintf(head, sizeof(head), "{\"cycle\":%d,\"stopped\":%d,\"side\":\"%c\",\"unum\":%d,\"playmode\":%d,",
             m.CurrentTime.cycle, m.CurrentTime.stopped, m.MySide, m.MyNumber, m.CurrentPlayMode);
    std::string out = head;

    AppendObject(out, "me",
                 {{"x", m.OwnPos.x}, {"y", m.OwnPos.y}, {"body", m.OwnBodyAngle}, {"neck", m.OwnNeckAngle},
                  {"conf", m.OwnPosConf}});
    // As held: reading through the checked accessors would only add reports.
    const BallObject& ball = m.GetBall();
    AppendObject(out, "ball",
                 {{"x", ball.pos.x}, {"y", ball.pos.y}, {"vx", ball.vel.x}, {"vy", ball.vel.y},
                  {"conf", m.BallPositionValid()}});

    out += "\"players\":[";
    bool first = true;
    // One `first` flag is shared by all three lists, so commas separate entries across lists and
    // not only within one.
    auto players = [&](PlayerObject* const* list, int count) {
        for (int i = 0; i < count; ++i) {
            const PlayerObject& p = *list[i];
            if (!p.pos_valid())
                continue;
            char text[160];
            snprintf(text, sizeof(text), "%s{\"side\":\"%c\",\"unum\":%d,\"x\":%.4f,\"y\":%.4f,\"conf\":%.4f}",
                     first ? "" : ",", p.side == 'l' || p.side == 'r' ? p.side : '?', p.unum, p.pos.x, p.pos.y,
                     p.pos_conf);
            out += text;
            first = false;
        }
    };
    players(m.Teammates, m.TeammateCount);
    players(m.Opponents, m.OpponentCount);
    players(m.TeamlessPlayers, m.TeamlessCount);
    // Closes the players array and adds the comma before "sent".
    out += "],";

    AppendTexts(out, "sent", sent);
    // AppendTexts leaves no separator, so the comma between the two arrays is written here.
    out += ',';
    AppendTexts(out, "decided", decided);
    out += '}';
    return out;
}
