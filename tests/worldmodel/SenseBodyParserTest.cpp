/*
 * Checks how a body-sensor message is taken into the world model. The fixture starts play at cycle
 * 40; each test then parses a hand-built "(sense_body ...)" text through Parse on *Mem and reads
 * the fields that parsing set on m. One test gives the counted fields distinct values, so a value
 * stored from the wrong position fails. The others loop over focus targets and view modes, raising
 * the cycle for each message so the times set on m can be told apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TraceCapture.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

struct SenseBodyParserTest : ParserFixture {
    // Cleared and then read through Contains in ViewModes, so each case sees only the reports its
    // own message caused.
    TraceCapture trace;

    void SetUp() override
    {
        ParserFixture::SetUp();
        // Play starts at cycle 40, which is earlier than the cycles 50 and up that the messages
        // below carry.
        StartPlaying(40);
    }
};

TEST_F(SenseBodyParserTest, EveryUsedValueByPosition)
{
    // The checked counts (1, 20, 21, 2, 11, 3, 4, 5, 6, 8, 9, 10) differ from their neighbours, so
    // a field read one position off would fail. The catch and change_view counts are not checked
    // here.
    Parse(*Mem, "(sense_body 50 (view_mode high wide) (stamina 7999.8 0.85) (speed 0.12 -31) (head_angle -10) (kick 1) "
          "(dash 20) (turn 21) (say 2) (turn_neck 11) (catch 9) (move 3) (change_view 9) (arm (movable 4) "
          "(expires 5) (target 8.6 -52) (count 6)) (focus (target r 7) (count 8)) (tackle (expires 9) (count 10)))");
    // Both times take the message's cycle 50, with 0 as the second part.
    EXPECT_EQ(m.LastSenseTime, Time(50, 0));
    EXPECT_EQ(m.SenseCounterTime, Time(50, 0));
    EXPECT_FLOAT_EQ(m.LastSense.stamina, 7999.8f);
    EXPECT_FLOAT_EQ(m.LastSense.effort, 0.85f);
    EXPECT_FLOAT_EQ(m.LastSense.speed, 0.12f);
    EXPECT_FLOAT_EQ(m.LastSense.neck, -10);
    EXPECT_EQ(m.LastSense.kicks, 1);
    EXPECT_EQ(m.LastSense.dashes, 20);
    EXPECT_EQ(m.LastSense.turns, 21);
    EXPECT_EQ(m.LastSense.says, 2);
    EXPECT_EQ(m.LastSense.turn_necks, 11);
    EXPECT_EQ(m.LastSense.moves, 3);
    EXPECT_EQ(m.ArmMovable, 4);
    EXPECT_EQ(m.ArmExpires, 5);
    // The server sends the arm target with decimals.
    EXPECT_FLOAT_EQ(m.ArmTargetDist, 8.6f);
    EXPECT_FLOAT_EQ(m.ArmTargetDir, -52);
    // The arm's count goes to pointtos and the focus count 8 goes to attentions, so the two counts
    // are kept apart by where they stand in the message.
    EXPECT_EQ(m.LastSense.pointtos, 6);
    EXPECT_EQ(m.AttentionTarget, -7); // the other team's player
    EXPECT_EQ(m.LastSense.attentions, 8);
    EXPECT_EQ(m.TackleExpires, 9);
    EXPECT_EQ(m.LastSense.tackles, 10);
}

TEST_F(SenseBodyParserTest, FocusTargets)
{
    // The side is carried by the sign: "none" gives 0, a left player keeps his number, and a right
    // player's number is negated, so "r 3" gives -3.
    const struct {
        const char* target;
        int expected;
    } cases[] = {{"none", 0}, {"l 3", 3}, {"r 3", -3}};
    int cycle = 50;
    for (const auto& c : cases) {
        const std::string message = "(sense_body " + std::to_string(++cycle) +
                                    " (view_mode high normal) (stamina 1 1) (speed 0 0) (head_angle 0) (kick 0) "
                                    "(dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) (move 0) (change_view 0) "
                                    "(arm (movable 0) (expires 0) (target 0 0) (count 0)) (focus (target " +
                                    c.target + ") (count 0)) (tackle (expires 0) (count 0)))";
        // The field is reset to 99 before each parse, so a message that left it alone cannot pass
        // by matching the value from the previous case.
        m.AttentionTarget = 99;
        Parse(*Mem, message.c_str());
        EXPECT_EQ(m.AttentionTarget, c.expected) << c.target;
    }
}

TEST_F(SenseBodyParserTest, ViewModes)
{
    // The expected quality and width carry over from earlier cases, so the order matters. "medium
    // wide" keeps the High set by "high normal" but reads Wide. "low wxyz" reads Low, keeps Wide
    // and is reported. The empty mode changes nothing.
    const struct {
        const char* mode;
        int quality;
        int width;
        bool reported;
    } cases[] = {
        {"high narrow", VQ_High, VW_Narrow, false}, {"low wide", VQ_Low, VW_Wide, false},
        {"high normal", VQ_High, VW_Normal, false}, {"medium wide", VQ_High, VW_Wide, true},
        {"low wxyz", VQ_Low, VW_Wide, true},      {"", VQ_Low, VW_Wide, true},
    };
    int cycle = 50;
    for (const auto& c : cases) {
        // The width and mode time are saved before the parse, so the checks can tell whether this
        // message's width was taken.
        const int widthBefore = m.CurrentViewWidth;
        const Time modeTimeBefore = m.ViewModeTime;
        trace.Clear();
        // The message holds only a view_mode part, which shows that a short body message is parsed
        // without the other fields.
        const std::string message = "(sense_body " + std::to_string(++cycle) + " (view_mode " + c.mode + "))";
        Parse(*Mem, message.c_str());
        EXPECT_EQ(m.CurrentViewQuality, c.quality) << c.mode;
        EXPECT_EQ(m.CurrentViewWidth, c.width) << c.mode;
        EXPECT_EQ(trace.Contains("Unknown view quality"), c.reported) << c.mode;
        // A width counts as read unless it is the unknown "wxyz" or the mode is empty. An unknown
        // quality, as in "medium wide", still lets its width be read.
        const bool widthRead = std::string(c.mode).find("wxyz") == std::string::npos && c.mode[0] != '\0';
        if (widthRead) {
            EXPECT_EQ(m.PreviousViewWidth, widthBefore) << c.mode;
            EXPECT_EQ(m.ViewModeTime, Time(cycle, 0)) << c.mode;
        } else {
            EXPECT_EQ(m.ViewModeTime, modeTimeBefore) << c.mode;
        }
    }
}

} // namespace
