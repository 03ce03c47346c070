// FieldMarkers: where the flags, goals and lines stand; and PositionInfo's set-up, which places them.
#include "worldmodel/FieldMarkers.h"

#include <algorithm>
#include <cmath>

#include "config/OptionInfo.h"
#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

// Indexed by marker number, so the order must match the MarkerId enumeration. Each name fits 19
// characters plus its terminator.
const char MarkerNames[No_Marker + 1][20] = {
    "Goal_L",    "Goal_R",    "Flag_C",    "Flag_CT",   "Flag_CB",   "Flag_LT",   "Flag_LB",   "Flag_RT",
    "Flag_RB",   "Flag_PLT",  "Flag_PLC",  "Flag_PLB",  "Flag_PRT",  "Flag_PRC",  "Flag_PRB",  "Flag_GLT",
    "Flag_GLB",  "Flag_GRT",  "Flag_GRB",  "Flag_TL50", "Flag_TL40", "Flag_TL30", "Flag_TL20", "Flag_TL10",
    "Flag_T0",   "Flag_TR10", "Flag_TR20", "Flag_TR30", "Flag_TR40", "Flag_TR50", "Flag_BL50", "Flag_BL40",
    "Flag_BL30", "Flag_BL20", "Flag_BL10", "Flag_B0",   "Flag_BR10", "Flag_BR20", "Flag_BR30", "Flag_BR40",
    "Flag_BR50", "Flag_LT30", "Flag_LT20", "Flag_LT10", "Flag_L0",   "Flag_LB10", "Flag_LB20", "Flag_LB30",
    "Flag_RT30", "Flag_RT20", "Flag_RT10", "Flag_R0",   "Flag_RB10", "Flag_RB20", "Flag_RB30", "No_Marker"};

// Side 'l' gets the defaults. Any other character swaps left with right and top with bottom.
MarkerRole MarkerRolesFor(char side)
{
    MarkerRole roles;
    if (side == 'l')
        return roles;
    roles.MyGoal = Goal_R;
    roles.TheirGoal = Goal_L;
    roles.MyTopCorner = Flag_RB;
    roles.CenterTop = Flag_CB;
    roles.TheirTopCorner = Flag_LB;
    roles.MyBottomCorner = Flag_RT;
    roles.CenterBottom = Flag_CT;
    roles.TheirBottomCorner = Flag_LT;
    roles.MyPenaltyCenter = Flag_PRC;
    roles.TheirPenaltyCenter = Flag_PLC;
    return roles;
}

// y grows downward: top flags have negative y. Each run of boundary flags relies on consecutive
// enumeration values around its zero flag. Example for a 105 × 68 pitch with margin 5: Flag_TL50
// is 5 before Flag_T0, so it stands at (−50, −39).
Vector MarkerPlace(int marker, const OptionInfo& field)
{
    const float halfL = field.pitch_length / 2;
    const float halfW = field.pitch_width / 2;
    const float margin = field.pitch_margin;
    const float penaltyX = halfL - field.penalty_area_length;
    const float penaltyY = field.penalty_area_width / 2;
    const float goalY = field.goal_width / 2;
    // The boundary flags stand every 10 m, outside the lines by the margin.
    const float topY = -(halfW + margin);
    const float sideX = halfL + margin;

    switch (marker) {
    case Goal_L: return Vector(-halfL, 0);
    case Goal_R: return Vector(halfL, 0);
    case Flag_C: return Vector(0, 0);
    case Flag_CT: return Vector(0, -halfW);
    case Flag_CB: return Vector(0, halfW);
    case Flag_LT: return Vector(-halfL, -halfW);
    case Flag_LB: return Vector(-halfL, halfW);
    case Flag_RT: return Vector(halfL, -halfW);
    case Flag_RB: return Vector(halfL, halfW);
    case Flag_PLT: return Vector(-penaltyX, -penaltyY);
    case Flag_PLC: return Vector(-penaltyX, 0);
    case Flag_PLB: return Vector(-penaltyX, penaltyY);
    case Flag_PRT: return Vector(penaltyX, -penaltyY);
    case Flag_PRC: return Vector(penaltyX, 0);
    case Flag_PRB: return Vector(penaltyX, penaltyY);
    case Flag_GLT: return Vector(-halfL, -goalY);
    case Flag_GLB: return Vector(-halfL, goalY);
    case Flag_GRT: return Vector(halfL, -goalY);
    case Flag_GRB: return Vector(halfL, goalY);
    default: break;
    }
    if (marker >= Flag_TL50 && marker <= Flag_TR50)
        return Vector(10.0f * (marker - Flag_T0), topY);
    if (marker >= Flag_BL50 && marker <= Flag_BR50)
        return Vector(10.0f * (marker - Flag_B0), -topY);
    if (marker >= Flag_LT30 && marker <= Flag_LB30)
        return Vector(-sideX, 10.0f * (marker - Flag_L0));
    if (marker >= Flag_RT30 && marker <= Flag_RB30)
        return Vector(sideX, 10.0f * (marker - Flag_R0));
    // An unknown number is logged and placed at the origin.
    MyErrorF("MarkerPlace: no marker %d", marker);
    return Vector(0, 0);
}

Vector LinePlace(int line, const OptionInfo& field)
{
    const float halfL = field.pitch_length / 2;
    const float halfW = field.pitch_width / 2;
    switch (line) {
    case Line_L: return Vector(-halfL, 0);
    case Line_R: return Vector(halfL, 0);
    case Line_T: return Vector(0, -halfW);
    case Line_B: return Vector(0, halfW);
    default: break;
    }
    MyErrorF("LinePlace: no line %d", line);
    return Vector(0, 0);
}

// Once Initialize has set PoolTeamSize, that size holds. Before then, an out-of-range team_size
// falls back to kMaxTeamSize, so team_size 0 gives kMaxTeamSize.
int PositionInfo::TeamSize() const
{
    if (PoolTeamSize > 0)
        return PoolTeamSize;
    return team_size >= 1 && team_size <= kMaxTeamSize ? team_size : kMaxTeamSize;
}

void PositionInfo::Initialize()
{
    // A team size from a message sizes nothing before it is checked.
    if (team_size < 1 || team_size > kMaxTeamSize)
        MyErrorF("team_size %d is out of range, using %d", team_size, kMaxTeamSize);
    // Zeroing first makes TeamSize check team_size itself rather than the pool size from an
    // earlier call.
    PoolTeamSize = 0;
    PoolTeamSize = TeamSize();

    MyGoalieNumber = 0;
    TheirGoalieNumber = 0;
    // Every place is computed for side 'l'. The mirror flag goes to each marker and line, and
    // picks the mirrored roles.
    const bool mirror = MySide != 'l';

    // Clamped to between 0 and No_Marker, so a negative or too-large count cannot index past the
    // names and places.
    const int markerCount = std::max(0, std::min(num_markers, static_cast<int>(No_Marker)));
    Markers.clear();
    Markers.reserve(markerCount);
    for (int i = 0; i < markerCount; ++i) {
        Markers.emplace_back(*this);
        Markers.back().init_marker(i, MarkerPlace(i, *this), max_conf, min_conf, mirror);
    }
    Roles = MarkerRolesFor(mirror ? 'r' : 'l');

    const int lineCount = std::max(0, std::min(num_lines, static_cast<int>(No_Line)));
    Lines.clear();
    Lines.reserve(lineCount);
    for (int i = 0; i < lineCount; ++i) {
        Lines.emplace_back(*this);
        Lines.back().init_line(i, LinePlace(i, *this), max_conf, min_conf, mirror);
    }

    Ball.init_ball(max_conf, min_conf, ball_conf_decay, ball_decay, ball_speed_max);

    // Enough objects for every other player on the pitch.
    const int poolSize = 2 * PoolTeamSize - 1;
    Players.clear();
    Players.reserve(poolSize);
    for (int i = 0; i < poolSize; ++i) {
        Players.emplace_back(*this);
        Players.back().init_player(max_conf, min_conf, player_conf_decay, player_decay, player_speed_max);
    }
    // The first object handed out is object 0.
    for (int k = 0; k < poolSize; ++k)
        FreePlayers[k] = &Players[poolSize - 1 - k];
    FreeCount = poolSize;

    UnknownPlayers.assign(poolSize, UnknownPlayerRecord());
    UnknownPlayerCount = 0;

    TeammateCount = 0;
    OpponentCount = 0;
    TeamlessCount = 0;
    SeenMarkerCount = 0;
    LocalizationMarker = No_Marker;
    SeenLine = No_Line;

    // Nobody counts as tired at the start.
    for (int n = 1; n <= PoolTeamSize; ++n)
        TeammateTiredTime[n] = Time(-say_tired_interval, 0);

    const float halfL = pitch_length / 2;
    const float halfW = pitch_width / 2;
    const float halfPW = penalty_area_width / 2;
    // The places are for side 'l', so my penalty area lies at negative x next to my goal at
    // −halfL, and theirs at positive x.
    MyPenaltyArea = Rectangle(-halfL, -halfL + penalty_area_length, -halfPW, halfPW);
    TheirPenaltyArea = Rectangle(halfL - penalty_area_length, halfL, -halfPW, halfPW);
    PitchRect = Rectangle(-halfL, halfL, -halfW, halfW);
    TheirOffsideLineX = 0;
    OurOffsideLineX = 0;

    // Half a distance quantisation step relative to the distance, and half a degree.
    dist_quant_factor = std::exp(quantize_step / 2) - std::exp(-quantize_step / 2);
    // About 0.00873: the sideways error per metre when a direction is rounded to the nearest
    // degree.
    dir_quant_tan = std::tan(Deg2Rad(0.5f));
}
