#ifndef QUORVANE_CONFIG_OPTIONLIST_H
#define QUORVANE_CONFIG_OPTIONLIST_H

// Every option and parameter is listed here once. Each list takes four macros,
// one per kind: INT(name, default), FLOAT(name, default), ONOFF(name, default)
// and STRING(name, capacity, default), the capacity counting the terminator.
// The fields of OptionInfo, their defaults and the option tables are all
// expanded from these lists, so they cannot drift apart.
//
// A default of 0 on set_play_say_delay, opt_ctrl_dist, closest_margin,
// goalie_max_pos_dist, goalie_ball_dist_for_corner, goalie_ball_dist_for_center
// and kickable_area is a placeholder: the constructor computes those. The
// parameters that have no default of their own start at 0 or empty.
// save_action_log_level starts at 0, no decision log: the log is written at
// the level it names, and at 40 every player would write every decision.

// The agent's own options, in the order the option reader searches them.
#define QV_AGENT_OPTIONS(INT, FLOAT, ONOFF, STRING) \
    FLOAT(test_shot_y, 0.0f)                           \
    ONOFF(use_native_ACGT, 1)                          \
    ONOFF(test_l, 0)                                   \
    ONOFF(test_r, 0)                                   \
    ONOFF(test, 0)                                     \
    ONOFF(train_DT, 0)                                 \
    ONOFF(use_DT, 0)                                   \
    INT(my_score, 0)                                   \
    INT(their_score, 0)                                \
    INT(reconnect, 0)                                  \
    STRING(team_name, 20, "Quorvane")                  \
    ONOFF(goalie, 0)                                   \
    ONOFF(save_log, 1)                                 \
    INT(save_freq, 10)                                 \
    ONOFF(save_sound_log, 1)                           \
    INT(save_sound_freq, 10)                           \
    INT(save_action_log_level, 0)                      \
    INT(save_action_freq, 40)                          \
    FLOAT(send_ban_recv_step_factor, 3.0f)             \
    INT(interrupts_per_cycle, 2)                       \
    INT(interrupts_left_to_act, 2)                     \
    FLOAT(max_conf, 1.0f)                              \
    FLOAT(min_conf, 0.5f)                              \
    FLOAT(conf_decay, 0.98f)                           \
    FLOAT(player_conf_decay, 0.99f)                    \
    FLOAT(ball_conf_decay, 0.9f)                       \
    FLOAT(max_player_move_factor, 4.0f)                \
    INT(max_say_interval, 100)                         \
    FLOAT(ball_moving_threshold, 0.2f)                 \
    FLOAT(dodge_distance_buffer, 3.5f)                 \
    FLOAT(dodge_angle_buffer, 25.0f)                   \
    FLOAT(dodge_power, 30.0f)                          \
    FLOAT(dodge_angle, 90.0f)                          \
    STRING(tree_stem, 50, "pass")                      \
    INT(DT_evaluate_interval, 10)                      \
    INT(say_tired_interval, 20)                        \
    FLOAT(tired_buffer, 10.0f)                         \
    ONOFF(set_plays, 0)                                \
    INT(set_play_delay, 5)                             \
    INT(set_play_say_delay, 0)                         \
    INT(set_play_time_limit, 150)                      \
    FLOAT(kickable_buffer, 0.1f)                       \
    INT(mark_persist_time, 100)                        \
    FLOAT(track_max_distance, 15.0f)                   \
    FLOAT(track_min_distance, 0.0f)                    \
    ONOFF(pull_offsides, 0)                            \
    ONOFF(pull_offsides_when_winning, 1)               \
    ONOFF(spar, 1)                                     \
    ONOFF(mark, 1)                                     \
    ONOFF(communicate, 1)                              \
    INT(change_view_for_ball_cycles, 2)                \
    FLOAT(defer_kick_to_teammate_buffer, 0.05f)        \
    FLOAT(scan_overlap_angle, 2.0f)                    \
    FLOAT(pull_offside_threshold, 5.0f)                \
    FLOAT(pull_offside_buffer, 3.0f)                   \
    FLOAT(ball_forget_angle_buf, 3.0f)                 \
    FLOAT(player_forget_angle_buf, 5.0f)               \
    FLOAT(ball_forget_dist_buf, 1.0f)                  \
    FLOAT(player_forget_dist_buf, 1.0f)                \
    FLOAT(beat_offsides_buffer, 20.0f)                 \
    FLOAT(beat_offsides_threshold, 30.0f)              \
    FLOAT(beat_offsides_max_x, 25.0f)                  \
    FLOAT(congestion_epsilon, 0.01f)                   \
    FLOAT(back_pass_opponent_buffer, 10.0f)            \
    FLOAT(back_pass_offside_buffer, 10.0f)             \
    FLOAT(min_less_congested_pass_dist, 7.0f)          \
    ONOFF(use_new_position_based_vel, 1)               \
    ONOFF(stop_on_error, 1)                            \
    FLOAT(opt_ctrl_dist, 0.0f)                         \
    FLOAT(KickTo_err, 3.0f)                            \
    FLOAT(closest_margin, 0.0f)                        \
    FLOAT(dokick_factor, 0.22f)                        \
    FLOAT(max_turn_kick_pow, 20.0f)                    \
    INT(kick_time_space, 1)                            \
    FLOAT(max_ignore_vel, 0.005f)                      \
    FLOAT(max_est_err, 0.3f)                           \
    FLOAT(holdball_kickable_buffer, 0.1f)              \
    INT(stop_ball_power, 30)                           \
    INT(possessor_intercept_space, 4)                  \
    INT(can_keep_ball_cycle_buffer, 0)                 \
    INT(max_hard_kick_angle_err, 5)                    \
    FLOAT(hard_kick_dist_buffer, 0.1f)                 \
    INT(hardest_kick_ball_ang, 15)                     \
    FLOAT(hardest_kick_ball_dist, 0.831f)              \
    INT(hardest_kick_player_ang, 90)                   \
    FLOAT(max_dash_help_kick_angle, 60.0f)             \
    INT(max_go_to_point_angle_err, 5)                  \
    INT(max_int_lookahead, 20)                         \
    FLOAT(intercept_close_dist, 0.0f)                  \
    INT(intercept_step, 2)                             \
    INT(my_intercept_step, 2)                          \
    INT(intercept_aim_ahead, 1)                        \
    INT(no_turn_max_cyc_diff, -1)                      \
    FLOAT(no_turn_max_dist_diff, 1.0f)                 \
    FLOAT(turnball_opp_worry_dist, 5.0f)               \
    FLOAT(collision_buffer, 0.1f)                      \
    FLOAT(behind_angle, 80.0f)                         \
    FLOAT(ball_vel_invalidation_factor, 4.0f)          \
    INT(time_for_full_rotation, 24)                    \
    FLOAT(move_imp_1v1_initial, 0.0f)                  \
    FLOAT(move_imp_1v1_inc, 0.2f)                      \
    FLOAT(move_imp_1v1_threshold, 1.0f)                \
    FLOAT(at_point_buffer, 1.0f)                       \
    FLOAT(overrun_dist, 3.0f)                          \
    FLOAT(def_block_dist, 1.0f)                        \
    FLOAT(def_block_dist_ratio, 0.5f)                  \
    FLOAT(overrun_buffer, 2.5f)                        \
    FLOAT(cycles_to_kick, 4.0f)                        \
    FLOAT(breakaway_buffer, 3.0f)                      \
    FLOAT(our_breakaway_kickable_buffer, 1.5f)         \
    FLOAT(their_breakaway_front_kickable_buffer, 5.0f) \
    FLOAT(their_breakaway_back_kickable_buffer, 2.0f)  \
    FLOAT(goalie_breakaway_kickable_buffer, 0.0f)      \
    FLOAT(breakaway_approach_x, 35.0f)                 \
    FLOAT(breakaway_approach_y, 8.0f)                  \
    INT(breakaway_targ_valid_time, 3)                  \
    INT(breakaway_min_goalie_steal_time, 6)            \
    INT(breakaway_kick_run_min_cycles, 7)              \
    INT(breakaway_kick_run_max_cycles, 14)             \
    FLOAT(their_breakaway_min_cone_dist_wid, 12.0f)    \
    FLOAT(our_breakaway_min_cone_dist_wid, 18.0f)      \
    FLOAT(breakaway_middle_buffer, 3.0f)               \
    FLOAT(breakaway_kick_run_worry_dist, 10.0f)        \
    INT(breakaway_mode, 0)                             \
    FLOAT(static_kick_dist_err, 0.3f)                  \
    FLOAT(static_kick_ang_err, 15.0f)                  \
    FLOAT(goalie_baseline_buffer, 1.0f)                \
    FLOAT(goalie_scan_angle_err, 10.0f)                \
    FLOAT(goalie_at_point_buffer, 0.1f)                \
    FLOAT(goalie_vis_angle_err, 5.0f)                  \
    FLOAT(goalie_max_shot_distance, 40.0f)             \
    FLOAT(goalie_min_pos_dist, 15.0f)                  \
    FLOAT(goalie_max_pos_dist, 0.0f)                   \
    FLOAT(goalie_max_forward_percent, 0.75f)           \
    FLOAT(goalie_ball_ang_for_corner, 90.0f)           \
    FLOAT(goalie_max_come_out_dist, 10.0f)             \
    FLOAT(goalie_ball_dist_for_corner, 0.0f)           \
    FLOAT(goalie_ball_dist_for_center, 0.0f)           \
    FLOAT(goalie_free_kick_dist, 3.0f)                 \
    FLOAT(goalie_go_to_ball_cone_ratio, 0.25f)         \
    INT(goalie_warn_space, 10)                         \
    ONOFF(goalie_comes_out, 1)                         \
    INT(goalie_catch_wait_time, 2)                     \
    FLOAT(goalie_opponent_dist_to_block, 15.0f)        \
    FLOAT(goalie_position_weight_dist, 10.0f)          \
    INT(goalie_narrow_sideline_cyc, 3)                 \
    FLOAT(goalie_no_buffer_dist, 10.0f)                \
    FLOAT(clear_ball_ang_step, 5.0f)                   \
    FLOAT(clear_ball_cone_ratio, 0.5f)                 \
    FLOAT(clear_ball_max_dist, 30.0f)                  \
    FLOAT(clear_offensive_min_horiz_dist, 20.0f)       \
    FLOAT(clear_offensive_min_angle, 60.0f)            \
    FLOAT(should_cross_corner_dist, 14.0f)             \
    FLOAT(should_cross_baseline_buffer, 3.0f)          \
    FLOAT(should_move_to_cross_corner_dist, 20.0f)     \
    FLOAT(cross_pt_x, 36.0f)                           \
    FLOAT(cross_pt_y, 9.0f)                            \
    FLOAT(cross_target_vel, 0.5f)                      \
    FLOAT(dont_dribble_to_middle_min_x, 20.0f)         \
    FLOAT(good_shot_distance, 20.0f)                   \
    FLOAT(shot_distance, 30.0f)                        \
    INT(cycles_to_kick_buffer, 1)                      \
    FLOAT(shot_speed, 2.0f)                            \
    INT(shot_goalie_react_buffer, 5)                   \
    INT(good_shot_goalie_react_buffer, 2)              \
    INT(better_shot_cyc_diff, 5)                       \
    INT(min_clang_ver, 7)                              \
    INT(max_clang_ver, 9)                              \
    STRING(formation, 20, "433")                       \
    STRING(formation_when_losing, 20, "initial")       \
    STRING(formation_when_losing_lots, 20, "initial")  \
    STRING(formation_when_winning, 20, "initial")      \
    STRING(formation_when_tied, 20, "initial")         \
    FLOAT(offside_value, 0.5f)                         \
    FLOAT(dist_to_wide_view, 30.0f)                    \
    ONOFF(use_anti_dribble, 1)                         \
    ONOFF(penalty_mode, 0)                             \
    ONOFF(midfielders_close_to_defense, 0)             \
    INT(team_receive_time, 20)                         \
    FLOAT(test_pass_angle, 0.0f)                       \
    FLOAT(test_pass_velocity, 0.0f)                    \
    ONOFF(test_should_pass, 0)                         \
    STRING(home_change, 20, "Obey")                    \
    STRING(mark_change, 20, "Obey")                    \
    INT(player_1_pos, 1)                               \
    INT(player_2_pos, 2)                               \
    INT(player_3_pos, 3)                               \
    INT(player_4_pos, 4)                               \
    INT(player_5_pos, 5)                               \
    INT(player_6_pos, 6)                               \
    INT(player_7_pos, 7)                               \
    INT(player_8_pos, 8)                               \
    INT(player_9_pos, 9)                               \
    INT(player_10_pos, 10)                             \
    INT(player_11_pos, 11)                             \
    INT(goalie_number, 1)

// The server's parameters; also options of the same names.
#define QV_SERVER_PARAMS(INT, FLOAT, ONOFF, STRING) \
    FLOAT(version, 9.0f)                               \
    INT(team_size, 11)                                 \
    INT(half, 1)                                       \
    STRING(host, 52, "localhost")                      \
    FLOAT(goal_width, 14.02f)                          \
    FLOAT(player_size, 0.3f)                           \
    FLOAT(player_decay, 0.4f)                          \
    FLOAT(player_rand, 0.1f)                           \
    FLOAT(player_weight, 60.0f)                        \
    FLOAT(player_speed_max, 1.2f)                      \
    FLOAT(stamina_max, 4000.0f)                        \
    FLOAT(stamina_inc_max, 45.0f)                      \
    FLOAT(recover_dec_thr, 0.3f)                       \
    FLOAT(recover_min, 0.5f)                           \
    FLOAT(recover_dec, 0.002f)                         \
    FLOAT(effort_dec_thr, 0.3f)                        \
    FLOAT(effort_min, 0.6f)                            \
    FLOAT(effort_dec, 0.005f)                          \
    FLOAT(effort_inc_thr, 0.6f)                        \
    FLOAT(effort_inc, 0.01f)                           \
    FLOAT(ball_size, 0.085f)                           \
    FLOAT(ball_decay, 0.94f)                           \
    FLOAT(ball_rand, 0.05f)                            \
    FLOAT(ball_weight, 0.2f)                           \
    FLOAT(ball_speed_max, 2.7f)                        \
    FLOAT(dash_power_rate, 0.006f)                     \
    FLOAT(kick_power_rate, 0.027f)                     \
    FLOAT(kickable_margin, 0.7f)                       \
    FLOAT(catch_probability, 1.0f)                     \
    FLOAT(catchable_area_l, 2.0f)                      \
    FLOAT(catchable_area_w, 1.0f)                      \
    FLOAT(maxpower, 100.0f)                            \
    FLOAT(minpower, -100.0f)                           \
    FLOAT(maxmoment, 180.0f)                           \
    FLOAT(minmoment, -180.0f)                          \
    FLOAT(maxneckang, 90.0f)                           \
    FLOAT(minneckang, -90.0f)                          \
    FLOAT(maxneckmoment, 180.0f)                       \
    FLOAT(minneckmoment, -180.0f)                      \
    FLOAT(visible_angle, 90.0f)                        \
    FLOAT(visible_distance, 0.0f)                      \
    FLOAT(audio_cut_dist, 50.0f)                       \
    FLOAT(quantize_step, 0.1f)                         \
    FLOAT(quantize_step_l, 0.01f)                      \
    FLOAT(ckick_margin, 1.0f)                          \
    FLOAT(wind_dir, 0.0f)                              \
    FLOAT(wind_force, 0.0f)                            \
    FLOAT(wind_rand, 0.0f)                             \
    ONOFF(wind_none, 0)                                \
    ONOFF(wind_random, 0)                              \
    INT(half_time, 300)                                \
    INT(port, 6000)                                    \
    INT(coach_port, 6001)                              \
    INT(olcoach_port, 6002)                            \
    INT(simulator_step, 100)                           \
    INT(send_step, 150)                                \
    INT(recv_step, 10)                                 \
    INT(say_msg_size, 10)                              \
    INT(hear_max, 2)                                   \
    INT(hear_inc, 1)                                   \
    INT(hear_decay, 2)                                 \
    INT(catch_ban_cycle, 5)                            \
    ONOFF(coach, 0)                                    \
    ONOFF(coach_w_referee, 0)                          \
    INT(say_coach_cnt_max, 128)                        \
    INT(say_coach_msg_size, 128)                       \
    INT(send_vi_step, 100)                             \
    INT(look_step, 100)                                \
    ONOFF(use_offside, 0)                              \
    ONOFF(forbid_kick_off_offside, 1)                  \
    STRING(log_file, 256, "")                          \
    STRING(record, 256, "")                            \
    ONOFF(record_log, 0)                               \
    INT(record_version, 0)                             \
    ONOFF(send_log, 0)                                 \
    STRING(replay, 256, "")                            \
    ONOFF(verbose, 1)                                  \
    FLOAT(offside_active_area_size, 9.15f)             \
    FLOAT(inertia_moment, 5.0f)                        \
    INT(sense_body_step, 100)                          \
    FLOAT(offside_kick_margin, 9.15f)                  \
    ONOFF(record_messages, 0)                          \
    INT(clang_win_size, 300)                           \
    INT(clang_define_win, 1)                           \
    INT(clang_meta_win, 1)                             \
    INT(clang_advice_win, 1)                           \
    INT(clang_info_win, 1)                             \
    INT(clang_mess_delay, 50)                          \
    INT(clang_mess_per_cycle, 1)                       \
    FLOAT(player_accel_max, 1.0f)                      \
    ONOFF(log_times, 0)                                \
    INT(goalie_max_moves, 2)                           \
    FLOAT(baccel_max, 2.7f)                            \
    FLOAT(kick_rand, 0.0f)                             \
    FLOAT(slowness_on_top_for_left_team, 1.0f)         \
    FLOAT(slowness_on_top_for_right_team, 1.0f)        \
    ONOFF(synch_mode, 0)                               \
    INT(synch_micro_sleep, 1)                          \
    FLOAT(ball_accel_max, 2.7f)                        \
    INT(drop_ball_time, 200)                           \
    ONOFF(game_logging, 1)                             \
    ONOFF(send_comms, 1)                               \
    ONOFF(text_logging, 1)                             \
    INT(game_log_version, 3)                           \
    STRING(text_log_dir, 256, "./")                    \
    STRING(game_log_dir, 256, "./")                    \
    STRING(text_log_fixed_name, 256, "rcssserver")     \
    STRING(game_log_fixed_name, 256, "rcssserver")     \
    ONOFF(text_log_fixed, 0)                           \
    ONOFF(game_log_fixed, 0)                           \
    ONOFF(text_log_dated, 1)                           \
    ONOFF(game_log_dated, 1)                           \
    STRING(log_date_format, 256, "")                   \
    INT(text_log_compression, 0)                       \
    INT(game_log_compression, 0)                       \
    FLOAT(recover_init, 0.0f)                          \
    FLOAT(effort_init, 0.0f)                           \
    FLOAT(team_actuator_noise, 0.0f)                   \
    FLOAT(prand_factor_l, 1.0f)                        \
    FLOAT(prand_factor_r, 1.0f)                        \
    FLOAT(kick_rand_factor_l, 1.0f)                    \
    FLOAT(kick_rand_factor_r, 1.0f)                    \
    FLOAT(control_radius, 1.0f)                        \
    FLOAT(control_radius_width, 1.7f)                  \
    FLOAT(quantize_step_dir, -1.0f)                    \
    FLOAT(quantize_step_dist_team_l, -1.0f)            \
    FLOAT(quantize_step_dist_team_r, -1.0f)            \
    FLOAT(quantize_step_dist_l_team_l, -1.0f)          \
    FLOAT(quantize_step_dist_l_team_r, -1.0f)          \
    FLOAT(quantize_step_dir_team_l, -1.0f)             \
    FLOAT(quantize_step_dir_team_r, -1.0f)             \
    FLOAT(wind_ang, 0.0f)                              \
    FLOAT(kickable_area, 0.0f)                         \
    FLOAT(lcm_step, 300.0f)                            \
    INT(old_coach_hear, 0)                             \
    FLOAT(slow_down_factor, 1.0f)                      \
    FLOAT(synch_offset, 60.0f)                         \
    FLOAT(start_goal_l, 0.0f)                          \
    FLOAT(start_goal_r, 0.0f)                          \
    FLOAT(fullstate_l, 0.0f)                           \
    FLOAT(fullstate_r, 0.0f)                           \
    FLOAT(profile, 0.0f)                               \
    FLOAT(point_to_ban, 5.0f)                          \
    INT(point_to_duration, 20)                         \
    FLOAT(tackle_dist, 2.5f)                           \
    FLOAT(tackle_back_dist, 0.5f)                      \
    FLOAT(tackle_width, 1.25f)                         \
    INT(tackle_exponent, 6)                            \
    INT(tackle_cycles, 10)                             \
    INT(clang_rule_win, 1)                             \
    INT(clang_del_win, 1)                              \
    INT(freeform_send_period, 20)                      \
    INT(freeform_wait_period, 600)                     \
    INT(max_goal_kicks, 3)                             \
    ONOFF(back_passes, 1)                              \
    ONOFF(free_kick_faults, 1)                         \
    ONOFF(proper_goal_kicks, 0)                        \
    FLOAT(stopped_ball_vel, 0.01f)                     \
    FLOAT(tackle_power_rate, 0.027f)                   \
    STRING(landmark_file, 256, "Ohh")                  \
    INT(connect_wait, 300)                             \
    INT(game_over_wait, 100)                           \
    INT(keepaway_start, -1)                            \
    INT(kick_off_wait, 100)                            \
    INT(nr_extra_halfs, 2)                             \
    INT(nr_normal_halfs, 2)                            \
    INT(pen_before_setup_wait, 30)                     \
    INT(pen_setup_wait, 100)                           \
    INT(pen_ready_wait, 50)                            \
    INT(pen_taken_wait, 100)                           \
    INT(pen_nr_kicks, 5)                               \
    INT(pen_max_extra_kicks, 10)                       \
    STRING(keepaway_log_dir, 256, "./")                \
    STRING(keepaway_log_fixed_name, 256, "rcssserver") \
    STRING(team_l_start, 256, " ")                     \
    STRING(team_r_start, 256, " ")                     \
    ONOFF(auto_mode, 0)                                \
    ONOFF(keepaway, 0)                                 \
    ONOFF(keepaway_logging, 1)                         \
    ONOFF(keepaway_log_fixed, 0)                       \
    ONOFF(keepaway_log_dated, 1)                       \
    ONOFF(pen_allow_mult_kicks, 0)                     \
    ONOFF(pen_random_winner, 0)                        \
    ONOFF(penalty_shoot_outs, 1)                       \
    FLOAT(keepaway_width, 20.0f)                       \
    FLOAT(keepaway_length, 20.0f)                      \
    FLOAT(pen_dist_x, 11.0f)                           \
    FLOAT(pen_max_goalie_dist_x, 4.0f)                 \
    STRING(module_dir, 256, " ")                       \
    ONOFF(pen_coach_moves_players, 1)                  \
    FLOAT(back_dash_rate, 0.7f)                        \
    FLOAT(min_catch_angle, -90.0f)                     \
    FLOAT(max_catch_angle, 90.0f)

// File paths, searched after the server parameters.
#define QV_FILE_OPTIONS(INT, FLOAT, ONOFF, STRING) \
    STRING(formation_conf, 256, "./formations.conf")     \
    STRING(pass_weights_file, 256, "./passweights.conf")

// The parameters of the heterogeneous player types.
#define QV_PLAYER_PARAMS(INT, FLOAT, ONOFF, STRING) \
    INT(player_types, 7)                               \
    INT(pt_max, 3)                                     \
    FLOAT(random_seed, -1.0f)                          \
    INT(subs_max, 3)                                   \
    FLOAT(dash_power_rate_delta_max, 0.0f)             \
    FLOAT(dash_power_rate_delta_min, 0.0f)             \
    FLOAT(effort_max_delta_factor, -0.002f)            \
    FLOAT(effort_min_delta_factor, -0.002f)            \
    FLOAT(extra_stamina_delta_max, 100.0f)             \
    FLOAT(extra_stamina_delta_min, 0.0f)               \
    FLOAT(inertia_moment_delta_factor, 25.0f)          \
    FLOAT(kick_rand_delta_factor, 0.5f)                \
    FLOAT(kickable_margin_delta_max, 0.2f)             \
    FLOAT(kickable_margin_delta_min, 0.0f)             \
    FLOAT(new_dash_power_rate_delta_max, 0.002f)       \
    FLOAT(new_dash_power_rate_delta_min, 0.0f)         \
    FLOAT(new_stamina_inc_max_delta_factor, -10000.0f) \
    FLOAT(player_decay_delta_max, 0.2f)                \
    FLOAT(player_decay_delta_min, 0.0f)                \
    FLOAT(player_size_delta_factor, -100.0f)           \
    FLOAT(player_speed_max_delta_max, 0.0f)            \
    FLOAT(player_speed_max_delta_min, 0.0f)            \
    FLOAT(stamina_inc_max_delta_factor, 0.0f)

#endif
