/*
 * Checks the handshake with the server. Reply parsing is covered first: an accepted init or
 * reconnect reply returns 1 and sets side, number and play mode, a malformed one returns 0, and a
 * message that is no reply returns 2 before kick-off. The tests also cover a goalie mismatch that
 * is only traced, thousands of random and full-length replies, and the init or reconnect command
 * that reaches a fake server. Finally they check arming the interval timer from milliseconds. The
 * fixture points the global Mem at its own memory, which the parse and send calls read and write,
 * and unsets it afterwards.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>

#include <random>
#include <string>

#include "runtime/Agent.h"
#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "support/FakeServer.h"
#include "support/TraceCapture.h"

namespace {

struct HandshakeFixture : ::testing::Test {
    Memory m;
    void SetUp() override { Mem = &m; }
    void TearDown() override { Mem = nullptr; }
};

TEST_F(HandshakeFixture, InitRepliesSetSideNumberAndPlayMode)
{
    struct Case {
        const char* reply;
        int reconnect;
        int result;
        char side;
        int number;
        int playMode;
    };
    // A reconnect reply carries no number, so the player keeps the 5 already in memory. With
    // reconnect at 0 the same reply is refused. A refused reply leaves side '?', number 0 and mode
    // 1.
    const Case cases[] = {
        {"(init r 7 play_on)", 0, 1, 'r', 7, 17},
        {"(init l 1 before_kick_off)", 0, 1, 'l', 1, 1},
        {"(init l 11 kick_off_l)", 0, 1, 'l', 11, 17},
        {"(reconnect l before_kick_off)", 5, 1, 'l', 5, 1},
        {"(init x 7 play_on)", 0, 0, '?', 0, 1},
        {"(init l 12 play_on)", 0, 0, '?', 0, 1},
        {"(init r 0 play_on)", 0, 0, '?', 0, 1},
        {"(init r)", 0, 0, '?', 0, 1},
        {"(reconnect l play_on)", 0, 0, '?', 0, 1},
        {"(server_param (goal_width 14.02))", 0, 2, '?', 0, 1},
    };
    for (const Case& c : cases) {
        // A fresh memory for each case keeps a side or number from leaking into the next case. Mem
        // is repointed because the parse writes through it.
        Memory fresh;
        Mem = &fresh;
        fresh.reconnect = c.reconnect;
        // Standard output is captured because an accepted reconnect prints a line there.
        testing::internal::CaptureStdout();
        EXPECT_EQ(parse_initialize_message(c.reply), c.result) << c.reply;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(fresh.MySide, c.side) << c.reply;
        EXPECT_EQ(fresh.MyNumber, c.number) << c.reply;
        EXPECT_EQ(fresh.CurrentPlayMode, c.playMode) << c.reply;
        if (c.reconnect != 0) {
            EXPECT_EQ(out, "reconnecting to 5 on side l!\n");
        }
    }
}

TEST_F(HandshakeFixture, OtherMessagesWaitOnlyBeforeKickOff)
{
    TraceCapture capture;
    EXPECT_EQ(parse_initialize_message("(error unknown_command)"), 2);
    EXPECT_TRUE(capture.Contains("Didn't get an init message: '(error unknown_command)'"));
    // Once the mode is no longer the one before kick-off, a message that is no reply returns 0 and
    // clears Alive.
    m.CurrentPlayMode = 17;
    EXPECT_EQ(parse_initialize_message("(see 3)"), 0);
    EXPECT_EQ(m.Alive, 0);
    EXPECT_TRUE(capture.Contains("Game start but i still have no init massage!!!"));
}

TEST_F(HandshakeFixture, GoalieNumberChecksOnlyReport)
{
    TraceCapture capture;
    // Goalie 3 matches the init's number 3 and nothing is traced. The second memory's mismatch is
    // only traced, and its goalie flag stays 0.
    m.goalie = 1;
    m.goalie_number = 3;
    EXPECT_EQ(parse_initialize_message("(init l 3 before_kick_off)"), 1);
    EXPECT_FALSE(capture.Contains("goalie"));
    Memory other;
    Mem = &other;
    other.goalie = 0;
    EXPECT_EQ(parse_initialize_message("(init l 1 before_kick_off)"), 1);
    EXPECT_TRUE(capture.Contains("I should be the goalie"));
    EXPECT_EQ(other.goalie, 0);
}

TEST_F(HandshakeFixture, RandomAndOverlongRepliesNeverOverrunABuffer)
{
    // The fixed seed makes the random replies the same on every run.
    std::mt19937 random(11);
    char datagram[kMaxMessageLength + 1];
    const std::string heads[] = {"(init ", "(init l 3 ", "(reconnect r ", "(rec", ""};
    for (int round = 0; round < 3000; ++round) {
        std::string text = heads[random() % 5];
        // Every hundredth round fills the text to kMaxMessageLength. Other rounds aim for up to
        // 299 characters, and the text is never shorter than its chosen head.
        const std::size_t extra = round % 100 == 0 ? kMaxMessageLength : random() % 300;
        while (text.size() < extra)
            text += static_cast<char>(1 + random() % 255);
        text.resize(std::min<std::size_t>(text.size(), kMaxMessageLength));
        memcpy(datagram, text.data(), text.size());
        // The buffer has one byte more than kMaxMessageLength, so the terminator fits after a
        // full-length reply.
        datagram[text.size()] = '\0';
        Memory fresh;
        Mem = &fresh;
        const int result = parse_initialize_message(datagram);
        ASSERT_TRUE(result >= 0 && result <= 2);
        if (result == 1) {
            ASSERT_TRUE(fresh.MySide == 'l' || fresh.MySide == 'r');
            ASSERT_TRUE(fresh.MyNumber >= 1 && fresh.MyNumber <= 11);
        }
    }
}

TEST_F(HandshakeFixture, InitCommandsCarryTeamVersionAndGoalie)
{
    struct Case {
        int reconnect;
        int goalie;
        float version;
        std::string expected;
    };
    // With version 3.5 the goalie part is left out even though goalie is 1. A reconnect sends only
    // the team and the number, and versions print with two decimals.
    const Case cases[] = {
        {0, 0, 9, "(init Alpha (version 9.00))"},
        {0, 1, 9, "(init Alpha (version 9.00) (goalie))"},
        {0, 1, 3.5f, "(init Alpha (version 3.50))"},
        {5, 1, 9, "(reconnect Alpha 5)"},
    };
    for (const Case& c : cases) {
        FakeServer server;
        ServerLinkRecord link;
        OpenServerSocket(link, "127.0.0.1", server.InitPort());
        m.ServerLink = &link;
        snprintf(m.team_name, sizeof(m.team_name), "%s", "Alpha");
        m.reconnect = c.reconnect;
        m.goalie = c.goalie;
        m.version = c.version;
        EXPECT_EQ(send_initialize_message(), 0);
        FakeServer::Datagram d;
        ASSERT_TRUE(server.Receive(d, 2000));
        // The datagram carries the terminating null along with the text.
        EXPECT_EQ(d.bytes, c.expected + '\0');
        CloseServerSocket(link);
    }
}

TEST_F(HandshakeFixture, TheTimerTakesIntervalsOfASecondAndMore)
{
    // SIGALRM is blocked so the armed timer cannot deliver the signal during the test.
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    sigprocmask(SIG_BLOCK, &alarm, nullptr);

    // 1500 milliseconds split into 1 second and 500000 microseconds.
    m.TimerIntervalMSec = 1500;
    ASSERT_TRUE(Set_timer());
    itimerval armed{};
    getitimer(ITIMER_REAL, &armed);
    itimerval off{};
    // The timer is disarmed right after it is read.
    setitimer(ITIMER_REAL, &off, nullptr);
    EXPECT_EQ(armed.it_interval.tv_sec, 1);
    EXPECT_EQ(armed.it_interval.tv_usec, 500000);

    TraceCapture capture;
    // An interval of zero makes Set_timer fail and trace.
    m.TimerIntervalMSec = 0;
    EXPECT_FALSE(Set_timer());
    EXPECT_TRUE(capture.Contains("Set_timer: can't set timer"));
}

} // namespace
