/*
 * Tests that the hearer refuses faulty team messages without keeping any part of them. FaultPair
 * prepares sender and hearer with scenarios loaded. Its Valid builds a well-formed message of any
 * type, and ExpectNothingTaken checks that the world model and the recorded team-play,
 * through-pass and scenario calls are untouched. The tests cut messages short, put foreign
 * characters in, break the hear frame and forge numbers and confidences, each time checking both
 * the trace report and the stored state. They end with decoder details: the opponent memory, the
 * goalie ignoring a report, and the aging of heard ball confidences.
 */
#include "coordination/SayAlphabet.h"
#include "coordination/TeamMessageFixture.h"
#include "uncalled/PassNotices.h"

namespace {

using Lines = std::vector<std::string>;

// Number 2 hears; what is heard would be good news to him.
struct FaultPair : TeamPair {
    FaultPair()
    {
        // The sender must know the field before Valid composes from it.
        SenderKnowsTheField();
        HearerKnowsHimself();
        scenarios.loaded = true;
    }

    // A well-formed message of the type: composed where the composer can
    // (the pass notices to teammate 9), else the type symbol and symbols of
    // value 9 (a valid receiver, code and player).
    std::string Valid(int type)
    {
        char message[Communicate::kSayMessageRoom] = {};
        if (type == SMT_Pass || type == SMT_Reserved) {
            // Pass and reserved messages go through ComposePassMessage, addressed to teammate 9. A
            // failed expectation is recorded, but whatever was written is still returned.
            EXPECT_TRUE(ComposePassMessage(sender, message, type, 9));
            return message;
        }
        SayCursor cursor(message);
        cursor << type;
        // SayMessageSymbols counts the type symbol too, so padding starts at 1. For example, a
        // ten-symbol layout gets nine symbols of value 9 after the type.
        if (!sender.ComposeSayMessage(message + 1, type)) {
            for (int i = 1; i < SayMessageSymbols(type); ++i)
                cursor << 9;
        }
        return message;
    }

    // Nothing of a dropped message reached the world model or the stand-ins.
    void ExpectNothingTaken(const std::string& what)
    {
        EXPECT_EQ(Heard(hearer), Lines{}) << what;
        // A fresh pair holds Time(-1, 0) here, so any accepted message would have moved it.
        EXPECT_EQ(hearer.LastHeardTime, Time(-1, 0)) << what;
        EXPECT_FALSE(hearer.QuestionOpen) << what;
        EXPECT_TRUE(teamPlay.fastest.empty() && teamPlay.scenarioSigns.empty() && teamPlay.rests.empty()) << what;
        EXPECT_TRUE(throughPass.begins.empty() && throughPass.answers.empty() && throughPass.cancels == 0) << what;
        EXPECT_TRUE(scenarios.starts.empty() && scenarios.stops == 0) << what;
    }
};

// Joins the gtest base with FaultPair, so each TEST_F body starts from the FaultPair constructor.
struct HeardFaults : ::testing::Test, FaultPair {};

// Only types with a layout, meaning a symbol count above zero, are collected.
std::vector<int> LaidOutTypes()
{
    std::vector<int> types;
    for (int type = 0; type < kSayAlphabetSize; ++type) {
        if (SayMessageSymbols(type) > 0)
            types.push_back(type);
    }
    return types;
}

// A baseline for the fault tests below: every intact message is taken whole, stamped with the
// current cycle, and no drop is traced.
TEST(HeardFaultsSetUp, EveryLaidOutTypeIsTakenWhole)
{
    for (int type : LaidOutTypes()) {
        FaultPair p;
        TraceCapture trace;
        p.Hear(p.Valid(type));
        EXPECT_EQ(p.hearer.LastHeardTime, Time(p.cycle, 0)) << type;
        EXPECT_FALSE(trace.Contains("dropped")) << type;
    }
}

TEST(HeardFaultsOfText, AMessageShorterThanItsLayoutIsDropped)
{
    for (int type : LaidOutTypes()) {
        // Every prefix length from 1 to one short of the layout. The trace must name the cut
        // length exactly once.
        for (int cut = 1; cut < SayMessageSymbols(type); ++cut) {
            FaultPair p;
            TraceCapture trace;
            p.Hear(p.Valid(type).substr(0, static_cast<size_t>(cut)));
            const std::string what = "type " + std::to_string(type) + " cut to " + std::to_string(cut);
            EXPECT_EQ(trace.Count("dropped: " + std::to_string(cut) + " of its"), 1) << what;
            p.ExpectNothingTaken(what);
        }
    }
}

TEST(HeardFaultsOfText, ACharacterOutsideTheAlphabetDropsTheMessage)
{
    const int types[] = {SMT_MeBall, SMT_BallPosVel, SMT_Question, SMT_ScenarioStart, SMT_ThroughPassBegin,
                         SMT_ThroughPassAnswer, SMT_Rest, SMT_BallKickable, 57};
    for (int type : types) {
        // Punctuation outside the alphabet, two control characters and a byte above 127.
        for (char foreign : {'!', ',', '{', '\x01', '\x7f', static_cast<char>(0xE9)}) {
            const std::string valid = FaultPair().Valid(type);
            // Position 0 holds the type symbol and is left alone, so only the body is garbled.
            for (size_t at = 1; at < valid.size(); ++at) {
                FaultPair p;
                std::string garbled = valid;
                garbled[at] = foreign;
                TraceCapture trace;
                p.Hear(garbled);
                const std::string what = "type " + std::to_string(type) + " at " + std::to_string(at);
                EXPECT_EQ(trace.Count("outside the say alphabet"), 1) << what;
                // The message must be refused by the alphabet check before any decode call sees
                // the foreign character.
                EXPECT_FALSE(trace.Contains("not right val in decode function")) << what;
                p.ExpectNothingTaken(what);
            }
        }
    }
}

TEST_F(HeardFaults, ABrokenFrameIsReportedAndNothingRead)
{
    const struct {
        std::string rest;
        const char* report;
    } cases[] = {
        {"-30 our 7 \"" + Valid(SMT_BallPosVel), "no closing quote"},
        {"-30 our 7 \"", "no closing quote"},
        {"-30 our 7 \"\"", "no type symbol"},
        {"-30 our 7 \"!+-hSE-m+0c\"", "no type symbol"},
        {"-30 our 7 \"\x7f\"", "no type symbol"},
        {"-30 our 7 \"" + std::string(1, CodeToChar(17)) + "         \"", "sayType not valid!!!"},
        {"-30 our 7 \"" + std::string(1, CodeToChar(73)) + "         \"", "sayType not valid!!!"},
        {"-30 our 7 ", "unreadable format"},
        {"-30 our 7", "unreadable format"},
        {"-30 our", "unreadable format"},
        {"-30 our x \"+\"", "unreadable format"},
        {"-30 our 7\"+-hSE-m+0c\"", "unreadable format"},
        {"-30 our 1234 \"+\"", "unreadable format"},
        {"-30 ours 7 \"+\"", "unreadable format"},
        {"-30 xyz 7 \"+\"", "unreadable format"},
        {"-30", "unreadable format"},
        // Senders that are no teammates.
        {"-30 our 0 \"" + Valid(SMT_Me) + "\"", "from no teammate (0)"},
        {"-30 our 12 \"" + Valid(SMT_Me) + "\"", "from no teammate (12)"},
        {"-30 our 999 \"" + Valid(SMT_Me) + "\"", "from no teammate (999)"},
        {"-30 our -3 \"" + Valid(SMT_Me) + "\"", "unreadable format"},
    };
    // Cases share one fixture. Since each refused case takes nothing, ExpectNothingTaken also
    // confirms that nothing built up across cases.
    for (const auto& c : cases) {
        TraceCapture trace;
        HearText(c.rest);
        EXPECT_EQ(trace.Count(c.report), 1) << c.rest;
        EXPECT_EQ(trace.Count("MyError"), 1) << c.rest;
        ExpectNothingTaken(c.rest);
    }
    // Passed over without a word: my own echo, the opponents.
    TraceCapture trace;
    // Echoes of my own messages and opponents' messages are skipped without any trace line.
    for (const std::string& rest : {std::string("self \"+-hSE-m+0c\""), std::string("12 opp \"+-hSE-m+0c\""),
                                    std::string("-30 opp 7 \"+-hSE-m+0c\"")})
        HearText(rest);
    EXPECT_TRUE(trace.Lines().empty());
    ExpectNothingTaken("not ours");
}

TEST_F(HeardFaults, OnlyTheFirstTeammateMessageOfACycleIsUsedAndAGarbledOneDoesNotCount)
{
    // The first message, cut to three symbols, is refused. Each --cycle keeps the next hearing in
    // the same cycle, so the refused one does not use up the cycle's message.
    HearText("-30 our 7 \"" + Valid(SMT_Me).substr(0, 3) + "\"");
    --cycle;
    HearText("-30 our 7 \"" + Valid(SMT_Me) + "\"");
    --cycle;
    TraceCapture trace;
    // The sender moves before the third message, so a third message that was taken would show up
    // as another line.
    sender.SetMyPosition(Vector(-40, 20), Time(cycle, 0));
    HearText("-30 our 9 \"" + Valid(SMT_Me) + "\"");
    EXPECT_EQ(trace.Count("hear more then one message in this circle!! lost one or more msg"), 1);
    EXPECT_EQ(Heard(hearer), Lines{"l7 (10.0, 5.0) 0.990 d0.0"});
}

// Forged numbers never put a player into the world model that the team does
// not have, and a forged question or pass names nobody.
TEST_F(HeardFaults, NumbersThatNameNoPlayerAreDropped)
{
    // MePlayer with the number symbol forged: 11 is "player 0", 23 is 12, 73 is 62.
    for (int symbol : {11, 23, 73}) {
        // ReportPlayer 9 makes MePlayer carry teammate 9, whose number symbol at index 9 is then
        // forged.
        sender.ReportPlayer = 9;
        std::string message = Valid(SMT_MePlayer);
        message[9] = CodeToChar(symbol);
        TraceCapture trace;
        Hear(message);
        EXPECT_EQ(trace.Count("with no number (" + std::to_string(symbol - 11) + ") dropped"), 1) << symbol;
    }
    // Only the sender was taken, three times over.
    EXPECT_EQ(Heard(hearer), Lines{"l7 (10.0, 5.0) 0.990 d0.0"});
    // Only the sender, teammate 7, entered the lists, and no opponent did.
    EXPECT_EQ(hearer.TeammateCount, 1);
    EXPECT_EQ(hearer.OpponentCount, 0);

    // Question subjects: 'z' is 62, outside both teams.
    TraceCapture trace;
    // These subjects map to 62, 0 and 12 by the same offset of 11 as the number symbol. All three
    // are refused, and ReportPlayer stays 0.
    const char subjects[] = {CodeToChar(73), CodeToChar(11), CodeToChar(23)};
    for (char subject : subjects) {
        std::string question = "-(" + std::string(1, subject) + "       ";
        Hear(question);
        EXPECT_FALSE(hearer.QuestionOpen) << subject;
        EXPECT_EQ(hearer.ReportPlayer, 0) << subject;
    }
    EXPECT_EQ(trace.Count("about no player"), 3);
    // Symbol 0 minus 11 gives -11, opponent 11, so this question is accepted.
    Hear("-( " + std::string(7, ' ')); // opponent 11 is a player
    EXPECT_TRUE(hearer.QuestionOpen);
    EXPECT_EQ(hearer.ReportPlayer, -11);

    // Through-pass receivers 1..11 only.
    for (int receiver : {0, 12, 73}) {
        char begin[Communicate::kSayMessageRoom] = {};
        // A receiver symbol followed by fixed body symbols. Only the receiver value differs
        // between the three.
        SayCursor(begin) << SMT_ThroughPassBegin << receiver << 18 << 18 << 18 << 18 << 18 << 18 << 3;
        trace.Clear();
        Hear(begin);
        EXPECT_EQ(trace.Count("to no player (" + std::to_string(receiver) + ") dropped"), 1);
    }
    EXPECT_TRUE(throughPass.begins.empty());
    Hear(Valid(SMT_ThroughPassBegin));
    // The intact begin is recorded, which shows that the forged ones were refused only for their
    // receivers.
    EXPECT_EQ(throughPass.begins.size(), 1u);
}

TEST(HeardFaultsSmallTeam, NumbersBeyondTheTeamSizeAreNoPlayers)
{
    FaultPair p;
    // A world model built for five players a side.
    Mem = &p.hearer;
    p.hearer.team_size = 5;
    p.hearer.PoolTeamSize = 0;
    p.hearer.PositionInfo::Initialize();
    p.HearerKnowsHimself();
    ASSERT_EQ(p.hearer.TeamSize(), 5);

    TraceCapture trace;
    // The second argument is the sender number. 7 lies outside a team of five.
    p.Hear(p.Valid(SMT_Me), 7);
    EXPECT_EQ(trace.Count("from no teammate (7)"), 1);
    // Teammate 9 and the fastest teammate 7 name nobody; the rest is used.
    p.sender.ReportPlayer = -4;
    // Sender 3 sends the teammate-9 pair and the fastest-teammate-7 report. Both numbers exceed 5,
    // so only those parts are dropped.
    p.Hear(p.Valid(SMT_TeammatePair + 8), 3);
    p.Hear(p.Valid(50 + 7), 3);
    EXPECT_EQ(trace.Count("with no number (9) dropped"), 1);
    EXPECT_EQ(trace.Count("about no teammate (7) dropped"), 1);
    EXPECT_TRUE(p.teamPlay.fastest.empty());
    // What remains are the ball, its velocity and opponent 4.
    EXPECT_EQ(p.Heard(p.hearer), (Lines{"ball (21.0, -8.0) 0.846 d0.0", "ball vel (0.93, 0.00) 0.801",
                                        "r4 (30.0, -20.0) 0.842 d10.0"}));
}

TEST_F(HeardFaults, NoConfidenceAboveOneIsStored)
{
    // Every confidence symbol at its top, 'z': 1.23.
    const char top = CodeToChar(73);
    // confAt gives the indexes of the confidence symbols in each layout. All of them are set to
    // the top symbol.
    const struct {
        int type;
        std::vector<int> confAt;
    } cases[] = {
        {SMT_MeBall, {4, 8}},          {SMT_MeBallStill, {4, 8, 9}}, {SMT_MePlayer, {4, 8}},
        {SMT_PlayerBall, {4, 9}},      {SMT_BallPosVel, {4, 9}},     {SMT_BallKickable, {4, 8}},
        {SMT_OpponentPair + 3, {4, 8}}, {50 + 7, {4, 9}},
    };
    // Makes the player-carrying types report opponent 4, so ReportedOpponentConf[4] gets written.
    sender.ReportPlayer = -4;
    for (const auto& c : cases) {
        std::string message = Valid(c.type);
        for (int at : c.confAt)
            message[static_cast<size_t>(at)] = top;
        Hear(message);
        const BallObject& ball = hearer.Ball;
        EXPECT_LE(ball.heard_pos_conf, 1.0f) << c.type;
        EXPECT_LE(ball.heard_vel_conf, 1.0f) << c.type;
        EXPECT_LE(hearer.HeardBallConf, 1.0f) << c.type;
        EXPECT_LE(hearer.HeardBallVelConf, 1.0f) << c.type;
        for (int i = 0; i < hearer.TeammateCount; ++i)
            EXPECT_LE(hearer.Teammates[i]->heard_pos_conf, 1.0f) << c.type;
        for (int i = 0; i < hearer.OpponentCount; ++i)
            EXPECT_LE(hearer.Opponents[i]->heard_pos_conf, 1.0f) << c.type;
        EXPECT_LE(hearer.ReportedOpponentConf[4], 1.0f);
        for (const auto& f : teamPlay.fastest)
            EXPECT_TRUE(f.posConf <= 1 && f.velConf <= 1);
    }
    // Only the one fastest-player message in the table adds an entry.
    EXPECT_EQ(teamPlay.fastest.size(), 1u);
    // The top symbol is stored capped at exactly 1.
    EXPECT_EQ(hearer.ReportedOpponentConf[4], 1.0f);
}

TEST_F(HeardFaults, HeardDetailsOfTheDecoders)
{
    // No sender position (its confidence symbol a space): only the ball.
    std::string message = Valid(SMT_MeBall);
    message[4] = ' ';
    Hear(message);
    EXPECT_EQ(Heard(hearer), Lines{"ball (21.0, -8.0) 0.846 d0.0"});

    // The opponent memory: stored when absent, replaced only by clearly more.
    sender.ReportPlayer = -4;
    sender.TheirPlayer(4)->pos_conf = 0.905f; // heard as 0.90
    const struct {
        float held;
        float after;
    } memory[] = {{Communicate::kNotReported, 0.9f}, {0.85f, 0.9f}, {0.895f, 0.895f}, {0.95f, 0.95f}};
    for (const auto& m : memory) {
        hearer.ReportedOpponentConf[4] = m.held;
        Hear(Valid(SMT_MePlayer));
        EXPECT_FLOAT_EQ(hearer.ReportedOpponentConf[4], m.after) << m.held;
    }

    // The goalie who sees the ball well ignores a fastest-player report.
    Place(hearer.Ball, Vector(0, 0), 0.95f, cycle);
    hearer.goalie = 1;
    Hear(Valid(50 + 7));
    EXPECT_TRUE(teamPlay.fastest.empty());
    hearer.goalie = 0;
    Hear(Valid(50 + 7));
    EXPECT_EQ(teamPlay.fastest.size(), 1u);

    // Heard ball confidences age: a weaker report replaces a strong one only
    // when enough cycles have passed.
    hearer.UpdateHeardBallConfs(0.9f, 0.8f, Time(100, 0));
    hearer.UpdateHeardBallConfs(0.85f, 0.0f, Time(100, 0));
    EXPECT_FLOAT_EQ(hearer.HeardBallConf, 0.9f);
    hearer.UpdateHeardBallConfs(0.85f, 0.0f, Time(101, 0)); // 0.81 held
    EXPECT_FLOAT_EQ(hearer.HeardBallConf, 0.85f);
    EXPECT_EQ(hearer.HeardBallTime, Time(101, 0));
    EXPECT_EQ(hearer.HeardBallVelTime, Time(100, 0));
    hearer.UpdateHeardBallConfs(0.01f, 0.01f, Time(108, 0)); // more than six cycles: nothing held
    EXPECT_FLOAT_EQ(hearer.HeardBallConf, 0.01f);
    EXPECT_FLOAT_EQ(hearer.HeardBallVelConf, 0.01f);
}

} // namespace
