/*
 * Checks the server and player parameter parsers. It covers which values they store, which they
 * refuse with one line on standard error, what unknown names print on standard output, and how cut
 * or malformed messages end. The fixture resets the repeated-report counters, copies each message
 * into a buffer sized to it and captures standard output into printed. A refused value keeps the
 * one before. After the first full line, repeats are counted, with running totals at 10 or 100 and
 * 1000 and a final total from WriteCounts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "config/OptionInfo.h"
#include "config/ParamRanges.h"
#include "support/TraceCapture.h"
#include "utility/RepeatedReport.h"

namespace {

// Parses from a buffer of exactly the message's size, so that a read past
// its end is caught by the address sanitizer.
class ParamParserTest : public ::testing::Test {
protected:
    OptionInfo options;
    std::string printed;

    // Each test starts as a new process would: every report in full again.
    ParamParserTest() { ResetParamReports(); }

    void Server(const std::string& message) { Parse(message, true); }
    void Player(const std::string& message) { Parse(message, false); }

private:
    void Parse(const std::string& message, bool server)
    {
        std::vector<char> exact(message.begin(), message.end());
        exact.push_back('\0');
        // Requests capacity equal to size, so the terminator should be the last byte the buffer
        // owns.
        exact.shrink_to_fit();
        ::testing::internal::CaptureStdout();
        if (server)
            options.ParseServerParamMessage(exact.data());
        else
            options.ParsePlayerParamMessage(exact.data());
        printed = ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(ParamParserTest, NamedValuesAreStoredAndUnknownNamesReported)
{
    // Unlike the option reader, the parser stores half_time as sent, with no conversion to cycles.
    Server("(server_param (ball_decay 0.9)(kickable_margin 0.8) (no_such_param 3)(simulator_step 50)"
           "(host myhost)(half_time 10))");
    EXPECT_FLOAT_EQ(options.ball_decay, 0.9f);
    EXPECT_FLOAT_EQ(options.kickable_margin, 0.8f);
    EXPECT_EQ(options.simulator_step, 50);
    EXPECT_STREQ(options.host, "myhost");
    EXPECT_EQ(options.half_time, 10) << "stored as sent";
    EXPECT_EQ(printed, "Unknown param from server no_such_param\n");
    EXPECT_FLOAT_EQ(options.ball_size, 0.085f) << "a parameter not named keeps its value";
}

TEST_F(ParamParserTest, SwitchesAreOneOnlyForOne)
{
    // Only the value 1 turns a switch on; 2 counts as off.
    Server("(server_param (use_offside 1)(wind_none 2)(coach 1))");
    EXPECT_EQ(options.use_offside, 1);
    EXPECT_EQ(options.wind_none, 0);
    EXPECT_EQ(options.coach, 1);
    Server("(server_param (coach 0))");
    EXPECT_EQ(options.coach, 0);
}

TEST_F(ParamParserTest, StringValueRunsToItsParenthesis)
{
    // A string value takes everything after the separating spaces up to ')', keeping inner and
    // trailing spaces and quotes.
    Server("(server_param (text_log_dir   ./my logs/ )(landmark_file \"~/marks.xml\"))");
    EXPECT_STREQ(options.text_log_dir, "./my logs/ ");
    EXPECT_STREQ(options.landmark_file, "\"~/marks.xml\"");
}

TEST_F(ParamParserTest, KickableAreaIsStoredOnlyWhenNamed)
{
    // Unlike the option reader, changing player_size does not recompute the kickable area; the
    // area changes only when named.
    Server("(server_param (player_size 0.5))");
    EXPECT_NEAR(options.kickable_area, 1.085f, 1e-6);
    Server("(server_param (player_size 0.5)(kickable_area 1.3))");
    EXPECT_FLOAT_EQ(options.kickable_area, 1.3f);
}

TEST_F(ParamParserTest, PlayerParameters)
{
    // A random_seed above 100000 is stored as 0.
    Player("(player_param (player_types 18)(random_seed 1797319480)(pt_max 1)(subs_max 3)"
           "(kickable_margin_delta_min -0.1))");
    EXPECT_EQ(options.player_types, 18);
    EXPECT_FLOAT_EQ(options.random_seed, 0) << "beyond 100000";
    EXPECT_EQ(options.pt_max, 1);
    EXPECT_FLOAT_EQ(options.kickable_margin_delta_min, -0.1f);
    EXPECT_EQ(printed, "");
    Player("(player_param (ball_decay 0.5))");
    EXPECT_EQ(printed, "Unknown param from server ball_decay\n") << "a server parameter is no player parameter";
}

// Values that would stop the clock, freeze the ball's decay or leave the
// players unable to run are refused, each with one line, then counted.
TEST_F(ParamParserTest, ValuesTheModelCannotRunWithAreRefusedWithOneLineEach)
{
    ::testing::internal::CaptureStderr();
    Server("(server_param (simulator_step 0))");
    EXPECT_EQ(options.simulator_step, 100);
    // A value in range is taken even when it is far from the default, as 0.5 for player_decay
    // shows.
    Server("(server_param (ball_decay 1)(dash_power_rate 0)(player_decay 0.5)(kick_power_rate 0.03))");
    EXPECT_FLOAT_EQ(options.ball_decay, 0.94f);
    EXPECT_FLOAT_EQ(options.dash_power_rate, 0.006f);
    EXPECT_FLOAT_EQ(options.player_decay, 0.5f) << "a value in range is taken";
    EXPECT_FLOAT_EQ(options.kick_power_rate, 0.03f);
    // A player type's out-of-range field is reported with the same wording as a server parameter,
    // and the type keeps its value of 0.5.
    options.Parse_Player_Type_message("(player_type (id 1)(player_decay 1)(dash_power_rate 0.005))");
    EXPECT_FLOAT_EQ(options.PlayerTypeRecord(1).player_decay, 0.5f) << "a type's field keeps the default";
    EXPECT_FLOAT_EQ(options.PlayerTypeRecord(1).dash_power_rate, 0.005f);
    // With the refusal above, this makes twenty ball_decay refusals. The first one prints in full,
    // the tenth prints a running total, and WriteCounts prints the total of 20.
    for (int i = 0; i < 19; ++i)
        Server("(server_param (ball_decay 1))");
    RepeatedReport::WriteCounts();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Server parameter simulator_step: 0 is outside 1..10000 (milliseconds per cycle); 100 kept\n"
              "Server parameter ball_decay: 1 is outside 0.1..0.99 (the share of its speed the ball keeps per "
              "cycle); 0.94 kept\n"
              "Server parameter dash_power_rate: 0 is outside 0.001..0.1 (a player's acceleration per unit of dash "
              "power); 0.006 kept\n"
              "Server parameter player_decay: 1 is outside 0..0.99 (the share of his speed a player keeps per "
              "cycle); 0.5 kept\n"
              "Server parameter ball_decay: 10 times so far\n"
              "Server parameter ball_decay: 20 times in all\n");
}

// The goalie's catch is aimed within these and his backward runs use the
// rate as it stands: a value outside them is refused like any other.
TEST_F(ParamParserTest, TheCatchAnglesAndTheBackDashRateKeepTheirRanges)
{
    ::testing::internal::CaptureStderr();
    // All three are refused: the rate keeps 0.7 and the catch angles keep -90 and 90.
    Server("(server_param (back_dash_rate 1.5)(min_catch_angle 30)(max_catch_angle -30))");
    const std::string refused = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(refused.find("back_dash_rate: 1.5 is outside 0..1"), std::string::npos) << refused;
    EXPECT_FLOAT_EQ(options.back_dash_rate, 0.7f);
    EXPECT_FLOAT_EQ(options.min_catch_angle, -90);
    EXPECT_FLOAT_EQ(options.max_catch_angle, 90);
    Server("(server_param (back_dash_rate 0.5)(min_catch_angle -60)(max_catch_angle 60))");
    EXPECT_FLOAT_EQ(options.back_dash_rate, 0.5f);
    EXPECT_FLOAT_EQ(options.min_catch_angle, -60);
    EXPECT_FLOAT_EQ(options.max_catch_angle, 60);
}

// The say buffers are sized from it: a size no datagram could carry is
// refused and the one before kept.
TEST_F(ParamParserTest, TheSayMessageSizeKeepsItsRange)
{
    ::testing::internal::CaptureStderr();
    // The range is 1..4000: 0 and 4001 keep the earlier 10, while 4000 is taken.
    Server("(server_param (say_msg_size 0))");
    const std::string refused = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(refused.find("say_msg_size: 0 is outside 1..4000"), std::string::npos) << refused;
    EXPECT_EQ(options.say_msg_size, 10);
    ::testing::internal::CaptureStderr();
    Server("(server_param (say_msg_size 4001))");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(options.say_msg_size, 10);
    Server("(server_param (say_msg_size 4000))");
    EXPECT_EQ(options.say_msg_size, 4000);
}

// A server that repeats a message of unknown names cannot flood the output.
TEST_F(ParamParserTest, UnknownNamesArePrintedForTheFirstFiftyThenCounted)
{
    // Sixty unknown names, of which only the first 50 print in full.
    std::string message = "(server_param";
    for (int i = 0; i < 60; ++i)
        message += " (new_param_" + std::to_string(i) + " 1)";
    message += ")";
    Server(message);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 50);
    EXPECT_NE(printed.find("Unknown param from server new_param_49\n"), std::string::npos);
    EXPECT_EQ(printed.find("new_param_50"), std::string::npos);
    std::string more;
    // Twenty more messages bring the total to 1260 unknown names, and only the totals at 100 and
    // 1000 print.
    for (int i = 0; i < 20; ++i) {
        Server(message);
        more += printed;
    }
    EXPECT_EQ(more, "Unknown param from server: 100 times so far\nUnknown param from server: 1000 times so far\n");
}

TEST_F(ParamParserTest, LongStringValuesAreCutToTheirField)
{
    // Unlike the option reader, the parser cuts over-long strings to their capacity minus one, 255
    // and 51 here, and the neighbouring fields stay intact.
    Server("(server_param (text_log_dir " + std::string(300, 'd') + ")(host " + std::string(70, 'h') + "))");
    EXPECT_EQ(std::string(options.text_log_dir), std::string(255, 'd'));
    EXPECT_STREQ(options.game_log_dir, "./") << "the next field is intact";
    EXPECT_EQ(std::string(options.host), std::string(51, 'h'));
    EXPECT_FLOAT_EQ(options.goal_width, 14.02f);
}

TEST_F(ParamParserTest, OverlongNameIsReportedCutAndSkipped)
{
    // The report cuts the name to 75 characters and the whole pair is skipped, so the ball_decay
    // prefix sets nothing; the next pair is still read.
    const std::string name = "ball_decay" + std::string(80, 'x');
    Server("(server_param (" + name + " 0.5)(send_step 77))");
    EXPECT_EQ(printed, "Unknown param from server " + name.substr(0, 75) + "\n");
    EXPECT_FLOAT_EQ(options.ball_decay, 0.94f);
    EXPECT_EQ(options.send_step, 77);
}

TEST_F(ParamParserTest, ValueThatIsNoNumberStaysInItsPair)
{
    TraceCapture trace;
    // A missing or non-numeric value skips only its own pair, which gives three traces here, while
    // every other pair is stored.
    Server("(server_param (simulator_step abc)(send_step 77)(ball_decay)(ball_size 0.1)(recv_step )(say_msg_size 5))");
    EXPECT_EQ(options.simulator_step, 100);
    EXPECT_EQ(options.send_step, 77);
    EXPECT_FLOAT_EQ(options.ball_decay, 0.94f);
    EXPECT_FLOAT_EQ(options.ball_size, 0.1f);
    EXPECT_EQ(options.recv_step, 10);
    EXPECT_EQ(options.say_msg_size, 5);
    EXPECT_EQ(trace.Count("no number for"), 3);
}

TEST_F(ParamParserTest, CutMessagesEndAtTheirText)
{
    struct Case {
        const char* message;
        float ballDecay;
    } const cases[] = {
        {"(server_param (ball_decay 0.5)(simulator_step 4", 0.5f},
        {"(server_param (ball_decay 0.5)(simulator_st", 0.5f},
        {"(server_param (ball_decay 0.5)(", 0.5f},
        {"(server_param (ball_decay 0.5)", 0.5f},
        {"(server_param (ball_decay 0.5", 0.94f},
        {"(server_param (", 0.94f},
        {"(server_param", 0.94f},
        {"(serv", 0.94f},
        {"", 0.94f},
    };
    for (const Case& c : cases) {
        OptionInfo fresh;
        std::vector<char> exact(c.message, c.message + std::strlen(c.message) + 1);
        ::testing::internal::CaptureStdout();
        fresh.ParseServerParamMessage(exact.data());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << c.message;
        EXPECT_FLOAT_EQ(fresh.ball_decay, c.ballDecay) << c.message;
        EXPECT_EQ(fresh.simulator_step, 100) << c.message;
    }
}

} // namespace
