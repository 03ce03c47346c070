// The body sensor message.
#include <cstring>

#include "utility/MyError.h"
#include "utility/TextScan.h"
#include "worldmodel/MessageParser.h"
#include "worldmodel/ParserCursor.h"
#include "worldmodel/PositionInfo.h"

namespace {

// The quality comes from the first letter of its word ('h' or 'l'); the width comes from the
// second letter of the next word: "narrow", "normal" or "wide".
void ReadViewMode(PlayerInfo& p, const Time& time, const char*& cursor)
{
    AdvanceToAlpha(cursor); // view_mode
    SkipChars(cursor, 10);
    switch (*cursor) {
    case 'h': p.CurrentViewQuality = VQ_High; break;
    case 'l': p.CurrentViewQuality = VQ_Low; break;
    default: MyError("Unknown view quality"); break;
    }
    AdvanceToNextWord(cursor);
    int width = VW_Unknown;
    switch (CharAt(cursor, 1)) {
    case 'a': width = VW_Narrow; break;
    case 'o': width = VW_Normal; break;
    case 'i': width = VW_Wide; break;
    // An unknown width returns before anything is stored, so the previous width and its time stay
    // as they were.
    default: MyError("Unknown view quality"); return;
    }
    // The old width is kept, so a width change and its time can be told apart.
    p.PreviousViewWidth = p.CurrentViewWidth;
    p.ViewModeTime = time;
    p.CurrentViewWidth = width;
}

// "(target none)" is 0; otherwise a side and a number, negative for the other team.
int ReadFocusTarget(const PlayerInfo& p, const char*& cursor)
{
    AdvanceToChar(cursor, '('); // (focus
    SkipChars(cursor, 1);
    AdvanceToChar(cursor, '('); // (target
    AdvanceToChar(cursor, ' ');
    SkipChars(cursor, 1);
    if (std::strncmp(cursor, "none", 4) == 0)
        return 0;
    const char side = *cursor;
    SkipChars(cursor, 1);
    const int number = ParseInt(cursor);
    // Numbers from 0 to the team size are accepted; a side other than mine negates the number, so
    // opponent 7 gives -7.
    if (number < 0 || number > p.team_size) {
        MyErrorF("Focus target %d out of range", number);
        return 0;
    }
    return side == p.MySide ? number : -number;
}

} // namespace

// Fields are read strictly in message order: each parse advances the cursor, so skipping one would
// shift every later value.
void ParseSenseBody(PositionInfo& p, const Time& time, const char* text)
{
    const char* cursor = text;
    ReadViewMode(p, time, cursor);

    const float stamina = ParseFloat(cursor);
    const float effort = ParseFloat(cursor);
    const float speed = ParseFloat(cursor);
    // Read and discarded, which keeps the cursor on the next field.
    ParseFloat(cursor); // the speed's direction
    const float neck = ParseFloat(cursor);
    const int kicks = ParseInt(cursor);
    const int dashes = ParseInt(cursor);
    const int turns = ParseInt(cursor);
    const int says = ParseInt(cursor);
    const int turnNecks = ParseInt(cursor);
    ParseInt(cursor); // catch
    const int moves = ParseInt(cursor);
    ParseInt(cursor); // change_view
    const int armMovable = ParseInt(cursor);
    const int armExpires = ParseInt(cursor);
    // The server sends the arm's target with decimals ("(target 8.6 -52)").
    const float armTargetDist = ParseFloat(cursor);
    const float armTargetDir = ParseFloat(cursor);
    const int armCount = ParseInt(cursor);
    const int focusTarget = ReadFocusTarget(p, cursor);
    const int focusCount = ParseInt(cursor);
    const int tackleExpires = ParseInt(cursor);
    const int tackleCount = ParseInt(cursor);

    // Every counter and body value reaches the world model in this one call, together with the
    // message time.
    p.UpdateCommandCounters(stamina, effort, speed, neck, kicks, dashes, turns, says, turnNecks, armMovable,
                            armExpires, armTargetDist, armTargetDir, armCount, focusTarget, focusCount,
                            tackleExpires, tackleCount, moves, time);
}
