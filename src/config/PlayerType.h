/*
 * Declares PlayerType, a plain record of eleven float parameters that are all zero on
 * construction. Set and Clear assign them together, and pointer accessors expose each field for
 * writing in place.
 */
#ifndef QUORVANE_CONFIG_PLAYERTYPE_H
#define QUORVANE_CONFIG_PLAYERTYPE_H

// The parameters of one heterogeneous player type.
class PlayerType {
public:
    // Each field name matches a server parameter named in the ParamRanges table.
    float player_speed_max = 0;
    float stamina_inc_max = 0;
    float player_decay = 0;
    float inertia_moment = 0;
    float dash_power_rate = 0;
    float player_size = 0;
    float kickable_margin = 0;
    float kick_rand = 0;
    float extra_stamina = 0;
    float effort_max = 0;
    float effort_min = 0;

    void Clear();
    void Set(float speedMax, float staminaIncMax, float decay, float inertiaMoment, float dashPowerRate,
             float size, float kickableMargin, float kickRand, float extraStamina, float effortMax,
             float effortMin);

    // Each returned pointer aliases its field and is valid only while this object lives; writes
    // through it bypass Set.
    float* PlayerSpeedMaxRef() { return &player_speed_max; }
    float* StaminaIncMaxRef() { return &stamina_inc_max; }
    float* PlayerDecayRef() { return &player_decay; }
    float* InertiaMomentRef() { return &inertia_moment; }
    float* DashPowerRateRef() { return &dash_power_rate; }
    float* PlayerSizeRef() { return &player_size; }
    float* KickableMarginRef() { return &kickable_margin; }
    float* KickRandRef() { return &kick_rand; }
    float* ExtraStaminaRef() { return &extra_stamina; }
    float* EffortMaxRef() { return &effort_max; }
    float* EffortMinRef() { return &effort_min; }
};

// Writes the record as one line of name=value pairs on standard output.
void PrintPlayerType(const PlayerType& type);

#endif
