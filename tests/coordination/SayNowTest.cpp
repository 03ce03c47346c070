#include "coordination/TeamMessageFixture.h"

namespace {

// The say decision of number 7, one timer tick at a time.
struct SayNowTest : TeamMessageTest {
    std::string Tick(int at, int stopped = 0)
    {
        sender.CurrentTime = Time(at, stopped);
        return SenderSays();
    }
};

TEST_F(SayNowTest, OncePerRunningCycleAndNeverWithCommunicateOff)
{
    // My position unknown: the empty message, type 'o' and nine spaces.
    EXPECT_EQ(Tick(0), "") << "cycle 0";
    EXPECT_EQ(Tick(21), "(say \"o         \")");
    EXPECT_EQ(Tick(21), "") << "a second tick of the cycle";
    EXPECT_EQ(Tick(22, 0), "(say \"o         \")");

    // The clock stands still: nothing, and what was queued then goes out next.
    sender.ClockStopped = 1;
    sender.QueueSayMessage("+-hSE-m+0c");
    EXPECT_EQ(Tick(23, 0), "");
    EXPECT_EQ(Tick(23, 1), "");
    sender.ClockStopped = 0;
    EXPECT_EQ(Tick(24), "(say \"+-hSE-m+0c\")");

    sender.communicate = 0;
    sender.QueueSayMessage("+-hSE-m+0c");
    for (int at = 25; at < 28; ++at)
        EXPECT_EQ(Tick(at), "");
    EXPECT_TRUE(sender.SayPending) << "nothing was said";
}

// The first message of a stopped cycle after the clock restarted turns the
// clock back to that cycle: it opens no new cycle for a second say.
TEST_F(SayNowTest, AClockTurnedBackSaysNoMoreUntilALaterCycle)
{
    sender.QueueSayMessage("+-hSE-m+0c");
    EXPECT_EQ(Tick(31), "(say \"+-hSE-m+0c\")");
    sender.QueueSayMessage("+-hSE-m+0c");
    EXPECT_EQ(Tick(30, 4), "");
    EXPECT_EQ(Tick(30), "");
    EXPECT_EQ(Tick(31), "");
    EXPECT_EQ(Tick(32), "(say \"+-hSE-m+0c\")");
}

TEST_F(SayNowTest, TheChosenTypeIsComposedIntoAClearedMessage)
{
    sender.SetMyPosition(Vector(10, 5), Time(cycle, 0));
    sender.SetMyVelocity(Vector(0, 0), Time(cycle, 0));
    // A queued message of ten symbols first...
    sender.QueueSayMessage("+-hSE-m+0c");
    EXPECT_EQ(Tick(21), "(say \"+-hSE-m+0c\")");
    // ...leaves nothing behind the five symbols of my position: '.', x, y, confidence.
    EXPECT_EQ(Tick(22), "(say \".0PSc\")");
    EXPECT_EQ(sender.SayMessage[0], '\0') << "emptied after the say";

    Place(sender.Ball, Vector(20, -8), 1, 23);
    const std::string meBall = Tick(23);
    EXPECT_EQ(meBall.size(), std::string("(say \"\")").size() + 9);
    EXPECT_EQ(meBall.substr(0, 7), "(say \" ");
}

TEST_F(SayNowTest, QueuedMessagesAreCutAtTenSymbolsOrTheirEnd)
{
    sender.QueueSayMessage("0123456789abcdef");
    sender.QueueSayMessage("AB"); // the later one of the cycle wins
    EXPECT_EQ(Tick(21), "(say \"AB\")");
    sender.QueueSayMessage("0123456789abcdef");
    EXPECT_EQ(Tick(22), "(say \"0123456789\")");

    TraceCapture trace;
    sender.QueueSayMessage(nullptr);
    EXPECT_EQ(trace.Count("QueueSayMessage: no message"), 1);

    // A question: type 5, the code, the player + 11, seven zeros.
    sender.SayQuestion(7, 0);
    EXPECT_EQ(Tick(23), "(say \"-/3       \")");
    sender.SayQuestion(4, -11);
    EXPECT_EQ(Tick(24), "(say \"-+        \")");
}

TEST_F(SayNowTest, BuffersHoldTenSymbolsWhateverTheServerAllows)
{
    for (int size : {0, 4, 9, 10, 64}) {
        sender.say_msg_size = size;
        sender.InitSayBuffers();
        sender.QueueSayMessage("0123456789");
        EXPECT_EQ(Tick(21 + size), "(say \"0123456789\")") << size;
    }
}

TEST_F(SayNowTest, ARunningScenarioReportsInsteadOfTheChosenType)
{
    scenarios.running = true;
    scenarios.report = "j+0+0c+0+0";
    EXPECT_EQ(Tick(21), "(say \"j+0+0c+0+0\")");
    // No part in it: the chosen type.
    scenarios.report.clear();
    EXPECT_EQ(Tick(22), "(say \"o         \")");
    // A queued message still comes first.
    scenarios.report = "j+0+0c+0+0";
    sender.QueueSayMessage("AB");
    EXPECT_EQ(Tick(23), "(say \"AB\")");
}

} // namespace
