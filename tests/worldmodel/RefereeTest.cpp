/*
 * Checks how Memory::ParseRefereeMessage turns each referee word into a play mode for a player on
 * either side, and what it reports when it cannot. The fixture installs a fresh Memory as the
 * global Mem, and each case first calls Reset to put the play-mode fields in a state no word
 * produces. It then feeds the word through Hear and inspects the play mode, the clock fields,
 * TheSetPlay and the captured trace. The tables run twice, once per side, so each word's "_l" and
 * "_r" forms are checked as both ours and theirs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "behaviour/SetPlay.h"
#include "runtime/Memory.h"
#include "support/Providers.h"
#include "support/TeamObjects.h"
#include "support/TraceCapture.h"

namespace {

// Each test gets its own Memory and its own scoped TheSetPlay, so state left by one test does not
// reach the next.
struct RefereeFixture : ::testing::Test {
    ScopedProvider<SetPlayEvents> setPlay{TheSetPlay};
    Memory m;

    void SetUp() override
    {
        // The parser is reached through the global Mem, so it must point at this fixture's Memory
        // before any word is heard.
        Mem = &m;
        ResetTeamObjects();
        PlayOnSide('l');
    }
    void TearDown() override
    {
        // Clearing Mem keeps the global from outliving the Memory it points to.
        Mem = nullptr;
        ResetTeamObjects();
    }

    void PlayOnSide(char side)
    {
        m.MySide = side;
        // Both side fields are set together; a test that switched only MySide would leave
        // TheirSide equal to it.
        m.TheirSide = side == 'l' ? 'r' : 'l';
    }
    // A state no referee word produces, so every change shows.
    void Reset()
    {
        m.CurrentPlayMode = PM_NoMode;
        m.PreviousPlayMode = PM_NoMode;
        m.ClockStopped = 0;
        m.StoppedClockMSec = 0;
    }
    // The word in a buffer of exactly its length, so a read past its end is caught.
    void Hear(const std::string& word)
    {
        std::unique_ptr<char[]> text(new char[word.size() + 1]);
        std::memcpy(text.get(), word.c_str(), word.size() + 1);
        m.ParseRefereeMessage(text.get());
    }
};

// One word and the play mode it must yield when we play on the left and on the right.
struct SidedCase {
    const char* word;
    int onLeft;
    int onRight;
};

TEST_F(RefereeFixture, WordsGiveThePlayModeOnBothSides)
{
    // A trailing ")" or ")\n", as in "kick_in_r)" and "corner_kick_r)\n", is accepted, and
    // indirect free kicks map to the ordinary free-kick modes.
    const SidedCase cases[] = {
        {"before_kick_off", PM_BeforeKickOff, PM_BeforeKickOff},
        {"kick_off_l", PM_MyKickOff, PM_TheirKickOff},
        {"kick_off_r", PM_TheirKickOff, PM_MyKickOff},
        {"kick_in_l", PM_MyKickIn, PM_TheirKickIn},
        {"kick_in_r)", PM_TheirKickIn, PM_MyKickIn},
        {"corner_kick_l", PM_MyCornerKick, PM_TheirCornerKick},
        {"corner_kick_r)\n", PM_TheirCornerKick, PM_MyCornerKick},
        {"goal_kick_l", PM_MyGoalKick, PM_TheirGoalKick},
        {"goal_kick_r", PM_TheirGoalKick, PM_MyGoalKick},
        {"free_kick_l", PM_MyFreeKick, PM_TheirFreeKick},
        {"free_kick_r", PM_TheirFreeKick, PM_MyFreeKick},
        {"indirect_free_kick_l", PM_MyFreeKick, PM_TheirFreeKick},
        {"indirect_free_kick_r", PM_TheirFreeKick, PM_MyFreeKick},
        {"goalie_catch_ball_l", PM_MyGoalieCatch, PM_TheirGoalieCatch},
        {"goalie_catch_ball_r", PM_TheirGoalieCatch, PM_MyGoalieCatch},
        {"drop_ball", PM_DropBall, PM_DropBall},
        {"offside_l", PM_MyOffside, PM_TheirOffside},
        {"offside_r", PM_TheirOffside, PM_MyOffside},
        {"play_on)", PM_PlayOn, PM_PlayOn},
        {"half_time", PM_HalfTime, PM_HalfTime},
        {"time_up", PM_TimeUp, PM_TimeUp},
        {"time_up_without_a_team", PM_TimeUp, PM_TimeUp},
        {"time_extended", PM_TimeExtended, PM_TimeExtended},
        {"back_pass_l", PM_MyBackPass, PM_TheirBackPass},
        {"back_pass_r", PM_TheirBackPass, PM_MyBackPass},
        {"free_kick_fault_l", PM_MyFreeKickFault, PM_TheirFreeKickFault},
        {"free_kick_fault_r", PM_TheirFreeKickFault, PM_MyFreeKickFault},
        {"catch_fault_l", PM_MyCatchFault, PM_TheirCatchFault},
        {"catch_fault_r", PM_TheirCatchFault, PM_MyCatchFault},
        {"penalty_setup_l", PM_MyPenaltySetup, PM_TheirPenaltySetup},
        {"penalty_setup_r", PM_TheirPenaltySetup, PM_MyPenaltySetup},
        {"penalty_ready_l", PM_MyPenaltyReady, PM_TheirPenaltyReady},
        {"penalty_ready_r", PM_TheirPenaltyReady, PM_MyPenaltyReady},
        {"penalty_taken_l", PM_MyPenaltyTaken, PM_TheirPenaltyTaken},
        {"penalty_taken_r", PM_TheirPenaltyTaken, PM_MyPenaltyTaken},
        {"penalty_miss_l", PM_MyPenaltyMiss, PM_TheirPenaltyMiss},
        {"penalty_miss_r", PM_TheirPenaltyMiss, PM_MyPenaltyMiss},
        {"penalty_score_l", PM_MyPenaltyScore, PM_TheirPenaltyScore},
        {"penalty_score_r", PM_TheirPenaltyScore, PM_MyPenaltyScore},
        {"goal_l_1", PM_BeforeKickOff, PM_BeforeKickOff},
        {"goal_r_2", PM_BeforeKickOff, PM_BeforeKickOff},
    };
    for (char side : {'l', 'r'}) {
        PlayOnSide(side);
        for (const SidedCase& c : cases) {
            // Reset before every word so that each expected mode comes from this word alone, not
            // from the previous one.
            Reset();
            TraceCapture capture;
            Hear(c.word);
            // The expected mode is chosen by side, so "kick_off_l" gives PM_MyKickOff on 'l' and
            // PM_TheirKickOff on 'r'.
            EXPECT_EQ(m.CurrentPlayMode, side == 'l' ? c.onLeft : c.onRight) << c.word << " on side " << side;
            EXPECT_FALSE(capture.Contains("MyError")) << c.word << " on side " << side;
        }
    }
}

// A malformed word and the text, after "MyError: ", that it must report.
struct RejectedCase {
    const char* word;
    const char* report;
};

TEST_F(RefereeFixture, ShortOrUnknownWordsAreReportedAndChangeNothing)
{
    const RejectedCase cases[] = {
        {"kick_in_x", "kick_in_?"},
        {"kick_in_", "kick_in_?"},
        {"kick_off_", "kick_off_?"},
        {"kick", "referee k..?"},
        {"k", "referee k..?"},
        {"kicks_galore", "referee k..?"},
        {"corner_kick_", "corner_kick_?"},
        {"catch_fault_x", "catch_fault_?"},
        {"c", "c..?"},
        {"cup", "c..?"},
        {"free_kick_", "free_kick_?"},
        {"free_kick_x", "free_kick_?"},
        {"free_kick_fault", "free_kick_fault_?"},
        {"free_kick_fault_x", "free_kick_fault_?"},
        {"f", "Referee msg ????"},
        {"fr", "Referee msg ????"},
        {"goal_kick_", "goal_kick_?"},
        {"goalie_catch_ball_", "goalie_catch_ball_?"},
        {"goal", "referee g..?"},
        {"goal_x", "referee g..?"},
        {"g", "referee g..?"},
        {"indirect_free_kick_", "indirect_free_kick_?"},
        {"offside", "offside_?"},
        {"offside_x", "offside_?"},
        {"penalty_setup_", "penalty_setup_?"},
        {"penalty_ready_x", "penalty_ready_?"},
        {"penalty_taken_", "penalty_taken_?"},
        {"penalty_miss_", "penalty_miss_?"},
        {"penalty_score_", "penalty_score_?"},
        {"penalty_foul_", "penalty_foul_?"},
        {"penalty_foul_x", "penalty_foul_?"},
        {"penalty_onfield", "p..?"},
        {"penalty_onfield_", "p..?"},
        {"penalty", "p..?"},
        {"p", "p..?"},
        {"time", "referee t..?"},
        {"timer_x", "referee t..?"},
        {"t", "referee t..?"},
        {"xyz", "Referee msg ????"},
        {"Play_on", "Referee msg ????"},
        {"", "Referee msg ????"},
        {")", "Referee msg ????"},
    };
    for (char side : {'l', 'r'}) {
        PlayOnSide(side);
        for (const RejectedCase& c : cases) {
            Reset();
            // PlayModeTime is set apart from CurrentTime so that a stamp made while hearing the
            // word would show up as a change.
            m.PlayModeTime = Time(3, 0);
            m.CurrentTime = Time(7, 0);
            TraceCapture capture;
            Hear(c.word);
            // Count, not Contains: each bad word must be reported exactly once, and the report
            // must not repeat as the parse falls through.
            EXPECT_EQ(capture.Count(std::string("MyError: ") + c.report), 1) << c.word << " on side " << side;
            EXPECT_EQ(m.CurrentPlayMode, PM_NoMode) << c.word;
            EXPECT_EQ(m.PreviousPlayMode, PM_NoMode) << c.word;
            EXPECT_EQ(m.PlayModeTime, Time(3, 0)) << c.word;
            EXPECT_EQ(m.ClockStopped, 0) << c.word;
        }
    }
    // No rejected penalty word may start penalty mode.
    EXPECT_FALSE(TheSetPlay.PenaltyMode);
}

TEST_F(RefereeFixture, SilentWordsChangeNothing)
{
    // These words are ignored without a report, unlike the rejected ones above.
    for (const char* word : {"time_over", "fxxxxyz"}) {
        Reset();
        TraceCapture capture;
        Hear(word);
        EXPECT_EQ(m.CurrentPlayMode, PM_NoMode) << word;
        EXPECT_FALSE(capture.Contains("MyError")) << word;
    }
}

TEST_F(RefereeFixture, WordsBeginningWithBStopTheClockFirst)
{
    Reset();
    Hear("back_pass_l");
    // A word starting with 'b' first moves to PM_BeforeKickOff and stops the clock, so that mode
    // becomes the previous one once back_pass_l is parsed.
    EXPECT_EQ(m.PreviousPlayMode, PM_BeforeKickOff);
    EXPECT_EQ(m.CurrentPlayMode, PM_MyBackPass);
    EXPECT_EQ(m.ClockStopped, 1);

    Reset();
    TraceCapture capture;
    // A bad 'b' word is still reported, but the earlier move to PM_BeforeKickOff is not undone.
    Hear("back_pass_");
    EXPECT_EQ(m.CurrentPlayMode, PM_BeforeKickOff);
    EXPECT_EQ(capture.Count("MyError: back_pass_?"), 1);

    Reset();
    // Even the single letter "b" leaves PM_BeforeKickOff in place.
    Hear("b");
    EXPECT_EQ(m.CurrentPlayMode, PM_BeforeKickOff);
}

TEST_F(RefereeFixture, FoulsAndGoalsGoToBeforeKickOff)
{
    Reset();
    TraceCapture capture;
    // Like the 'b' words, a foul word lands in PM_BeforeKickOff, yet it is also reported as
    // unknown.
    Hear("foul_charge_r");
    EXPECT_EQ(m.CurrentPlayMode, PM_BeforeKickOff);
    EXPECT_EQ(capture.Count("MyError: referee foul..?"), 1);

    for (const char* goal : {"goal_l_3", "goal_r_3"}) {
        Reset();
        Hear(goal);
        EXPECT_EQ(m.CurrentPlayMode, PM_BeforeKickOff) << goal;
        // A goal stops the clock whichever side scored.
        EXPECT_EQ(m.ClockStopped, 1) << goal;
    }
}

TEST_F(RefereeFixture, FreeKickAfterGoalieCatchKeepsTheCatchMode)
{
    // A free kick heard while a goalie catch is in force leaves the catch mode in place, for
    // either catch and for indirect free kicks too.
    for (const char* word : {"free_kick_l", "free_kick_r", "indirect_free_kick_l"}) {
        m.CurrentPlayMode = PM_MyGoalieCatch;
        Hear(word);
        EXPECT_EQ(m.CurrentPlayMode, PM_MyGoalieCatch) << word;
        m.CurrentPlayMode = PM_TheirGoalieCatch;
        Hear(word);
        EXPECT_EQ(m.CurrentPlayMode, PM_TheirGoalieCatch) << word;
    }
    // Only free kicks are held back: a kick in replaces the catch mode.
    m.CurrentPlayMode = PM_MyGoalieCatch;
    Hear("kick_in_l");
    EXPECT_EQ(m.CurrentPlayMode, PM_MyKickIn);
    // From PlayOn the same free kick is applied, so the catch mode is the only cause of the
    // earlier holds.
    m.CurrentPlayMode = PM_PlayOn;
    Hear("free_kick_l");
    EXPECT_EQ(m.CurrentPlayMode, PM_MyFreeKick);
}

TEST_F(RefereeFixture, PenaltyOnFieldStartsTheShootOutWithoutAModeChange)
{
    // The two areas get distinct left edges, -52.5 and 36, so the expected TheirPenaltyArea.left
    // of -52.5 after the word can be told apart from its starting value.
    m.MyPenaltyArea = Rectangle(-52.5f, -36, -20.16f, 20.16f);
    m.TheirPenaltyArea = Rectangle(36, 52.5f, -20.16f, 20.16f);
    Reset();
    m.CurrentPlayMode = PM_TheirPenaltySetup;
    TraceCapture capture;
    Hear("penalty_onfield_l");
    EXPECT_EQ(m.CurrentPlayMode, PM_TheirPenaltySetup);
    EXPECT_TRUE(TheSetPlay.PenaltyMode);
    EXPECT_EQ(TheSetPlay.PenaltySign, -1);
    // After penalty_onfield the expected left edge of TheirPenaltyArea is -52.5, the value
    // MyPenaltyArea was given above.
    EXPECT_FLOAT_EQ(m.TheirPenaltyArea.left, -52.5f);
    EXPECT_TRUE(capture.Contains("SetPlay: start penalty mode with sign: -1"));

    // A fresh SetPlay clears the penalty mode and sign before the same word is heard from the
    // other side.
    TheSetPlay = SetPlay();
    // Playing on 'r', the same "penalty_onfield_l" gives sign 1 instead of -1.
    PlayOnSide('r');
    Hear("penalty_onfield_l");
    EXPECT_EQ(TheSetPlay.PenaltySign, 1);
}

TEST_F(RefereeFixture, PenaltyFoulsAreTracedByTeam)
{
    // Which team committed a penalty foul depends on the letter and on our side; the play mode is
    // left unchanged.
    const struct {
        char side;
        const char* word;
        const char* trace;
    } cases[] = {
        {'l', "penalty_foul_l", "Our team make foul in penalty mode"},
        {'l', "penalty_foul_r", "Opponent make foul in penalty mode"},
        {'r', "penalty_foul_r", "Our team make foul in penalty mode"},
        {'r', "penalty_foul_l", "Opponent make foul in penalty mode"},
    };
    for (const auto& c : cases) {
        PlayOnSide(c.side);
        Reset();
        TraceCapture capture;
        Hear(c.word);
        EXPECT_TRUE(capture.Contains(c.trace)) << c.word << " on side " << c.side;
        // A penalty foul is only traced, so the mode stays at the PM_NoMode set by Reset.
        EXPECT_EQ(m.CurrentPlayMode, PM_NoMode);
    }
}

TEST_F(RefereeFixture, TracesTheWordWithoutItsParenthesis)
{
    TraceCapture capture;
    // The word is traced with its closing parenthesis removed, and the full message is traced as
    // well.
    Hear("before_kick_off)");
    EXPECT_TRUE(capture.Contains("Referee message:before_kick_off"));
    EXPECT_FALSE(capture.Contains("before_kick_off)"));
    EXPECT_TRUE(capture.Contains("Parse - from referee - before kick off"));
}

} // namespace
