/*
 * Exercises the player-type table kept by OptionInfo. Each message goes through
 * Parse_Player_Type_message inside a fixture that captures standard output, and the tests then
 * read back records, the record count, the default type and the extremes. The first accepted
 * message creates a table of seven records, each filled from the default type. Later messages
 * overwrite single records, and the extremes combine the default type with every record. A refused
 * message prints a line and leaves the table as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/OptionInfo.h"
#include "support/TraceCapture.h"

namespace {

// Compares every float field of two records with EXPECT_FLOAT_EQ, which allows four ulps, so
// values that went through text formatting still match.
void ExpectSameType(const PlayerType& a, const PlayerType& b)
{
    EXPECT_FLOAT_EQ(a.player_speed_max, b.player_speed_max);
    EXPECT_FLOAT_EQ(a.stamina_inc_max, b.stamina_inc_max);
    EXPECT_FLOAT_EQ(a.player_decay, b.player_decay);
    EXPECT_FLOAT_EQ(a.inertia_moment, b.inertia_moment);
    EXPECT_FLOAT_EQ(a.dash_power_rate, b.dash_power_rate);
    EXPECT_FLOAT_EQ(a.player_size, b.player_size);
    EXPECT_FLOAT_EQ(a.kickable_margin, b.kickable_margin);
    EXPECT_FLOAT_EQ(a.kick_rand, b.kick_rand);
    EXPECT_FLOAT_EQ(a.extra_stamina, b.extra_stamina);
    EXPECT_FLOAT_EQ(a.effort_max, b.effort_max);
    EXPECT_FLOAT_EQ(a.effort_min, b.effort_min);
}

// The player-type parser, with what it prints on standard output.
class PlayerTypeTest : public ::testing::Test {
protected:
    OptionInfo options;
    std::string printed;

    // Stdout is captured only around the parse, so printed holds exactly what this one message
    // wrote and is replaced on each call.
    void Type(const std::string& message)
    {
        ::testing::internal::CaptureStdout();
        options.Parse_Player_Type_message(message.c_str());
        printed = ::testing::internal::GetCapturedStdout();
    }
    // std::to_string prints six decimals, so 1.3f becomes "1.300000", which parses back to the
    // same float.
    void Type(int id, float speed, float inertia)
    {
        Type("(player_type (id " + std::to_string(id) + ")(player_speed_max " + std::to_string(speed) +
             ")(inertia_moment " + std::to_string(inertia) + "))");
    }
};

// The eighth argument of Set lands in kick_rand and the eleventh in effort_min, matching their
// places in ExpectSameType. The Ref accessors give the field's own address, and Clear restores a
// default-constructed record.
TEST(PlayerTypeRecord, ClearAndSet)
{
    PlayerType type;
    type.Set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    EXPECT_FLOAT_EQ(*type.KickRandRef(), 8);
    EXPECT_FLOAT_EQ(*type.EffortMinRef(), 11);
    EXPECT_EQ(type.PlayerSpeedMaxRef(), &type.player_speed_max);
    type.Clear();
    ExpectSameType(type, PlayerType());
}

TEST_F(PlayerTypeTest, FirstTypeCreatesTheArrayOfDefaultTypes)
{
    EXPECT_EQ(options.PlayerTypeRecordCount(), 0);
    Type("(player_type (id 3)(player_speed_max 1.1)(kick_rand 0.05)(effort_max 0.9))");
    EXPECT_EQ(printed, "");
    // Seven records appear though only id 3 was named. ASSERT stops the test here so the loop
    // below never reads past a shorter table.
    ASSERT_EQ(options.PlayerTypeRecordCount(), 7);
    const PlayerType standard = options.DefaultPlayerType();
    EXPECT_FLOAT_EQ(standard.extra_stamina, 0);
    EXPECT_FLOAT_EQ(standard.effort_max, 1);
    EXPECT_FLOAT_EQ(standard.effort_min, 0.6f);
    for (int id = 0; id < 7; ++id) {
        if (id != 3)
            ExpectSameType(options.PlayerTypeRecord(id), standard);
    }
    const PlayerType three = options.PlayerTypeRecord(3);
    EXPECT_FLOAT_EQ(three.player_speed_max, 1.1f);
    EXPECT_FLOAT_EQ(three.kick_rand, 0.05f);
    EXPECT_FLOAT_EQ(three.effort_max, 0.9f);
    EXPECT_FLOAT_EQ(three.player_decay, standard.player_decay) << "not named: keeps the default";

    // The extremes merge the default type with the records: speed is max(1.2, 1.1) = 1.2 and
    // kick_rand is min(0, 0.05) = 0.
    const PlayerType extremes = options.PlayerTypeExtremes();
    EXPECT_FLOAT_EQ(extremes.player_speed_max, 1.2f) << "the default type is faster";
    EXPECT_FLOAT_EQ(extremes.kick_rand, 0) << "the default type's is smaller";
    EXPECT_FLOAT_EQ(extremes.effort_max, 1) << "not lowered";
}

TEST_F(PlayerTypeTest, ExtremesTakeLargestSpeedAndSmallestInertia)
{
    // Speeds 1.0, 1.3 and 1.1 give a maximum of 1.3. Inertias 6, 4 and 7 give 4, which also
    // requires that the default inertia is not below 4.
    Type(1, 1.0f, 6);
    Type(2, 1.3f, 4);
    Type(3, 1.1f, 7);
    const PlayerType extremes = options.PlayerTypeExtremes();
    EXPECT_FLOAT_EQ(extremes.player_speed_max, 1.3f);
    EXPECT_FLOAT_EQ(extremes.inertia_moment, 4);
}

TEST_F(PlayerTypeTest, IdZeroOverwritesTheDefaultType)
{
    // Id 0 is an ordinary slot: the message replaces the default values stored there.
    Type(0, 1.05f, 5.5f);
    EXPECT_FLOAT_EQ(options.PlayerTypeRecord(0).player_speed_max, 1.05f);
    EXPECT_FLOAT_EQ(options.PlayerTypeRecord(0).inertia_moment, 5.5f);
}

TEST_F(PlayerTypeTest, MessageWithoutIdIsReported)
{
    // The refusal is expected both on stdout and in the trace, where it carries a "MyError: "
    // prefix.
    TraceCapture trace;
    Type("(player_type (player_speed_max 1.5))");
    EXPECT_EQ(printed, "Parse_Player_Type_message: i`m not found id\n");
    EXPECT_TRUE(trace.Contains("MyError: Parse_Player_Type_message: i`m not found id"));
    EXPECT_EQ(options.PlayerTypeRecordCount(), 0);
}

TEST_F(PlayerTypeTest, IdOutsideTheTableIsRefused)
{
    // Id 7 is one past the seven records, -1 is negative, 100000 is far out, and "x" is not a
    // number.
    const char* refused[] = {"(player_type (id 7)(player_speed_max 9))", "(player_type (id -1)(player_speed_max 9))",
                             "(player_type (id 100000)(player_speed_max 9))",
                             "(player_type (id x)(player_speed_max 9))"};
    for (const char* message : refused) {
        TraceCapture trace;
        Type(message);
        EXPECT_NE(printed, "") << message;
        EXPECT_TRUE(trace.Contains("Parse_Player_Type_message")) << message;
        // These refusals come before any table exists, so none of them creates it.
        EXPECT_EQ(options.PlayerTypeRecordCount(), 0) << "nothing is written: " << message;
    }
    // Id 6 is the last valid slot. After the table exists, the refused messages are sent again,
    // and speed 9 must reach neither a record nor the extremes, which stay at the default 1.2.
    Type(6, 1.1f, 5);
    for (const char* message : refused)
        Type(message);
    EXPECT_FLOAT_EQ(options.PlayerTypeExtremes().player_speed_max, 1.2f);
    for (int id = 0; id < 7; ++id)
        EXPECT_LT(options.PlayerTypeRecord(id).player_speed_max, 2) << id;
}

TEST_F(PlayerTypeTest, LookupsBeforeTheFirstTypeAnswerTheDefaultType)
{
    // Server parameters set the default type. With no table yet, every id answers it, including
    // negative and out-of-range ids, and so do the extremes.
    options.ParseServerParamMessage("(server_param (player_speed_max 1.05)(inertia_moment 4.5))");
    for (int id : {0, 3, -1, 50}) {
        EXPECT_FLOAT_EQ(options.PlayerTypeRecord(id).player_speed_max, 1.05f) << id;
        EXPECT_FLOAT_EQ(options.PlayerTypeRecord(id).inertia_moment, 4.5f) << id;
    }
    EXPECT_FLOAT_EQ(options.PlayerTypeExtremes().player_speed_max, 1.05f);
}

TEST_F(PlayerTypeTest, ArrayKeepsItsFirstSize)
{
    // The table keeps the size it had when it was created. A later player_types value from
    // player_param or from the command line does not resize it.
    Type(2, 1.3f, 4);
    options.ParsePlayerParamMessage("(player_param (player_types 18))");
    options.GetOptionsFromString("-player_types 3");
    EXPECT_EQ(options.PlayerTypeRecordCount(), 7);

    TraceCapture trace;
    // Id 10 is refused even though player_types was set to 18 earlier. Id 4 below is accepted even
    // though the last value is 3.
    Type(10, 1.9f, 1);
    EXPECT_NE(printed, "");
    Type(2, 1.3f, 4);
    Type(4, 1.0f, 3);
    EXPECT_EQ(options.PlayerTypeRecordCount(), 7);
    // Speed 1.3 from type 2 beats the default 1.2, and inertia 3 from type 4 is the smallest.
    EXPECT_FLOAT_EQ(options.PlayerTypeExtremes().player_speed_max, 1.3f);
    EXPECT_FLOAT_EQ(options.PlayerTypeExtremes().inertia_moment, 3);
    // Clearing drops the earlier refusals so the check below sees only the lookup's own trace
    // line.
    trace.Clear();
    EXPECT_FLOAT_EQ(options.PlayerTypeRecord(7).player_speed_max, options.PlayerTypeRecord(0).player_speed_max)
        << "an id past the table answers the default type";
    EXPECT_TRUE(trace.Contains("PlayerTypeRecord"));
}

} // namespace
