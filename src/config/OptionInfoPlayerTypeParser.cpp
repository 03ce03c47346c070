// OptionInfo: the heterogeneous player types.
#include <cstdio>
#include <cstring>
#include <string>

#include "config/OptionInfo.h"
#include "utility/MyError.h"
#include "utility/TextScan.h"

namespace {

// Far above any server's count; keeps a wild player_types from a huge allocation.
constexpr int kMostPlayerTypes = 1000;

// Prints the text to standard output and also hands it to MyError, so each refused message shows
// up in both places.
void Report(const char* text)
{
    std::printf("%s\n", text);
    MyError(text);
}

// The id inside its own "(id N)" pair; false when the pair holds no number.
bool ReadTypeId(const char* idAt, int& id)
{
    // The pair starts one character past idAt, on the 'd' of "id", and runs up to the closing ')';
    // for "(id 3)" the pair is "d 3".
    const char* end = idAt + 1;
    AdvanceToChar(end, ')');
    const std::string pair(idAt + 1, end);
    // Checking for a digit first keeps ParseInt from running on a pair like "d )" that holds no
    // number.
    if (std::strpbrk(pair.c_str(), "0123456789") == nullptr)
        return false;
    const char* cursor = pair.c_str();
    id = ParseInt(cursor);
    return true;
}

void FoldIntoExtremes(const PlayerType& type, PlayerType& extremes)
{
    // A static table of member pointers, built once, lists the nine fields where the larger value
    // wins; inertia_moment and kick_rand are handled below because for them the smaller value
    // wins.
    static float PlayerType::*const larger[] = {
        &PlayerType::player_speed_max, &PlayerType::stamina_inc_max, &PlayerType::player_decay,
        &PlayerType::dash_power_rate,  &PlayerType::player_size,     &PlayerType::kickable_margin,
        &PlayerType::extra_stamina,    &PlayerType::effort_max,      &PlayerType::effort_min,
    };
    for (float PlayerType::*field : larger) {
        if (type.*field > extremes.*field)
            extremes.*field = type.*field;
    }
    if (type.inertia_moment < extremes.inertia_moment)
        extremes.inertia_moment = type.inertia_moment;
    if (type.kick_rand < extremes.kick_rand)
        extremes.kick_rand = type.kick_rand;
}

} // namespace

// Finds the id, checks it against the type count, allocates the array on the first message, parses
// the message's fields into that type's record and then folds the record into the extremes slot.
void OptionInfo::Parse_Player_Type_message(const char* text)
{
    if (text == nullptr)
        return;
    const char* idAt = std::strstr(text, "id");
    if (idAt == nullptr) {
        Report("Parse_Player_Type_message: i`m not found id");
        return;
    }
    int id = 0;
    if (!ReadTypeId(idAt, id)) {
        Report("Parse_Player_Type_message: no number in the id");
        return;
    }
    // Once the array exists its size is fixed, whatever player_types says later.
    const int count = player_type_array != nullptr ? player_type_count : player_types;
    char report[120];
    // With player_types at 7, ids 0..6 are accepted and 7 is refused as "outside 0..6"; a count of
    // 0 refuses every id.
    if (id < 0 || id >= count) {
        std::snprintf(report, sizeof(report), "Parse_Player_Type_message: type id %d outside 0..%d", id, count - 1);
        Report(report);
        return;
    }
    if (player_type_array == nullptr) {
        // The cap is checked before the allocation, so an oversized count leaves the array null
        // and the next message tries again.
        if (count > kMostPlayerTypes) {
            std::snprintf(report, sizeof(report), "Parse_Player_Type_message: %d player types are too many", count);
            Report(report);
            return;
        }
        player_type_count = count;
        // The extra slot at index count holds the running extremes; every slot starts as the
        // default type, so the extremes begin at the default values.
        player_type_array = new PlayerType[count + 1];
        for (int i = 0; i <= count; ++i)
            player_type_array[i] = DefaultPlayerType();
    }

    PlayerType& type = player_type_array[id];
    // The "id" entry writes into this local copy, so a parsed id never changes which record is
    // being filled.
    int idField = id;
    const OptionRecord table[] = {
        {"id", &idField, OT_Int, 0},
        {"player_speed_max", type.PlayerSpeedMaxRef(), OT_Float, 0},
        {"stamina_inc_max", type.StaminaIncMaxRef(), OT_Float, 0},
        {"player_decay", type.PlayerDecayRef(), OT_Float, 0},
        {"inertia_moment", type.InertiaMomentRef(), OT_Float, 0},
        {"dash_power_rate", type.DashPowerRateRef(), OT_Float, 0},
        {"player_size", type.PlayerSizeRef(), OT_Float, 0},
        {"kickable_margin", type.KickableMarginRef(), OT_Float, 0},
        {"kick_rand", type.KickRandRef(), OT_Float, 0},
        {"extra_stamina", type.ExtraStaminaRef(), OT_Float, 0},
        {"effort_max", type.EffortMaxRef(), OT_Float, 0},
        {"effort_min", type.EffortMinRef(), OT_Float, 0},
        {"", nullptr, OT_Int, 0},
    };
    ParseParamList(text, table);
    // The extremes slot is player_type_count, one past the last real type.
    FoldIntoExtremes(type, player_type_array[player_type_count]);
}

// Builds the type from the current server-parameter fields plus two fixed values, so it reflects
// whatever options were read before the call.
PlayerType OptionInfo::DefaultPlayerType() const
{
    PlayerType type;
    type.Set(player_speed_max, stamina_inc_max, player_decay, inertia_moment, dash_power_rate, player_size,
             kickable_margin, kick_rand, 0, 1, effort_min);
    return type;
}

// Before any player-type message this answers the default; an id out of range is reported and
// answered with type 0.
PlayerType OptionInfo::PlayerTypeRecord(int id) const
{
    if (player_type_array == nullptr)
        return DefaultPlayerType();
    if (id < 0 || id >= player_type_count) {
        MyErrorF("PlayerTypeRecord: no player type %d", id);
        return player_type_array[0];
    }
    return player_type_array[id];
}

PlayerType OptionInfo::PlayerTypeExtremes() const
{
    return player_type_array != nullptr ? player_type_array[player_type_count] : DefaultPlayerType();
}

int OptionInfo::PlayerTypeRecordCount() const
{
    return player_type_array != nullptr ? player_type_count : 0;
}
