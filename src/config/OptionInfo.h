#ifndef QUORVANE_CONFIG_OPTIONINFO_H
#define QUORVANE_CONFIG_OPTIONINFO_H

#include <string>
#include <vector>

#include "config/OptionList.h"
#include "config/OptionRecord.h"
#include "config/PlayerType.h"

// Every configurable value of the agent: its own options, the server's and
// the player types' parameters, the heterogeneous player types and the field
// constants. The first base of the world-model object; read by field name.
class OptionInfo {
public:
    OptionInfo();
    ~OptionInfo();
    OptionInfo(const OptionInfo&) = delete;
    OptionInfo& operator=(const OptionInfo&) = delete;

    // Option files named after "-file", then the command line's own pairs.
    // argv[0] is the program name and is skipped. A value that the check of
    // config/OptionCheck.h refuses, a missing value and an option file that
    // cannot be opened leave the field as it was; the first of them is kept
    // for StartOptionFault.
    void GetOptions(int argc, const char* const* argv);
    // The same reading over the words of a text: a trainer's options in
    // play. Each value refused (by the same check, or because the player runs
    // on it) is reported and the rest is taken; answers how many were refused.
    int GetOptionsFromString(const char* text);
    // After GetOptions at start-up: the first value refused, as one line for
    // the user; empty when all is well.
    std::string StartOptionFault() const;

    // Tables over this object's fields, each ended by a record with a null target.
    std::vector<OptionRecord> OptionTable();
    std::vector<OptionRecord> ServerParamTable();
    std::vector<OptionRecord> PlayerParamTable();

    // "(server_param ...)" and "(player_param ...)": store every named value.
    void ParseServerParamMessage(const char* text);
    void ParsePlayerParamMessage(const char* text);
    // The (name value) pairs after a 13-character head, stored through the table.
    void ParseParamList(const char* text, const OptionRecord* table);
    // "(player_type (id N) ...)": one heterogeneous type and the extremes.
    void Parse_Player_Type_message(const char* text);

    // The type made of the current server parameters.
    PlayerType DefaultPlayerType() const;
    // The record of a type id. Before the first player type arrives, and for
    // an id that names no record, the answer is the default type.
    PlayerType PlayerTypeRecord(int id) const;
    // The most favourable value of each field over every type received.
    PlayerType PlayerTypeExtremes() const;
    // Types held by id; 0 before the first player type arrives.
    int PlayerTypeRecordCount() const;

#define QV_DECLARE_INT(name, value) int name = value;
#define QV_DECLARE_FLOAT(name, value) float name = value;
#define QV_DECLARE_ONOFF(name, value) int name = value;
#define QV_DECLARE_STRING(name, capacity, value) char name[capacity] = value;

    QV_AGENT_OPTIONS(QV_DECLARE_INT, QV_DECLARE_FLOAT, QV_DECLARE_ONOFF, QV_DECLARE_STRING)
    QV_FILE_OPTIONS(QV_DECLARE_INT, QV_DECLARE_FLOAT, QV_DECLARE_ONOFF, QV_DECLARE_STRING)

    // Field constants; no table names them.
    float pitch_length = 105;
    float pitch_width = 68;
    float pitch_margin = 5;
    float penalty_area_length = 16.5f;
    float penalty_area_width = 40.32f;
    float goal_area_length = 5.5f;
    float goal_area_width = 18.32f;
    float free_kick_distance = 9.15f;
    float feel_distance = 3;
    int num_lines = 4;
    int num_markers = 55;
    float player_see_distance = 20;

    QV_SERVER_PARAMS(QV_DECLARE_INT, QV_DECLARE_FLOAT, QV_DECLARE_ONOFF, QV_DECLARE_STRING)
    QV_PLAYER_PARAMS(QV_DECLARE_INT, QV_DECLARE_FLOAT, QV_DECLARE_ONOFF, QV_DECLARE_STRING)

#undef QV_DECLARE_INT
#undef QV_DECLARE_FLOAT
#undef QV_DECLARE_ONOFF
#undef QV_DECLARE_STRING

private:
    // Both passes over the arguments; answers whether half_time was given.
    // Every value refused is added to `faults`, a line each.
    bool ReadArguments(int argc, const char* const* argv, bool inPlay, std::vector<std::string>& faults);
    void ConvertHalfTime();

    // Records 0 .. player_type_count - 1 by id, then the extremes; null until
    // the first player type arrives. The count is fixed when the array is made.
    PlayerType* player_type_array = nullptr;
    int player_type_count = 0;
    // The first value GetOptions refused.
    std::string startFault;
};

#endif
