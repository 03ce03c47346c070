/*
 * Tests the player's UDP link to the server against a FakeServer on loopback. OpenServerSocket
 * aims the socket at the init port. SendToServer sends each command with its terminating NUL.
 * ReceiveFromServer takes one datagram into a buffer, returning 1, or 0 when none waits.
 * AdoptServerPort redirects commands to the port the server answered from, and datagrams from any
 * other source are then dropped and counted in strangerDatagrams. LogFixture also moves into a
 * temporary folder with a logs subfolder, so Initialize opens logs named after team, number and
 * side.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "support/FakeServer.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

// Each test starts with the init already sent, so the fake server's first received datagram is
// that init.
struct LinkFixture : ::testing::Test {
    FakeServer server;
    Memory m;
    ServerLinkRecord link;
    // One byte more than the longest message, for the NUL written after a full-size datagram.
    char buffer[kMaxMessageLength + 1];

    void SetUp() override
    {
        OpenServerSocket(link, "127.0.0.1", server.InitPort());
        ASSERT_NE(link.descriptor, -1);
        m.ServerLink = &link;
        ASSERT_EQ(SendToServer("(init Test (version 9.00))", link, m), 0);
        FakeServer::Datagram init;
        ASSERT_TRUE(server.Receive(init, 2000));
    }
    void TearDown() override { CloseServerSocket(link); }

    // The ephemeral port the player's socket is bound to, so other sockets can address the player
    // directly.
    int LocalPort() const
    {
        sockaddr_in local{};
        socklen_t length = sizeof(local);
        getsockname(link.descriptor, reinterpret_cast<sockaddr*>(&local), &length);
        return ntohs(local.sin_port);
    }
};

TEST_F(LinkFixture, CommandsFollowThePortTheServerAnsweredFrom)
{
    EXPECT_EQ(server.Received()[0].toPort, server.InitPort());
    // The command goes out with its terminating NUL byte.
    EXPECT_EQ(server.Received()[0].bytes, std::string("(init Test (version 9.00))") + '\0');

    server.Send("(init l 1 before_kick_off)");
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_STREQ(buffer, "(init l 1 before_kick_off)");
    // Without this, commands would keep going to the init port; after it they go to the server's
    // player port.
    AdoptServerPort(link);

    ASSERT_EQ(SendToServer("(turn 10.00)", link, m), 0);
    FakeServer::Datagram d;
    ASSERT_TRUE(server.Receive(d, 2000));
    EXPECT_EQ(d.toPort, server.PlayerPort());
    // Nothing is queued, so ReceiveFromServer returns 0 instead of blocking.
    EXPECT_EQ(ReceiveFromServer(buffer, link, m), 0);
    // A null command sends nothing and still reports success.
    EXPECT_EQ(SendToServer(nullptr, link, m), 0);
}

TEST_F(LinkFixture, OnlyTheServerCanRedirectTheLink)
{
    // Any other host on the loopback net is a stranger.
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in strangerAddress{};
    strangerAddress.sin_family = AF_INET;
    strangerAddress.sin_addr.s_addr = inet_addr("127.0.0.2");
    // Any 127.x address is loopback on the test host, so this socket is local but not the server.
    ASSERT_EQ(bind(stranger, reinterpret_cast<sockaddr*>(&strangerAddress), sizeof(strangerAddress)), 0);
    sockaddr_in player{};
    player.sin_family = AF_INET;
    player.sin_addr.s_addr = inet_addr("127.0.0.1");
    player.sin_port = htons(static_cast<uint16_t>(LocalPort()));
    const char fake[] = "(init r 9 play_on)";
    sendto(stranger, fake, sizeof(fake), 0, reinterpret_cast<sockaddr*>(&player), sizeof(player));
    close(stranger);

    TraceCapture capture;
    // The forged init is ignored, and the link is not redirected: the next dash still goes to the
    // init port.
    EXPECT_EQ(ReceiveFromServer(buffer, link, m), 0);
    EXPECT_TRUE(capture.Contains("Ignoring datagram from 127.0.0.2"));
    SendToServer("(dash 1.00)", link, m);
    FakeServer::Datagram d;
    ASSERT_TRUE(server.Receive(d, 2000));
    EXPECT_EQ(d.toPort, server.InitPort());
}

TEST_F(LinkFixture, AnEmptyDatagramDoesNotEndTheDrain)
{
    // An empty datagram is traced and skipped, and the next one in the queue is still returned.
    server.SendRaw("");
    server.Send("(see 1)");
    TraceCapture capture;
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_STREQ(buffer, "(see 1)");
    EXPECT_TRUE(capture.Contains("Received null message"));
}

TEST_F(LinkFixture, TheInitWaitLeavesLaterDatagramsQueued)
{
    server.Send("(init l 2 before_kick_off)");
    server.Send("(server_param (x 1))");
    // Returns only the first datagram; the server_param behind it stays queued for the next
    // receive.
    ASSERT_EQ(WaitForServerMessage(buffer, link, m), 1);
    EXPECT_STREQ(buffer, "(init l 2 before_kick_off)");
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_STREQ(buffer, "(server_param (x 1))");
}

TEST_F(LinkFixture, AFullSizeDatagramIsTerminatedAfterItsLastByte)
{
    server.SendRaw(std::string(kMaxMessageLength, 'a'));
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_EQ(std::string(buffer).size(), static_cast<std::size_t>(kMaxMessageLength));
    // A datagram longer than the buffer is cut to kMaxMessageLength bytes and still
    // NUL-terminated.
    server.SendRaw(std::string(kMaxMessageLength + 500, 'b'));
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_EQ(std::string(buffer).size(), static_cast<std::size_t>(kMaxMessageLength));
}

TEST(ServerLink, AnUnknownHostLeavesNoLink)
{
    ServerLinkRecord link;
    // The .invalid domain never resolves, so the link stays unopened with descriptor -1.
    OpenServerSocket(link, "no-such-host.invalid", 6000);
    EXPECT_EQ(link.descriptor, -1);
}

// Sets the player's identity so the log files are named Log_Logs_4_r and so on, inside a temporary
// working folder.
struct LogFixture : LinkFixture {
    TempDir dir;
    std::unique_ptr<WorkingDir> cwd;

    void SetUp() override
    {
        LinkFixture::SetUp();
        std::filesystem::create_directory(dir.File("logs"));
        cwd = std::make_unique<WorkingDir>(dir.Path());
        snprintf(m.team_name, sizeof(m.team_name), "%s", "Logs");
        m.MySide = 'r';
        m.MyNumber = 4;
    }
    void TearDown() override
    {
        // The working folder is restored before the link closes.
        cwd.reset();
        LinkFixture::TearDown();
    }
};

TEST_F(LogFixture, TrafficGoesToTheMessageLogAndSoundsToTheSoundLog)
{
    server.Send("(see 0 before)");
    // Logs are only opened by Initialize, so this first datagram reaches no file.
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1); // before Initialize: not logged
    m.Initialize();
    // Initialize derives the opposing side from MySide.
    EXPECT_EQ(m.TheirSide, 'l');
    server.Send("(see 0 ((b) 1 2))");
    server.Send("(hear 0 referee play_on)");
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    SendToServer("(dash 20.00)", link, m);
    fflush(m.MessageLog);
    fflush(m.SoundLog);
    // Received lines are logged as they are, and a sent command as ">> " plus the text followed by
    // a blank line. Only the hear line also goes to the sound log. MessageLogCount counts the two
    // received lines.
    EXPECT_EQ(dir.Read("logs/Log_Logs_4_r.log"), "(see 0 ((b) 1 2))\n(hear 0 referee play_on)\n>> (dash 20.00)\n\n");
    EXPECT_EQ(dir.Read("logs/Log_Logs_4_r_sounds.log"), "(hear 0 referee play_on)\n");
    // The decision log is off unless a level is asked for.
    EXPECT_FALSE(std::filesystem::exists(dir.File("logs/Log_Logs_4_r-actions.log")));
    EXPECT_EQ(m.MessageLogCount, 2);
}

TEST_F(LogFixture, TheActionLogGetsTheTraceLinesUpToItsLevelWithTheCycle)
{
    // Level 60 keeps DebugLog lines at or below 60; each line is prefixed with the time as
    // cycle.stopped, such as 57.0 and 58.2.
    m.save_action_log_level = 60;
    m.Initialize();
    m.CurrentTime = Time(57, 0);
    m.DebugLog(10, "Goalie: catch the ball at %.2f", 1.5);
    m.DebugLog(60, "GoalieLine: at the level");
    m.DebugLog(61, "GoalieLine: above the level");
    m.CurrentTime = Time(58, 2);
    MyError("plain");
    // Readable while the player runs, without closing the file.
    EXPECT_EQ(dir.Read("logs/Log_Logs_4_r-actions.log"),
              "57.0 Goalie: catch the ball at 1.50\n57.0 GoalieLine: at the level\n58.2 MyError: plain\n");
}

// Another process on the server's own machine, or the server's init port,
// cannot speak for the server once its answer fixed the port.
TEST_F(LogFixture, AfterTheAnswerOtherPortsAreDroppedAndCountedInTheLog)
{
    server.Send("(init r 4 before_kick_off)");
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    AdoptServerPort(link);
    m.Initialize();

    // A second socket on 127.0.0.1, and the server's own init port.
    FakeServer stranger;
    stranger.SendTo(LocalPort(), "(see 3 ((b) 1 0))");
    // Sent from the server's init port, which is no longer accepted once the answer fixed the
    // port.
    server.Send("(hear 3 referee drop_ball)", true);

    EXPECT_EQ(ReceiveFromServer(buffer, link, m), 0);
    EXPECT_EQ(link.strangerDatagrams, 2);
    SendToServer("(dash 1.00)", link, m);
    FakeServer::Datagram d;
    ASSERT_TRUE(server.Receive(d, 2000));
    EXPECT_EQ(d.toPort, server.PlayerPort()) << "the command goes to the server";
    server.Send("(see 4)");
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_STREQ(buffer, "(see 4)");

    for (int i = 0; i < 10; ++i)
        stranger.SendTo(LocalPort(), "(see 3 ((b) 1 0))");
    EXPECT_EQ(ReceiveFromServer(buffer, link, m), 0);
    // The counter keeps its running total: 2 earlier drops plus these 10 give 12.
    EXPECT_EQ(link.strangerDatagrams, 12);

    testing::internal::CaptureStderr();
    ReportStrangerDatagrams(link, m);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Dropped 12 datagrams that did not come from the server (see the message log)\n");
    fflush(m.MessageLog);
    const std::string serverAt = "127.0.0.1:" + std::to_string(server.PlayerPort());
    // The first drop is logged with both the sender and the server address. After that, a running
    // total is logged when the count reaches 10, and the report adds the final total.
    EXPECT_EQ(dir.Read("logs/Log_Logs_4_r.log"),
              "-- dropped a datagram from 127.0.0.1:" + std::to_string(stranger.PlayerPort()) + ": the server is " +
                  serverAt + "\n>> (dash 1.00)\n\n(see 4)\n-- dropped 10 datagrams from others than the server so far\n"
                  "-- dropped 12 datagrams from others than the server in all\n");
}

TEST_F(LogFixture, AZeroSaveFrequencyStillLogsEveryLine)
{
    // A zero or negative flush frequency does not stop logging; all five lines reach the file.
    m.save_freq = 0;
    m.save_sound_freq = -3;
    m.Initialize();
    for (int i = 0; i < 5; ++i) {
        server.Send("(hear 1 referee play_on)");
        ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    }
    fflush(m.MessageLog);
    fflush(m.SoundLog);
    EXPECT_EQ(m.MessageLogCount, 5);
    EXPECT_EQ(dir.Read("logs/Log_Logs_4_r_sounds.log").size(), 5 * std::string("(hear 1 referee play_on)\n").size());
}

TEST_F(LogFixture, ALogThatCannotBeReopenedSwitchesItselfOff)
{
    m.Initialize();
    // The logs folder vanishes after the files were opened, so the next receive fails to reopen
    // them and turns both options off while the link keeps working.
    std::filesystem::remove_all(dir.File("logs"));
    TraceCapture capture;
    server.Send("(hear 1 referee play_on)");
    ASSERT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_EQ(m.save_log, 0);
    EXPECT_EQ(m.save_sound_log, 0);
    EXPECT_TRUE(capture.Contains("Can't open file ./logs/Log_Logs_4_r.log, logging disabled!!!"));
    EXPECT_TRUE(capture.Contains("Can't open file ./logs/Log_Logs_4_r_sounds.log, sound logging disabled!!!"));
    server.Send("(see 2)");
    EXPECT_EQ(ReceiveFromServer(buffer, link, m), 1);
    EXPECT_EQ(SendToServer("(turn 1.00)", link, m), 0);
}

TEST_F(LogFixture, ALogThatCannotBeCreatedSwitchesItsOptionOff)
{
    // With no logs folder at Initialize, all three logs fail to open. Each option is reset to 0
    // and the reason is written to stderr as well as the trace.
    std::filesystem::remove_all(dir.File("logs"));
    m.save_action_log_level = 60;
    TraceCapture capture;
    testing::internal::CaptureStderr();
    m.Initialize();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.save_log, 0);
    EXPECT_EQ(m.save_sound_log, 0);
    EXPECT_EQ(m.save_action_log_level, 0);
    EXPECT_TRUE(capture.Contains("action logging disabled!!!"));
    // The user who asked for the logs reads why there are none.
    EXPECT_NE(err.find("Can't open file ./logs/Log_Logs_4_r-actions.log, action logging disabled!!!\n"),
              std::string::npos);
    EXPECT_NE(err.find("Can't open file ./logs/Log_Logs_4_r.log, logging disabled!!!\n"), std::string::npos);
}

} // namespace
