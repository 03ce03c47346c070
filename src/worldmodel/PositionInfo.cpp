#include "worldmodel/PositionInfo.h"

void PositionInfo::Initialize() {}

void PositionInfo::UpdateWorldModel() {}

void PositionInfo::VerifyDash(float& power)
{
    PlayerInfo::VerifyDash(power);
}
