// The visual message: every flag, line, goal, ball and player it names.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "utility/MyError.h"
#include "utility/RepeatedReport.h"
#include "utility/TextScan.h"
#include "worldmodel/MarkerId.h"
#include "worldmodel/MessageParser.h"
#include "worldmodel/ParserCursor.h"
#include "worldmodel/PositionInfo.h"

namespace {

// The kind decides which PositionInfo call receives the object in SightInfo; OK_UnknownMarker
// comes from a capital 'G' or 'F' and is then handled like OK_Marker, while OK_Unknown is only the
// default and ReadName never sets it.
enum ObjectKind { OK_Unknown, OK_Line, OK_Ball, OK_Marker, OK_UnknownMarker, OK_Player };

// Marks a change, face or point value that the message did not give; HandPlayer and the ball case
// test for it by equality, so a real value must not equal it.
constexpr float kNotGiven = -500;
// Up to five numbers may follow distance and direction; a sixth makes ReadNumbers reject the
// object.
constexpr int kMostExtraNumbers = 5;
// At most this many letters are copied, and the terminator lands at index 21 at most, so
// TheirTeamName must hold at least 22 chars.
constexpr int kTheirNameRoom = 21;
// Returned by the name lookups for an unrecognised name, and stored in the goal rows of BoxFlag
// where no centre flag exists.
constexpr int kNoId = -1;

// Built fresh for each object of a sight: ReadName fills kind, id, side and unum, ReadNumbers
// fills the rest, and SightInfo or HandPlayer hands it on.
struct SeenObject {
    ObjectKind kind = OK_Unknown;
    int id = kNoId;
    // 0 while the team is unknown ("P", or "p" with no quoted name); HandPlayer then reports the
    // player with side '?'.
    char side = 0;
    // 0 while no number was seen; ReadName accepts 0 .. team_size.
    int unum = 0;
    // True when two leading numbers came, so the first is the distance; with one number it is only
    // the direction.
    bool hasDist = false;
    float dist = 0;
    float dir = 0;
    float distChange = kNotGiven;
    float dirChange = kNotGiven;
    float bodyDir = kNotGiven;
    float headDir = kNotGiven;
    float pointDir = kNotGiven;
    bool pointing = false;
    bool tackling = false;
};

// Reports the prefix and returns kNoId, so each lookup can return its result directly.
int Unrecognised(const char* prefix)
{
    MyError(prefix);
    return kNoId;
}

// The number flags: a first digit of 1 .. `most` picks the flag at that
// distance; `tens` lists the flags for 10, 20, ... in that order.
int DistanceFlag(char digit, const int* tens, int most, const char* prefix)
{
    // Only the first digit is read: for "f t l 30)" the digit '3' gives n = 3 and tens[2]; a digit
    // 0 or above `most` is reported with the prefix.
    const int n = digit - '0';
    if (n < 1 || n > most)
        return Unrecognised(prefix);
    return tens[n - 1];
}

// Flags of the side lines: "f l t)", "f l t 30)", "f l 0)" and the like.
int SideFlag(const char* name, int corner, const int* upper, int centre, int lowerCorner, const int* lower,
             const char* prefixes[3])
{
    // The name starts at the 'f': index 2 is the side, index 4 the next letter, index 6 the
    // distance digit, as in "f l t 30)", which gives upper[2].
    switch (CharAt(name, 4)) {
    case 't':
        if (CharAt(name, 5) == ')')
            return corner;
        return DistanceFlag(CharAt(name, 6), upper, 3, prefixes[1]);
    case 'b':
        if (CharAt(name, 5) == ')')
            return lowerCorner;
        return DistanceFlag(CharAt(name, 6), lower, 3, prefixes[2]);
    case '0': return centre;
    default: return Unrecognised(prefixes[0]);
    }
}

// Flags of the touch lines: "f t l 50)", "f t 0)" and the like.
int TouchFlag(const char* name, const int* left, int centre, const int* right, const char* prefixes[3])
{
    switch (CharAt(name, 4)) {
    // Top and bottom lines have five distances each: "f t l 50)" gives left[4].
    case 'l': return DistanceFlag(CharAt(name, 6), left, 5, prefixes[1]);
    case 'r': return DistanceFlag(CharAt(name, 6), right, 5, prefixes[2]);
    case '0': return centre;
    default: return Unrecognised(prefixes[0]);
    }
}

// "f p l t)", "f g r b)": a side letter, then the flag's own letter.
int BoxFlag(const char* name, const int* left, const int* right, const char* prefixes[3])
{
    // A row holds the top, centre and bottom flag of one side, so index 6 picks the flag within
    // the row chosen by index 4.
    const int* row = nullptr;
    const char* prefix = nullptr;
    switch (CharAt(name, 4)) {
    case 'l': row = left; prefix = prefixes[1]; break;
    case 'r': row = right; prefix = prefixes[2]; break;
    default: return Unrecognised(prefixes[0]);
    }
    switch (CharAt(name, 6)) {
    case 't': return row[0];
    case 'c':
        // The goal rows hold kNoId at the centre, so "f g l c)" falls through and is reported with
        // "flag g l ?".
        if (row[1] != kNoId)
            return row[1];
        break;
    case 'b': return row[2];
    default: break;
    }
    return Unrecognised(prefix);
}

// Maps a flag name to its marker identifier, choosing the side or line by the letter at index 2
// and handing on to SideFlag, TouchFlag or BoxFlag with that line's tables and error prefixes.
int FlagId(const char* name)
{
    // Distances to the side flags count from the centre of the line outwards.
    static const int leftTop[] = {Flag_LT10, Flag_LT20, Flag_LT30};
    // Index i of each table holds the flag at distance 10 * (i + 1).
    static const int leftBottom[] = {Flag_LB10, Flag_LB20, Flag_LB30};
    static const int rightTop[] = {Flag_RT10, Flag_RT20, Flag_RT30};
    static const int rightBottom[] = {Flag_RB10, Flag_RB20, Flag_RB30};
    static const int topLeft[] = {Flag_TL10, Flag_TL20, Flag_TL30, Flag_TL40, Flag_TL50};
    static const int topRight[] = {Flag_TR10, Flag_TR20, Flag_TR30, Flag_TR40, Flag_TR50};
    static const int bottomLeft[] = {Flag_BL10, Flag_BL20, Flag_BL30, Flag_BL40, Flag_BL50};
    static const int bottomRight[] = {Flag_BR10, Flag_BR20, Flag_BR30, Flag_BR40, Flag_BR50};
    static const int penaltyLeft[] = {Flag_PLT, Flag_PLC, Flag_PLB};
    static const int penaltyRight[] = {Flag_PRT, Flag_PRC, Flag_PRB};
    static const int goalLeft[] = {Flag_GLT, kNoId, Flag_GLB};
    static const int goalRight[] = {Flag_GRT, kNoId, Flag_GRB};
    // Each list gives, in order, the prefix for an unknown fourth letter, for the first row and
    // for the second, as SideFlag, TouchFlag and BoxFlag index them.
    static const char* leftNames[] = {"flag l ?", "flag l t ?", "flag l b ?"};
    static const char* rightNames[] = {"flag r ?", "flag r t ?", "flag r b ?"};
    static const char* topNames[] = {"flag t ?", "flag t l ?", "flag t r ?"};
    static const char* bottomNames[] = {"flag b ?", "flag b l ?", "flag b r ?"};
    static const char* penaltyNames[] = {"flag p ?", "flag p l ?", "flag p r ?"};
    static const char* goalNames[] = {"flag g ?", "flag g l ?", "flag g r ?"};

    switch (CharAt(name, 2)) {
    case 'c':
        // "f c)" ends at index 3; "f c t)" and "f c b)" carry their letter at index 4.
        if (CharAt(name, 3) == ')')
            return Flag_C;
        if (CharAt(name, 4) == 't')
            return Flag_CT;
        if (CharAt(name, 4) == 'b')
            return Flag_CB;
        return Unrecognised("flag c ?");
    case 'l': return SideFlag(name, Flag_LT, leftTop, Flag_L0, Flag_LB, leftBottom, leftNames);
    case 'r': return SideFlag(name, Flag_RT, rightTop, Flag_R0, Flag_RB, rightBottom, rightNames);
    case 't': return TouchFlag(name, topLeft, Flag_T0, topRight, topNames);
    case 'b': return TouchFlag(name, bottomLeft, Flag_B0, bottomRight, bottomNames);
    case 'p': return BoxFlag(name, penaltyLeft, penaltyRight, penaltyNames);
    case 'g': return BoxFlag(name, goalLeft, goalRight, goalNames);
    default: return Unrecognised("flag ?");
    }
}

int GoalId(const char* name)
{
    // The name starts at the 'g', so "g l)" has its side at index 2.
    switch (CharAt(name, 2)) {
    case 'l': return Goal_L;
    case 'r': return Goal_R;
    default: return Unrecognised("goal ?");
    }
}

int LineNumber(const char* name)
{
    // The number passed to SeeLine is the position of the letter in the order l, r, t, b.
    switch (CharAt(name, 2)) {
    case 'l': return 0;
    case 'r': return 1;
    case 't': return 2;
    case 'b': return 3;
    default: return Unrecognised("line ?");
    }
}

bool IsLetter(char c)
{
    // The cast keeps a negative char, such as a byte of a non-ASCII name, out of isalpha, where it
    // would be undefined.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Team, number and goalie mark of a player name; the cursor is at the "p".
void ReadPlayerName(PositionInfo& p, const char*& cursor, SeenObject& object)
{
    // A bare "p)" has no blank after the 'p': side and unum stay 0.
    if (CharAt(cursor, 1) != ' ')
        return;
    SkipChars(cursor, 3); // p, the blank and the opening quote
    // A negative length counts as zero, and then only an empty quoted name matches ours.
    const int nameLength = p.MyTeamNameLength < 0 ? 0 : p.MyTeamNameLength;
    // The whole name must match: a team called "QuorvaneB" is not ours.
    if (std::strncmp(cursor, p.team_name, static_cast<std::size_t>(nameLength)) == 0 && cursor[nameLength] == '"') {
        object.side = p.MySide;
    } else {
        object.side = p.TheirSide;
        // The first char '\n' stands for a name not learned yet, so only the first opponent name
        // seen is kept; copying stops at the first non-letter, so "ab1" is kept as "ab".
        if (p.TheirTeamName[0] == '\n' && IsLetter(*cursor)) {
            int n = 0;
            for (; n < kTheirNameRoom && IsLetter(cursor[n]); ++n)
                p.TheirTeamName[n] = cursor[n];
            p.TheirTeamName[n] = '\0';
        }
    }
    // Moves past the rest of the quoted name to the blank before the number, or to the ')' when
    // none follows.
    while (*cursor != '\0' && *cursor != ' ' && *cursor != ')')
        ++cursor;
    // The number is read only when a digit follows the blank; otherwise unum stays 0.
    if (*cursor == ' ' && std::isdigit(static_cast<unsigned char>(CharAt(cursor, 1))))
        object.unum = ParseInt(cursor);
    // This time the scan also stops at 'g', the start of the goalie mark after the number.
    while (*cursor != '\0' && *cursor != ' ' && *cursor != ')' && *cursor != 'g')
        ++cursor;
    // The mark may sit at the cursor or just after the blank it stopped on.
    const bool goalie = *cursor == 'g' || (*cursor != '\0' && cursor[1] == 'g');
    // A goalie number outside 1 .. team_size is not recorded; the side picks whose goalie it is.
    if (goalie && object.unum >= 1 && object.unum <= p.team_size) {
        if (object.side == p.MySide)
            p.MyGoalieNumber = object.unum;
        else
            p.TheirGoalieNumber = object.unum;
    }
}

// Kind and identifier from the name; false for a name that is not
// recognised, whose object is then skipped.
bool ReadName(PositionInfo& p, const char*& cursor, SeenObject& object)
{
    // Skips the '(' and blanks before the name.
    AdvanceToAlpha(cursor);
    switch (*cursor) {
    case 'g':
        object.kind = OK_Marker;
        object.id = GoalId(cursor);
        break;
    case 'G':
        // A capital letter names a goal or flag seen too far away to tell which; its identifier
        // comes from PositionInfo.
        object.kind = OK_UnknownMarker;
        object.id = p.UnknownGoalMarker();
        break;
    case 'f':
        object.kind = OK_Marker;
        object.id = FlagId(cursor);
        break;
    case 'F':
        object.kind = OK_UnknownMarker;
        object.id = p.UnknownFlagMarker();
        break;
    case 'l':
        object.kind = OK_Line;
        object.id = LineNumber(cursor);
        // Lines return here, so a bad line is reported only by LineNumber.
        return object.id != kNoId;
    case 'b':
    case 'B':
        object.kind = OK_Ball;
        return true;
    case 'p':
        object.kind = OK_Player;
        ReadPlayerName(p, cursor, object);
        // 0 passes, since it means no number was given.
        if (object.unum < 0 || object.unum > p.team_size) {
            MyErrorF("SightInfo: uniform number %d out of range", object.unum);
            return false;
        }
        return true;
    case 'P':
        object.kind = OK_Player;
        return true;
    default:
        MyError("SightInfo:unknown object");
        return false;
    }
    // Only goals and flags reach this check.
    if (object.id == kNoId) {
        MyError("Should know the marker");
        return false;
    }
    return true;
}

// Reads a number only when one follows, so a short object never takes a
// number of the next one.
bool ReadNumber(const char*& cursor, float& value)
{
    if (!NumberAhead(cursor))
        return false;
    value = ParseFloat(cursor);
    return true;
}

// A blank followed by 't' marks a tackling player and ends the numbers.
bool AtTackleMark(const char* cursor)
{
    return *cursor == ' ' && cursor[1] == 't';
}

// The numbers after the name, up to the object's closing parenthesis.
// False when the object cannot be used.
bool ReadNumbers(const PositionInfo& p, const char*& cursor, SeenObject& object)
{
    const bool player = object.kind == OK_Player;
    // The name sits in its own parentheses inside the object, as in "((b) 12.5 -30)", so the
    // numbers begin after the name's ')'.
    AdvanceToChar(cursor, ')');
    SkipChars(cursor, 1);
    float first = 0;
    if (!ReadNumber(cursor, first)) {
        MyError("SightInfo: object without a direction");
        return false;
    }
    // With "((b) 12.5 -30)" the second number is found, so dist = 12.5 and dir = -30; with "((b)
    // -30)" it is not, and dir = -30 without a distance.
    object.hasDist = ReadNumber(cursor, object.dir);
    if (object.hasDist)
        object.dist = first;
    else
        object.dir = first;
    // A mismatch with the view quality is only reported; the object is still used.
    if (object.hasDist != (p.CurrentViewQuality == VQ_High))
        MyErrorF("View quality %d correct?", object.hasDist ? 1 : 0);

    float extra[kMostExtraNumbers] = {};
    int count = 0;
    if (object.hasDist) {
        float value = 0;
        // Numbers past the fifth are counted but not stored, so the check below can reject the
        // object.
        while (*cursor != ')' && !AtTackleMark(cursor) && ReadNumber(cursor, value)) {
            if (count < kMostExtraNumbers)
                extra[count] = value;
            ++count;
        }
    }
    if (count > kMostExtraNumbers) {
        MyErrorF("SightInfo: %d numbers after distance and direction", count);
        return false;
    }
    // The count decides the meaning: 1 is a point direction only, 2 the distance and direction
    // changes, 4 adds body and head direction, and 5 adds a point direction to those four.
    if (count == 2 || count >= 4) {
        object.distChange = extra[0];
        object.dirChange = extra[1];
    }
    if (count >= 4) {
        // Reported only; the values are still taken.
        if (!player)
            MyError("Only players should have facedir");
        object.bodyDir = extra[2];
        object.headDir = extra[3];
    }
    if (count == 1 || count == 5) {
        if (count == 1 && !player)
            MyError("Only players can point");
        object.pointing = true;
        // extra[0] with one number, extra[4] with five: the point direction is always the last of
        // them.
        object.pointDir = extra[count - 1];
        TraceLog(50, "See: player %d points to %f", object.unum, static_cast<double>(object.pointDir));
    }

    if (AtTackleMark(cursor)) {
        if (!player)
            MyError("Only players can tackle");
        object.tackling = true;
        TraceLog(50, "See: player %d tackling!", object.unum);
        // Steps over the blank and the 't'.
        SkipChars(cursor, 2);
    }
    return true;
}

void SkipPastObject(const char*& cursor)
{
    // The cursor should now be at the object's own ')'; anything left is reported and skipped.
    if (*cursor != ')') {
        MyError("Should be done with object info here");
        AdvanceToChar(cursor, ')');
    }
    SkipChars(cursor, 1);
}

// Markers may localise me only while I am on the pitch, or it is no play
// on; off the pitch in play on only the centre flag may.
bool OnlyCentreFlagLocalises(const PositionInfo& p)
{
    // In any other play mode, or with my position unknown, every marker may localise me.
    if (p.CurrentPlayMode != PM_PlayOn || !p.MyPosValid())
        return false;
    const float halfLength = p.pitch_length / 2;
    const float halfWidth = p.pitch_width / 2;
    // With a 105 by 68 pitch the bounds are ±52.5 and ±34, so at x = 53 only the centre flag may
    // localise me.
    const bool onPitch = -halfLength <= p.OwnPos.x && p.OwnPos.x <= halfLength && -halfWidth <= p.OwnPos.y &&
                         p.OwnPos.y <= halfWidth;
    return !onPitch;
}

// One sight can hold hundreds of such players, and every cycle another
// sight: the first is shown with the end of its object, the rest counted.
RepeatedReport gNumberedWithoutChange(RepeatedReport::Stream::Out, "Should know dirChng when know number");

// Shows at most the last 30 chars before the object's end, marked with "..." when cut, and drops
// the blanks it starts on.
void PrintNumberedPlayerContext(const char* message, const char* objectEnd)
{
    const char* from = objectEnd - message > 30 ? objectEnd - 30 : message;
    const bool cut = from > message;
    while (from < objectEnd && *from == ' ')
        ++from;
    gNumberedWithoutChange.Note("Should know dirChng when know number: %s%.*s", cut ? "..." : "",
                                static_cast<int>(objectEnd - from), from);
}

void HandPlayer(PositionInfo& p, const SeenObject& o, const Time& time, const char* message, const char* objectEnd)
{
    // Without a team the player is given side '?'; a direction change here is only reported and
    // nothing is recorded.
    if (o.side == 0) {
        if (!o.hasDist)
            p.SeeUnnumberedPlayerAngle('?', o.dir, time);
        else if (o.dirChange == kNotGiven)
            p.SeeTeamlessPlayer(o.dist, o.dir, time);
        else
            MyError("Shouldn't know dirChng when the player's far");
        return;
    }
    // unum 0 means the team is known but not the number.
    if (o.unum == 0) {
        if (!o.hasDist)
            p.SeeUnnumberedPlayerAngle(o.side, o.dir, time);
        else if (o.dirChange == kNotGiven)
            p.SeeUnknownPlayer(o.side, o.dist, o.dir, time);
        else
            MyError("Shouldn't know dirChng when the team member's far");
    } else if (!o.hasDist) {
        p.SeePlayerAngle(o.side, o.unum, o.dir, time);
    } else if (o.dirChange == kNotGiven) {
        // A numbered player seen near without its changes is reported but still recorded without
        // them.
        PrintNumberedPlayerContext(message, objectEnd);
        MyError("Should know dirChng when know number");
        p.SeePlayer(o.side, o.unum, o.dist, o.dir, time);
    } else {
        // bodyDir and headDir may still hold kNotGiven here when only the two changes were given.
        p.SeePlayerChange(o.side, o.unum, o.dist, o.dir, o.distChange, o.dirChange, o.bodyDir, o.headDir, time);
    }
    // Pointing and tackling are passed on for any player whose team is known, including one with
    // unum 0.
    if (o.pointing)
        p.SeePlayerPointing(o.side, o.unum, o.pointDir, time);
    if (o.tackling)
        p.SeePlayerTackling(o.side, o.unum, time);
}

} // namespace

// Resets the repeated report of numbered players seen without a direction change.
void ResetSightReports()
{
    gNumberedWithoutChange.Reset();
}

// Parses one visual message into PositionInfo, object by object: a name that cannot be read, or
// numbers that cannot, skips just that object, and the nearest usable marker becomes
// LocalizationMarker.
void SightInfo(PositionInfo& p, const Time& time, const char* text)
{
    // Decided once per sight, from my position before this sight.
    const bool centreOnly = OnlyCentreFlagLocalises(p);
    float localisationDist = 0;
    bool localised = false;
    // Stays No_Marker when no marker with a distance passes the test below.
    p.LocalizationMarker = No_Marker;

    const char* cursor = text;
    for (;;) {
        // After an object the cursor is past its ')', so the next '(' starts the next object and a
        // ')' ends the message.
        while (*cursor != '\0' && *cursor != '(' && *cursor != ')')
            ++cursor;
        if (*cursor != '(')
            break; // the message's closing parenthesis, or its end
        ++cursor;

        SeenObject object;
        const bool named = ReadName(p, cursor, object);
        // An unrecognised name leaves the cursor inside it: this skips the name's ')' and the next
        // step skips the object's.
        if (!named) {
            AdvanceToChar(cursor, ')'); // the name's
            SkipChars(cursor, 1);
        }
        if (!named || !ReadNumbers(p, cursor, object)) {
            AdvanceToChar(cursor, ')'); // the object's
            SkipChars(cursor, 1);
            continue;
        }
        SkipPastObject(cursor);

        switch (object.kind) {
        case OK_Line:
            // The test holds only when the message's ')' follows the line's at once.
            if (*cursor != ')')
                break; // only the last line of a sight counts
            if (object.hasDist)
                p.SeeLine(object.id, object.dist, object.dir, time);
            else
                p.SeeLineAngle(object.id, object.dir, time);
            break;
        case OK_Ball:
            if (!object.hasDist)
                p.SeeBallAngle(object.dir, time);
            else if (object.dirChange == kNotGiven)
                p.SeeBall(object.dist, object.dir, time);
            else
                p.SeeBallChange(object.dist, object.dir, object.distChange, object.dirChange, time);
            break;
        case OK_Marker:
        case OK_UnknownMarker:
            // A marker seen without a distance gives no position, so it is neither recorded nor
            // used to localise.
            if (object.id == No_Marker || !object.hasDist)
                break;
            p.SeeMarker(object.id, object.dist, object.dir, time);
            // The nearest marker wins: flags at 30 and then 12 leave the one at 12, and in
            // centre-only mode only Flag_C may be taken.
            if ((!centreOnly || object.id == Flag_C) && (!localised || object.dist < localisationDist)) {
                p.LocalizationMarker = object.id;
                localisationDist = object.dist;
                localised = true;
            }
            break;
        case OK_Player:
            // The cursor is already past the object's ')', marking where its text ends for the
            // report.
            HandPlayer(p, object, time, text, cursor);
            break;
        case OK_Unknown:
            break;
        }
    }
}
