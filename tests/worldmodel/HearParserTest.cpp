/*
 * Tests the parsing of hear messages: referee play modes, trainer option texts, online coach
 * freeform messages, and players' words passed to a registered HeardTeamText. Each test sends a
 * text through Hear, which puts "(hear 21 " in front of it and runs Parse on the fixture's memory.
 * Results are checked through memory fields and through the trace lines that TraceCapture
 * collects. SetUp calls StartPlaying(20) first and clears the trace after it, so any count in a
 * test reflects only that test's own messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TraceCapture.h"
#include "worldmodel/HeardTeamText.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

// The fixture's cycle is 20, so every text sent through Hear is stamped one cycle later, at 21.
struct HearParserTest : ParserFixture {
    TraceCapture trace;

    void SetUp() override
    {
        ParserFixture::SetUp();
        StartPlaying(20);
        // Lines written while setting up would otherwise show up in the Count and Contains checks
        // below.
        trace.Clear();
    }

    void Hear(const std::string& rest)
    {
        // The caller supplies the closing parenthesis, so a test can also send a cut-off text. For
        // example, "referee play_on)" becomes "(hear 21 referee play_on)".
        const std::string text = "(hear 21 " + rest;
        Parse(*Mem, text.c_str());
    }
};

TEST_F(HearParserTest, RefereeAndPlayers)
{
    Hear("referee play_on)");
    EXPECT_EQ(m.CurrentPlayMode, PM_PlayOn);
    EXPECT_EQ(m.LastHearTime, Time(21, 0));

    // A referee word that starts with a capital is refused with one report, and the play mode set
    // by the earlier message stays as it was.
    Hear("referee Kick_off_l)");
    EXPECT_EQ(trace.Count("Referee sounds should start with lower case letters!"), 1);
    EXPECT_EQ(m.CurrentPlayMode, PM_PlayOn);

    // Players' messages go to the team protocol: my own and the opponents'
    // are passed over, and a teammate's "hello" is no team message.
    trace.Clear();
    Hear("self \"hello\")");
    Hear("89 opp \"hello\")");
    EXPECT_FALSE(trace.Contains("MyError"));
    Hear("-30 our 3 \"hello\")");
    EXPECT_EQ(m.CurrentPlayMode, PM_PlayOn);
    EXPECT_EQ(trace.Count("MyError"), 1);
    // The teammate's text reaches the team message parser, which drops it and reports exactly this
    // line.
    EXPECT_TRUE(trace.Contains("Heard message of type 55 from 3 dropped: 5 of its 10 symbols"));

    // Each text stops at a different point: after the time, with no closing parenthesis, or in the
    // middle of a word. Each one may cause at most one error report.
    for (const char* shortText : {"(hear 21)", "(hear 21", "(hear 21 r", "(hear 21 referee", "(hear 21 o"}) {
        trace.Clear();
        Parse(*Mem, shortText);
        EXPECT_LE(trace.Count("MyError"), 1) << shortText;
    }
}

TEST_F(HearParserTest, TrainerOptions)
{
    // Both ball confidences are set to 1 so the checks below can show that an accepted trainer
    // sound makes the ball invalid again.
    m.Ball.pos_conf = 1;
    m.Ball.vel_conf = 1;
    // Options come as name–value pairs after "training". This text sets two fields and is reported
    // once as incorporated.
    Hear("referee training -ball_conf_decay 0.5 -tree_stem shoot)");
    EXPECT_FLOAT_EQ(m.ball_conf_decay, 0.5f);
    EXPECT_STREQ(m.tree_stem, "shoot");
    EXPECT_EQ(m.BallPositionValid(), 0) << "the trainer placed the ball anew";
    EXPECT_EQ(m.BallVelocityValid(), 0);
    EXPECT_EQ(trace.Count("Incorporated trainer sound"), 1);

    // Nothing to cut from, nothing to underflow.
    for (const char* shortText : {"referee training)", "referee training", "referee trainingX", "referee training )"})
        Hear(shortText);
    EXPECT_EQ(trace.Count("MyError"), 0);
}

TEST_F(HearParserTest, TrainerTextsThatAreRefused)
{
    m.Ball.pos_conf = 1;
    // Fifty copies of a two-word option make 100 words, which goes over the 98-word limit.
    const std::string manyWords = [] {
        std::string words;
        for (int i = 0; i < 50; ++i)
            words += "-ball_conf_decay 0.25 ";
        return words;
    }();
    const struct {
        std::string options;
        const char* report;
    } cases[] = {
        {"-file /tmp/options.conf", "it names a file"},
        {"-ball_conf_decay 0.25 +file x", "it names a file"},
        {"-team_size 3", "it names team_size"},
        {"-ball_conf_decay 0.25 xteam_size 3", "it names team_size"},
        {"-say_msg_size 900", "it names say_msg_size"},
        {"-player_types 99", "it names player_types"},
        {manyWords, "more than 98 words"},
        {"-tree_stem " + std::string(300, 'a'), "a word of 300 characters"},
        {"-tree_stem " + std::string(5000, 'a'), "too long"},
    };
    // Each refused text is reported once with its own reason, and nothing from it is taken. In the
    // mixed cases even the -ball_conf_decay 0.25 that comes before the bad word is dropped.
    for (const auto& c : cases) {
        trace.Clear();
        Hear("referee training " + c.options + ")");
        EXPECT_EQ(trace.Count(c.report), 1) << c.options.substr(0, 60);
        EXPECT_FALSE(trace.Contains("Incorporated trainer sound"));
    }
    // After all the refusals every field still holds the value it had before the loop.
    EXPECT_FLOAT_EQ(m.ball_conf_decay, 0.9f);
    EXPECT_EQ(m.team_size, 11);
    EXPECT_EQ(m.say_msg_size, 10);
    EXPECT_EQ(m.player_types, 7);
    EXPECT_STREQ(m.tree_stem, "pass");
    EXPECT_FLOAT_EQ(m.BallPositionValid(), 1);

    // Such words are harmless inside a longer word.
    Hear("referee training -ball_conf_decay 0.25 -tree_stem team_sizes)");
    // "team_sizes" only contains the refused word, so this text is accepted and the decay becomes
    // 0.25.
    EXPECT_FLOAT_EQ(m.ball_conf_decay, 0.25f);
}

// What the running cycle was built on stays; the rest of the text is taken.
TEST_F(HearParserTest, TrainerOptionsThePlayerCannotTakeAreRefusedOneByOne)
{
    // Each option the player cannot take is refused by itself, while the -ball_conf_decay 0.5
    // after it is still applied.
    for (const char* refused : {"-interrupts_per_cycle 1000", "-simulator_step 0", "-kickable_margin nan"}) {
        trace.Clear();
        Hear(std::string("referee training ") + refused + " -ball_conf_decay 0.5)");
        EXPECT_EQ(trace.Count("Trainer option refused"), 1) << refused;
        EXPECT_EQ(m.interrupts_per_cycle, 2);
        EXPECT_EQ(m.simulator_step, 100);
        EXPECT_FLOAT_EQ(m.kickable_margin, 0.7f);
        EXPECT_FLOAT_EQ(m.ball_conf_decay, 0.5f) << refused;
        // Resetting the decay lets the next case show that its own text set it to 0.5 again.
        m.ball_conf_decay = 0.9f;
    }
}

TEST_F(HearParserTest, OnlineCoaches)
{
    // Type "0" messages hold (number type) pairs for opponents, which are stored starting at index
    // team_size. Opponent 1 is at team_size + 0 and opponent 2 is at team_size + 1.
    Hear("online_coach_left (freeform \"0 (1 3) (2 5)\"))");
    EXPECT_EQ(m.PlayerTypes[m.team_size + 0], 3);
    EXPECT_EQ(m.PlayerTypes[m.team_size + 1], 5);
    EXPECT_TRUE(trace.Contains("RECIEVED FROM ONLINE COACH: (freeform \"0 (1 3) (2 5)\"))"));
    EXPECT_TRUE(trace.Contains("Type of recieved massege 0"));
    EXPECT_TRUE(trace.Contains("Change opp 2 to type 5"));

    // Not our coach, other message types, other words: nothing changes.
    const std::vector<int> before = m.PlayerTypes;
    trace.Clear();
    // The right side's coach is not received: no receipt line is written and the type list keeps
    // its copy in before.
    Hear("online_coach_right (freeform \"0 (3 3)\"))");
    EXPECT_FALSE(trace.Contains("RECIEVED"));
    Hear("online_coach_left (freeform \"1 (3 3)\"))");
    EXPECT_TRUE(trace.Contains("Type of recieved massege 1"));
    Hear("online_coach_left (info (3 3)))");
    EXPECT_EQ(m.PlayerTypes, before);

    // An unknown side after online_coach_ is reported once.
    Hear("online_coach_xyz (freeform \"0 (3 3)\"))");
    EXPECT_EQ(trace.Count("online_coach_?"), 1);

    // Numbers and types out of range are refused one by one.
    trace.Clear();
    // Numbers 12 and 0 and type 40 are refused one by one. The valid (5 2) is still stored at
    // team_size + 4, and opponent 4 keeps his old type.
    Hear("online_coach_left (freeform \"0 (12 3) (4 40) (0 1) (5 2)\"))");
    EXPECT_EQ(trace.Count("SetPlayerType: wrong value of num 12"), 1);
    EXPECT_EQ(trace.Count("SetPlayerType: type 40 is wrong"), 1);
    EXPECT_EQ(trace.Count("SetPlayerType: wrong value of num 0"), 1);
    EXPECT_EQ(m.PlayerTypes[m.team_size + 4], 2);
    EXPECT_EQ(m.PlayerTypes[m.team_size + 3], before[m.team_size + 3]);

    // A long coach text is formatted within its bounds.
    trace.Clear();
    Hear("online_coach_left (freeform \"" + std::string(3000, '(') + "\"))");
    EXPECT_TRUE(trace.Contains("RECIEVED FROM ONLINE COACH"));
}

// The parser hands a player's words, and only those, to the registered
// hearing, as they come after the time; with none registered they go nowhere.
TEST_F(HearParserTest, PlayersWordsGoToTheRegisteredHearing)
{
    // Records every text and time that the parser hands to ParseHearMessage.
    struct Recording : HeardTeamText {
        std::vector<std::string> texts;
        std::vector<Time> times;
        void ParseHearMessage(const char* text, const Time& time) override
        {
            texts.push_back(text);
            times.push_back(time);
        }
    } hearing;
    // While this is registered, player texts go to it. After it is reset to nullptr, the "our 4"
    // text goes nowhere.
    SetHeardTeamText(&hearing);
    Hear("referee play_on)");
    Hear("online_coach_left (freeform \"(1 2)\"))");
    Hear("-30 our 3 \"hello\")");
    Hear("self \"hi\")");
    SetHeardTeamText(nullptr);
    Hear("-30 our 4 \"hello\")");
    // Each text starts at the space after the time and keeps the closing parenthesis. Referee and
    // coach texts are never handed over.
    EXPECT_EQ(hearing.texts, (std::vector<std::string>{" -30 our 3 \"hello\")", " self \"hi\")"}));
    EXPECT_EQ(hearing.times, (std::vector<Time>{Time(21, 0), Time(21, 0)}));
    EXPECT_FALSE(trace.Contains("MyError"));
}

} // namespace
