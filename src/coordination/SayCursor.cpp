#include "coordination/SayCursor.h"

#include "coordination/SayAlphabet.h"
#include "coordination/TransferObject.h"

SayCursor& SayCursor::operator<<(int value)
{
    *at++ = CodeToChar(value);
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
    value = CharToCode(*at);
    if (*at != '\0')
        ++at;
    return *this;
}

SayCursor& SayCursor::operator>>(const TransferObject& coder)
{
    coder.Decode(at);
    for (int i = coder.SymbolCount(); i > 0 && *at != '\0'; --i)
        ++at;
    return *this;
}
