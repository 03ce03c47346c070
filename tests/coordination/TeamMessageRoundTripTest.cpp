#include <cmath>
#include <cstring>

#include "coordination/SayAlphabet.h"
#include "coordination/TeamMessageFixture.h"
#include "uncalled/PassNotices.h"

namespace {

using Lines = std::vector<std::string>;

const char* const kSenderHeard = "l7 (10.0, 5.0) 0.990 d0.0";
const char* const kBallHeard = "ball (21.0, -8.0) 0.900 d0.0";
const char* const kBallMoving = "ball vel (0.93, 0.00) 0.675";
const char* const kTeammateHeard = "l9 (-5.0, 12.0) 0.743 d10.0";
const char* const kOpponentHeard = "r4 (30.0, -20.0) 0.842 d10.0";

struct RoundTripPair : TeamPair {
    RoundTripPair()
    {
        SenderKnowsTheField();
        HearerKnowsHimself();
        // Confidences that the coders carry exactly.
        sender.Ball.pos_conf = 1;
        sender.Ball.vel_conf = 0.75f;
        sender.MyPlayer(9)->pos_conf = 0.75f;
        sender.TheirPlayer(4)->pos_conf = 0.85f;
    }

    // The message goes through the sender's say command and the server.
    void SayAndHear(const std::string& message)
    {
        sender.QueueSayMessage(message.c_str());
        sender.CurrentTime = Time(cycle + 1, 0);
        const std::string command = SenderSays();
        EXPECT_EQ(command, "(say \"" + message + "\")");
        Hear(Quoted(command));
    }
};

TEST(RoundTrip, EveryComposedTypeTellsTheHearerWhatTheSenderKnows)
{
    const struct {
        int type;
        int report;
        Lines heard;
    } cases[] = {
        {SMT_MeBall, 0, {kBallHeard, kSenderHeard}},
        // Still: the velocity (0, 0) with the sender's velocity confidence.
        {SMT_MeBallStill, 0, {kBallHeard, "ball vel (0.00, 0.00) 0.675", kSenderHeard}},
        {SMT_MePlayer, -4, {kSenderHeard, kOpponentHeard}},
        {SMT_MePlayer, 9, {kSenderHeard, kTeammateHeard}},
        {SMT_MePlayer, 0, {kSenderHeard}},
        {SMT_MePlayer, -6, {kSenderHeard}}, // unknown to the sender: zeros
        {SMT_PlayerBall, 9, {kBallHeard, kTeammateHeard}},
        {SMT_BallPosVel, 0, {kBallHeard, kBallMoving}},
        {SMT_Me, 0, {kSenderHeard}},
        {SMT_ScenarioStop, 0, {kBallHeard, kBallMoving}},
        {SMT_OppKicked, 0, {kBallHeard, kBallMoving}},
        {SMT_OppHasBall, 0, {kBallHeard, kBallMoving}},
        // Nobody holds the ball in the hearer's view: the still velocity is dropped.
        {SMT_BallKickable, -4, {kBallHeard, kOpponentHeard}},
        {SMT_OpponentPair + 3, 9, {kTeammateHeard, kOpponentHeard}},
        {SMT_TeammatePair + 8, -4, {kTeammateHeard, kOpponentHeard}},
        {50 + 7, 0, {kBallHeard, kBallMoving}},
        {SMT_Empty, 0, {}},
    };
    for (const auto& c : cases) {
        RoundTripPair p;
        p.sender.ReportPlayer = c.report;
        TraceCapture trace;
        p.SayAndHear(p.Composed(c.type));
        EXPECT_EQ(p.Heard(p.hearer), c.heard) << "type " << c.type << " about " << c.report;
        EXPECT_EQ(p.hearer.LastHeardTime, Time(p.cycle, 0));
        EXPECT_FALSE(trace.Contains("MyError")) << c.type;
    }
}

TEST(RoundTrip, HeardConfidencesAndCallsOfTheBallTypes)
{
    RoundTripPair p;
    p.SayAndHear(p.Composed(SMT_BallPosVel));
    EXPECT_FLOAT_EQ(p.hearer.HeardBallConf, 0.9f);
    EXPECT_FLOAT_EQ(p.hearer.HeardBallVelConf, 0.675f);
    EXPECT_EQ(p.hearer.HeardBallTime, Time(p.cycle, 0));

    p.SayAndHear(p.Composed(50 + 7));
    ASSERT_EQ(p.teamPlay.fastest.size(), 1u);
    const auto& report = p.teamPlay.fastest[0];
    EXPECT_EQ(report.teammate, 7);
    // The p.hearer does not know where the p.sender stands.
    EXPECT_NEAR(report.distance, std::hypot(121.0, 92.0), 1e-3);
    EXPECT_FLOAT_EQ(report.posConf, 0.9f);
    EXPECT_FLOAT_EQ(report.velConf, 0.675f);

    // Type 15 ends the through pass, and a scenario only when one runs.
    p.SayAndHear(p.Composed(SMT_OppHasBall));
    EXPECT_EQ(p.throughPass.cancels, 1);
    EXPECT_EQ(p.scenarios.stops, 0);
    p.scenarios.running = true;
    p.SayAndHear(p.Composed(SMT_OppHasBall));
    EXPECT_EQ(p.scenarios.stops, 1);
    // Type 8 stops whenever scenarios are loaded.
    p.scenarios.running = false;
    p.SayAndHear(p.Composed(SMT_ScenarioStop));
    EXPECT_EQ(p.scenarios.stops, 1);
    p.scenarios.loaded = true;
    p.SayAndHear(p.Composed(SMT_ScenarioStop));
    EXPECT_EQ(p.scenarios.stops, 2);
    // Type 14 leaves the through pass standing.
    p.SayAndHear(p.Composed(SMT_OppKicked));
    EXPECT_EQ(p.throughPass.cancels, 2);
    EXPECT_EQ(p.hearer.ReportedOpponentConf[4], Communicate::kNotReported);
}

TEST(RoundTrip, TheBallKickableMessagePlacesTheSenderAtTheBallOnlyWhenHeNamesAnother)
{
    {
        RoundTripPair p;
        // The hearer sees the ball at the sender's feet.
        p.Place(p.hearer.Ball, Vector(21, -8), 1, p.cycle);
        p.Hold(p.hearer, 'l', 7, Vector(21.3f, -8), 1, p.cycle);
        p.sender.ReportPlayer = -4;
        p.SayAndHear(p.Composed(SMT_BallKickable));
        // 1 / ball_conf_decay, aged once: exactly 1.
        EXPECT_EQ(p.hearer.Ball.heard_vel_conf, 1.0f);
        EXPECT_EQ(p.hearer.Ball.heard_vel, Vector(0, 0));
        const PlayerObject* him = p.hearer.MyPlayer(7);
        ASSERT_NE(him, nullptr);
        EXPECT_EQ(him->heard_pos, Vector(21, -8));
        EXPECT_FLOAT_EQ(him->heard_pos_conf, 1);
        EXPECT_NEAR(him->heard_pos_dist, std::hypot(21.0, 8.0), 1e-4);
    }
    {
        // Naming himself, the sender is placed once, from his own report.
        RoundTripPair p;
        p.Place(p.hearer.Ball, Vector(21, -8), 1, p.cycle);
        p.sender.ReportPlayer = 7;
        p.SayAndHear(p.Composed(SMT_BallKickable));
        EXPECT_EQ(p.Heard(p.hearer), (Lines{kBallHeard, "l7 (10.0, 5.0) 0.990 d10.0"}));
    }
}

TEST(RoundTrip, QuestionsOpenAndChangeTheirCodeForTheHearer)
{
    RoundTripPair p;
    p.sender.SayQuestion(1, 9);
    p.SayAndHear("-(?       ");
    EXPECT_TRUE(p.hearer.QuestionOpen);
    EXPECT_EQ(p.hearer.QuestionCode, 1);
    EXPECT_EQ(p.hearer.ReportPlayer, 9);

    // About the p.hearer himself: where are you (and the ball).
    for (int code : {1, 4}) {
        p.sender.SayQuestion(code, 2);
        p.sender.CurrentTime = Time(p.cycle + 1, 0);
        p.Hear(p.Quoted(p.SenderSays()));
        EXPECT_EQ(p.hearer.QuestionCode, code == 1 ? 2 : 3);
        EXPECT_EQ(p.hearer.ReportPlayer, 2);
    }
    p.sender.SayQuestion(6, -3);
    p.sender.CurrentTime = Time(p.cycle + 1, 0);
    p.Hear(p.Quoted(p.SenderSays()));
    EXPECT_EQ(p.hearer.QuestionAsker, 7);
    EXPECT_EQ(p.hearer.ReportPlayer, -3);

    // Codes 0, 5 and 9 have no subject.
    p.sender.SayQuestion(0, 5);
    p.sender.CurrentTime = Time(p.cycle + 1, 0);
    p.Hear(p.Quoted(p.SenderSays()));
    EXPECT_EQ(p.hearer.QuestionCode, 0);
    EXPECT_EQ(p.hearer.ReportPlayer, -3);
    // Someone else tells where the ball is: the question is answered.
    p.SayAndHear(p.Composed(SMT_MeBall));
    EXPECT_FALSE(p.hearer.QuestionOpen);

    // A set-play scenario is chosen, and no question stays open.
    for (int code : {7, 8}) {
        p.sender.SayQuestion(code, 0);
        p.sender.CurrentTime = Time(p.cycle + 1, 0);
        p.Hear(p.Quoted(p.SenderSays()));
        EXPECT_FALSE(p.hearer.QuestionOpen);
    }
    EXPECT_EQ(p.teamPlay.scenarioSigns, (std::vector<int>{1, -1}));
}

TEST(RoundTrip, ProtocolMessagesReachTheirOwners)
{
    RoundTripPair p;
    // Scenario 2 with roles 1 and 2 filled by 7 and 9.
    char start[Communicate::kSayMessageRoom] = {};
    SayCursor(start) << SMT_ScenarioStart << 2 << 7 << 9 << 0 << 0 << 0 << 0 << 0 << 0;
    EXPECT_STREQ(start, "/)/1      ");
    p.SayAndHear(start);
    EXPECT_TRUE(p.scenarios.starts.empty()) << "no p.scenarios loaded";
    p.scenarios.loaded = true;
    p.SayAndHear(start);
    EXPECT_EQ(p.scenarios.starts, std::vector<std::string>{")/1      "});

    char begin[Communicate::kSayMessageRoom] = {};
    SayCursor(begin) << SMT_ThroughPassBegin << 9 << TransferXCoor(30) << TransferYCoor(-10) << TransferXCoor(21)
                     << TransferYCoor(-8) << 3;
    p.SayAndHear(begin);
    EXPECT_EQ(p.throughPass.begins, std::vector<std::string>{"7:" + std::string(begin + 1)});

    char answer[Communicate::kSayMessageRoom] = {};
    SayCursor answerCursor(answer);
    answerCursor << SMT_ThroughPassAnswer << 4;
    p.sender.EncodeMyPosition(answerCursor);
    p.SayAndHear(answer);
    EXPECT_EQ(p.throughPass.answers, std::vector<std::string>{"7:" + std::string(answer + 1)});

    // The rest protocol reads its message, the p.sender's position through the decoder.
    char rest[Communicate::kSayMessageRoom] = {};
    SayCursor restCursor(rest);
    restCursor << SMT_Rest << TransferXCoor(-20) << 35;
    p.sender.EncodeMyPosition(restCursor);
    p.SayAndHear(rest);
    ASSERT_EQ(p.teamPlay.rests.size(), 1u);
    EXPECT_FLOAT_EQ(p.teamPlay.rests[0].first, -20);
    EXPECT_EQ(p.teamPlay.rests[0].second, 35);
    EXPECT_EQ(p.Heard(p.hearer), Lines{kSenderHeard});

    // Without anyone keeping rests the message still tells where its sender is.
    SetTeamPlayMessages(nullptr);
    p.hearer.MyPlayer(7)->heard_pos_flag = false;
    TraceCapture trace;
    p.SayAndHear(rest);
    EXPECT_FALSE(trace.Contains("MyError"));
    EXPECT_EQ(p.Heard(p.hearer), Lines{kSenderHeard});
}

// The pass notices name the receiver and carry the ball (with the pass's
// velocity for the pass made) and the sender, as of the cycle before they
// are read; their reader records the pass. No hearer in play reads them.
struct PassNoticePair : RoundTripPair {
    // The notice read in the hearer's next cycle, as the reader is handed it.
    void Read(const char* message)
    {
        ++cycle;
        hearer.CurrentTime = Time(cycle, 0);
        char body[Communicate::kSayMessageRoom] = {};
        std::snprintf(body, sizeof(body), "%s", message + 1);
        DecodePassMessage(hearer, body, CharToCode(message[0]), 7, Time(cycle, 0));
    }
};

TEST(RoundTrip, ThePassNoticesPlaceTheBallAndTheSenderAndRecordThePass)
{
    for (int type : {SMT_Pass, SMT_Reserved}) {
        SCOPED_TRACE(type);
        PassNoticePair p;
        p.sender.PassVelocity = Vector(1.5f, -0.8f);
        char message[Communicate::kSayMessageRoom] = {};
        ASSERT_TRUE(ComposePassMessage(p.sender, message, type, 9));
        EXPECT_EQ(std::strlen(message), type == SMT_Pass ? 10u : 8u);
        TraceCapture trace;
        p.Read(message);
        EXPECT_FALSE(trace.Contains("MyError"));
        const BallObject& ball = p.hearer.Ball;
        Lines heard = {"ball (20.0, -8.0) 1.000 d16.4", "l7 (10.0, 5.0) 1.000 d0.0"};
        if (type == SMT_Pass) {
            heard.insert(heard.begin() + 1, "ball vel (1.47, -0.77) 1.000");
            EXPECT_EQ(ball.heard_vel_time, Time(p.cycle - 1, 0));
        }
        EXPECT_EQ(p.Heard(p.hearer), heard);
        EXPECT_EQ(ball.heard_pos_time, Time(p.cycle - 1, 0));
        EXPECT_EQ(p.hearer.passReceiver, 9);
        EXPECT_EQ(p.hearer.passPasser, 7);
        EXPECT_EQ(p.hearer.passTime, Time(p.cycle, 0));
    }

    // A velocity beyond the ball's top speed goes out as the top speed; a
    // notice to nobody is dropped; other types are refused both ways.
    PassNoticePair p;
    p.sender.PassVelocity = Vector(-9, 0);
    char message[Communicate::kSayMessageRoom] = {};
    ASSERT_TRUE(ComposePassMessage(p.sender, message, SMT_Pass, 9));
    p.Read(message);
    EXPECT_NEAR(p.hearer.Ball.heard_vel.x, -p.hearer.ball_speed_max, 1e-4);
    EXPECT_NEAR(p.hearer.Ball.heard_vel.y, 0, 1e-4);

    PassNoticePair nobody;
    ASSERT_TRUE(ComposePassMessage(nobody.sender, message, SMT_Reserved, 0));
    TraceCapture trace;
    nobody.Read(message);
    EXPECT_TRUE(trace.Contains("Pass notice from 7 to no teammate (0) dropped"));
    EXPECT_EQ(nobody.Heard(nobody.hearer), Lines{});
    EXPECT_EQ(nobody.hearer.passReceiver, 0);

    EXPECT_FALSE(ComposePassMessage(nobody.sender, message, SMT_BallPosVel, 9));
    EXPECT_TRUE(trace.Contains("Get message::unknown type of message: 4"));
    DecodePassMessage(nobody.hearer, message, SMT_Me, 7, Time(30, 0));
    EXPECT_TRUE(trace.Contains("parse_message::not right type of message:6"));
}

// Saying a notice queues it and notes it said; a type that is no notice
// queues nothing and leaves the say as it was.
TEST(RoundTrip, SayingAPassNoticeQueuesItAndNotesIt)
{
    const struct {
        int type;
        const char* note;
        bool pending;
    } cases[] = {
        {SMT_Pass, "comminucate::have said to 9 about pass decision", true},
        {SMT_Reserved, "comminucate::have said to 9 about pass intention", true},
        {SMT_BallPosVel, "say now (say type) unknown say type 4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RoundTripPair p;
        TraceCapture trace;
        SayPassMessage(p.sender, c.type, 9);
        EXPECT_TRUE(trace.Contains(c.note));
        EXPECT_EQ(p.sender.SayPending, c.pending);
        if (c.pending) {
            EXPECT_EQ(p.sender.PendingMessage[0], CodeToChar(c.type));
        }
    }
}

// Said over the air, a pass notice takes the cycle's one teammate message
// and is dropped without a word or an effect.
TEST(RoundTrip, TheHearingDropsThePassNoticesUnread)
{
    for (int type : {SMT_Pass, SMT_Reserved}) {
        SCOPED_TRACE(type);
        RoundTripPair p;
        p.sender.PassVelocity = Vector(1.5f, -0.8f);
        char message[Communicate::kSayMessageRoom] = {};
        ASSERT_TRUE(ComposePassMessage(p.sender, message, type, 9));
        p.sender.QueueSayMessage(message);
        p.sender.CurrentTime = Time(p.cycle + 1, 0);
        const std::string said = p.Quoted(p.SenderSays());
        ASSERT_EQ(said, message);
        TraceCapture trace;
        p.Hear(said);
        EXPECT_TRUE(trace.Lines().empty());
        EXPECT_EQ(p.Heard(p.hearer), Lines{});
        EXPECT_EQ(p.hearer.passReceiver, 0);
        EXPECT_EQ(p.hearer.LastHeardTime, Time(p.cycle, 0));
    }
}

} // namespace
