// OptionInfo: the tables that name every option and server parameter.
#include "config/OptionInfo.h"

namespace {

// Ends every table.
const OptionRecord kEndOfTable = {"", nullptr, OT_Int, 0};

} // namespace

// Each macro turns one list entry into a record named by the stringised field and pointing at that
// field; the default value is ignored here. A STRING record points at the array itself, and its
// size is the array's capacity including the terminator.
#define QV_RECORD_INT(name, value) table.push_back({#name, &name, OT_Int, 0});
#define QV_RECORD_FLOAT(name, value) table.push_back({#name, &name, OT_Float, 0});
#define QV_RECORD_ONOFF(name, value) table.push_back({#name, &name, OT_OnOff, 0});
#define QV_RECORD_STRING(name, capacity, value) \
    table.push_back({#name, name, OT_String, static_cast<int>(sizeof(name))});

// Entries appear in list order, agent options first, then server parameters, then file paths; the
// closing empty-named record marks the end for readers of the table.
std::vector<OptionRecord> OptionInfo::OptionTable()
{
    std::vector<OptionRecord> table;
    // Reserving only sets the starting capacity; a longer list still fits.
    table.reserve(400);
    QV_AGENT_OPTIONS(QV_RECORD_INT, QV_RECORD_FLOAT, QV_RECORD_ONOFF, QV_RECORD_STRING)
    QV_SERVER_PARAMS(QV_RECORD_INT, QV_RECORD_FLOAT, QV_RECORD_ONOFF, QV_RECORD_STRING)
    QV_FILE_OPTIONS(QV_RECORD_INT, QV_RECORD_FLOAT, QV_RECORD_ONOFF, QV_RECORD_STRING)
    table.push_back(kEndOfTable);
    return table;
}

std::vector<OptionRecord> OptionInfo::ServerParamTable()
{
    std::vector<OptionRecord> table;
    table.reserve(200);
    QV_SERVER_PARAMS(QV_RECORD_INT, QV_RECORD_FLOAT, QV_RECORD_ONOFF, QV_RECORD_STRING)
    table.push_back(kEndOfTable);
    return table;
}

// Covers only the player-type parameters, such as player_types and the delta ranges.
std::vector<OptionRecord> OptionInfo::PlayerParamTable()
{
    std::vector<OptionRecord> table;
    table.reserve(30);
    QV_PLAYER_PARAMS(QV_RECORD_INT, QV_RECORD_FLOAT, QV_RECORD_ONOFF, QV_RECORD_STRING)
    table.push_back(kEndOfTable);
    return table;
}
