/*
 * Fills and prints the eleven per-type parameters of PlayerType. Clear zeroes them all through
 * Set, and PrintPlayerType writes them in declaration order as one name=value line.
 */
#include "config/PlayerType.h"

#include <cstdio>

void PlayerType::Clear()
{
    Set(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// Arguments map one-to-one, in order, onto the fields; a swapped pair in a call still compiles,
// since every parameter is a float.
void PlayerType::Set(float speedMax, float staminaIncMax, float decay, float inertiaMoment, float dashPowerRate,
                     float size, float kickableMargin, float kickRand, float extraStamina, float effortMax,
                     float effortMin)
{
    player_speed_max = speedMax;
    stamina_inc_max = staminaIncMax;
    player_decay = decay;
    inertia_moment = inertiaMoment;
    dash_power_rate = dashPowerRate;
    player_size = size;
    kickable_margin = kickableMargin;
    kick_rand = kickRand;
    extra_stamina = extraStamina;
    effort_max = effortMax;
    effort_min = effortMin;
}

void PrintPlayerType(const PlayerType& type)
{
    // The floats are promoted to double, and %g drops trailing zeros, so 0.6f prints as 0.6.
    std::printf("player_speed_max=%g stamina_inc_max=%g player_decay=%g inertia_moment=%g dash_power_rate=%g"
                " player_size=%g kickable_margin=%g kick_rand=%g extra_stamina=%g effort_max=%g effort_min=%g\n",
                type.player_speed_max, type.stamina_inc_max, type.player_decay, type.inertia_moment,
                type.dash_power_rate, type.player_size, type.kickable_margin, type.kick_rand, type.extra_stamina,
                type.effort_max, type.effort_min);
}
