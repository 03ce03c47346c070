#include "config/ParamRanges.h"

#include <cmath>
#include <cstring>

#include "utility/MyError.h"
#include "utility/RepeatedReport.h"

namespace {

struct Entry {
    ParamRange range;
    RepeatedReport report;
};

#define QV_RANGE(name, least, most, meaning) \
    { {#name, least, most, meaning}, {RepeatedReport::Stream::Err, "Server parameter " #name} }

// Wide around every value a real server uses; the bounds are where the model
// stops making sense (a share above 1, a divisor of 0, a ball that never stops).
Entry gRanges[] = {
    QV_RANGE(team_size, 1, 11, "players per team, as the world model is built"),
    // The server allows 10 by default. Below one symbol no say carries
    // anything; above 4000 a heard say would not fit, beside its head, in
    // the 4096 bytes of a received datagram.
    QV_RANGE(say_msg_size, 1, 4000, "the symbols of a say"),
    QV_RANGE(simulator_step, 1, 10000, "milliseconds per cycle"),
    QV_RANGE(send_step, 1, 10000, "milliseconds between sights"),
    QV_RANGE(sense_body_step, 1, 10000, "milliseconds between body sensors"),
    QV_RANGE(half_time, 1, 1000000, "the length of a half"),
    QV_RANGE(ball_decay, 0.1, 0.99, "the share of its speed the ball keeps per cycle"),
    QV_RANGE(player_decay, 0, 0.99, "the share of his speed a player keeps per cycle"),
    QV_RANGE(dash_power_rate, 0.001, 0.1, "a player's acceleration per unit of dash power"),
    QV_RANGE(kick_power_rate, 0.001, 0.5, "the ball's acceleration per unit of kick power"),
    QV_RANGE(player_speed_max, 0.1, 10, "a player's top speed per cycle"),
    QV_RANGE(ball_speed_max, 0.1, 10, "the ball's top speed per cycle"),
    QV_RANGE(player_size, 0.01, 2, "a player's radius in metres"),
    QV_RANGE(ball_size, 0.01, 1, "the ball's radius in metres"),
    QV_RANGE(kickable_margin, 0.1, 5, "the reach beyond the body in metres"),
    QV_RANGE(kickable_area, 0.1, 10, "the kick reach in metres"),
    QV_RANGE(catchable_area_l, 0.1, 10, "the goalie's catch reach in metres"),
    QV_RANGE(catchable_area_w, 0.1, 10, "the goalie's catch width in metres"),
    QV_RANGE(catch_probability, 0, 1, "a probability"),
    QV_RANGE(inertia_moment, 0, 100, "how speed slows a turn"),
    QV_RANGE(maxpower, 1, 1000, "the strongest dash or kick"),
    QV_RANGE(minpower, -1000, 0, "the strongest backward dash"),
    QV_RANGE(maxmoment, 1, 180, "the widest turn to the right, in degrees"),
    QV_RANGE(minmoment, -180, -1, "the widest turn to the left, in degrees"),
    QV_RANGE(maxneckang, 1, 180, "the neck's right limit, in degrees"),
    QV_RANGE(minneckang, -180, -1, "the neck's left limit, in degrees"),
    QV_RANGE(maxneckmoment, 1, 360, "the widest neck turn to the right, in degrees"),
    QV_RANGE(minneckmoment, -360, -1, "the widest neck turn to the left, in degrees"),
    QV_RANGE(visible_angle, 1, 360, "the view's width in degrees"),
    QV_RANGE(stamina_max, 1, 100000, "a full stamina"),
    QV_RANGE(stamina_inc_max, 0, 10000, "the stamina regained per cycle"),
    QV_RANGE(extra_stamina, 0, 10000, "the stamina beyond empty"),
    QV_RANGE(recover_dec_thr, 0, 1, "a share of the stamina"),
    QV_RANGE(recover_min, 0, 1, "a recovery rate"),
    QV_RANGE(recover_dec, 0, 1, "a recovery rate"),
    QV_RANGE(effort_dec_thr, 0, 1, "a share of the stamina"),
    QV_RANGE(effort_inc_thr, 0, 1, "a share of the stamina"),
    QV_RANGE(effort_min, 0.01, 1, "the least effort"),
    QV_RANGE(effort_max, 0.01, 1, "the most effort"),
    QV_RANGE(effort_dec, 0, 1, "an effort step"),
    QV_RANGE(effort_inc, 0, 1, "an effort step"),
    QV_RANGE(player_rand, 0, 1, "a noise share"),
    QV_RANGE(ball_rand, 0, 1, "a noise share"),
    QV_RANGE(kick_rand, 0, 1, "a noise share"),
    QV_RANGE(quantize_step, 0, 1, "a quantisation step"),
    QV_RANGE(quantize_step_l, 0, 1, "a quantisation step"),
    QV_RANGE(goal_width, 1, 68, "the goal's width in metres"),
    QV_RANGE(audio_cut_dist, 0, 1000, "how far a say carries, in metres"),
    QV_RANGE(offside_active_area_size, 0, 200, "a distance in metres"),
    QV_RANGE(tackle_dist, 0, 10, "a distance in metres"),
    QV_RANGE(tackle_back_dist, 0, 10, "a distance in metres"),
    QV_RANGE(tackle_width, 0, 10, "a distance in metres"),
    QV_RANGE(tackle_exponent, 0, 100, "the tackle formula's exponent"),
    QV_RANGE(pen_dist_x, 0, 52.5, "a distance from the goal line in metres"),
    QV_RANGE(pen_max_goalie_dist_x, 0, 52.5, "a distance from the goal line in metres"),
    QV_RANGE(catch_ban_cycle, 0, 10000, "cycles"),
    QV_RANGE(drop_ball_time, 0, 100000, "cycles"),
    QV_RANGE(point_to_duration, 0, 10000, "cycles"),
    QV_RANGE(tackle_cycles, 0, 10000, "cycles"),
    QV_RANGE(pen_setup_wait, 0, 100000, "cycles"),
    QV_RANGE(back_dash_rate, 0, 1, "the share of the forward rate a backward dash gets"),
    QV_RANGE(min_catch_angle, -180, 0, "the catch's left limit, in degrees"),
    QV_RANGE(max_catch_angle, 0, 180, "the catch's right limit, in degrees"),
};

#undef QV_RANGE

// A newer server names parameters this player does not know: the first
// messages show them all, a server that repeats them is only counted.
RepeatedReport gUnknownParam(RepeatedReport::Stream::Out, "Unknown param from server", 50);

Entry* FindEntry(const char* name)
{
    for (Entry& entry : gRanges) {
        if (std::strcmp(entry.range.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

const ParamRange* FindParamRange(const char* name)
{
    const Entry* entry = name != nullptr ? FindEntry(name) : nullptr;
    return entry != nullptr ? &entry->range : nullptr;
}

double SoundParamValue(const char* name, double value, double current)
{
    Entry* entry = name != nullptr ? FindEntry(name) : nullptr;
    if (entry == nullptr)
        return value;
    const ParamRange& r = entry->range;
    // A bound itself is in range however the number text was rounded.
    const double slack = 1e-5;
    if (value >= r.least - slack * std::fabs(r.least) && value <= r.most + slack * std::fabs(r.most))
        return value;
    // A value outside says the message is wrong, not that the server plays at
    // the bound: a cycle of 1 ms would mute the player as surely as one of 0.
    MyErrorF("Server parameter %s %g refused", name, value);
    entry->report.Note("Server parameter %s: %g is outside %g..%g (%s); %g kept", name, value, r.least, r.most,
                       r.meaning, current);
    return current;
}

void ReportUnknownParam(const char* name)
{
    gUnknownParam.Note("Unknown param from server %s", name);
}

void ResetParamReports()
{
    for (Entry& entry : gRanges)
        entry.report.Reset();
    gUnknownParam.Reset();
}
