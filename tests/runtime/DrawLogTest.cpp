/*
 * Checks the drawing log, which collects lines, circles, points and strings and writes them out as
 * one text message. The tests cover the exact text for each element kind and the fixed order of
 * kinds, and the bounded copies of colours and labels. They also cover lists with fixed room that
 * keep only the newest entries, the cap on text length, and sending through the server link. A
 * fixture world with a ball and two players is used to check how the log draws world objects at
 * each detail level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "positioning/Formations.h"
#include "runtime/DrawLog.h"
#include "runtime/ServerLink.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

TEST(DrawLogTest, TextOfEachElementKind)
{
    {
        DrawLog log;
        // A fresh log has all four lists empty and its text is only the clear header, so every
        // expected text below begins with that header.
        EXPECT_TRUE(log.Lines.empty() && log.Circles.empty() && log.Points.empty() && log.Strings.empty());
        EXPECT_STREQ(log.ToText(), "_2D_ CLEAR;");
    }
    // Each case pairs an adding function with the whole text expected. Numbers print with one
    // decimal, so -1.25 shows as -1.2 and 7.06 as 7.1. Non-capturing lambdas convert to the plain
    // function pointer.
    const struct {
        void (*add)(DrawLog&);
        const char* text;
    } cases[] = {
        {[](DrawLog& l) { l.AddLine(Vector(1, 2), Vector(3, 4), "ffff00"); },
         "_2D_ CLEAR;LINE col=ffff00 (1.0,2.0,3.0,4.0);"},
        {[](DrawLog& l) { l.AddCircle(Vector(-1.25f, 3), 2, "FD2D68", false); },
         "_2D_ CLEAR;CIRCLE col=FD2D68 fil=0 (-1.2,3.0,2.0);"},
        {[](DrawLog& l) { l.AddCircle(5, 6, 0.3f, "1A23D3", true); },
         "_2D_ CLEAR;CIRCLE col=1A23D3 fil=1 (5.0,6.0,0.3);"},
        {[](DrawLog& l) { l.AddPoint(7.06f, -8, "000000"); }, "_2D_ CLEAR;POINT col=000000 (7.1,-8.0);"},
        {[](DrawLog& l) { l.AddString(0, 0.5f, "pass", "402FF5"); },
         "_2D_ CLEAR;STRING col=402FF5 (0.0,0.5,\"pass\");"},
        // Lines first, then circles, points and strings, whatever the order of adding.
        {[](DrawLog& l) {
             // The kinds are added in reverse order, yet the expected text still lists the line,
             // then the circle, point and string.
             l.AddString(1, 1, "s", "000000");
             l.AddPoint(2, 2, "000000");
             l.AddCircle(3, 3, 1, "000000", true);
             l.AddLine(Vector(4, 4), Vector(5, 5), "000000");
         },
         "_2D_ CLEAR;LINE col=000000 (4.0,4.0,5.0,5.0);CIRCLE col=000000 fil=1 (3.0,3.0,1.0);"
         "POINT col=000000 (2.0,2.0);STRING col=000000 (1.0,1.0,\"s\");"},
        // An arrow is a line with a dot at its end.
        {[](DrawLog& l) { l.AddArrow(Vector(0, 0), Vector(2, 1), "111DFF"); },
         "_2D_ CLEAR;LINE col=111DFF (0.0,0.0,2.0,1.0);CIRCLE col=111DFF fil=1 (2.0,1.0,0.1);"},
    };
    // Each case gets its own log, so no element from an earlier case can reach the next text.
    for (const auto& c : cases) {
        DrawLog log;
        c.add(log);
        EXPECT_STREQ(log.ToText(), c.text);
    }
}

TEST(DrawLogTest, CopiesIntoTheFixedFieldsAreBounded)
{
    DrawLog log;
    // A sixteen-character colour is cut to its first six characters, and a null colour becomes an
    // empty string.
    log.AddCircle(0, 0, 1, "ff00ff00ff00ff00", false);
    log.AddLine(Vector(0, 0), Vector(1, 1), nullptr);
    const std::string longText(500, 'x');
    // The 500-character label keeps kDrawTextLength - 1 characters, which leaves room for the
    // terminator. The ten-letter colour becomes "abcdef", and a null text becomes empty.
    log.AddString(0, 0, longText.c_str(), "abcdefghij");
    log.AddString(0, 0, nullptr, "000000");
    EXPECT_STREQ(log.Circles[0].colour, "ff00ff");
    EXPECT_STREQ(log.Lines[0].colour, "");
    EXPECT_EQ(std::string(log.Strings[0].text), std::string(kDrawTextLength - 1, 'x'));
    EXPECT_STREQ(log.Strings[0].colour, "abcdef");
    EXPECT_STREQ(log.Strings[1].text, "");
}

TEST(DrawLogTest, ListsStayWithinTheirRoomForAWholeGame)
{
    DrawLog log;
    // The capacity is taken before adding, so that the check below can prove the list never
    // reallocates.
    const size_t room = log.Circles.capacity();
    ASSERT_GE(room, static_cast<size_t>(DrawLog::kListRoom));
    // Six thousand cycles of a pass evaluation with nobody reading.
    for (int i = 0; i < 6000 * 3; ++i)
        log.AddCircle(static_cast<float>(i), 0, 2, "FD2D68", false);
    // 6000 * 3 = 18000 circles are added, and at most kListRoom of them remain.
    EXPECT_LE(log.Circles.size(), static_cast<size_t>(DrawLog::kListRoom));
    EXPECT_EQ(log.Circles.capacity(), room);  // no allocation on the way
    // The newest circle, at x = 17999, is kept, and the loop below shows that the kept x values
    // run one by one. Older entries are therefore dropped from the front.
    EXPECT_EQ(log.Circles.back().x, 6000 * 3 - 1);
    // The newest are kept, in the order they came.
    for (size_t i = 1; i < log.Circles.size(); ++i)
        ASSERT_EQ(log.Circles[i].x, log.Circles[i - 1].x + 1);
}

TEST(DrawLogTest, TextKeepsWithinItsLimitWithWholeElements)
{
    DrawLog log;
    // Two hundred copies of the same label give more text than kTextRoom can hold.
    for (int i = 0; i < 200; ++i)
        log.AddString(10, 10, "a label of some length", "000000");
    const std::string text = log.ToText();
    // The text stays below kTextRoom but within 60 characters of it, and it ends on a semicolon.
    // The cut therefore falls between whole elements, not inside one.
    EXPECT_LT(text.size(), static_cast<size_t>(DrawLog::kTextRoom));
    EXPECT_GT(text.size(), static_cast<size_t>(DrawLog::kTextRoom - 60));
    EXPECT_EQ(text.back(), ';');
}

TEST(DrawLogTest, SendGoesOutAsOneMessage)
{
    PerceivedWorld w;
    ReplayChannel channel;
    // The log sends through the link held in the world's memory, and the replay channel records
    // each message that goes out.
    ServerLinkRecord link;
    link.replay = &channel;
    w.m.ServerLink = &link;
    DrawLog log;
    log.AddPoint(1, 2, "ffffff");
    log.Send();
    // The link is unset before the record and the channel go out of scope.
    w.m.ServerLink = nullptr;
    // The header and the point reach the channel together, as a single message.
    ASSERT_EQ(channel.sent.size(), 1u);
    EXPECT_EQ(channel.sent[0], "_2D_ CLEAR;POINT col=ffffff (1.0,2.0);");
}

// I play for side 'l'; the ball at (10, -5) moves (1, 0); our goalie 1 and
// opponent 4, who moves, are known.
struct DrawWorld : ::testing::Test, PerceivedWorld {
    // The fixture is also the perceived world, so each test's log draws the ball and players that
    // SetUp places.
    DrawLog log;

    void SetUp() override
    {
        // Everything is placed at time 10, the current time. The last Place or Move argument is
        // the confidence that the labels later print as Pv or Vv.
        Now(10);
        Me(Vector(-20, 0), 10);
        Place(m.Ball, Vector(10, -5), 10, 0.95f);
        Move(m.Ball, Vector(1, 0), 10, 0.9f);
        m.MyGoalieNumber = 1;
        PlayerObject* goalie = m.GetNewPlayer('l', 1);
        PlayerObject* him = m.GetNewPlayer('r', 4);
        // Both players must exist, or the placements below would go through null pointers.
        ASSERT_NE(goalie, nullptr);
        ASSERT_NE(him, nullptr);
        Place(*goalie, Vector(-50, 0), 10, 1);
        Place(*him, Vector(5, 3), 10, 0.8f);
        Move(*him, Vector(0.5f, 0), 10, 0.7f);
    }
};

TEST_F(DrawWorld, BallVariants)
{
    // Level 1 gives a filled circle, a ring of radius 1.1 and a label with position and
    // confidence, all at (10, -5).
    log.DrawBall(1);
    EXPECT_STREQ(log.ToText(), "_2D_ CLEAR;CIRCLE col=ffffff fil=1 (10.0,-5.0,0.3);"
                               "CIRCLE col=ffffff fil=0 (10.0,-5.0,1.1);STRING col=000000 (10.0,-5.0,\"(10.0,-5.0)Pv(0.95)\");");

    DrawLog velocity;
    // Level 3 adds a velocity line that ends at position plus velocity, 10 + 1 = 11 in x, and adds
    // V and Vv to the label.
    velocity.DrawBall(3);
    ASSERT_EQ(velocity.Lines.size(), 1u);
    EXPECT_FLOAT_EQ(velocity.Lines[0].x2, 11);
    EXPECT_STREQ(velocity.Strings[0].text, "P(10.0,-5.0)Pv(0.95)V(1.0,0.0)Vv(0.90)");

    // Where the ball stops: 31 decaying speeds from 1 until one is no more
    // than 0.15, (1 - 0.94^31) / 0.06 = 14.2 metres.
    DrawLog path;
    path.DrawBall(4);
    ASSERT_EQ(path.Lines.size(), 1u);
    EXPECT_NEAR(path.Lines[0].x2 - 10, (1 - std::pow(0.94, 31)) / 0.06, 1e-3);
    // The stopping point keeps y = -5 because the velocity has no y part, and at this level no
    // label is drawn.
    EXPECT_FLOAT_EQ(path.Lines[0].y2, -5);
    EXPECT_TRUE(path.Strings.empty());

    // Once the ball is forgotten, every kind of element is left out and only the header remains.
    m.Ball.forget();
    DrawLog unknown;
    unknown.DrawBall(5);
    EXPECT_STREQ(unknown.ToText(), "_2D_ CLEAR;");
}

TEST_F(DrawWorld, PlayersInTheirTeamsColours)
{
    // Without the velocity flag no line is drawn, and the label holds only the number, position
    // and confidence.
    log.DrawTeammate(1, false);
    ASSERT_EQ(log.Circles.size(), 3u);
    EXPECT_STREQ(log.Circles[0].colour, "00ff00");  // our goalie on the left
    EXPECT_EQ(log.Circles[0].filled, 1);
    EXPECT_FLOAT_EQ(log.Circles[0].radius, 1.085f);
    EXPECT_FLOAT_EQ(log.Circles[2].radius, 0.3f);
    EXPECT_STREQ(log.Strings[0].text, "1 P(-50.0,0.0)Pv(1.00)");

    DrawLog opponent;
    // With the flag set, opponent 4's velocity line ends at 5 + 0.5 = 5.5.
    opponent.DrawOpponent(4, true);
    EXPECT_STREQ(opponent.Circles[0].colour, "00ffff");
    ASSERT_EQ(opponent.Lines.size(), 1u);
    EXPECT_FLOAT_EQ(opponent.Lines[0].x2, 5.5f);
    EXPECT_STREQ(opponent.Strings[0].text, "4 P(5.0,3.0)Pv(0.80)V(0.5,0.0)Vv(0.70)");

    DrawLog nobody;
    // Opponent 9 was never created, so nothing is drawn.
    nobody.DrawOpponent(9, true);
    EXPECT_STREQ(nobody.ToText(), "_2D_ CLEAR;");
}

TEST_F(DrawWorld, HomePositionArrow)
{
    m.TheirOffsideLineX = 10;  // as the offside analysis sets it with the ball at x = 10
    // The arrow runs from goalie 1 at (-50, 0) to the home position (0, 0) and ends in a dot of
    // radius 0.1.
    log.DrawHomePosition(1);
    EXPECT_STREQ(log.ToText(), "_2D_ CLEAR;LINE col=111DFF (-50.0,0.0,0.0,0.0);CIRCLE col=111DFF fil=1 (0.0,0.0,0.1);");

    TraceCapture trace;
    Formations formations;
    // For each of these numbers GetHomePosition returns the origin and leaves one trace line,
    // three in all.
    for (int n : {0, 12, -3}) {
        const Vector home = formations.GetHomePosition(n);
        EXPECT_EQ(home, Vector(0, 0));
    }
    EXPECT_EQ(trace.Count("Not right number of player in GetHomePosition"), 3);
}

} // namespace
