#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/OptionInfo.h"

namespace {

struct StartCase {
    std::vector<std::string> args;
    const char* fault; // a fragment of the one line, or "" for none
};

std::string FaultOf(const std::vector<std::string>& given)
{
    OptionInfo options;
    std::vector<std::string> args = given;
    args.insert(args.begin(), "quorvane");
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    options.GetOptions(static_cast<int>(args.size()), argv.data());
    ::testing::internal::GetCapturedStderr();
    return options.StartOptionFault();
}

TEST(StartOptionCheck, NumbersThePlayerCannotStartWithAreOneLine)
{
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
        {{"-version", "-3"}, "-version: the protocol version"},
        {{"-interrupts_per_cycle", "0"}, "-interrupts_per_cycle: 0 is outside 1..100"},
        {{"-simulator_step", "-100"}, "-simulator_step: -100 is outside 1..10000"},
        {{"-reconnect", "12"}, "-reconnect: 12 is outside 0..11"},
        {{"-goalie_number", "0"}, "-goalie_number: 0 is outside 1..11"},
        {{"-kickable_margin", "wide"}, "-kickable_margin: \"wide\" is not a number"},
        // An unknown option passes over one argument only, as the reader does.
        {{"-nonsense", "-port", "7"}, ""},
        {{"", "-port", "abc"}, "-port: \"abc\" is not a whole number"},
        {{"-goalie", "on", "-port", "abc"}, "-port: \"abc\" is not a whole number"},
    };
    for (const StartCase& c : cases) {
        const std::string fault = FaultOf(c.args);
        if (c.fault[0] == '\0') {
            EXPECT_EQ(fault, "") << c.args[0] << " " << c.args[1];
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
            EXPECT_EQ(fault.find('\n'), std::string::npos);
        }
    }
}

} // namespace
