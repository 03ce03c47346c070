/*
 * Assigns a shot evaluation field by field but leaves the receiving record's start point as it
 * was. Print traces a record in two lines, the second with the danger opponent's position
 * confidence, or 0 when there is none.
 */
#include "onball/ShootInfo.h"

#include "runtime/Memory.h"

ShootInfo& ShootInfo::operator=(const ShootInfo& other)
{
    player = other.player;
    target = other.target;
    probability = other.probability;
    speed = other.speed;
    dangerOpponent = other.dangerOpponent;
    time = other.time;
    return *this;
}

void ShootInfo::Print(int level) const
{
    Memory& m = *Mem;
    m.DebugLog(level, "ShootInfo:pl %.0f x %.2f y %.2f sp %.2f conf %.2f", static_cast<double>(player),
               static_cast<double>(target.x), static_cast<double>(target.y), static_cast<double>(speed),
               static_cast<double>(probability));
    const float seen = dangerOpponent != 0 ? m.OpponentPositionValid(dangerOpponent) : 0;
    m.DebugLog(level, "ShootInfo:goalie %.0f pv %.2f", static_cast<double>(dangerOpponent), static_cast<double>(seen));
}
