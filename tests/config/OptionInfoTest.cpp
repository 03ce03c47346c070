/*
 * Checks the option object's defaults and the record tables that map option names to fields inside
 * it. Each table is a vector of records closed by one whose target is null, and RecordCount walks
 * to that closing record. The tests fix the table sizes and the positions of chosen names. They
 * check that the server block of the full table matches the server-parameter table record for
 * record, and that names and targets are unique. They also check that each target's bytes lie
 * inside the object and that lookup by name is exact.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "config/OptionInfo.h"

namespace {

// Returns the index of the first record with a null target, which is the number of real records.
// The expectation then requires that closing record to be the vector's last element, so the size
// is that count plus one.
int RecordCount(const std::vector<OptionRecord>& table)
{
    int n = 0;
    while (table[n].target != nullptr)
        ++n;
    EXPECT_EQ(n + 1, static_cast<int>(table.size())) << "the terminating record is the last";
    return n;
}

TEST(OptionInfoDefaults, FreshObjectHoldsTheDefaults)
{
    OptionInfo options;
    EXPECT_STREQ(options.team_name, "Quorvane");
    EXPECT_EQ(options.interrupts_per_cycle, 2);
    EXPECT_FLOAT_EQ(options.min_conf, 0.5f);
    EXPECT_EQ(options.goalie_number, 1);
    EXPECT_EQ(options.player_1_pos, 1);
    EXPECT_EQ(options.player_7_pos, 7);
    EXPECT_EQ(options.player_11_pos, 11);
    EXPECT_STREQ(options.host, "localhost");
    EXPECT_EQ(options.port, 6000);
    EXPECT_EQ(options.half_time, 300);
    EXPECT_EQ(options.player_types, 7);
    EXPECT_FLOAT_EQ(options.random_seed, -1);
    EXPECT_STREQ(options.team_l_start, " ");
    EXPECT_STREQ(options.landmark_file, "Ohh");
    EXPECT_STREQ(options.formation_conf, "./formations.conf");
    EXPECT_FLOAT_EQ(options.pitch_length, 105);
    EXPECT_FLOAT_EQ(options.penalty_area_width, 40.32f);
    EXPECT_EQ(options.num_markers, 55);
}

// The kickable area is the kickable margin 0.7 plus 0.385; the reader test bears this out, where a
// margin of 1.0 gives 1.385. 78.75 is three quarters and 52.5 is half of the default pitch length
// of 105.
TEST(OptionInfoDefaults, ComputedDefaultsFollowTheOtherDefaults)
{
    OptionInfo options;
    EXPECT_EQ(options.set_play_say_delay, 10);
    EXPECT_NEAR(options.opt_ctrl_dist, 0.86f, 1e-6);
    EXPECT_NEAR(options.closest_margin, 0.47f, 1e-6);
    EXPECT_FLOAT_EQ(options.goalie_max_pos_dist, 78.75f);
    EXPECT_FLOAT_EQ(options.goalie_ball_dist_for_corner, 16.5f);
    EXPECT_FLOAT_EQ(options.goalie_ball_dist_for_center, 52.5f);
    EXPECT_NEAR(options.kickable_area, 1.085f, 1e-6);
}

TEST(OptionTables, CountsAndOrder)
{
    OptionInfo options;
    const std::vector<OptionRecord> all = options.OptionTable();
    const std::vector<OptionRecord> server = options.ServerParamTable();
    const std::vector<OptionRecord> player = options.PlayerParamTable();
    // These are assertions rather than expectations because the checks below index fixed positions
    // and would run off a shorter vector.
    ASSERT_EQ(RecordCount(all), 391);
    ASSERT_EQ(RecordCount(server), 193);
    ASSERT_EQ(RecordCount(player), 23);

    // The full table is laid out in three parts: 196 records at 0..195 ending with goalie_number,
    // then the 193 server records at 196..388, then two more at 389 and 390, for 391 in all.
    EXPECT_STREQ(all[0].name, "test_shot_y");
    EXPECT_STREQ(all[195].name, "goalie_number");
    EXPECT_STREQ(all[389].name, "formation_conf");
    EXPECT_STREQ(all[390].name, "pass_weights_file");
    EXPECT_STREQ(server[0].name, "version");
    EXPECT_STREQ(server[189].name, "pen_coach_moves_players");
    // rcssserver 19's backward dash rate and catch directions follow.
    EXPECT_STREQ(server[190].name, "back_dash_rate");
    EXPECT_STREQ(server[192].name, "max_catch_angle");
    EXPECT_STREQ(player[0].name, "player_types");

    // The server block of the option table is the server-parameter table.
    for (int i = 0; i < 193; ++i) {
        // The comparison goes by position, so inserting or reordering a server parameter in only
        // one table breaks it even when the counts still match.
        const OptionRecord& a = all[196 + i];
        EXPECT_STREQ(a.name, server[i].name);
        EXPECT_EQ(a.target, server[i].target);
        EXPECT_EQ(a.kind, server[i].kind);
        EXPECT_EQ(a.capacity, server[i].capacity);
    }
}

TEST(OptionTables, NamesAreUniqueAndTargetsLieInTheObject)
{
    OptionInfo options;
    // These are the object's byte bounds; each target plus its size must fall between them.
    const char* begin = reinterpret_cast<const char*>(&options);
    const char* end = begin + sizeof(options);
    std::vector<OptionRecord> records = options.OptionTable();
    const std::vector<OptionRecord> player = options.PlayerParamTable();
    // Drops the full table's closing record and appends the player records without theirs. That
    // makes 391 + 23 = 414 records, and the final count of 414 distinct names shows that no player
    // name repeats an option name.
    records.pop_back();
    records.insert(records.end(), player.begin(), player.end() - 1);

    std::set<std::string> names;
    std::set<const void*> targets;
    for (const OptionRecord& record : records) {
        EXPECT_TRUE(names.insert(record.name).second) << record.name;
        EXPECT_TRUE(targets.insert(record.target).second) << record.name;
        const char* target = static_cast<const char*>(record.target);
        // Non-string fields count as four bytes, the width of the int and float fields; a string
        // spans its whole capacity.
        const int size = record.kind == OT_String ? record.capacity : 4;
        EXPECT_TRUE(target >= begin && target + size <= end) << record.name;
    }
    EXPECT_EQ(names.size(), 414u);
}

TEST(OptionTables, KindsAndCapacities)
{
    OptionInfo options;
    const std::vector<OptionRecord> table = options.OptionTable();
    struct Case {
        const char* name;
        OptionType kind;
        int capacity;
    };
    const Case cases[] = {
        {"team_name", OT_String, 20}, {"tree_stem", OT_String, 50}, {"host", OT_String, 52},
        {"text_log_dir", OT_String, 256}, {"formation_conf", OT_String, 256}, {"goalie", OT_OnOff, 0},
        {"wind_none", OT_OnOff, 0}, {"port", OT_Int, 0}, {"player_11_pos", OT_Int, 0},
        {"version", OT_Float, 0}, {"kickable_area", OT_Float, 0},
    };
    for (const Case& c : cases) {
        // Passes the raw array, so the lookup stops at the null-target record.
        const OptionRecord* record = FindOptionRecord(table.data(), c.name);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->kind, c.kind) << c.name;
        if (c.kind == OT_String) {
            EXPECT_EQ(record->capacity, c.capacity) << c.name;
        }
    }
    // pitch_length has a default but no record in this table, and names match with case, so
    // Team_name finds nothing.
    EXPECT_EQ(FindOptionRecord(table.data(), "pitch_length"), nullptr);
    EXPECT_EQ(FindOptionRecord(table.data(), "Team_name"), nullptr);
}

} // namespace
