/*
 * Checks that a kick the server never carried out is found through the kick count in the body
 * sensor messages. The test drives the player's I/O and alarm handlers against a fake server,
 * queues a kick, and then shows the report made once and the kick state cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "support/FakeServer.h"
#include "support/TraceCapture.h"

namespace {

// Only the cycle and the kick count vary between messages.
std::string SenseBody(int cycle, int kicks)
{
    return "(sense_body " + std::to_string(cycle) +
           " (view_mode high normal) (stamina 4000 1) (speed 0 0) (head_angle 0) (kick " + std::to_string(kicks) +
           ") (dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) (change_view 0) (arm (movable 0) "
           "(expires 0) (target 0 0) (count 0)) (focus (target none) (count 0)) (tackle (expires 0) (count 0)))";
}

// A kick the server never carried out, seen through the body sensors the stand-in server sends.
TEST(MissedCommands, AKickMissingFromTheNextSensorIsReportedOnceAndForgotten)
{
    FakeServer server;
    Memory m;
    Mem = &m;
    ServerLinkRecord link;
    OpenServerSocket(link, "127.0.0.1", server.InitPort());
    m.ServerLink = &link;
    m.save_log = m.save_sound_log = m.save_action_log_level = 0;
    m.MySide = 'l';
    m.MyNumber = 2;
    m.Initialize();
    m.Alive = 1;
    m.ChangePlayMode(PM_PlayOn);
    // The player sends first, so the fake server has an address for the messages it sends back.
    SendToServer("(init Test (version 9.00))", link, m);
    FakeServer::Datagram d;
    ASSERT_TRUE(server.Receive(d, 2000));

    // Each sensor message is followed by an alarm tick, which brings the clock to cycle 10.
    for (int cycle = 8; cycle <= 10; ++cycle) {
        server.Send(SenseBody(cycle, 0));
        sigio_handler();
        sigalrm_handler();
    }
    ASSERT_EQ(m.CurrentTime, Time(10, 0));
    m.kick(50, 0);
    sigalrm_handler();
    EXPECT_EQ(m.KicksSent, 1);
    bool kickSent = false;
    // All queued datagrams are drained, since the kick may arrive among others.
    while (server.Receive(d, 50))
        kickSent = kickSent || d.bytes == std::string("(kick 50.00 0.00)") + '\0';
    EXPECT_TRUE(kickSent);

    TraceCapture capture;
    // A kick count still at 0 at cycle 11 shows that the kick was missed. The report at 12 does
    // not repeat, KicksSent returns to 0 and the last action is cleared.
    server.Send(SenseBody(11, 0));
    sigio_handler();
    server.Send(SenseBody(12, 0));
    sigio_handler();
    EXPECT_EQ(capture.Count("Server missed a kick at time"), 1);
    EXPECT_TRUE(capture.Contains("Server missed a kick at time 10 (0 1)"));
    EXPECT_EQ(m.MissedKicks, 1);
    EXPECT_EQ(m.LastActionType(), CMD_none);
    EXPECT_EQ(m.KicksSent, 0);

    CloseServerSocket(link);
    Mem = nullptr;
}

} // namespace
