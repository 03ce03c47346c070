// PlayerInfo: the neck turn kept within the neck range.
#include <algorithm>

#include "utility/NumericUtils.h"
#include "worldmodel/PlayerInfo.h"

float PlayerInfo::LimitNeckTurn(float angle) const
{
    const float turn = GetNormalizeAngleDeg(angle);
    return std::max(minneckang - MyNeckRelAng(), std::min(maxneckang - MyNeckRelAng(), turn));
}
