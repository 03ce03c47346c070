/*
 * Replays the parameter messages of a recorded server log through OptionInfo, sending each message
 * to the parser that its head selects. The test then checks chosen options, the player-type table
 * and its extremes against values read straight from the message text. Stdout is captured across
 * the whole replay and must stay empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/OptionInfo.h"
#include "support/RecordedTrace.h"

namespace {

// rfind starting at 0 can only match at position 0, so this tests for a prefix without scanning
// the rest of the text.
bool StartsWith(const std::string& text, const char* head)
{
    return text.rfind(head, 0) == 0;
}

// The value of one pair, read independently of the parser.
float PairValue(const std::string& message, const std::string& name)
{
    // The trailing space stops a name from matching a longer name that begins with it. The offset
    // skips the '(' and the space, so "(kick_rand 0.05)" is read from its twelfth character, and
    // strtof stops at ')'.
    const size_t at = message.find("(" + name + " ");
    EXPECT_NE(at, std::string::npos) << name;
    return std::strtof(message.c_str() + at + name.size() + 2, nullptr);
}

TEST(ServerTraceParams, RecordedParameterMessages)
{
    OptionInfo options;
    std::vector<std::string> types;
    ::testing::internal::CaptureStdout();
    for (const std::string& message : ServerMessages("v9-left1-goalie.txt")) {
        if (StartsWith(message, "(server_param")) {
            options.ParseServerParamMessage(message.c_str());
        } else if (StartsWith(message, "(player_param")) {
            options.ParsePlayerParamMessage(message.c_str());
        } else if (StartsWith(message, "(player_type")) {
            options.Parse_Player_Type_message(message.c_str());
            types.push_back(message);
        }
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "every name the server sent is known";

    EXPECT_EQ(options.simulator_step, 100);
    EXPECT_EQ(options.send_step, 150);
    EXPECT_EQ(options.sense_body_step, 100);
    EXPECT_EQ(options.say_msg_size, 10);
    EXPECT_EQ(options.player_types, 18);
    EXPECT_EQ(options.half_time, 10);
    EXPECT_FLOAT_EQ(options.stamina_max, 8000);
    EXPECT_FLOAT_EQ(options.visible_distance, 3);
    EXPECT_EQ(options.use_offside, 1);
    // String options keep the double quotes that the message carries.
    EXPECT_STREQ(options.landmark_file, "\"~/.rcssserver-landmark.xml\"");
    EXPECT_STREQ(options.log_date_format, "\"%Y%m%d%H%M%S-\"");
    EXPECT_FLOAT_EQ(options.random_seed, 0) << "beyond 100000";

    ASSERT_EQ(types.size(), 18u);
    // At least eight records are needed before record 5 is read below. The exact count of 18 is a
    // separate, non-fatal check.
    ASSERT_GE(options.PlayerTypeRecordCount(), 8);
    EXPECT_EQ(options.PlayerTypeRecordCount(), 18);

    // Type 0 is the server's default type; only its extra stamina is not a server parameter.
    PlayerType standard = options.DefaultPlayerType();
    const PlayerType zero = options.PlayerTypeRecord(0);
    EXPECT_FLOAT_EQ(zero.player_speed_max, standard.player_speed_max);
    EXPECT_FLOAT_EQ(zero.stamina_inc_max, standard.stamina_inc_max);
    EXPECT_FLOAT_EQ(zero.player_decay, standard.player_decay);
    EXPECT_FLOAT_EQ(zero.inertia_moment, standard.inertia_moment);
    EXPECT_FLOAT_EQ(zero.dash_power_rate, standard.dash_power_rate);
    EXPECT_FLOAT_EQ(zero.player_size, standard.player_size);
    EXPECT_FLOAT_EQ(zero.kickable_margin, standard.kickable_margin);
    EXPECT_FLOAT_EQ(zero.kick_rand, standard.kick_rand);
    EXPECT_FLOAT_EQ(zero.effort_max, standard.effort_max);
    EXPECT_FLOAT_EQ(zero.effort_min, standard.effort_min);

    // The extremes are recomputed from the raw messages. The parser also folds in the default
    // type, but type 0 matches it in the compared fields, so adding it changes none of these three
    // extremes. The start values 0 and 1e9 are replaced by the first message.
    float fastest = 0;
    float lightest = 1e9f;
    float surest = 1e9f;
    for (const std::string& message : types) {
        fastest = std::max(fastest, PairValue(message, "player_speed_max"));
        lightest = std::min(lightest, PairValue(message, "inertia_moment"));
        surest = std::min(surest, PairValue(message, "kick_rand"));
    }
    const PlayerType extremes = options.PlayerTypeExtremes();
    EXPECT_FLOAT_EQ(extremes.player_speed_max, fastest);
    EXPECT_FLOAT_EQ(extremes.inertia_moment, lightest);
    EXPECT_FLOAT_EQ(extremes.kick_rand, surest);

    const PlayerType five = options.PlayerTypeRecord(5);
    // Pairing types[5] with record 5 holds only when the log lists the types by id, starting at 0.
    EXPECT_FLOAT_EQ(five.inertia_moment, PairValue(types[5], "inertia_moment"));
    EXPECT_FLOAT_EQ(five.extra_stamina, PairValue(types[5], "extra_stamina"));
}

} // namespace
