/*
 * Maps between the 74 message characters and their values 0..73: the forward direction indexes the
 * alphabet string, and the reverse one uses a table filled at compile time, so each lookup costs
 * one array access.
 */
#include "coordination/SayAlphabet.h"

#include "utility/MyError.h"

namespace {

constexpr char kAlphabet[kSayAlphabetSize + 1] =
    " ()*+-./0123456789<>?ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

struct ReverseTable {
    short code[256];

    constexpr ReverseTable() : code()
    {
        // Every byte starts as not-a-code, then each alphabet character overwrites its own slot
        // with its position, e.g. '(' gets 1 and 'A' gets 21.
        for (int c = 0; c < 256; ++c)
            code[c] = kNotASayCode;
        for (int v = 0; v < kSayAlphabetSize; ++v)
            code[static_cast<unsigned char>(kAlphabet[v])] = static_cast<short>(v);
    }
};

constexpr ReverseTable kReverse;

} // namespace

char CodeToChar(int value)
{
    if (value < 0 || value >= kSayAlphabetSize) {
        MyError("too big val in code function (or <0)");
        return '!';
    }
    return kAlphabet[value];
}

int CharToCode(char ch)
{
    // The cast to unsigned char keeps bytes above 127 inside 0..255 as table indices.
    const int code = kReverse.code[static_cast<unsigned char>(ch)];
    if (code == kNotASayCode)
        MyError("not right val in decode function");
    return code;
}

bool IsSayChar(char ch)
{
    return kReverse.code[static_cast<unsigned char>(ch)] != kNotASayCode;
}
