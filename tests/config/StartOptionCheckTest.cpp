/*
 * Checks the validation of start options. FaultOf runs GetOptions on a made-up command line with
 * stderr captured and discarded, then reads StartOptionFault, a single-line text that is empty
 * when every value fits. The cases cover numbers that don't parse or fall out of range, an
 * over-long string, missing values, option files checked line by line, and the team-name rule,
 * which TeamNameFault and the command line must apply alike.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "config/OptionCheck.h"
#include "config/OptionInfo.h"

namespace {

// One case holds the arguments that follow the program name and the fault fragment expected.
struct StartCase {
    std::vector<std::string> args;
    const char* fault; // a fragment of the one line, or "" for none
};

// argv points into the strings of the local copy args, which lives until the function returns, so
// the pointers stay valid during GetOptions.
std::string FaultOf(const std::vector<std::string>& given)
{
    OptionInfo options;
    std::vector<std::string> args = given;
    args.insert(args.begin(), "quorvane");
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    // The array ends with nullptr as a real argv does, while argc counts only the strings.
    argv.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    options.GetOptions(static_cast<int>(args.size()), argv.data());
    ::testing::internal::GetCapturedStderr();
    return options.StartOptionFault();
}

TEST(StartOptionCheck, NumbersThePlayerCannotStartWithAreOneLine)
{
    // A value beginning with '-', as in "-abc", is taken as the team name. "99999999999" exceeds
    // the int range and counts as not a whole number rather than out of range. "1e40" and "nan"
    // count as not a number. An empty argument, or valid options placed first, does not stop a
    // later bad value from being found.
    const StartCase cases[] = {
        {{"-port", "6001", "-team_name", "-abc", "-goalie", "on", "-version", "18"}, ""},
        {{"-port", "abc"}, "-port: \"abc\" is not a whole number"},
        {{"-port", "60x0"}, "-port: \"60x0\" is not a whole number"},
        {{"-port", "99999999999"}, "-port: \"99999999999\" is not a whole number"},
        {{"-port", "0"}, "-port: 0 is outside 1..65535"},
        {{"-port", "-5"}, "-port: -5 is outside 1..65535"},
        {{"-port", "70000"}, "-port: 70000 is outside 1..65535"},
        {{"-version", "nine"}, "-version: \"nine\" is not a number"},
        {{"-version", "1e40"}, "-version: \"1e40\" is not a number"},
        {{"-version", "-3"}, "-version: -3 is outside 1..99 (the protocol version)"},
        {{"-interrupts_per_cycle", "0"}, "-interrupts_per_cycle: 0 is outside 1..100"},
        {{"-simulator_step", "-100"}, "-simulator_step: -100 is outside 1..10000"},
        {{"-reconnect", "12"}, "-reconnect: 12 is outside 0..11"},
        {{"-goalie_number", "0"}, "-goalie_number: 0 is outside 1..11"},
        {{"-kickable_margin", "wide"}, "-kickable_margin: \"wide\" is not a number"},
        {{"-kickable_margin", "nan"}, "-kickable_margin: \"nan\" is not a number"},
        {{"-interrupts_left_to_act", "-1"}, "-interrupts_left_to_act: -1 is outside 0..100"},
        {{"-say_msg_size", "16"}, ""},
        {{"-say_msg_size", "0"}, "-say_msg_size: 0 is outside 1..4000 (the symbols of a say)"},
        {{"-say_msg_size", "4001"}, "-say_msg_size: 4001 is outside 1..4000"},
        {{"-formation_conf", std::string(256, 'f')}, "-formation_conf: 256 characters, more than the 255 it holds"},
        {{"-port"}, "Missing value for option : -port"},
        {{"-file"}, "Missing value for option : -file"},
        {{"-file", "/nonexistent/options.conf"}, "can't open config file /nonexistent/options.conf"},
        // An unknown option passes over one argument only, as the reader does.
        {{"-nonsense", "-port", "7"}, ""},
        {{"", "-port", "abc"}, "-port: \"abc\" is not a whole number"},
        {{"-goalie", "on", "-port", "abc"}, "-port: \"abc\" is not a whole number"},
    };
    for (const StartCase& c : cases) {
        const std::string fault = FaultOf(c.args);
        // With no fault expected, the failure message prints the first two arguments, and every
        // such case has at least two.
        if (c.fault[0] == '\0') {
            EXPECT_EQ(fault, "") << c.args[0] << " " << c.args[1];
        } else {
            // The fragment may appear anywhere in the fault, but the fault must stay on one line.
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
            EXPECT_EQ(fault.find('\n'), std::string::npos);
        }
    }
}

// Option files get the command line's checks, and the fault names the file and line.
TEST(StartOptionCheck, FileValuesAreCheckedAsTheCommandLines)
{
    const struct Case {
        const char* line;
        const char* fault;
    } cases[] = {
        {"port 7581", ""},
        {"port 7581abc", ":2: Bad value for option -port: \"7581abc\" is not a whole number"},
        {"kickable_margin nan", ":2: Bad value for option -kickable_margin: \"nan\" is not a number"},
        {"kickable_margin 1e39", ":2: Bad value for option -kickable_margin: \"1e39\" is not a number"},
        {"port 0", ":2: Bad value for option -port: 0 is outside 1..65535"},
        {"interrupts_per_cycle: 0", ":2: Bad value for option -interrupts_per_cycle: 0 is outside 1..100"},
        {"team_name ../x", ":2: Bad value for option -team_name: \"../x\" is no team name"},
        {"port", ":2: Missing value for option port"},
    };
    for (const Case& c : cases) {
        // The same path serves every case; mode "w" truncates the previous case's contents.
        const std::string path = ::testing::TempDir() + "qv_start_option_file.conf";
        std::FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fprintf(file, "# options\n%s\n", c.line);
        std::fclose(file);
        const std::string fault = FaultOf({"-file", path});
        if (c.fault[0] == '\0')
            EXPECT_EQ(fault, "") << c.line;
        else
            EXPECT_EQ(fault.rfind(path + c.fault, 0), 0u) << fault;
    }
}

// The server's own rule, tried on rcssserver 19, within what is a plain word in a file name.
TEST(StartOptionCheck, TeamNamesTheServerTakesAndThatNameAFile)
{
    // Fifteen characters are accepted and sixteen refused. The empty name, path separators, dot,
    // space, tilde, quote and bytes above 127 are refused, while a leading '-' is accepted.
    const struct Case {
        std::string name;
        bool taken;
    } cases[] = {
        {"Quorvane", true}, {"a", true}, {"A-b_9", true}, {"-ab", true}, {std::string(15, 'x'), true},
        {std::string(16, 'x'), false}, {"", false}, {"../x", false}, {"a/b", false}, {"a.b", false},
        {"a b", false}, {"a~b", false}, {"a\"b", false}, {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        // The same name must give the same verdict through TeamNameFault alone and through the
        // command line.
        EXPECT_EQ(TeamNameFault(c.name.c_str()).empty(), c.taken) << c.name;
        EXPECT_EQ(FaultOf({"-team_name", c.name}).empty(), c.taken) << c.name;
    }
}

} // namespace
