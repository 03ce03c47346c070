#include "runtime/WorldJson.h"

#include <cstdio>

#include "runtime/Memory.h"

namespace {

void AppendNumber(std::string& out, const char* name, double value)
{
    char text[64];
    snprintf(text, sizeof(text), "\"%s\":%.4f", name, value);
    out += text;
}

void AppendEscaped(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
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

} // namespace

std::string WorldJson(const Memory& m, const std::vector<std::string>& sent)
{
    char head[160];
    snprintf(head, sizeof(head), "{\"cycle\":%d,\"stopped\":%d,\"side\":\"%c\",\"unum\":%d,\"playmode\":%d,",
             m.CurrentTime.cycle, m.CurrentTime.stopped, m.MySide, m.MyNumber, m.CurrentPlayMode);
    std::string out = head;

    out += "\"me\":{";
    AppendNumber(out, "x", m.OwnPos.x);
    out += ',';
    AppendNumber(out, "y", m.OwnPos.y);
    out += ',';
    AppendNumber(out, "body", m.OwnBodyAngle);
    out += ',';
    AppendNumber(out, "neck", m.OwnNeckAngle);
    out += ',';
    AppendNumber(out, "conf", m.OwnPosConf);
    out += "},";

    const Vector ball = m.BallAbsolutePosition();
    const Vector ballVel = m.BallAbsoluteVelocity();
    out += "\"ball\":{";
    AppendNumber(out, "x", ball.x);
    out += ',';
    AppendNumber(out, "y", ball.y);
    out += ',';
    AppendNumber(out, "vx", ballVel.x);
    out += ',';
    AppendNumber(out, "vy", ballVel.y);
    out += ',';
    AppendNumber(out, "conf", m.BallPositionValid());
    out += "},";

    out += "\"players\":[],";

    out += "\"sent\":[";
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendEscaped(out, sent[i]);
    }
    out += "]}";
    return out;
}
