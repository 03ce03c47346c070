/*
 * Tests how Parse sends each raw server message, by its opening word, to the matching memory
 * handler. It also covers how the first sensor message sets the clock, how out-of-range times are
 * refused, repeated and unused sights, change_player_type, and ok messages. Results are read from
 * memory fields, from Described (the sight objects taken in, in order), and from the lines
 * TraceCapture collects. Tests that need sights and sounds handled call StartPlaying first,
 * because before that these messages only move the clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/TraceCapture.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

struct MessageParserTest : ParserFixture {
    TraceCapture trace;
};

TEST_F(MessageParserTest, EachHeadReachesItsHandler)
{
    StartPlaying(10);
    // Each case pairs a message with a check on memory that holds only if that message's handler
    // ran.
    const struct {
        const char* message;
        std::function<bool(const Memory&)> handled;
    } cases[] = {
        {"(see 11 ((b) 5 6))", [](const Memory& w) { return w.LastSightTime == Time(11, 0) && w.NewSight == 1; }},
        {"(sense_body 12 (view_mode low narrow) (stamina 10 1))",
         [](const Memory& w) { return w.LastSenseTime == Time(12, 0) && w.CurrentViewQuality == VQ_Low; }},
        {"(hear 13 referee play_on)",
         [](const Memory& w) { return w.LastHearTime == Time(13, 0) && w.CurrentPlayMode == PM_PlayOn; }},
        {"(score 14 1 0)", [](const Memory& w) { return w.CurrentTime == Time(14, 0); }},
        {"(server_param (goal_width 20))", [](const Memory& w) { return w.goal_width == 20; }},
        {"(player_param (player_types 9))", [](const Memory& w) { return w.player_types == 9; }},
        {"(player_type (id 0) (player_speed_max 1.1))",
         [](const Memory& w) { return w.PlayerTypeRecordCount() > 0; }},
        {"(change_player_type 5 3)", [](const Memory& w) { return w.PlayerTypes[4] == 3; }},
        {"(ok clang (ver 5 8))", [](const Memory& w) { return w.min_clang_ver == 5 && w.max_clang_ver == 8; }},
    };
    for (const auto& c : cases) {
        trace.Clear();
        Parse(*Mem, c.message);
        EXPECT_TRUE(c.handled(m)) << c.message;
        // None of these known messages may fall through to the unknown-message report.
        EXPECT_FALSE(trace.Contains("unknown message")) << c.message;
    }
}

TEST_F(MessageParserTest, WarningsErrorsAndUnknownHeadsAreReportedOnce)
{
    const struct {
        const char* message;
        const char* report;
    } cases[] = {
        {"(warning message_not_null_terminated)", "MyError: Got warning message: (warning message_not_null_terminated)"},
        {"(error illegal_command_form)", "MyError: Got error message: (error illegal_command_form)"},
        {"(think)", "MyError: got unknown message-don't know what to do? (think) "},
        {"(se", "MyError: got unknown message-don't know what to do? (se "},
        {"", "MyError: got unknown message-don't know what to do?  "},
    };
    // Each message gives exactly one trace line with the full expected text. An unknown message is
    // echoed followed by a space, so the empty message ends in two spaces.
    for (const auto& c : cases) {
        trace.Clear();
        Parse(*Mem, c.message);
        ASSERT_EQ(trace.Lines().size(), 1u) << c.message;
        EXPECT_EQ(trace.Lines()[0].text, c.report);
    }

    // A long text is cut at the report's width.
    const std::string longWarning = "(warning " + std::string(5000, 'w') + ")";
    trace.Clear();
    Parse(*Mem, longWarning.c_str());
    ASSERT_EQ(trace.Lines().size(), 1u);
    EXPECT_LT(trace.Lines()[0].text.size(), 140u);
}

TEST_F(MessageParserTest, HeadsAreToldApartByTheirComparedCharacters)
{
    // "(sen" is a body sensor, "(see" a sight, "(ser" a server parameter message.
    Parse(*Mem, "(sense 3 (view_mode high wide))");
    EXPECT_EQ(m.CurrentViewWidth, VW_Wide);
    // "serXXXXXXXXX" is still handled as a server parameter message, because only its first
    // characters are compared.
    Parse(*Mem, "(serXXXXXXXXX (goal_width 30))");
    EXPECT_EQ(m.goal_width, 30);
    EXPECT_FALSE(trace.Contains("unknown message"));
}

TEST_F(MessageParserTest, TheFirstSensorMessageSetsTheClock)
{
    // The first sense_body only sets the clock to 7, and its handler receives no time. The
    // FIRST_TIME line is the first line captured and has level 200.
    Parse(*Mem, "(sense_body 7 (view_mode high normal))");
    EXPECT_EQ(m.CurrentTime.cycle, 7);
    EXPECT_EQ(m.LastSenseTime, Time(0, 0)); // handed on with no time
    EXPECT_EQ(trace.Count("Parse: FIRST_TIME"), 1);
    EXPECT_EQ(trace.Lines()[0].level, 200);

    // From the second sensor message on, the sense time is recorded and there is no further
    // FIRST_TIME line.
    Parse(*Mem, "(sense_body 8 (view_mode high normal))");
    EXPECT_EQ(m.LastSenseTime, Time(8, 0));
    EXPECT_EQ(m.CurrentTime, Time(8, 0));
    EXPECT_EQ(trace.Count("Parse: FIRST_TIME"), 1);
}

TEST_F(MessageParserTest, SightsAndSoundsWaitForTheFirstDecision)
{
    // Without StartPlaying, each message moves the clock forward, but the sight and the referee
    // word are not taken in.
    Parse(*Mem, "(score 4 0 0)");
    Parse(*Mem, "(see 5 ((b) 5 6))");
    Parse(*Mem, "(hear 5 referee play_on)");
    EXPECT_EQ(m.CurrentTime, Time(5, 0)); // the clock still runs
    EXPECT_EQ(m.LastSightTime, Time(0, 0));
    EXPECT_EQ(m.NewSight, 0);
    EXPECT_TRUE(Described(m).empty());
    EXPECT_EQ(m.LastHearTime, Time(0, 0));
    EXPECT_NE(m.CurrentPlayMode, PM_PlayOn);
}

TEST_F(MessageParserTest, RepeatedAndUnusedSights)
{
    StartPlaying(10);
    // The sight at 12 fills Described in the order of the objects in the message.
    Parse(*Mem, "(see 12 ((b) 5 6) ((g l) 1 2))");
    EXPECT_EQ(m.SightGapSteps, 12);
    EXPECT_EQ(Described(m), (std::vector<std::string>{"SeeBall(5, 6)", "SeeMarker(0, 1, 2)"}));

    // The same time again is a repeated sight.
    Parse(*Mem, "(see 12 ((b) 7 8) ((b) 9 9))");
    // A second sight with the same time 12 is ignored, so the first sight's objects stay in place.
    EXPECT_EQ(Described(m), (std::vector<std::string>{"SeeBall(5, 6)", "SeeMarker(0, 1, 2)"}));

    // The first sight was never used: its intake is dropped first.
    trace.Clear();
    // A new sight at 14 first clears the unused intake from 12 and reports it. The gap is 14 − 12
    // = 2.
    Parse(*Mem, "(see 14 ((b) 7 8))");
    EXPECT_EQ(trace.Count("Sight from last cycle lying around -- clearing it"), 1);
    EXPECT_EQ(m.SightGapSteps, 2);
    EXPECT_EQ(m.LastSightTime, Time(14, 0));
    EXPECT_EQ(Described(m), std::vector<std::string>{"SeeBall(7, 8)"});
}

TEST_F(MessageParserTest, TimesOutOfRangeAreRefused)
{
    StartPlaying(10);
    // A negative time and two very large times are each refused with an "out of range" report, and
    // the clock stays at 10.
    for (const char* message : {"(see -3 ((b) 1 2))", "(sense_body 1500000000 (view_mode low wide))",
                                "(hear 2000000000 referee play_on)"}) {
        trace.Clear();
        Parse(*Mem, message);
        EXPECT_TRUE(trace.Contains("out of range")) << message;
        EXPECT_EQ(m.CurrentTime, Time(10, 0)) << message;
    }
    EXPECT_TRUE(Described(m).empty());
    EXPECT_EQ(m.CurrentViewQuality, VQ_High);
    EXPECT_NE(m.CurrentPlayMode, PM_PlayOn);
}

TEST_F(MessageParserTest, ChangePlayerType)
{
    const std::vector<int> untouched = m.PlayerTypes;
    // With one argument the message is about an opponent: it is only reported.
    Parse(*Mem, "(change_player_type 4)");
    EXPECT_EQ(m.PlayerTypes, untouched);
    EXPECT_TRUE(trace.Contains("Opponent 4 has change his type"));

    // With two arguments the message is about a teammate, stored at index number − 1, so number 4
    // goes to index 3.
    Parse(*Mem, "(change_player_type 4 2)");
    EXPECT_EQ(m.PlayerTypes[3], 2);
    EXPECT_TRUE(trace.Contains("Change teammate 4 type to 2"));
    Parse(*Mem, "(change_player_type 2 5)"); // my own number
    EXPECT_EQ(m.PlayerTypes[1], 5);

    const std::vector<int> before = m.PlayerTypes;
    const struct {
        const char* message;
        const char* report;
    } refused[] = {
        {"(change_player_type 12 1)", "SetPlayerType: wrong value of num 12"},
        {"(change_player_type 0 1)", "SetPlayerType: wrong value of num 0"},
        {"(change_player_type -3 1)", "SetPlayerType: wrong value of num -3"},
        {"(change_player_type 4 7)", "SetPlayerType: type 7 is wrong"}, // ids run 0 .. player_types - 1
        {"(change_player_type 4 -1)", "SetPlayerType: type -1 is wrong"},
        {"(change_player_type 2 9)", "SetPlayerType: type 9 is wrong"},
        {"(change_player_type 40)", "change_player_type: wrong value of num 40"},
        {"(change_player_type 4", "change_player_type: no type for player 4"},
    };
    for (const auto& c : refused) {
        trace.Clear();
        Parse(*Mem, c.message);
        EXPECT_EQ(trace.Count(c.report), 1) << c.message;
    }
    // None of the refused messages changed the type list.
    EXPECT_EQ(m.PlayerTypes, before);
}

TEST_F(MessageParserTest, OkMessages)
{
    Parse(*Mem, "(ok clang (ver 6 9))");
    EXPECT_EQ(m.min_clang_ver, 6);
    EXPECT_EQ(m.max_clang_ver, 9);
    EXPECT_TRUE(trace.Contains("Set clang versions: min=6; max=9"));

    trace.Clear();
    // An ok for another command, a misspelled "clangs", and a cut-off version list all leave the
    // range unchanged. Only the cut-off one is reported.
    Parse(*Mem, "(ok look 1 2)");
    Parse(*Mem, "(ok clangs (ver 1 2))");
    Parse(*Mem, "(ok clang (ver 3");
    EXPECT_EQ(m.min_clang_ver, 6);
    EXPECT_EQ(m.max_clang_ver, 9);
    EXPECT_EQ(trace.Count("ok clang without versions"), 1);
}

} // namespace
