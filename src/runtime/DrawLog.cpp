/*
 * Collects lines, circles, points and strings for a drawing log and turns them into one text
 * command. Each Add method fills one element, copies its text into fixed arrays and appends it
 * through Append, which drops the older half of a full list and shifts the converted count with
 * it. ToText writes the lists in a fixed order into the member buffer, and Send hands that text to
 * the world model to send. Clear empties the lists, the counts and the snapshots, but only while a
 * record file is open.
 */
#include "runtime/DrawLog.h"

#include <cstring>

#include "runtime/Memory.h"
#include "utility/MyError.h"

// The one drawing log shared by the process.
DrawLog TheDrawLog;

namespace {

template <int N>
void CopyText(char (&out)[N], const char* text)
{
    // Copies at most N-1 characters and always terminates the copy; a null text becomes empty.
    std::snprintf(out, N, "%s", text != nullptr ? text : "");
}

// A full list gives up its older half; moving the rest down allocates nothing.
template <class Element>
void Append(std::vector<Element>& list, const Element& element, int& converted, const char* name)
{
    if (static_cast<int>(list.size()) >= DrawLog::kListRoom) {
        const int dropped = DrawLog::kListRoom / 2;
        list.erase(list.begin(), list.begin() + dropped);
        // The count of already converted elements moves down with the list. With 50 dropped, 70
        // becomes 20 and 30 becomes 0.
        converted = converted > dropped ? converted - dropped : 0;
        TraceLog(30, "DrawLog: %s list full, the oldest %d dropped", name, dropped);
    }
    list.push_back(element);
}

// Appends one element's text when it fits whole.
template <class... Args>
bool AppendText(char* text, int room, int& used, const char* format, Args... args)
{
    // snprintf answers the length the whole element needs, so a result at or past the remaining
    // room shows that the element was cut.
    const int n = std::snprintf(text + used, room - used, format, args...);
    if (n < 0 || n >= room - used) {
        // The cut part is removed. For example, with room 10 and 6 used, a 5-character element
        // fails and only the first 6 characters remain.
        text[used] = '\0';
        return false;
    }
    used += n;
    return true;
}

} // namespace

DrawLog::DrawLog()
{
    // A list is trimmed before it could pass kListRoom, so this reserve means push_back never
    // reallocates.
    Lines.reserve(kListRoom);
    Circles.reserve(kListRoom);
    Points.reserve(kListRoom);
    Strings.reserve(kListRoom);

    CopyText(LabelColour, "000000");
    ArrowDotRadius = 0.1f;
    BallDiscRadius = 0.3f;
    BallRingRadius = 1.15f;
    CopyText(BallColour, "ffffff");
    CopyText(BallArrowColour, "000000");
    CopyText(ThirdBallColour, "DED9FF");
    PlayerDiscRadius = 1.085f;
    PlayerInnerRingRadius = 0.3f;
    CopyText(PlayerOutlineColour, "000000");
    // Each of these colour tables has two entries.
    CopyText(PlayerColour[0], "ffff00");
    CopyText(GoalieColour[0], "00ff00");
    CopyText(VelocityColour[0], "000000");
    CopyText(HomeColour[0], "111DFF");
    CopyText(PlayerColour[1], "00ffff");
    CopyText(GoalieColour[1], "ff99ff");
    CopyText(VelocityColour[1], "000000");
    CopyText(HomeColour[1], "111DFF");
}

DrawLog::~DrawLog()
{
    if (RecordFile != nullptr)
        std::fclose(RecordFile);
}

void DrawLog::AddCircle(float x, float y, float radius, const char* colour, bool filled)
{
    CircleElement e;
    e.x = x;
    e.y = y;
    e.radius = radius;
    e.filled = filled ? 1 : 0;
    CopyText(e.colour, colour);
    Append(Circles, e, convertedCircles, "circle");
}

void DrawLog::AddLine(const Vector& from, const Vector& to, const char* colour)
{
    LineElement e;
    e.x1 = from.x;
    e.y1 = from.y;
    e.x2 = to.x;
    e.y2 = to.y;
    CopyText(e.colour, colour);
    Append(Lines, e, convertedLines, "line");
}

void DrawLog::AddArrow(const Vector& from, const Vector& to, const char* colour)
{
    AddLine(from, to, colour);
    // The arrow's tip is a filled dot of ArrowDotRadius.
    AddCircle(to, ArrowDotRadius, colour, true);
}

void DrawLog::AddString(float x, float y, const char* textToShow, const char* colour)
{
    StringElement e;
    e.x = x;
    e.y = y;
    CopyText(e.text, textToShow);
    CopyText(e.colour, colour);
    Append(Strings, e, convertedStrings, "string");
}

void DrawLog::AddPoint(float x, float y, const char* colour)
{
    PointElement e;
    e.x = x;
    e.y = y;
    CopyText(e.colour, colour);
    Append(Points, e, convertedPoints, "point");
}

const char* DrawLog::ToText()
{
    int used = 0;
    // Output stops at the first element that does not fit. Those before it stay in full, in the
    // order lines, circles, points and strings.
    bool whole = AppendText(text, kTextRoom, used, "%s", "_2D_ CLEAR;");
    for (const LineElement& e : Lines) {
        if (!whole)
            break;
        whole = AppendText(text, kTextRoom, used, "LINE col=%s (%.1f,%.1f,%.1f,%.1f);", e.colour,
                           static_cast<double>(e.x1), static_cast<double>(e.y1), static_cast<double>(e.x2),
                           static_cast<double>(e.y2));
    }
    for (const CircleElement& e : Circles) {
        if (!whole)
            break;
        whole = AppendText(text, kTextRoom, used, "CIRCLE col=%s fil=%.0f (%.1f,%.1f,%.1f);", e.colour,
                           static_cast<double>(e.filled), static_cast<double>(e.x), static_cast<double>(e.y),
                           static_cast<double>(e.radius));
    }
    for (const PointElement& e : Points) {
        if (!whole)
            break;
        whole = AppendText(text, kTextRoom, used, "POINT col=%s (%.1f,%.1f);", e.colour, static_cast<double>(e.x),
                           static_cast<double>(e.y));
    }
    for (const StringElement& e : Strings) {
        if (!whole)
            break;
        whole = AppendText(text, kTextRoom, used, "STRING col=%s (%.1f,%.1f,\"%s\");", e.colour,
                           static_cast<double>(e.x), static_cast<double>(e.y), e.text);
    }
    if (!whole)
        TraceLog(30, "DrawLog::ToText: text full after %d characters, the rest left out", used);
    // The text stays in the log's own buffer and is overwritten by the next call.
    return text;
}

void DrawLog::Send()
{
    // Without a world model there is no link to send on, so nothing is sent.
    if (Mem == nullptr)
        return;
    Mem->SendText(ToText());
}

void DrawLog::Clear()
{
    if (RecordFile == nullptr)
        return;
    Lines.clear();
    Circles.clear();
    Points.clear();
    Strings.clear();
    convertedLines = convertedCircles = convertedPoints = convertedStrings = 0;
    ResetSnapshot();
}

void DrawLog::ResetSnapshot()
{
    // Before a world model exists, both sides are '?'.
    const char mine = Mem != nullptr ? Mem->MySide : '?';
    const char theirs = Mem != nullptr ? Mem->TheirSide : '?';
    // Entry 0 keeps its side. Entries 1 to 11 take this player's side and the rest take the other
    // side, with every confidence zeroed.
    for (int i = 0; i < kSnapshots; ++i) {
        ObjectSnapshot& s = Snapshot[i];
        s.pos_conf = 0;
        s.vel_conf = 0;
        if (i > 0)
            s.side = i <= 11 ? mine : theirs;
        fieldSnapshot[i].pos_conf = 0;
        fieldSnapshot[i].vel_conf = 0;
        fieldSnapshot[i].side = s.side;
    }
}
