// Communicate: reading a heard player's message up to its checked symbols.
#include <algorithm>
#include <cstring>

#include "coordination/Communicate.h"
#include "coordination/SayAlphabet.h"
#include "utility/MyError.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A uniform number of one to three digits; -1 when there is none.
int ReadNumber(const char*& cursor)
{
    int value = 0;
    int digits = 0;
    for (; IsDigit(*cursor) && digits < 3; ++digits, ++cursor)
        value = value * 10 + (*cursor - '0');
    return digits > 0 && !IsDigit(*cursor) ? value : -1;
}

} // namespace

void Communicate::ParseHearMessage(const char* text, const Time& time)
{
    const char* cursor = text;
    if (*cursor == ' ')
        ++cursor;
    // My own say, echoed.
    if (*cursor == 's')
        return;
    // The direction the sound came from.
    if (IsDigit(*cursor) || *cursor == '-') {
        while (IsDigit(*cursor) || *cursor == '-' || *cursor == '.')
            ++cursor;
        if (*cursor != '\0')
            ++cursor;
    }
    if (std::strncmp(cursor, "opp", 3) == 0)
        return;
    int sender = -1;
    if (std::strncmp(cursor, "our ", 4) == 0) {
        cursor += 4;
        sender = ReadNumber(cursor);
    }
    if (sender < 0 || cursor[0] != ' ' || cursor[1] != '"') {
        MyErrorF("Hear message of unreadable format: %.40s", text);
        return;
    }
    if (sender < 1 || sender > TeamSize()) {
        MyErrorF("Heard message from no teammate (%d) dropped", sender);
        return;
    }
    HearTeammateMessage(cursor + 1, sender, time);
}

void Communicate::HearTeammateMessage(const char* text, int sender, const Time& time)
{
    // Heard text may come garbled or forged: the layout of its type must be
    // all there, in alphabet characters, before anything of it is read.
    const char* body = text[0] == '"' ? text + 1 : nullptr;
    const char* close = body != nullptr ? std::strchr(body, '"') : nullptr;
    if (close == nullptr) {
        MyErrorF("Heard message from %d dropped: no closing quote", sender);
        return;
    }
    const int length = static_cast<int>(close - body);
    if (length == 0 || !IsSayChar(body[0])) {
        MyErrorF("Heard message from %d dropped: no type symbol", sender);
        return;
    }
    const int type = CharToCode(body[0]);
    if (!IsSayMessageType(type)) {
        MyError("sayType not valid!!!");
        return;
    }
    const int symbols = SayMessageSymbols(type);
    if (length < symbols) {
        MyErrorF("Heard message of type %d from %d dropped: %d of its %d symbols", type, sender, length, symbols);
        return;
    }
    for (int i = 1; i < symbols; ++i) {
        if (!IsSayChar(body[i])) {
            MyErrorF("Heard message of type %d from %d dropped: symbol %d outside the say alphabet", type, sender,
                     i);
            return;
        }
    }

    // The first teammate message the server delivers in a step is the one used.
    if (time == LastHeardTime) {
        MyError("hear more then one message in this circle!! lost one or more msg");
        return;
    }
    LastHeardTime = time;
    // The pass notices are read by nobody in play.
    if (type == SMT_Pass || type == SMT_Reserved)
        return;
    // The whole message goes on, as far as my buffer holds it; the layout,
    // all that the decoders read, is never longer.
    const std::size_t kept = std::min(static_cast<std::size_t>(length - 1), HeardMessage.size() - 1);
    std::memcpy(HeardMessage.data(), body + 1, kept);
    HeardMessage[kept] = '\0';
    DecodeTeammateMessage(HeardMessage.data(), type, sender, time);
}
