#include "config/OptionInfo.h"

OptionInfo::OptionInfo()
{
    // Computed once from the defaults; later changes of their sources do not follow.
    set_play_say_delay = hear_decay * 5;
    opt_ctrl_dist = kickable_margin * 0.8f + player_size;
    closest_margin = 2 * ball_size + player_size;
    goalie_max_pos_dist = pitch_length * 0.75f;
    goalie_ball_dist_for_corner = penalty_area_length;
    goalie_ball_dist_for_center = pitch_length / 2;
    kickable_area = kickable_margin + ball_size + player_size;
}

OptionInfo::~OptionInfo()
{
    delete[] player_type_array;
}
