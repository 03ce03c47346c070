/*
 * A one-symbol coder's unused second symbol is value 0's character; Store fills a decoding coder's
 * target.
 */
#include "coordination/TransferObject.h"

#include "coordination/SayAlphabet.h"

char TransferObject::SecondSymbol() const
{
    return CodeToChar(0);
}

void TransferObject::Store(double decoded) const
{
    if (target != nullptr)
        *target = static_cast<float>(decoded);
}
