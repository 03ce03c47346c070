#include <gtest/gtest.h>

#include <poll.h>

#include <string>
#include <vector>

#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "support/FakeServer.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// Until a datagram is in the socket, up to 2 s.
bool WaitForDatagram(const ServerLinkRecord& link)
{
    pollfd p{link.descriptor, POLLIN, 0};
    return poll(&p, 1, 2000) == 1;
}

// The handlers driven directly, on a world model the test owns, talking to the stand-in server.
struct CycleFixture : ::testing::Test {
    FakeServer server;
    Memory m;
    ServerLinkRecord link;

    void SetUp() override
    {
        Mem = &m;
        OpenServerSocket(link, "127.0.0.1", server.InitPort());
        ASSERT_NE(link.descriptor, -1);
        m.ServerLink = &link;
        m.save_log = m.save_sound_log = m.save_action_log_level = 0;
        m.MySide = 'l';
        m.MyNumber = 5;
        m.Initialize();
        m.Alive = 1;
        SilentTicks = 0;
        SendToServer("(init Test (version 9.00))", link, m);
        FakeServer::Datagram init;
        ASSERT_TRUE(server.Receive(init, 2000));
        server.Send("(init l 5 play_on)");
        char buffer[kMaxMessageLength + 1];
        ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
        AdoptServerPort(link);
    }
    void TearDown() override
    {
        CloseServerSocket(link);
        Mem = nullptr;
    }

    std::vector<std::string> SentThisTick()
    {
        std::vector<std::string> texts;
        FakeServer::Datagram d;
        while (server.Receive(d, 50)) {
            EXPECT_EQ(d.toPort, server.PlayerPort());
            // The first decision of the process announces the coach-language versions.
            if (d.bytes.rfind("(clang", 0) != 0)
                texts.push_back(d.bytes.substr(0, d.bytes.size() - 1));
        }
        return texts;
    }

    static void Fill(Command& c, int type, const char* text, Time time)
    {
        c.type = type;
        snprintf(c.text, sizeof(c.text), "%s", text);
        c.time = time;
    }
};

TEST_F(CycleFixture, SilenceEndsThePlayerOnTheTickPastTheLimit)
{
    for (int tick = 1; tick <= 101; ++tick) {
        sigalrm_handler();
        ASSERT_EQ(m.Alive, 1) << "tick " << tick;
    }
    sigalrm_handler();
    EXPECT_EQ(m.Alive, 0);

    m.Alive = 1;
    sigio_handler(); // a datagram (or none) resets the count
    EXPECT_EQ(SilentTicks, 0);
    sigalrm_handler();
    EXPECT_EQ(m.Alive, 1);
}

TEST_F(CycleFixture, PendingCommandsGoOutInTheirOrderAndAreCounted)
{
    // The say decision corrects the attention to the one other teammate who
    // may speak, number 3; the rest are backs, out of the ball's zone.
    struct ThreeAndMeInMidfield : TeamPositioning {
        int GetPlayerRole(int n) const override { return n == 3 || n == 5 ? PR_Midfielder : PR_Defender; }
    } team;
    ScopedProvider<TeamPositioning> registered(team);
    m.CurrentTime = Time(10, 0);
    m.LastDecisionTime = Time(10, 0);
    m.sense_body_step = 200;
    m.CurrentPlayMode = PM_PlayOn;
    m.dash(50);
    m.turn_neck(10);
    m.change_view(VQ_High, VW_Wide);
    m.pointto(5, 10);
    m.attentionto(3);
    m.QueueSayMessage("abcdefghij");

    sigalrm_handler();
    const std::vector<std::string> expected = {"(dash 50.00)",        "(turn_neck 10.00)", "(say \"abcdefghij\")",
                                               "(change_view wide high)", "(pointto 5.00 10.00)", "(attentionto l 3)",
                                               "(sense_body)"};
    EXPECT_EQ(SentThisTick(), expected);
    EXPECT_EQ(m.DashesSent, 1);
    EXPECT_EQ(m.TurnNecksSent, 1);
    EXPECT_EQ(m.PointtosSent, 1);
    EXPECT_EQ(m.AttentionsSent, 1);
    EXPECT_EQ(m.CommandSent, 1);
    EXPECT_EQ(m.LastCommand->type, CMD_dash);
    EXPECT_FALSE(m.CurrentCommand->Valid());
    EXPECT_FALSE(m.NeckCommand.Valid() || m.ViewCommand.Valid() || m.PointCommand.Valid());

    // Nothing is repeated on the next tick of the same cycle, and the say waits for the next cycle.
    m.QueueSayMessage("0123456789");
    sigalrm_handler();
    EXPECT_EQ(SentThisTick(), std::vector<std::string>{"(sense_body)"});
}

TEST_F(CycleFixture, StaleCommandsAreReportedAndStillSent)
{
    m.communicate = 0; // the say of the cycle is not under test here
    m.CurrentTime = Time(10, 0);
    m.LastDecisionTime = Time(10, 0);
    Fill(*m.CurrentCommand, CMD_turn, "(turn 5.00)", Time(5, 0));
    Fill(m.NeckCommand, CMD_turn_neck, "(turn_neck 1.00)", Time(8, 0));
    Fill(m.AttentionCommand, CMD_attentionto, "(attentionto off)", Time(9, 0));
    TraceCapture capture;
    sigalrm_handler();
    EXPECT_EQ(SentThisTick().size(), 3u);
    EXPECT_TRUE(capture.Contains("Old action 5 0"));
    EXPECT_TRUE(capture.Contains("old turn_neck"));
    EXPECT_FALSE(capture.Contains("old AttentionTo"));
}

TEST_F(CycleFixture, EarlyTicksOfACycleDoNothing)
{
    m.communicate = 0; // the say of the cycle is not under test here
    m.interrupts_per_cycle = 10;
    m.interrupts_left_to_act = 3;
    m.CurrentTime = Time(3, 0);
    m.LastDecisionTime = Time(3, 0);
    Fill(*m.CurrentCommand, CMD_dash, "(dash 10.00)", m.CurrentTime);
    for (int tick = 1; tick <= 6; ++tick)
        sigalrm_handler();
    EXPECT_TRUE(SentThisTick().empty());
    sigalrm_handler();
    EXPECT_EQ(SentThisTick(), std::vector<std::string>{"(dash 10.00)"});
}

TEST_F(CycleFixture, AShortSightIntervalWaitsForTheSightOfTheCycle)
{
    m.communicate = 0; // the say of the cycle is not under test here
    m.CurrentTime = Time(10, 0);
    m.LastSightTime = Time(9, 0);
    m.LastDecisionTime = Time(9, 0);
    m.CurrentViewWidth = VW_Narrow;
    Fill(*m.CurrentCommand, CMD_dash, "(dash 10.00)", m.CurrentTime);
    TraceCapture capture;
    sigalrm_handler();
    EXPECT_TRUE(SentThisTick().empty());
    EXPECT_TRUE(capture.Contains("Waiting for sight... (0 0)"));
    EXPECT_EQ(m.LastDecisionTime, Time(9, 0));

    // Wide with low quality gives a sight every 150 ms: no waiting.
    m.CurrentViewWidth = VW_Wide;
    m.CurrentViewQuality = VQ_Low;
    sigalrm_handler();
    EXPECT_EQ(SentThisTick(), std::vector<std::string>{"(dash 10.00)"});
    EXPECT_EQ(m.LastDecisionTime, Time(10, 0));
}

// Waiting for the sight must not push the cycle's command past the server's
// step: a tick waits only while the tick after it (50 ms later here) still
// comes by 80 ms into the step, by the clock from the body sensor's arrival.
TEST_F(CycleFixture, TheWaitForTheSightEndsInGoodTime)
{
    m.communicate = 0; // the say of the cycle is not under test here
    struct Case {
        double intoStep;
        bool waits;
    } cases[] = {{0, true}, {25, true}, {35, false}, {60, false}};
    for (const Case& c : cases) {
        m.CurrentTime = Time(10, 0);
        m.TickCycleTime = Time(9, 0);
        m.LastSightTime = Time(9, 0);
        m.LastDecisionTime = Time(9, 0);
        m.CurrentViewWidth = VW_Narrow;
        m.StepOpenedMSec = LinkClockMSec(link) - c.intoStep;
        Fill(*m.CurrentCommand, CMD_dash, "(dash 10.00)", m.CurrentTime);
        sigalrm_handler();
        EXPECT_EQ(SentThisTick().empty(), c.waits) << c.intoStep;
        if (c.waits) {
            // The second tick of the cycle comes 50 ms later: it acts.
            m.StepOpenedMSec = LinkClockMSec(link) - c.intoStep - m.TimerIntervalMSec;
            sigalrm_handler();
            EXPECT_EQ(SentThisTick(), std::vector<std::string>{"(dash 10.00)"}) << c.intoStep;
        }
        EXPECT_EQ(m.LastDecisionTime, Time(10, 0)) << c.intoStep;
    }
}

// A main command sent once the server's step is over lands in the next step,
// beside that step's own, and the server executes the stale one: a tick that
// comes a step after the body sensor sends nothing of the cycle, and the main
// command is dropped; the side commands wait for the next step's tick.
TEST_F(CycleFixture, ATickAfterTheStepIsOverSendsNothing)
{
    m.communicate = 0;
    m.CurrentTime = Time(10, 0);
    m.LastDecisionTime = Time(10, 0);
    m.StepOpenedMSec = LinkClockMSec(link) - m.simulator_step - 1;
    Fill(*m.CurrentCommand, CMD_dash, "(dash 10.00)", m.CurrentTime);
    Fill(m.NeckCommand, CMD_turn_neck, "(turn_neck 10.00)", m.CurrentTime);
    TraceCapture capture;
    sigalrm_handler();
    EXPECT_TRUE(SentThisTick().empty());
    EXPECT_TRUE(capture.Contains("The step of 10.0 is over: its main command is not sent"));
    EXPECT_FALSE(m.CurrentCommand->Valid());
    EXPECT_TRUE(m.NeckCommand.Valid());

    // Just inside the step the command goes out.
    m.StepOpenedMSec = LinkClockMSec(link) - m.simulator_step + 20;
    Fill(*m.CurrentCommand, CMD_dash, "(dash 10.00)", m.CurrentTime);
    sigalrm_handler();
    EXPECT_EQ(SentThisTick(), (std::vector<std::string>{"(dash 10.00)", "(turn_neck 10.00)"}));
}

// The server sends the players their body sensors one after another right
// after its step; held up meanwhile, it sends some tens of ms late. A step
// that seems to begin more than a step (and a few ms) after the last one
// began then: a command sent by the later clock near the step's end would
// land in the next one. Only the step right after counts so: after a lost
// step, or within one, the first datagram tells.
TEST_F(CycleFixture, AStepBeginsNoLaterThanAStepAfterTheLastOne)
{
    ReplayChannel channel;
    link.replay = &channel;
    const auto body = [&](int cycle, double arrived) {
        channel.incoming.push_back({"(sense_body " + std::to_string(cycle) +
                                        " (view_mode high normal) (stamina 8000 1) (speed 0 0) (head_angle 0) "
                                        "(kick 0) (dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) "
                                        "(change_view 0))",
                                    arrived});
        channel.nowMSec = arrived;
        sigio_handler();
    };
    struct Step {
        int cycle;
        double arrived;
        double opened;
    } steps[] = {
        {10, 1000, 1000},
        {11, 1103, 1103},  // steps come a few ms over a step apart
        {12, 1240, 1208},  // late: at most 105 ms after the last one's arrival
        {13, 1305, 1305},  // the last one was late, this one not
        {15, 1600, 1600},  // a step lost between them
    };
    for (const Step& step : steps) {
        body(step.cycle, step.arrived);
        ASSERT_EQ(m.CurrentTime, Time(step.cycle, 0));
        EXPECT_DOUBLE_EQ(m.StepOpenedMSec, step.opened) << step.cycle;
    }
    // The referee's call of a step before its body sensor: the first datagram counts.
    channel.incoming.push_back({"(hear 16 referee play_on)", 1650});
    channel.nowMSec = 1650;
    sigio_handler();
    body(16, 1652);
    EXPECT_DOUBLE_EQ(m.StepOpenedMSec, 1650);
    link.replay = nullptr;
}

// A tick taken while a datagram waits in the socket (both came while the
// process waited for the processor) reads it first, and acts on its step.
TEST_F(CycleFixture, ATickReadsWhatWaitsBeforeItActs)
{
    m.communicate = 0;
    m.CurrentTime = Time(10, 0);
    m.TickCycleTime = Time(10, 0);
    m.LastDecisionTime = Time(10, 0);
    server.Send("(sense_body 11 (view_mode high normal) (stamina 8000 1) (speed 0 0) (head_angle 0) (kick 0) "
                "(dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) (change_view 0))");
    ASSERT_TRUE(WaitForDatagram(link));
    sigalrm_handler();
    EXPECT_EQ(m.CurrentTime, Time(11, 0));
    EXPECT_EQ(m.LastDecisionTime, Time(11, 0));
    EXPECT_GE(m.StepOpenedMSec, LinkClockMSec(link) - 1000);
}

TEST_F(CycleFixture, TheDecisionRunsOncePerCycleAndReportsMissedCycles)
{
    m.CurrentTime = Time(10, 0);
    m.LastDecisionTime = Time(7, 0);
    m.TickCycleTime = Time(7, 0);
    m.NewSight = 1;
    TraceCapture capture;
    sigalrm_handler();
    EXPECT_TRUE(capture.Contains("Missed a cycle!!  (7 0)"));
    EXPECT_TRUE(capture.Contains("Missed a cycle??"));
    EXPECT_EQ(m.LastDecisionTime, Time(10, 0));
    EXPECT_EQ(m.DecidingAfterSight, 0);
    capture.Clear();
    sigalrm_handler();
    EXPECT_FALSE(capture.Contains("Missed"));
    EXPECT_EQ(m.TicksThisCycle, 2);
}

TEST_F(CycleFixture, StoppedClockTicksAllActAndCountTime)
{
    m.ClockStopped = 1;
    m.interrupts_per_cycle = 10;
    m.CurrentTime = Time(20, 1);
    m.LastDecisionTime = Time(20, 1);
    for (int tick = 0; tick < 3; ++tick)
        sigalrm_handler();
    EXPECT_EQ(m.StoppedClockMSec, 3 * m.TimerIntervalMSec);
}

// A trainer's text cannot mute the player: what the timer runs on stays.
TEST_F(CycleFixture, ATrainersTimerOptionsLeaveThePlayerSending)
{
    m.communicate = 0; // the say of the cycle is not under test here
    int cycle = 10;
    for (const char* options : {"-interrupts_per_cycle 1000", "-simulator_step 0"}) {
        server.Send(std::string("(hear ") + std::to_string(cycle) + " referee training " + options + ")");
        ASSERT_TRUE(WaitForDatagram(link));
        sigio_handler();
        m.CurrentTime = Time(cycle, 0);
        m.LastDecisionTime = m.CurrentTime;
        Fill(*m.CurrentCommand, CMD_dash, "(dash 10.00)", m.CurrentTime);
        sigalrm_handler();
        EXPECT_EQ(SentThisTick(), std::vector<std::string>{"(dash 10.00)"}) << options;
        ++cycle;
    }
}

} // namespace
