/*
 * Queues commands on a Memory world model and checks what each leaves in its command slot (type,
 * angle, power, text and time), which reports go to the trace, and how a body sensor
 * resynchronises the sent counters. Each Memory under test is made the global Mem before its
 * commands are queued; the fixture does this in SetUp and clears Mem in TearDown. Rule-breaking
 * commands are reported but still queued, while tiny or redundant ones cancel or are dropped. The
 * last test opens a real socket to a FakeServer and checks that the clang version is sent at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/Memory.h"
#include "runtime/ServerLink.h"
#include "support/FakeServer.h"
#include "support/TraceCapture.h"

namespace {

// A left-side player, number 4, in play on at cycle 10 with full stamina, effort and position
// confidence.
struct CommandFixture : ::testing::Test {
    Memory m;
    void SetUp() override
    {
        Mem = &m;
        m.MySide = 'l';
        m.TheirSide = 'r';
        m.MyNumber = 4;
        // All 22 entries are type 0, so every turn moment below uses that one type's figures.
        m.PlayerTypes.assign(22, 0);
        m.CurrentTime = Time(10, 0);
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = 4000;
        m.OwnEffort = 1;
        m.OwnPosConf = 1;
    }
    void TearDown() override { Mem = nullptr; }

    // Full velocity confidence lets the turn use this speed when it converts an angle into a
    // moment.
    void MoveAt(float speed)
    {
        m.OwnVel = Vector(speed, 0);
        m.OwnVelConf = 1;
    }
};

TEST_F(CommandFixture, TurnsConvertTheAngleIntoAMomentAtTheCurrentSpeed)
{
    // At speed 0.5 the moment is 3.5 times the angle: 30 becomes 105.
    MoveAt(0.5f);
    m.turn(30);
    EXPECT_EQ(m.CurrentCommand->type, CMD_turn);
    EXPECT_NEAR(m.CurrentCommand->angle, 105, 1e-3);
    EXPECT_STREQ(m.CurrentCommand->text, "(turn 105.00)");
    // 60 × 3.5 = 210 is cut to 180.
    m.turn(60);
    EXPECT_NEAR(m.CurrentCommand->angle, 180, 1e-3);

    // A tiny turn cancels whatever main command was pending.
    Memory still;
    // The second model becomes Mem before its commands run, just as the fixture's did.
    Mem = &still;
    still.CurrentPlayMode = PM_PlayOn;
    still.OwnStamina = 4000;
    still.OwnEffort = 1;
    still.dash(50);
    ASSERT_EQ(still.CurrentCommand->type, CMD_dash);
    still.turn(0.05f);
    EXPECT_EQ(still.CurrentCommand->type, CMD_none);
}

TEST_F(CommandFixture, TheNeckFollowsTheBodyTurnTheServerWillMake)
{
    m.turn_neck(30);
    // The neck turn drops from 30 to 10, so after the server turns the body 20 the head still ends
    // up 30 from where it was.
    m.turn(20);
    EXPECT_NEAR(m.NeckCommand.angle, 10, 1e-3);
    EXPECT_STREQ(m.NeckCommand.text, "(turn_neck 10.00)");

    // Moving, the moment is larger than the body turn: only the body turn counts.
    Memory moving;
    Mem = &moving;
    moving.PlayerTypes.assign(22, 0);
    moving.OwnVel = Vector(0.5f, 0);
    moving.OwnVelConf = 1;
    moving.turn_neck(30);
    moving.turn(20);
    // The moment is 20 × 3.5 = 70, but the neck is still corrected by the 20-degree body turn, not
    // by 70.
    EXPECT_NEAR(moving.CurrentCommand->angle, 70, 1e-3);
    EXPECT_NEAR(moving.NeckCommand.angle, 10, 1e-3);
}

TEST_F(CommandFixture, DashesAreCheckedAndTinyOnesCancel)
{
    TraceCapture capture;
    m.dash(150);
    EXPECT_TRUE(capture.Contains("Can't dash that fast: 150.0"));
    EXPECT_EQ(m.CurrentCommand->type, CMD_dash);
    // A power of 0.5 leaves no main command at all, not even the earlier dash of 150.
    m.dash(0.5f);
    EXPECT_EQ(m.CurrentCommand->type, CMD_none);
    // A backward dash goes out as a forward power at 180 degrees, the power
    // kept negative for the own-motion model.
    m.dash(-40);
    EXPECT_STREQ(m.CurrentCommand->text, "(dash 40.00 180)");
    EXPECT_FLOAT_EQ(m.CurrentCommand->power, -40);

    // Before kick-off the new dash is dropped and the slot keeps the earlier backward dash.
    m.CurrentPlayMode = PM_BeforeKickOff;
    m.dash(80);
    EXPECT_STREQ(m.CurrentCommand->text, "(dash 40.00 180)") << "before kick-off a dash changes nothing";
}

TEST_F(CommandFixture, NeckTurnsStayInsideTheNeckRange)
{
    // At 50, a turn of 60 would reach 110; it is cut to 40, so the neck stops at 90.
    m.OwnNeckAngle = 50;
    TraceCapture capture;
    m.turn_neck(60);
    EXPECT_NEAR(m.NeckCommand.angle, 40, 1e-3);
    EXPECT_TRUE(capture.Contains("Can't turn neck that much:correcting..."));
    m.NeckCommand.type = CMD_none;
    // The neck slot is cleared first so that Valid can only be true if the zero turn itself was
    // queued.
    m.turn_neck(0);
    EXPECT_FALSE(m.NeckCommand.Valid());
    EXPECT_TRUE(capture.Contains("Ignoring turn_neck 0"));
}

TEST_F(CommandFixture, ViewChangesNeedAKnownWidthAndQuality)
{
    TraceCapture capture;
    // Asking for the mode already in force queues nothing.
    m.change_view(VQ_High, VW_Normal); // the current mode
    EXPECT_FALSE(m.ViewCommand.Valid());
    m.change_view(VQ_High, 3);
    EXPECT_FALSE(m.ViewCommand.Valid());
    EXPECT_TRUE(capture.Contains("change_view:wrong  width 3"));
    m.change_view(2, VW_Wide);
    EXPECT_FALSE(m.ViewCommand.Valid());
    EXPECT_TRUE(capture.Contains("change_view:wrong quality 2"));
    // Only the width changes; the quality stays high.
    m.change_view_width(VW_Wide);
    EXPECT_STREQ(m.ViewCommand.text, "(change_view wide high)");
    m.change_view(VQ_Low, VW_Narrow);
    EXPECT_STREQ(m.ViewCommand.text, "(change_view narrow low)");
}

TEST_F(CommandFixture, EveryCommandHasItsText)
{
    // Each case pairs a call that queues a command with the slot that call fills and the text
    // expected there.
    struct Case {
        void (*queue)(Memory&);
        const Command* (*slot)(const Memory&);
        const char* text;
    };
    const auto main = [](const Memory& x) -> const Command* { return x.CurrentCommand; };
    const Case cases[] = {
        {[](Memory& x) { x.kick(55.5f, 370); }, main, "(kick 55.50 10.00)"},
        {[](Memory& x) { x.goalie_catch(-30); }, main, "(catch -30.00)"},
        {[](Memory& x) { x.move(-10.5f, 3.25f); }, main, "(move -10.50000000 3.25000000)"},
        {[](Memory& x) { x.tackle(80); }, main, "(tackle 80.00)"},
        {[](Memory& x) { x.bye(); }, main, "(bye)"},
        {[](Memory& x) { x.pointto(12.5f, 45); }, [](const Memory& x) -> const Command* { return &x.PointCommand; },
         "(pointto 12.50 45.00)"},
        {[](Memory& x) { x.pointto(0, 45); }, [](const Memory& x) -> const Command* { return &x.PointCommand; },
         "(pointto off)"},
        {[](Memory& x) { x.attentionto(-7); },
         [](const Memory& x) -> const Command* { return &x.AttentionCommand; }, "(attentionto r 7)"},
        {[](Memory& x) { x.attentionto(3); }, [](const Memory& x) -> const Command* { return &x.AttentionCommand; },
         "(attentionto l 3)"},
        {[](Memory& x) { x.attentionto(0); }, [](const Memory& x) -> const Command* { return &x.AttentionCommand; },
         "(attentionto off)"},
    };
    for (const Case& c : cases) {
        c.queue(m);
        EXPECT_STREQ(c.slot(m)->text, c.text);
        EXPECT_EQ(c.slot(m)->time, Time(10, 0)) << c.text;
    }
    // Attention is last set to off, so the target is 0; move records its target point.
    EXPECT_EQ(m.AttentionTarget, 0);
    EXPECT_EQ(m.MoveTarget, Vector(-10.5f, 3.25f));
}

TEST_F(CommandFixture, RuleBreakingCommandsAreReportedButStillQueued)
{
    TraceCapture capture;
    // In play on, a move to (5, 0) breaks two rules and is still queued.
    m.move(5, 0);
    EXPECT_TRUE(capture.Contains("Can only move in before kickoff mode (or after goalie catch)"));
    EXPECT_TRUE(capture.Contains("Must move to a place on the pitch"));
    EXPECT_EQ(m.CurrentCommand->type, CMD_move);
    m.TackleExpires = 3;
    m.tackle(50);
    EXPECT_TRUE(capture.Contains("can't tackle: Already tackling"));
    EXPECT_EQ(m.CurrentCommand->type, CMD_tackle);
    m.goalie_catch(0);
    EXPECT_TRUE(capture.Contains("Only goalies can catch"));
    m.kick(120, 0);
    EXPECT_TRUE(capture.Contains("Can't kick that hard"));
    EXPECT_TRUE(capture.Contains("Can't kick a ball that's too far away"));
    EXPECT_EQ(m.CurrentCommand->type, CMD_kick);
}

TEST_F(CommandFixture, AKickTheServerDidNotCountIsReportedOnceAndForgotten)
{
    // send_action counts the kick as sent and records it as the last action.
    m.kick(50, 0);
    m.send_action();
    EXPECT_EQ(m.KicksSent, 1);
    ASSERT_EQ(m.LastActionType(), CMD_kick);

    TraceCapture capture;
    // Two body sensors in a row leave the kick uncounted; the miss is reported only on the first,
    // after which the kick count and the last action are cleared.
    m.UpdateCommandCounters(3000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Time(11, 0));
    m.UpdateCommandCounters(3000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Time(12, 0));
    EXPECT_EQ(capture.Count("Server missed a kick at time"), 1);
    EXPECT_TRUE(capture.Contains("Server missed a kick at time 0 (0 1)"));
    EXPECT_EQ(m.MissedKicks, 1);
    EXPECT_EQ(m.KicksSent, 0);
    EXPECT_EQ(m.LastActionType(), CMD_none);
}

TEST_F(CommandFixture, TheBodySensorResynchronisesEveryCount)
{
    m.MoveTarget = Vector(-20, 5);
    m.turn_neck(20);
    m.ClockStopped = 1; // counted again, but no miss reported while the clock stands
    TraceCapture capture;
    // The counts are copied from the sensor, the own position is set to the move target, the
    // pending neck command is cleared, and the sensor's time is stored.
    m.UpdateCommandCounters(3500, 0.9f, 0.3f, 20, 2, 5, 4, 3, 1, 1, 2, 8.5f, -52, 1, -3, 2, 4, 1, 1, Time(5, 0));
    EXPECT_FALSE(capture.Contains("Server missed"));
    EXPECT_EQ(m.DashesSent, 5);
    EXPECT_EQ(m.SaysSent, 3);
    EXPECT_EQ(m.MovesSent, 1);
    EXPECT_EQ(m.OwnPos, Vector(-20, 5));
    EXPECT_FALSE(m.NeckCommand.Valid());
    EXPECT_EQ(m.AttentionTarget, -3);
    EXPECT_EQ(m.TackleExpires, 4);
    EXPECT_FLOAT_EQ(m.ArmTargetDir, -52);
    EXPECT_FLOAT_EQ(m.LastSense.stamina, 3500);
    EXPECT_EQ(m.SenseCounterTime, Time(5, 0));
    // A repeated sensor of the same time changes nothing.
    m.UpdateCommandCounters(1, 1, 1, 1, 9, 9, 9, 9, 9, 0, 0, 0, 0, 9, 0, 9, 0, 9, 9, Time(5, 0));
    EXPECT_EQ(m.DashesSent, 5);
}

TEST(ClangVersion, GoesOutAtOnce)
{
    FakeServer server;
    Memory m;
    ServerLinkRecord link;
    // The socket is opened on the server's init port, and the version goes out without waiting for
    // a tick.
    OpenServerSocket(link, "127.0.0.1", server.InitPort());
    m.ServerLink = &link;
    m.send_clang_version(m.min_clang_ver, m.max_clang_ver);
    FakeServer::Datagram d;
    ASSERT_TRUE(server.Receive(d, 2000));
    // The datagram carries the text with a trailing NUL byte, built from a fresh Memory's minimum
    // and maximum clang versions, 7 and 9.
    EXPECT_EQ(d.bytes, std::string("(clang (ver 7 9))") + '\0');
    CloseServerSocket(link);
}

} // namespace
