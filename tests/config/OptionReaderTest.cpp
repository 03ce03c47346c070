/*
 * Exercises the option reader through argument lists, option files and free text. It checks which
 * fields change, what goes to standard error, and which single fault StartOptionFault holds for
 * start-up. The fixture writes per-test files under the test temp directory, puts a program name
 * in front of each argument list and captures standard error for every Run. The tests show the
 * rules: later values overwrite earlier ones, a refused value leaves its field as it was, and
 * derived values such as half time in cycles and the kickable area are recomputed after reading.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "config/OptionInfo.h"
#include "support/TraceCapture.h"

namespace {

// Runs the reader on argument lists and option files written for the test,
// collecting what it writes on standard error.
class OptionReaderTest : public ::testing::Test {
protected:
    OptionInfo options;
    std::string errors;

    std::string WriteFile(const std::string& name, const std::string& content)
    {
        // Named after the test, so tests run side by side do not share files.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string path = ::testing::TempDir() + "qv_options_" + test + "_" + name;
        std::FILE* file = std::fopen(path.c_str(), "w");
        EXPECT_NE(file, nullptr);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        return path;
    }

    // argv points into args, which lives until the function returns and so covers the GetOptions
    // call; the count passed excludes the trailing null.
    void Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), "quorvane");
        std::vector<const char*> argv;
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        argv.push_back(nullptr);
        ::testing::internal::CaptureStderr();
        options.GetOptions(static_cast<int>(args.size()), argv.data());
        errors = ::testing::internal::GetCapturedStderr();
    }

    void RunFile(const std::string& content) { Run({"-file", WriteFile("file.conf", content)}); }

    int Count(const std::string& fragment) const
    {
        int n = 0;
        for (size_t at = errors.find(fragment); at != std::string::npos; at = errors.find(fragment, at + 1))
            ++n;
        return n;
    }
};

TEST_F(OptionReaderTest, FileOnOffValues)
{
    struct Case {
        const char* line;
        int goalie;
    } const cases[] = {{"goalie on\n", 1}, {"goalie off\n", 0}, {"goalie\n", 1}, {"goalie 1\n", 0}};
    for (const Case& c : cases) {
        // Starts each case from the opposite value, so a line the reader ignored would show.
        options.goalie = 1 - c.goalie;
        RunFile(c.line);
        EXPECT_EQ(options.goalie, c.goalie) << c.line;
        EXPECT_EQ(errors, "");
    }
}

TEST_F(OptionReaderTest, FileLinesOfEveryKind)
{
    // A colon or whitespace separates a name from its value, and only the first word of the value
    // is taken: "Gamma Delta" gives Gamma and the words after 12.5 are dropped.
    RunFile("# a comment\n"
            "\n"
            "port: 6005\n"
            "version 12.5 trailing words\n"
            "team_name  Gamma Delta\n"
            "goalie_number:3\n");
    EXPECT_EQ(options.port, 6005);
    EXPECT_FLOAT_EQ(options.version, 12.5f);
    EXPECT_STREQ(options.team_name, "Gamma");
    EXPECT_EQ(options.goalie_number, 3);
    EXPECT_EQ(errors, "");
}

TEST_F(OptionReaderTest, FileLinesThatAreRefused)
{
    // An indented '#' is not a comment and is reported as an unknown name. A bare team_name with
    // no value prints nothing and changes nothing. The bad port is not printed; it becomes the
    // start-up fault, prefixed with the file name and its line within the file.
    RunFile("   # not a comment\n"
            "no_such_option 5\n"
            " : \n"
            "port abc\n"
            "team_name\n");
    EXPECT_EQ(options.port, 6000);
    EXPECT_STREQ(options.team_name, "Quorvane");
    // Lines that name nothing are passed over with a word...
    EXPECT_EQ(errors, "Illegal line (#) \n"
                      "Illegal line (no_such_option) \n"
                      "Illegal line :  : \n");
    // ...and a value that cannot be taken is the start-up's one line.
    EXPECT_NE(options.StartOptionFault().find("file.conf:4: Bad value for option -port: \"abc\" is not a whole number"),
              std::string::npos)
        << options.StartOptionFault();
}

TEST_F(OptionReaderTest, LongFileLineIsReadInPiecesOf99)
{
    std::string line = "port 6005";
    // "port 6005" is padded to exactly 99 characters, so goalie_number starts the next piece and
    // is read as a line of its own.
    line += std::string(99 - line.size(), ' ');
    line += "goalie_number 5\n";
    RunFile(line);
    EXPECT_EQ(options.port, 6005);
    EXPECT_EQ(options.goalie_number, 5);
}

TEST_F(OptionReaderTest, MissingFileEndsTheFilePassOnly)
{
    const std::string second = WriteFile("second.conf", "port 7000\n");
    const std::string missing = WriteFile("missing.conf", "");
    std::remove(missing.c_str());
    // An unopenable file ends the file pass, so the second file's port 7000 is never taken. The
    // command-line option after both files is still read. The failure becomes the start-up fault
    // rather than a line on standard error.
    Run({"-file", missing, "-file", second, "-goalie_number", "4"});
    EXPECT_EQ(errors, "");
    EXPECT_EQ(options.StartOptionFault(), "can't open config file " + missing);
    EXPECT_EQ(options.port, 6000);
    EXPECT_EQ(options.goalie_number, 4);
}

TEST_F(OptionReaderTest, LaterValuesWin)
{
    // Within a file, across files and then on the command line, the last value read wins each
    // time.
    const std::string first = WriteFile("first.conf", "port 7001\nport 7002\nreconnect 3\ngoalie_number 2\n");
    const std::string second = WriteFile("second.conf", "reconnect 5\ngoalie_number 6\n");
    Run({"-file", first, "-file", second, "-goalie_number", "8"});
    EXPECT_EQ(options.port, 7002);
    EXPECT_EQ(options.reconnect, 5);
    EXPECT_EQ(options.goalie_number, 8);
}

TEST_F(OptionReaderTest, CommandLineOnOff)
{
    // -goalie followed by another option turns on; followed by "1" it turns off, as in files; a
    // lone trailing switch turns on.
    Run({"-goalie", "-team_name", "Gamma"});
    EXPECT_EQ(options.goalie, 1);
    EXPECT_STREQ(options.team_name, "Gamma");

    Run({"-goalie", "1"});
    EXPECT_EQ(options.goalie, 0);
    EXPECT_EQ(errors, "");

    Run({"-goalie", "on"});
    EXPECT_EQ(options.goalie, 1);
    Run({"-use_offside"});
    EXPECT_EQ(options.use_offside, 1);
}

TEST_F(OptionReaderTest, CommandLineNumbersAndNames)
{
    // A '+' prefix names an option just as '-' does. The refused port does not stop the options
    // after it.
    Run({"-port", "abc", "+team_name", "Plus", "-version", "8.5", "-max_conf", "0.75"});
    EXPECT_EQ(options.port, 6000) << "a refused value leaves the field";
    EXPECT_EQ(options.StartOptionFault(), "Bad value for option -port: \"abc\" is not a whole number");
    EXPECT_STREQ(options.team_name, "Plus");
    EXPECT_FLOAT_EQ(options.version, 8.5f);
    EXPECT_FLOAT_EQ(options.max_conf, 0.75f);
    EXPECT_EQ(errors, "");
}

TEST_F(OptionReaderTest, UnknownOptionPassesOverOneArgument)
{
    // An unknown option consumes only itself, so its value "5" is then tried as an option name and
    // reported too before -port is read.
    Run({"-no_such_option", "5", "-port", "6010"});
    EXPECT_EQ(errors, "Unrecognized Option : -no_such_option\nUnrecognized Option : 5\n");
    EXPECT_EQ(options.port, 6010);
}

TEST_F(OptionReaderTest, DerivedValuesAfterReading)
{
    // half_time is given in seconds and converted to cycles after reading: 600 s at the default
    // step of 100 ms gives 6000. The kickable area follows the margin, 1.0 + 0.385 = 1.385, while
    // opt_ctrl_dist stays at 0.86.
    RunFile("half_time 600\nkickable_margin 1.0\n");
    EXPECT_EQ(options.half_time, 6000);
    EXPECT_NEAR(options.kickable_area, 1.385f, 1e-6);
    EXPECT_NEAR(options.opt_ctrl_dist, 0.86f, 1e-6);
}

TEST_F(OptionReaderTest, ZeroSimulatorStepIsRefusedBeforeHalfTimeIsConverted)
{
    // The zero step is refused and 100 is kept, so the conversion gives 300 × 1000 / 100 = 3000
    // instead of dividing by zero.
    Run({"-simulator_step", "0", "-half_time", "300"});
    EXPECT_EQ(options.simulator_step, 100);
    EXPECT_EQ(options.half_time, 3000);
    EXPECT_NE(options.StartOptionFault().find("-simulator_step: 0 is outside 1..10000"), std::string::npos);
}

// A value that is not read elsewhere changes its own field and no other.
TEST_F(OptionReaderTest, OneOptionChangesOneField)
{
    // The baseline object goes through the same reading, conversion included, with no options at
    // all.
    OptionInfo untouched;
    const char* plain[] = {"quorvane", nullptr};
    untouched.GetOptions(1, plain);
    Run({"-mark_persist_time", "55"});
    EXPECT_EQ(options.mark_persist_time, 55);

    const std::vector<OptionRecord> mine = options.OptionTable();
    const std::vector<OptionRecord> theirs = untouched.OptionTable();
    // Compares raw field bytes position by position, which relies on both objects producing their
    // tables in the same order.
    for (size_t i = 0; mine[i].target != nullptr; ++i) {
        if (std::strcmp(mine[i].name, "mark_persist_time") == 0)
            continue;
        const size_t size = mine[i].kind == OT_String ? mine[i].capacity : 4;
        EXPECT_EQ(std::memcmp(mine[i].target, theirs[i].target, size), 0) << mine[i].name;
    }
}

TEST_F(OptionReaderTest, StringValuesLongerThanTheirFieldAreRefusedNotCut)
{
    // A value longer than its field is refused whole rather than cut, and the option after it is
    // still read.
    Run({"-team_name", std::string(60, 'x'), "-goalie", "off"});
    EXPECT_STREQ(options.team_name, "Quorvane");
    EXPECT_EQ(options.goalie, 0);
    EXPECT_NE(options.StartOptionFault().find("-team_name: \"xxxx"), std::string::npos);

    // host holds 51 characters plus a terminator: 52 is refused, 51 is taken, and that clean run
    // leaves no fault.
    RunFile("host " + std::string(52, 'h') + "\n");
    EXPECT_STREQ(options.host, "localhost");
    EXPECT_NE(options.StartOptionFault().find("-host: 52 characters, more than the 51 it holds"), std::string::npos)
        << options.StartOptionFault();
    RunFile("host " + std::string(51, 'h') + "\n");
    EXPECT_EQ(std::string(options.host), std::string(51, 'h'));
    EXPECT_EQ(options.StartOptionFault(), "");
}

TEST_F(OptionReaderTest, LastOptionWithoutValueIsReported)
{
    const char* lastOnes[] = {"-port", "-version", "-team_name", "-file"};
    for (const char* last : lastOnes) {
        // An option that takes a value but ends the list is the fault, while the option before it
        // in the same run is still applied.
        Run({"-goalie_number", "2", last});
        EXPECT_EQ(options.StartOptionFault(), std::string("Missing value for option : ") + last);
        EXPECT_EQ(options.goalie_number, 2);
    }
    EXPECT_EQ(options.port, 6000);
    EXPECT_STREQ(options.team_name, "Quorvane");
    Run({""}); // an empty argument names no option
    EXPECT_EQ(errors, "Unrecognized Option : \n");
}

TEST_F(OptionReaderTest, OptionsFromText)
{
    // Start-up reading converts the default half time from 300 s to 3000 cycles.
    Run({}); // start-up reading: half_time becomes cycles
    ASSERT_EQ(options.half_time, 3000);
    ::testing::internal::CaptureStderr();
    // Tabs and newlines separate words too, and the return is 0 when nothing was refused.
    EXPECT_EQ(options.GetOptionsFromString("  -tree_stem Trainer\t-goalie\n-max_conf 0.8 "), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(options.tree_stem, "Trainer");
    EXPECT_EQ(options.goalie, 1);
    EXPECT_FLOAT_EQ(options.max_conf, 0.8f);
    EXPECT_EQ(options.half_time, 3000) << "not converted a second time";

    // A half time given in text is converted (600 to 6000), but a value already held is not
    // converted again, and empty or null text changes nothing.
    options.GetOptionsFromString("-half_time 600 -kickable_margin 1.0");
    EXPECT_EQ(options.half_time, 6000);
    EXPECT_NEAR(options.kickable_area, 1.385f, 1e-6);
    options.GetOptionsFromString("");
    options.GetOptionsFromString(nullptr);
    EXPECT_EQ(options.half_time, 6000);
}

// In play the same check holds, and what the running player was built on stays.
TEST_F(OptionReaderTest, OptionsFromTextAreCheckedAndRefusedOneByOne)
{
    // Some options are fixed in play whatever their value, as the accepted-looking
    // interrupts_per_cycle 4 shows. Others must pass a number or range check. Each refusal goes to
    // the trace rather than standard error, and the call returns 1.
    const struct Case {
        const char* text;
        const char* report;
    } cases[] = {
        {"-interrupts_per_cycle 1000", "-interrupts_per_cycle: fixed in play (the timer runs on it)"},
        {"-interrupts_per_cycle 4", "-interrupts_per_cycle: fixed in play"},
        {"-simulator_step 0", "-simulator_step: fixed in play"},
        {"-team_name Other", "-team_name: fixed in play"},
        {"-kickable_margin nan", "-kickable_margin: \"nan\" is not a number"},
        {"-port 7581abc", "-port: \"7581abc\" is not a whole number"},
        {"-interrupts_left_to_act -1", "-interrupts_left_to_act: -1 is outside 0..100"},
        {"-goalie_number 12", "-goalie_number: 12 is outside 1..11"},
        // The server's parameters are options too, held to the same ranges as its messages.
        {"-ball_decay 1", "-ball_decay: 1 is outside 0.1..0.99"},
    };
    for (const Case& c : cases) {
        OptionInfo fresh;
        TraceCapture trace;
        // -max_conf after the refused option must still be taken.
        EXPECT_EQ(fresh.GetOptionsFromString((std::string(c.text) + " -max_conf 0.75").c_str()), 1) << c.text;
        EXPECT_EQ(trace.Count("Trainer option refused: Bad value for option "), 1) << c.text;
        EXPECT_TRUE(trace.Contains(c.report)) << c.text;
        EXPECT_FLOAT_EQ(fresh.max_conf, 0.75f) << "the rest of the text is taken";
        // Every field touched by any case is checked on every pass, so a refused value cannot slip
        // into any of them.
        EXPECT_EQ(fresh.interrupts_per_cycle, 2);
        EXPECT_EQ(fresh.simulator_step, 100);
        EXPECT_STREQ(fresh.team_name, "Quorvane");
        EXPECT_FLOAT_EQ(fresh.kickable_margin, 0.7f);
        EXPECT_EQ(fresh.port, 6000);
        EXPECT_EQ(fresh.interrupts_left_to_act, 2);
        EXPECT_EQ(fresh.goalie_number, 1);
        EXPECT_FLOAT_EQ(fresh.ball_decay, 0.94f);
    }
}

TEST_F(OptionReaderTest, OptionsFromTextReadsEveryWord)
{
    std::string text;
    // The last option comes after 120 words, so a reader that stopped at a word count below that
    // would miss it.
    for (int i = 0; i < 60; ++i)
        text += "-reconnect 1 ";
    text += "-goalie_number 9";
    options.GetOptionsFromString(text.c_str());
    EXPECT_EQ(options.goalie_number, 9);
}

TEST_F(OptionReaderTest, OptionsFromTextReadsFiles)
{
    const std::string path = WriteFile("trainer.conf", "port 6100\n");
    // -file in text reads a file just as on the command line.
    options.GetOptionsFromString(("-file " + path).c_str());
    EXPECT_EQ(options.port, 6100);
}

} // namespace
