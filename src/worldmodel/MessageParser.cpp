/*
 * Splits each server datagram by its head and passes it into the world model. Messages that carry
 * a time (see, sense_body, hear, score) first move the clock, then hand their body to the sight,
 * body or hear parser. Parameter messages go whole to the world model. Change of type and ok
 * replies are read here, and warnings, errors and unknown heads are reported. A file-wide flag
 * lets the first timed message set the clock directly, and ResetMessageParser sets that flag
 * again.
 */
#include "worldmodel/MessageParser.h"

#include <cctype>
#include <cstring>

#include "utility/MyError.h"
#include "utility/TextScan.h"
#include "worldmodel/ParserCursor.h"
#include "worldmodel/PositionInfo.h"

namespace {

enum MessageKind {
    MK_See = 0,
    MK_Hear = 1,
    MK_SenseBody = 2,
    MK_Score = 3,
    MK_ServerParam = 4,
    MK_PlayerParam = 5,
    MK_PlayerType = 6,
    MK_ChangePlayerType = 7,
    MK_Ok = 8,
    MK_Warning = 9,
    MK_Error = 10,
    MK_Unknown = -1
};

// compared is how many leading characters must match, so a short prefix is enough where no other
// head shares it.
struct MessageHead {
    const char* text;
    int compared;
    MessageKind kind;
};

// Tried in this order: the first head whose first `compared` characters
// match names the message.
const MessageHead kHeads[] = {
    {"(see", 4, MK_See},
    {"(sense_body", 4, MK_SenseBody},
    {"(hear", 4, MK_Hear},
    {"(server_param", 4, MK_ServerParam},
    {"(player_param", 11, MK_PlayerParam},
    {"(player_type", 11, MK_PlayerType},
    {"(change_player_type", 17, MK_ChangePlayerType},
    {"(score", 6, MK_Score},
    {"(warning", 6, MK_Warning},
    {"(error", 5, MK_Error},
    {"(ok", 3, MK_Ok},
};

// Far beyond any game, and small enough that time differences cannot overflow.
constexpr int kLatestCycle = 1000000000;

// Shared by every call to Parse until ResetMessageParser sets it again.
bool gFirstMessage = true;

// Example: "(sense_body 12 ...)" fails "(see" at its fourth character ('n' against 'e') and then
// matches the prefix "(sen". A text that matches no head gives MK_Unknown.
MessageKind KindOf(const char* text)
{
    for (const MessageHead& head : kHeads) {
        if (std::strncmp(text, head.text, head.compared) == 0)
            return head.kind;
    }
    return MK_Unknown;
}

// The score counts as timed so that its cycle still moves the clock.
bool CarriesTime(MessageKind kind)
{
    return kind == MK_See || kind == MK_SenseBody || kind == MK_Hear || kind == MK_Score;
}

// If the number is followed directly by ')', the message names an opponent, so it is range-checked
// and only logged. Otherwise a type must follow and is set for that teammate. Example:
// "(change_player_type 3 5)" makes teammate 3 type 5.
void ParseChangePlayerType(PositionInfo& m, const char* text)
{
    const char* cursor = text;
    const int number = ParseInt(cursor);
    if (*cursor == ')') {
        if (number < 1 || number > m.team_size) {
            MyErrorF("change_player_type: wrong value of num %d", number);
            return;
        }
        m.DebugLog(100, "Opponent %d has change his type", number);
        return;
    }
    // A missing type is reported instead of letting the scanner run on to some later number.
    if (!NumberAhead(cursor)) {
        MyErrorF("change_player_type: no type for player %d", number);
        return;
    }
    const int type = ParseInt(cursor);
    m.DebugLog(100, "Change teammate %d type to %d", number, type);
    m.SetPlayerType(m.MySide, number, type);
}

// Reads the clang version range from a reply such as "(ok clang (ver 7 8))", giving min 7 and max
// 8. Other ok replies are ignored without a report.
void ParseOkMessage(PositionInfo& m, const char* text)
{
    const char* cursor = text;
    AdvanceToAlpha(cursor); // ok
    AdvanceToNextWord(cursor);
    // The character after "clang" must not be a letter, so a longer word that only starts with
    // clang is not taken.
    if (std::strncmp(cursor, "clang", 5) != 0 || std::isalpha(static_cast<unsigned char>(cursor[5])))
        return;
    AdvanceToNextWord(cursor); // ver
    // Each number is checked before it is read, so a reply without versions sets neither bound.
    if (!NumberLeft(cursor)) {
        MyError("ok clang without versions");
        return;
    }
    const int low = ParseInt(cursor);
    if (!NumberLeft(cursor)) {
        MyError("ok clang without versions");
        return;
    }
    const int high = ParseInt(cursor);
    m.min_clang_ver = low;
    m.max_clang_ver = high;
    m.DebugLog(10, "Set clang versions: min=%.0f; max=%.0f", static_cast<double>(low), static_cast<double>(high));
}

// Range-checks the cycle, moves the clock, then hands the rest of the text to the parser for its
// kind.
void ParseSensorMessage(PositionInfo& m, MessageKind kind, const char* text)
{
    const char* cursor = text;
    const int cycle = ParseInt(cursor);
    if (cycle < 0 || cycle > kLatestCycle) {
        MyErrorF("Parse: time %d out of range", cycle);
        return;
    }
    Time time;
    // The first timed message only sets the cycle. UpdateCurrentTime runs from the second one on,
    // and is told whether the message is a sense_body.
    if (gFirstMessage) {
        m.DebugLog(200, "Parse: FIRST_TIME");
        m.CurrentTime.cycle = cycle;
        gFirstMessage = false;
    } else {
        time = m.UpdateCurrentTime(cycle, kind == MK_SenseBody);
    }

    switch (kind) {
    case MK_See:
        // Sights are dropped before the first decision, and a second sight stamped with the same
        // time as the last one is dropped as well.
        if (m.LastDecisionTime.IsZero() || time == m.LastSightTime)
            return;
        // A sight that was never used for an update is cleared, so the new sight's objects do not
        // mix with it.
        if (m.NewSight) {
            m.ClearSeenInfo();
            m.DebugLog(190, "Sight from last cycle lying around -- clearing it");
        }
        SightInfo(m, time, cursor);
        // SightGapSteps is the number of cycles since the previous sight, taken before
        // LastSightTime moves on.
        m.SightGapSteps = time - m.LastSightTime;
        m.LastSightTime = time;
        // NewSight is what allows UpdateFromSight and MobileObject::update to use this sight.
        m.NewSight = 1;
        return;
    case MK_SenseBody:
        ParseSenseBody(m, time, cursor);
        m.LastSenseTime = time;
        return;
    case MK_Hear:
        // Heard messages are also ignored until a first decision has been made.
        if (m.LastDecisionTime.IsZero())
            return;
        ParseHear(m, time, cursor);
        m.LastHearTime = time;
        return;
    default: // the score: only its time counts
        return;
    }
}

} // namespace

void ResetMessageParser()
{
    gFirstMessage = true;
    ResetSightReports();
}

void Parse(PositionInfo& m, const char* text)
{
    // A null text is ignored without a report.
    if (text == nullptr)
        return;
    const MessageKind kind = KindOf(text);
    if (CarriesTime(kind)) {
        ParseSensorMessage(m, kind, text);
        return;
    }
    switch (kind) {
    case MK_ServerParam:
        // Parameter and player-type messages are passed whole, head included, to the world model's
        // own parsers.
        m.ParseServerParamMessage(text);
        break;
    case MK_PlayerParam:
        m.ParsePlayerParamMessage(text);
        break;
    case MK_PlayerType:
        m.Parse_Player_Type_message(text);
        break;
    case MK_ChangePlayerType:
        ParseChangePlayerType(m, text);
        break;
    case MK_Ok:
        ParseOkMessage(m, text);
        break;
    case MK_Warning:
        MyErrorF("Got warning message: %s", text);
        break;
    case MK_Error:
        MyErrorF("Got error message: %s", text);
        break;
    default:
        MyErrorF("got unknown message-don't know what to do? %s ", text);
        break;
    }
}
