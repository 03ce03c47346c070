/*
 * Tells which first-symbol values are message types and how many symbols each layout spans; 17..19
 * and 31..39 fall in gaps and are no type.
 */
#include "coordination/SayMessageType.h"

bool IsSayMessageType(int type)
{
    return (type >= SMT_MeBall && type <= SMT_BallKickable) ||
           (type >= SMT_OpponentPair && type <= SMT_OpponentPairLast) ||
           (type >= SMT_TeammatePair && type <= SMT_Empty);
}

int SayMessageSymbols(int type)
{
    switch (type) {
    case SMT_MeBall: return 9;
    case SMT_Me: return 5;
    case SMT_Reserved: return 8;
    case SMT_ThroughPassBegin: return 9;
    case SMT_ThroughPassAnswer: return 6;
    case SMT_Rest: return 8;
    // Types without a listed layout, e.g. 20 or 51, take the full ten; 17 gives 0.
    default: return IsSayMessageType(type) ? kSayMessageSymbols : 0;
    }
}
