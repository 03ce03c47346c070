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

// Above ten the buffers take the option's size, held to its range, and keep
// it when the server names another later: the say goes by what they hold,
// and saying allocates nothing.
TEST_F(SayNowTest, BuffersKeepTheSizeTheyWereGiven)
{
    const std::string longest(4100, '+');
    const struct {
        int size;
        size_t said;
    } cases[] = {{16, 16}, {64, 64}, {5000, 4000}};
    int at = 21;
    for (const auto& c : cases) {
        sender.say_msg_size = c.size;
        sender.InitSayBuffers();
        sender.QueueSayMessage(longest.c_str());
        EXPECT_EQ(Quoted(Tick(at++)).size(), c.said) << c.size;
    }

    sender.say_msg_size = 16;
    sender.InitSayBuffers();
    const char* const command = sender.SayCommand.data();
    const char* const pending = sender.PendingMessage.data();
    for (const char* later : {"(server_param (say_msg_size 4))", "(server_param (say_msg_size 64))"}) {
        sender.ParseServerParamMessage(later);
        sender.QueueSayMessage(longest.c_str());
        EXPECT_EQ(Quoted(Tick(at++)), longest.substr(0, 16)) << later;
        EXPECT_EQ(sender.SayCommand.data(), command);
        EXPECT_EQ(sender.PendingMessage.data(), pending);
    }
    EXPECT_EQ(sender.say_msg_size, 64);
}

// Sixteen symbols, as a server of that size allows: queued, said and heard
// whole. A through-pass begin shows what the hearing hands on, since its
// owner is given the text after the type symbol.
TEST_F(SayNowTest, AMessageOfTheAllowedSizeIsSaidAndHeardWhole)
{
    for (Memory* player : {&sender, &hearer}) {
        player->say_msg_size = 16;
        player->InitSayBuffers();
    }
    char message[17] = {};
    SayCursor cursor(message);
    cursor << SMT_ThroughPassBegin << 9 << TransferXCoor(30) << TransferYCoor(-10) << TransferXCoor(21)
           << TransferYCoor(-8) << 3;
    for (int k = 1; k <= 7; ++k)
        cursor << k;
    ASSERT_EQ(std::strlen(message), 16u);

    sender.QueueSayMessage(message);
    const std::string said = Tick(21);
    EXPECT_EQ(said, "(say \"" + std::string(message) + "\")");
    Hear(Quoted(said));
    EXPECT_EQ(throughPass.begins, std::vector<std::string>{"7:" + std::string(message + 1)});

    // A hearer whose buffers were sized before the server allowed more keeps
    // what they hold, the layout whole.
    hearer.say_msg_size = 10;
    hearer.InitSayBuffers();
    throughPass.begins.clear();
    Hear(Quoted(said));
    EXPECT_EQ(throughPass.begins, std::vector<std::string>{"7:" + std::string(message + 1, 10)});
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
