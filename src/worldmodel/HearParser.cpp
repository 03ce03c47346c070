// The hear message: the referee, the coaches, the trainer and the teammates.
#include <cctype>
#include <cstring>

#include "utility/MyError.h"
#include "utility/TextScan.h"
#include "worldmodel/HeardTeamText.h"
#include "worldmodel/MessageParser.h"
#include "worldmodel/ParserCursor.h"
#include "worldmodel/PositionInfo.h"

namespace {

// The trainer's text is outside input that reaches the option reader.
// The reader's argument list holds 98 words, and no string option holds
// more than 255 characters.
constexpr int kMostTrainerWords = 98;
constexpr int kLongestTrainerWord = 255;

// Sizes the world model was built with; changing them mid-game would leave
// its arrays at the old size.
const char* const kFixedSizeOptions[] = {"team_size", "say_msg_size", "player_types"};

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The reader drops the first character of an option word unchecked, so
// "+team_size" sets team_size just as "-team_size" does.
const char* RefusedWord(const char* word, int length)
{
    if (length < 2)
        return nullptr;
    const char* name = word + 1;
    const int nameLength = length - 1;
    if (nameLength == 4 && std::strncmp(name, "file", 4) == 0)
        return "a file";
    for (const char* fixed : kFixedSizeOptions) {
        if (static_cast<int>(std::strlen(fixed)) == nameLength && std::strncmp(name, fixed, nameLength) == 0)
            return fixed;
    }
    return nullptr;
}

// Answers whether the options may be applied; reports what is refused.
bool TrainerOptionsAllowed(const char* text)
{
    int words = 0;
    for (const char* cursor = text; *cursor != '\0';) {
        while (IsSpace(*cursor))
            ++cursor;
        if (*cursor == '\0')
            break;
        const char* word = cursor;
        while (*cursor != '\0' && !IsSpace(*cursor))
            ++cursor;
        const int length = static_cast<int>(cursor - word);
        if (++words > kMostTrainerWords) {
            MyErrorF("Trainer sound refused: more than %d words", kMostTrainerWords);
            return false;
        }
        if (length > kLongestTrainerWord) {
            MyErrorF("Trainer sound refused: a word of %d characters", length);
            return false;
        }
        if (const char* refused = RefusedWord(word, length)) {
            MyErrorF("Trainer sound refused: it names %s", refused);
            return false;
        }
    }
    return true;
}

void TrainerMessage(PositionInfo& m, const char* text)
{
    char options[kMaxMessageLength + 1];
    const std::size_t length = strnlen(text, sizeof(options));
    if (length >= sizeof(options)) {
        MyError("Trainer sound refused: too long");
        return;
    }
    // The options end at the message's closing parenthesis; a fixed cut of
    // two characters would eat the last value of "-name value)".
    const char* end = std::strrchr(text, ')');
    const std::size_t kept = end != nullptr ? static_cast<std::size_t>(end - text) : length;
    std::memcpy(options, text, kept);
    options[kept] = '\0';
    if (!TrainerOptionsAllowed(options))
        return;
    m.GetOptionsFromString(options);
    m.ForgetBall();
    m.DebugLog(175, "Incorporated trainer sound");
}

void OnlineCoachMessage(PositionInfo& m, const char* text)
{
    m.DebugLog(10, "RECIEVED FROM ONLINE COACH: %s", text);
    if (std::strncmp(text, "(freeform", 9) != 0 || (text[9] != '\0' && !IsSpace(text[9])))
        return;
    const char* cursor = text + 9;
    SkipChars(cursor, 2);
    const int type = ParseInt(cursor);
    m.DebugLog(20, "Type of recieved massege %d", type);
    if (type != 0)
        return;
    // Opponent player types: "(number type)" pairs up to the closing quote.
    while (*cursor != '\0' && *cursor != '"') {
        if (*cursor != '(') {
            ++cursor;
            continue;
        }
        const int number = ParseInt(cursor);
        const int playerType = ParseInt(cursor);
        m.DebugLog(10, "Change opp %.0f to type %.0f", static_cast<double>(number), static_cast<double>(playerType));
        m.SetPlayerType(m.TheirSide, number, playerType);
        SkipChars(cursor, 1);
    }
}

void RefereeSound(PositionInfo& m, const char* text)
{
    const char* cursor = text;
    SkipChars(cursor, 9); // " referee "
    if (std::strncmp(cursor, "training", 8) == 0) {
        SkipChars(cursor, 9);
        TrainerMessage(m, cursor);
    } else if (std::islower(static_cast<unsigned char>(*cursor))) {
        m.ParseRefereeMessage(cursor);
    } else {
        MyError("Referee sounds should start with lower case letters!");
    }
}

void OnlineCoachSound(PositionInfo& m, const char* text)
{
    const char* cursor = text;
    SkipChars(cursor, 14); // " online_coach_"
    const char side = *cursor;
    if (side == m.MySide) {
        AdvanceToChar(cursor, ' ');
        SkipChars(cursor, 1);
        OnlineCoachMessage(m, cursor);
    } else if (side != m.TheirSide) {
        MyError("online_coach_?");
    }
}

} // namespace

void ParseHear(PositionInfo& m, const Time& time, const char* text)
{
    if (text[0] == '\0' || text[1] == '\0') {
        MyError("Hear message without a sender");
        return;
    }
    switch (text[1]) {
    case 'r': RefereeSound(m, text); break;
    case 'o': OnlineCoachSound(m, text); break;
    default: TheHeardTeamText().ParseHearMessage(text, time); break;
    }
}
