#include "coordination/TransferCoders.h"

#include <algorithm>

#include "coordination/SayAlphabet.h"

namespace {

// Far beyond any symbol pair, yet safe to convert and to add offsets to.
constexpr int kCodeLimit = 1000000;
constexpr int kTopSymbol = kSayAlphabetSize - 1;
// The highest pair: 73 x 73 + 72, the remainder by 73 never passing 72.
constexpr int kTopPair = kTopSymbol * 73 + 72;

// Truncates toward zero. Huge values and NaN would not fit an int; they are
// held at the limit (NaN low) before the coder holds them in its range.
int TruncCode(double t)
{
    if (!(t > -kCodeLimit))
        return -kCodeLimit;
    if (t > kCodeLimit)
        return kCodeLimit;
    return static_cast<int>(t);
}

// A value beyond the coder's range goes out as the nearest one it carries.
int SymbolCode(int code)
{
    return std::clamp(code, 0, kTopSymbol);
}

int PairCode(int code)
{
    return std::clamp(code, 0, kTopPair);
}

// The value of a two-symbol pair, not reading past a NUL.
int ReadPair(const char* text)
{
    const int high = CharToCode(text[0]);
    const int low = CharToCode(text[0] != '\0' ? text[1] : '\0');
    return high * 73 + low;
}

} // namespace

int TransferXCoor::Code() const
{
    const double x = value;
    return PairCode(TruncCode(((x >= 0) ? x + 0.05 : x - 0.05) * 10) + 520);
}

char TransferXCoor::FirstSymbol() const
{
    return CodeToChar(Code() / 73);
}

char TransferXCoor::SecondSymbol() const
{
    return CodeToChar(Code() % 73);
}

void TransferXCoor::Decode(const char* text) const
{
    Store(ReadPair(text) / 10.0 - 52);
}

char TransferYCoor::FirstSymbol() const
{
    const double y = value;
    return CodeToChar(SymbolCode(TruncCode((y >= 0) ? y + 0.5 : y - 0.5) + 34));
}

void TransferYCoor::Decode(const char* text) const
{
    Store(CharToCode(text[0]) - 34);
}

char TransferConf::FirstSymbol() const
{
    const double conf = value;
    return CodeToChar(conf <= 0.5 ? 0 : SymbolCode(TruncCode((conf - 0.5) * 100)));
}

void TransferConf::Decode(const char* text) const
{
    const int code = CharToCode(text[0]);
    Store(code == 0 ? 0.0 : code / 100.0 + 0.5);
}

int TransferVel::Code() const
{
    const double vel = value;
    return PairCode(TruncCode((vel + 3) * 100));
}

char TransferVel::FirstSymbol() const
{
    return CodeToChar(Code() / 73);
}

char TransferVel::SecondSymbol() const
{
    return CodeToChar(Code() % 73);
}

void TransferVel::Decode(const char* text) const
{
    Store(ReadPair(text) / 100.0 - 3);
}
