/*
 * Moves a cursor through a message buffer, writing or reading one symbol per int and one or two
 * per coder, so fields follow each other in call order.
 */
#include "coordination/SayCursor.h"

#include <algorithm>

#include "coordination/SayAlphabet.h"
#include "coordination/TransferObject.h"
#include "utility/MyError.h"

SayCursor& SayCursor::operator<<(int value)
{
    const int held = std::clamp(value, 0, kSayAlphabetSize - 1);
    if (held != value)
        MyErrorF("say symbol %d out of range, sent as %d", value, held);
    *at++ = CodeToChar(held);
    return *this;
}

SayCursor& SayCursor::operator<<(const TransferObject& coder)
{
    *at++ = coder.FirstSymbol();
    if (coder.SymbolCount() != 1)
        *at++ = coder.SecondSymbol();
    return *this;
}

SayCursor& SayCursor::operator>>(int& value)
{
    // At the NUL the value is 777 and CharToCode reports it, but the cursor stays put, so later
    // reads keep seeing the end.
    value = CharToCode(*at);
    if (*at != '\0')
        ++at;
    return *this;
}

SayCursor& SayCursor::operator>>(const TransferObject& coder)
{
    coder.Decode(at);
    // Steps over the coder's count but never past a NUL, matching where Decode stops reading.
    for (int i = coder.SymbolCount(); i > 0 && *at != '\0'; --i)
        ++at;
    return *this;
}
