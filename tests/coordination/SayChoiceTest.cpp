/*
 * Tests what the sender chooses to say and how the hearer receives it. ChooseSayType works through
 * fixed priorities: an unknown own position, penalties, the ball at my feet, our fastest player,
 * an opponent worth reporting, and then me and the ball. SelectOpponents and
 * SelectDefenseOppponentsToSay rank opponents. The remembered told confidences age by 0.99 per
 * cycle and decide when an opponent is told again. AnswerQuestion maps each question code to an
 * answer type or to -1. The round trips compose through SenderSays and let the hearer decode the
 * result.
 */
#include <cmath>
#include <functional>

#include "coordination/SayChoiceFixture.h"

namespace {

using Arrange = std::function<void(SayChoicePair&)>;

// Number 7 at (10, 5) in play on, the ball ahead at (20, 5) rolling at
// (0.5, 0), both surely known; nothing heard since cycle 0.
struct ChoicePair : SayChoicePair {
    // All cases start from this state, and each case's setup then changes only what it names.
    ChoicePair()
    {
        MeAt(Vector(10, 5));
        BallAt(Vector(20, 5), 1, Vector(0.5f, 0), 1);
    }
};

void NothingMore(SayChoicePair&) {}

TEST(ChooseSayType, ThePrioritiesOfTheChoice)
{
    const struct {
        const char* what;
        Arrange setup;
        int type;
        int report; // ReportPlayer after, when the type reports a player
    } cases[] = {
        {"my position unknown", [](SayChoicePair& p) { p.sender.OwnPosConf = 0; }, SMT_Empty, 0},
        {"ball unknown, nobody known", [](SayChoicePair& p) { p.sender.Ball.pos_conf = 0; }, SMT_Me, 0},
        {"ball unknown: the best-known opponent, the higher number on a tie",
         [](SayChoicePair& p) {
             // Opponents 3 and 6 tie at 0.8, and the higher number wins. Opponent 2 is known less
             // well.
             p.sender.Ball.pos_conf = 0;
             p.Opponent(3, Vector(0, 0), 0.8f);
             p.Opponent(6, Vector(5, 0), 0.8f);
             p.Opponent(2, Vector(5, 5), 0.7f);
         },
         SMT_MePlayer, -6},
        {"our penalty: their goalie",
         [](SayChoicePair& p) {
             p.sender.CurrentPlayMode = PM_MyPenaltyTaken;
             p.sender.TheirGoalieNumber = 1;
             // The goalie's number is known and he is seen, so he is reported as -1.
             p.Opponent(1, Vector(50, 0), 0.6f);
         },
         SMT_MePlayer, -1},
        {"our penalty, their goalie not known",
         [](SayChoicePair& p) {
             p.sender.CurrentPlayMode = PM_MyPenaltyTaken;
             p.sender.TheirGoalieNumber = 1;
         },
         SMT_MeBall, 0},
        {"our penalty, a forged goalie number",
         [](SayChoicePair& p) {
             p.sender.CurrentPlayMode = PM_MyPenaltyTaken;
             // 40 names no player, so the choice falls back to me and the ball.
             p.sender.TheirGoalieNumber = 40;
         },
         SMT_MeBall, 0},
        {"their penalty", [](SayChoicePair& p) { p.sender.CurrentPlayMode = PM_TheirPenaltyTaken; }, SMT_BallPosVel, 0},
        {"ball at my feet, nobody to report", [](SayChoicePair& p) { p.BallAt(Vector(10.5f, 5)); }, SMT_BallKickable, 7},
        {"ball at my feet, an opponent near",
         [](SayChoicePair& p) {
             // The ball is 0.5 from me, which counts as at my feet. With nobody to report,
             // ReportPlayer names me, 7.
             p.BallAt(Vector(10.5f, 5));
             p.Opponent(4, Vector(15, 5), 0.95f);
         },
         SMT_BallKickable, -4},
        {"our fastest known better by me", [](SayChoicePair& p) { p.team.Fastest(9); }, SMT_FastestTeammate + 8, 0},
        {"our fastest before an opponent to report",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             p.Opponent(4, Vector(15, 5), 0.95f);
         },
         SMT_FastestTeammate + 8, 0},
        {"our fastest, but a teammate holds the ball",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             // Teammate 9 stands 0.5 from the ball, so he holds it and the fastest report gives
             // way.
             p.Teammate(9, Vector(20.5f, 5));
         },
         SMT_MeBall, 0},
        {"our fastest, the ball deep in our half",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             p.BallAt(Vector(-35, 5), 1, Vector(0.5f, 0), 1);
         },
         SMT_MeBall, 0},
        {"our fastest, my ball velocity not sure enough",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             // With velocity confidence 0.8, my ball is not sure enough to be sent as the fastest
             // report.
             p.sender.Ball.vel_conf = 0.8f;
         },
         SMT_MeBall, 0},
        // k = 0: both thresholds are 1.
        {"our fastest, the ball just reported",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             p.sender.HeardBallConf = p.sender.HeardBallVelConf = 0.9f;
             p.sender.HeardBallTime = p.sender.HeardBallVelTime = Time(p.cycle, 0);
         },
         SMT_MeBall, 0},
        {"our fastest, only the ball position just reported",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             // Only the ball's velocity is still unreported, so the fastest report stays.
             p.sender.HeardBallConf = 0.9f;
             p.sender.HeardBallTime = Time(p.cycle, 0);
         },
         SMT_FastestTeammate + 8, 0},
        // 25 cycles of a sure report: no threshold at all.
        {"our fastest, my ball poor but the report old and sure",
         [](SayChoicePair& p) {
             p.team.Fastest(9);
             p.sender.Ball.pos_conf = p.sender.Ball.vel_conf = 0.85f;
             p.sender.HeardBallConf = p.sender.HeardBallVelConf = 1;
             p.sender.HeardBallTime = p.sender.HeardBallVelTime = Time(p.cycle - 25, 0);
         },
         SMT_FastestTeammate + 8, 0},
        {"an opponent worth reporting", [](SayChoicePair& p) { p.Opponent(4, Vector(15, 5), 0.95f); }, SMT_MePlayer, -4},
        {"nothing special", NothingMore, SMT_MeBall, 0},
    };
    // Each case uses a fresh pair, and no case may trace an error.
    for (const auto& c : cases) {
        ChoicePair p;
        c.setup(p);
        TraceCapture trace;
        EXPECT_EQ(p.sender.ChooseSayType(), c.type) << c.what;
        if (c.report != 0) {
            EXPECT_EQ(p.sender.ReportPlayer, c.report) << c.what;
        }
        EXPECT_FALSE(trace.Contains("MyError")) << c.what;
    }
}

// Copies only the first count entries, so stale slots do not matter.
std::vector<int> Selected(int (&opponents)[Communicate::kSelectedRoom], int count)
{
    return std::vector<int>(opponents, opponents + count);
}

TEST(SelectOpponents, TheBlockerTheLineSetterThenTheBestKnownNearTheBall)
{
    // 1..3 well known near the ball; 4 too far from it, 5 not known well enough.
    const Arrange field = [](SayChoicePair& p) {
        p.Opponent(1, Vector(22, 5), 0.91f);
        p.Opponent(2, Vector(25, 5), 0.99f);
        p.Opponent(3, Vector(21, 0), 0.95f);
        p.Opponent(4, Vector(-30, 5), 0.99f);
        p.Opponent(5, Vector(20, 6), 0.9f);
        p.Opponent(6, Vector(40, 30), 0.7f);
    };
    const struct {
        const char* what;
        Arrange setup;
        std::vector<int> selected;
    } cases[] = {
        {"by confidence", field, {2, 3}},
        {"nobody", NothingMore, {}},
        {"the blocker of a pass to me while a teammate brings the ball",
         [field](SayChoicePair& p) {
             // The blocker of the pass from the ball to me comes first while teammate 9 brings the
             // ball. The best-known opponent, 2, follows.
             field(p);
             p.team.Fastest(9);
             p.passLines.blocker = 6;
         },
         {6, 2}},
        {"no blocker while I bring the ball",
         [field](SayChoicePair& p) {
             field(p);
             p.team.Fastest(7);
             p.passLines.blocker = 6;
         },
         {2, 3}},
        {"no blocker while they are first",
         [field](SayChoicePair& p) {
             field(p);
             // A tie at 8 cycles does not make us first, so no blocker is sought.
             p.team.Fastest(9, 8);
             p.passLines.blocker = 6;
         },
         {2, 3}},
        {"the one who sets their offside line",
         [field](SayChoicePair& p) {
             field(p);
             // The offside-line setter 6 goes ahead of their fastest player, 1.
             p.sender.TheirOffsideLinePlayer = 6;
             p.team.fastestOpponent = 1;
         },
         {6, 2}},
        {"else their fastest",
         [field](SayChoicePair& p) {
             field(p);
             p.team.fastestOpponent = 1;
         },
         {1, 2}},
        {"offered twice, chosen once",
         [field](SayChoicePair& p) {
             field(p);
             // Opponent 2 is both the line setter and the best known, so he is listed once and 3
             // follows.
             p.sender.TheirOffsideLinePlayer = 2;
         },
         {2, 3}},
        {"told already with what I know now",
         [field](SayChoicePair& p) {
             field(p);
             // Opponent 2 was already told at 0.99, so he is skipped. Next come 3 and 1: 5 at 0.9
             // is not known well enough, and 4 is too far from the ball.
             p.sender.ReportedOpponentConf[2] = 0.99f;
         },
         {3, 1}},
    };
    for (const auto& c : cases) {
        ChoicePair p;
        c.setup(p);
        int opponents[Communicate::kSelectedRoom] = {};
        const int count = p.sender.SelectOpponents(opponents);
        EXPECT_EQ(Selected(opponents, count), c.selected) << c.what;
    }

    ChoicePair p;
    field(p);
    p.team.Fastest(9);
    int opponents[Communicate::kSelectedRoom] = {};
    TraceCapture trace;
    p.sender.SelectOpponents(opponents);
    // The pass from the ball to me.
    ASSERT_EQ(p.passLines.asked.size(), 1u);
    EXPECT_EQ(p.passLines.asked[0].first, Vector(20, 5));
    EXPECT_EQ(p.passLines.asked[0].second, Vector(10, 5));
    EXPECT_TRUE(trace.Contains("SelectOpponents:: num = 2; opp1 = 2 (conf 0.99); opp2 = 3 (conf 0.95)"));
    // Selecting does not write the told memory. Only ChooseSayType does.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(p.sender.ReportedOpponentConf[n], Communicate::kNotReported) << "choosing is not telling: " << n;
}

TEST(SelectDefenseOppponentsToSay, TheirFastestThenTheBestKnownDeepInOurHalf)
{
    ChoicePair p;
    p.BallAt(Vector(-35, 0));
    p.team.fastestOpponent = 8;
    // Their fastest player, 8, goes first despite his 0.7. Then comes the best-known opponent deep
    // in our half, 9.
    p.Opponent(8, Vector(-30, 0), 0.7f);
    p.Opponent(9, Vector(-25, 0), 0.95f);
    p.Opponent(10, Vector(-19, 0), 0.99f); // not deep enough
    p.Opponent(11, Vector(-20, 3), 0.92f);
    int opponents[Communicate::kSelectedRoom] = {};
    TraceCapture trace;
    int count = p.sender.SelectDefenseOppponentsToSay(opponents);
    EXPECT_EQ(Selected(opponents, count), (std::vector<int>{8, 9}));
    EXPECT_TRUE(trace.Contains("SelectDefenseOppponentsToSay:: num = 2; opp1 = 8 (conf 0.70); opp2 = 9 (conf 0.95)"));

    p.team.fastestOpponent = 0;
    count = p.sender.SelectDefenseOppponentsToSay(opponents);
    // Without a fastest opponent, the two best-known deep players, 9 and 11, are chosen.
    EXPECT_EQ(Selected(opponents, count), (std::vector<int>{9, 11}));

    // With the ball at x = -29, no opponent is selected.
    p.BallAt(Vector(-29, 0));
    EXPECT_EQ(p.sender.SelectDefenseOppponentsToSay(opponents), 0);
}

// Only the opponent that goes out is remembered as told: the second one
// chosen stays to be told, and the fastest-teammate report tells nobody.
TEST(ChooseSayType, RemembersOnlyTheOpponentItWrites)
{
    ChoicePair p;
    p.BallAt(Vector(-35, 0));
    p.team.fastestOpponent = 8;
    p.Opponent(8, Vector(-30, 0), 0.7f);
    p.Opponent(9, Vector(-25, 0), 0.95f);
    // The first call tells 8 and remembers 0.7. The second tells 9. With both remembered and no
    // aging, the third falls back to me and the ball.
    EXPECT_EQ(p.sender.ChooseSayType(), SMT_MePlayer);
    EXPECT_EQ(p.sender.ReportPlayer, -8);
    EXPECT_FLOAT_EQ(p.sender.ReportedOpponentConf[8], 0.7f);
    EXPECT_EQ(p.sender.ReportedOpponentConf[9], Communicate::kNotReported);
    EXPECT_EQ(p.sender.ChooseSayType(), SMT_MePlayer);
    EXPECT_EQ(p.sender.ReportPlayer, -9);
    EXPECT_EQ(p.sender.ChooseSayType(), SMT_MeBall) << "both told, nothing aged";

    ChoicePair q;
    q.team.Fastest(9);
    q.Opponent(4, Vector(15, 5), 0.95f);
    // The fastest report takes priority and leaves opponent 4 unremembered.
    EXPECT_EQ(q.sender.ChooseSayType(), SMT_FastestTeammate + 8);
    EXPECT_EQ(q.sender.ReportedOpponentConf[4], Communicate::kNotReported);
}

TEST(ChooseSayType, AnOpponentIsToldAgainOnceWhatWasSaidHasAgedBelowWhatIKnow)
{
    ChoicePair p;
    p.Opponent(4, Vector(15, 5), 0.95f);
    // Sets the clock and the current confidence, ages the memory, and then chooses.
    const auto say = [&p](int at, float conf) {
        p.sender.CurrentTime = Time(at, 0);
        p.sender.TheirPlayer(4)->pos_conf = conf;
        p.sender.AgeReportedOpponents();
        return p.sender.ChooseSayType();
    };
    EXPECT_EQ(say(21, 0.95f), SMT_MePlayer);
    EXPECT_EQ(say(21, 0.95f), SMT_MeBall) << "told this cycle";
    // At cycle 22 the told 0.95 ages to 0.95 × 0.99 = 0.9405, still at least 0.94, so opponent 4
    // is not told. At cycle 23 it is 0.9405 × 0.99 ≈ 0.931, below 0.94, so he is told again and
    // 0.94 is stored.
    EXPECT_EQ(say(22, 0.94f), SMT_MeBall) << "0.9405 told";
    EXPECT_EQ(say(23, 0.94f), SMT_MePlayer) << "aged to 0.931";
    EXPECT_FLOAT_EQ(p.sender.ReportedOpponentConf[4], 0.94f);
    EXPECT_EQ(p.sender.ConfDecayTime, Time(23, 0));
    // Several cycles at once age by as many steps.
    p.sender.CurrentTime = Time(26, 0);
    p.sender.AgeReportedOpponents();
    EXPECT_NEAR(p.sender.ReportedOpponentConf[4], 0.94 * std::pow(0.99, 3), 1e-6);
    EXPECT_EQ(p.sender.ReportedOpponentConf[5], Communicate::kNotReported) << "nothing told ages into something";
}

TEST(AnswerQuestion, TheAnswerOfEachCodeClosesTheQuestion)
{
    // Teammates 2 (the asker of code 6) and 9, opponent 4 near the ball.
    const Arrange field = [](SayChoicePair& p) {
        p.Teammate(2, Vector(-20, 0));
        p.Teammate(9, Vector(30, 5));
        p.Opponent(4, Vector(15, 5), 0.95f);
    };
    const Arrange ballUnknown = [](SayChoicePair& p) { p.sender.Ball.pos_conf = 0; };
    const Arrange velocityUnknown = [](SayChoicePair& p) { p.sender.Ball.vel_conf = 0; };
    const Arrange ballStill = [](SayChoicePair& p) { p.BallAt(Vector(20, 5), 1, Vector(0, 0), 1); };
    const struct {
        const char* what;
        int code;
        int subject;
        Arrange setup;
        int answer;
        int report;
    } cases[] = {
        {"ball and its motion", 5, 0, NothingMore, SMT_BallPosVel, 0},
        {"ball and its motion, the motion unknown", 5, 0, velocityUnknown, -1, 0},
        {"the ball", 0, 0, NothingMore, SMT_MeBall, 0},
        {"the ball, unknown", 0, 0, ballUnknown, -1, 0},
        {"me and the rolling ball", 2, 7, NothingMore, SMT_MeBall, 7},
        {"me and the ball of unknown motion", 3, 7, velocityUnknown, SMT_MeBall, 7},
        {"me and the still ball", 3, 7, ballStill, SMT_MeBallStill, 7},
        {"an opponent", 1, -4, NothingMore, SMT_MePlayer, -4},
        {"a teammate", 1, 9, NothingMore, SMT_MePlayer, 9},
        {"a player I do not know", 1, 5, NothingMore, -1, 5},
        {"a player who cannot be", 1, 40, NothingMore, -1, 40},
        {"a teammate and the ball", 4, 9, NothingMore, SMT_PlayerBall, 9},
        {"a teammate and the unknown ball", 4, 9, ballUnknown, -1, 9},
        {"who blocks the pass", 6, 9, NothingMore, SMT_PlayerBall, -4},
        {"who blocks a pass to an unknown teammate", 6, 5, NothingMore, -1, 5},
        {"who blocks a pass to an opponent", 6, -4, NothingMore, -1, -4},
        {"no subject", 9, 0, NothingMore, -1, 0},
        {"a set-play code", 7, 0, NothingMore, -1, 0},
    };
    // Asker 2 and blocker 4 are the same in every case. Every answer, even -1 for nothing to
    // answer, closes the question. Code 6 reports the blocker, -4, whatever the subject.
    for (const auto& c : cases) {
        ChoicePair p;
        field(p);
        c.setup(p);
        p.passLines.blocker = 4;
        p.sender.QuestionOpen = true;
        p.sender.QuestionCode = c.code;
        p.sender.ReportPlayer = c.subject;
        p.sender.QuestionAsker = 2;
        EXPECT_EQ(p.sender.AnswerQuestion(), c.answer) << c.what;
        EXPECT_EQ(p.sender.ReportPlayer, c.report) << c.what;
        EXPECT_FALSE(p.sender.QuestionOpen) << c.what;
    }

    // Not knowing where I am, I answer nothing and the question waits.
    ChoicePair p;
    // Without my own position nothing is said, and the question stays open for a later cycle.
    p.sender.OwnPosConf = 0;
    p.sender.QuestionOpen = true;
    p.sender.QuestionCode = 0;
    EXPECT_EQ(p.sender.ChooseSayType(), SMT_Empty);
    EXPECT_TRUE(p.sender.QuestionOpen);
    // A question I cannot answer leaves the normal choice.
    ChoicePair q;
    q.Opponent(4, Vector(15, 5), 0.95f);
    q.sender.QuestionOpen = true;
    q.sender.QuestionCode = 1;
    q.sender.ReportPlayer = 5;
    EXPECT_EQ(q.sender.ChooseSayType(), SMT_MePlayer);
    EXPECT_EQ(q.sender.ReportPlayer, -4);
}

TEST(AnswerQuestion, TheBlockerOfAPassFromTheAskerOrFromWhereHeGetsTheBall)
{
    const auto ask = [](ChoicePair& p) {
        p.Teammate(2, Vector(-20, 0));
        p.Teammate(9, Vector(30, 5));
        p.sender.QuestionOpen = true;
        p.sender.QuestionCode = 6;
        p.sender.ReportPlayer = 9;
        p.sender.QuestionAsker = 2;
        return p.sender.AnswerQuestion();
    };
    {
        ChoicePair p;
        p.passLines.blocker = 4;
        EXPECT_EQ(ask(p), SMT_PlayerBall);
        ASSERT_EQ(p.passLines.asked.size(), 1u);
        // The line runs from the asker's place to the subject, teammate 9.
        EXPECT_EQ(p.passLines.asked[0].first, Vector(-20, 0));
        EXPECT_EQ(p.passLines.asked[0].second, Vector(30, 5));
    }
    {
        // The asker gets the still ball first: he passes from there.
        ChoicePair p;
        // The asker is fastest to a still ball, so the line starts within 1.5 of the ball rather
        // than at his own place.
        p.BallAt(Vector(-10, 0), 1, Vector(0, 0), 1);
        p.team.Fastest(2);
        p.passLines.blocker = 4;
        EXPECT_EQ(ask(p), SMT_PlayerBall);
        ASSERT_EQ(p.passLines.asked.size(), 1u);
        EXPECT_LT(Vector::Distance(p.passLines.asked[0].first, Vector(-10, 0)), 1.5f);
    }
    {
        // Nobody on the line and no opponent to the ball: me and the ball.
        ChoicePair p;
        EXPECT_EQ(ask(p), SMT_MeBall);
        // ReportPlayer keeps the subject, 9.
        EXPECT_EQ(p.sender.ReportPlayer, 9);
    }
    {
        // Nobody on the line: their fastest to the ball.
        ChoicePair p;
        p.Opponent(4, Vector(22, 5), 0.95f);
        // Opponent 4 stands still near the ball, so he is reported as their fastest to it.
        p.Move(*p.sender.TheirPlayer(4), Vector(0, 0), 1, p.cycle);
        EXPECT_EQ(ask(p), SMT_PlayerBall);
        EXPECT_EQ(p.sender.ReportPlayer, -4);
    }
}

// What each choice means reaches the hearer, composed and decoded as sent.
TEST(SayChoiceRoundTrip, TheHearerLearnsWhatTheChoiceMeant)
{
    const struct {
        const char* what;
        Arrange setup;
        std::vector<std::string> heard;
    } cases[] = {
        {"me and the ball", NothingMore, {"ball (20.5, 5.0) 0.900 d0.0", "l7 (10.0, 5.0) 0.990 d0.0"}},
        {"an opponent",
         [](SayChoicePair& p) { p.Opponent(4, Vector(15, 5), 0.95f); },
         {"l7 (10.0, 5.0) 0.990 d0.0", "r4 (15.0, 5.0) 0.931 d10.0"}},
        {"the ball at my feet and the opponent near it",
         [](SayChoicePair& p) {
             p.BallAt(Vector(10.5f, 5));
             p.Opponent(4, Vector(12, 5), 0.95f);
         },
         {"ball (10.5, 5.0) 0.900 d0.0", "r4 (12.0, 5.0) 0.931 d10.0"}},
        {"nothing, when I do not know where I am", [](SayChoicePair& p) { p.sender.OwnPosConf = 0; }, {}},
    };
    for (const auto& c : cases) {
        ChoicePair p;
        p.HearerKnowsHimself();
        c.setup(p);
        // The sender's clock runs one cycle past the one set up, so SenderSays composes for a new
        // cycle.
        p.sender.CurrentTime = Time(p.cycle + 1, 0);
        const std::string command = p.SenderSays();
        ASSERT_NE(command, "") << c.what;
        p.Hear(p.Quoted(command));
        EXPECT_EQ(p.Heard(p.hearer), c.heard) << c.what << ": " << command;
    }

    // Our fastest: the hearer learns who it is, and the ball with its motion.
    ChoicePair p;
    p.HearerKnowsHimself();
    p.team.Fastest(9);
    p.sender.CurrentTime = Time(p.cycle + 1, 0);
    p.Hear(p.Quoted(p.SenderSays()));
    ASSERT_EQ(p.teamPlay.fastest.size(), 1u);
    EXPECT_EQ(p.teamPlay.fastest[0].teammate, 9);
    EXPECT_EQ(p.Heard(p.hearer), (std::vector<std::string>{"ball (20.5, 5.0) 0.900 d0.0", "ball vel (0.46, 0.00) 0.900"}));
}

// A question heard from the goalie is answered by the next message of a
// player who may speak.
TEST(SayChoiceRoundTrip, AQuestionHeardIsAnsweredInTheNextSay)
{
    ChoicePair p;
    p.HearerKnowsHimself();
    char question[Communicate::kSayMessageRoom] = {};
    // Question code 5 with subject symbol 11, which by the question's offset of 11 names no
    // player. The sender number in the hear text is 1.
    SayCursor(question) << SMT_Question << 5 << 11 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    const std::string heard = std::string(" -30 our 1 \"") + question + "\")";
    // The raw hear text, closing parenthesis included, goes straight to the sender's parser,
    // making him the one who heard the question.
    p.sender.ParseHearMessage(heard.c_str(), Time(p.cycle, 0));
    ASSERT_TRUE(p.sender.QuestionOpen);
    ASSERT_EQ(p.sender.QuestionCode, 5);

    p.sender.CurrentTime = Time(p.cycle + 1, 0);
    const std::string command = p.SenderSays();
    EXPECT_EQ(command.substr(0, 7), "(say \"+") << "the ball and its motion";
    // Composing the answer closed the question.
    EXPECT_FALSE(p.sender.QuestionOpen);
    p.Hear(p.Quoted(command));
    EXPECT_EQ(p.Heard(p.hearer), (std::vector<std::string>{"ball (20.5, 5.0) 0.900 d0.0", "ball vel (0.46, 0.00) 0.900"}));
}

} // namespace
