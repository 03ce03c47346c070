// PositionInfo: each player's type parameters, and his position after dashes.
#include "worldmodel/PositionInfo.h"

namespace {

// A number that names no player (type -1) answers from the default type,
// as does everyone before the first player type arrives.
PlayerType TypeOf(const PositionInfo& world, char side, int n)
{
    const int type = world.GetPlayerType(side, n);
    return world.PlayerTypeRecord(type < 0 ? 0 : type);
}

} // namespace

float PositionInfo::PlayerSpeedMax(char side, int n) const { return TypeOf(*this, side, n).player_speed_max; }
float PositionInfo::PlayerStaminaIncMax(char side, int n) const { return TypeOf(*this, side, n).stamina_inc_max; }
float PositionInfo::PlayerDecay(char side, int n) const { return TypeOf(*this, side, n).player_decay; }
float PositionInfo::PlayerDashPowerRate(char side, int n) const { return TypeOf(*this, side, n).dash_power_rate; }
float PositionInfo::PlayerEffortMax(char side, int n) const { return TypeOf(*this, side, n).effort_max; }
float PositionInfo::PlayerSize(char side, int n) const { return TypeOf(*this, side, n).player_size; }
float PositionInfo::PlayerKickableMargin(char side, int n) const { return TypeOf(*this, side, n).kickable_margin; }

float PositionInfo::PlayerKickableArea(char side, int n) const
{
    const PlayerType type = TypeOf(*this, side, n);
    return type.player_size + type.kickable_margin + ball_size;
}

Vector PositionInfo::PredictPlayerPositionAfterDashes(char side, int n, int cycles, const Vector& accel) const
{
    const PlayerObject* p = GetPlayer(side, n);
    if (p == nullptr)
        return Vector(1000, 1000);
    return p->estimate_future_pos(cycles, Vector(0, 0), accel);
}
