/*
 * Tests the replay of recorded server conversations. ReadTrace turns a trace file into TraceLine
 * records, each with a direction, a time in ms and the message text. ParseRecordedCommand maps a
 * command's text to the slot it fills. ReplayDriver feeds the trace through the cycle handlers and
 * calls back after each world update with the world and the texts sent. Call TakeInitCommand (and
 * FollowRecordedCommands, if wanted) before Run. Register any cycle decision with SetCycleDecision
 * first; Run leaves it registered. Clear the global Mem before the Memory it points at goes away.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/CycleHandlers.h"
#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "runtime/WorldJson.h"
#include "support/TempDir.h"

namespace {

// Folder of recorded server traces under the test data root; each test appends a file name.
const std::string kTraces = std::string(QV_TEST_DATA) + "/server-traces/";

TEST(ReplayDriver, ReadsTraceLinesAndRefusesOthers)
{
    TempDir dir;
    {
        std::ofstream out(dir.File("t.txt"));
        // Four lines: a '#' comment line, which is dropped, and three records. The last one
        // carries a trailing '#' remark, which is cut from its text.
        out << "# comment\n> 0.7 (init Alpha (version 9) (goalie))\n< 5.0 (init l 1 before_kick_off)\n"
            << "> 20.5 (turn_neck 0) #nonul\n";
    }
    std::vector<TraceLine> lines;
    std::string error;
    ASSERT_TRUE(ReadTrace(dir.File("t.txt"), lines, error)) << error;
    // Three records, not four, because the comment line gives none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].direction, '<');
    EXPECT_DOUBLE_EQ(lines[1].ms, 5.0);
    EXPECT_EQ(lines[1].text, "(init l 1 before_kick_off)");
    EXPECT_EQ(lines[2].text, "(turn_neck 0)");

    {
        std::ofstream out(dir.File("bad.txt"));
        // The second line has no direction or time, so the whole read fails.
        out << "< 1.0 (see 0)\nnonsense\n";
    }
    lines.clear();
    EXPECT_FALSE(ReadTrace(dir.File("bad.txt"), lines, error));
    // The error names the failing line as ":2:", the second line of the file.
    EXPECT_NE(error.find(":2:"), std::string::npos);
    EXPECT_FALSE(ReadTrace(dir.File("missing.txt"), lines, error));
}

// Every command that changes what the player feels or sees, in the slot it
// fills; a backward dash keeps its sign; a refused or other command is none.
TEST(ReplayDriver, RecordedCommandsFillTheirSlots)
{
    using Slot = ReplayDriver::Slot;
    // One expected parse result per command; a and b land in different Command fields depending on
    // type.
    struct Row {
        const char* text;
        Slot slot;
        int type;
        float a;  // power, angle or x
        float b;  // angle or y
    };
    // A dash with a 180 angle comes back as a negative power with angle 0, so "(dash 40.00 180)"
    // and "(dash -30)" read alike. A dash with no argument and the other rejected texts give
    // Slot::None.
    const Row rows[] = {
        {"(dash 80.00)", Slot::Main, CMD_dash, 80, 0},
        {"(dash 40.00 180)", Slot::Main, CMD_dash, -40, 0},  // a backward dash
        {"(dash -30)", Slot::Main, CMD_dash, -30, 0},
        {"(turn -12.5)", Slot::Main, CMD_turn, 0, -12.5f},
        {"(kick 50 -20)", Slot::Main, CMD_kick, 50, -20},
        {"(move -32 -17.5)", Slot::Main, CMD_move, -32, -17.5f},
        {"(tackle 50)", Slot::Main, CMD_tackle, 50, 0},
        {"(catch 0)", Slot::Main, CMD_catch, 0, 0},
        {"(turn_neck -10)", Slot::Neck, CMD_turn_neck, 0, -10},
        {"(turn_neck 0)", Slot::Neck, CMD_turn_neck, 0, 0},
        {"(change_view narrow high)", Slot::View, CMD_change_view, VW_Narrow, VQ_High},
        {"(change_view normal low)", Slot::View, CMD_change_view, VW_Normal, VQ_Low},
        {"(dash)", Slot::None, CMD_none, 0, 0},  // the server refused it
        {"(change_view far high)", Slot::None, CMD_none, 0, 0},
        {"(say hello)", Slot::None, CMD_none, 0, 0},
        {"(attentionto our 2)", Slot::None, CMD_none, 0, 0},
        {"(sense_body)", Slot::None, CMD_none, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Command c;
        // Command c is only checked when a slot is filled; for None its contents are not looked
        // at.
        ASSERT_EQ(ReplayDriver::ParseRecordedCommand(r.text, c), r.slot);
        if (r.slot == Slot::None)
            continue;
        EXPECT_EQ(c.type, r.type);
        // The command keeps the recorded text verbatim alongside its parsed numbers.
        EXPECT_STREQ(c.text, r.text);
        switch (r.type) {
        case CMD_move: EXPECT_FLOAT_EQ(c.x, r.a); EXPECT_FLOAT_EQ(c.y, r.b); break;
        case CMD_change_view: EXPECT_EQ(c.view_width, r.a); EXPECT_EQ(c.view_quality, r.b); break;
        default: EXPECT_FLOAT_EQ(c.power, r.a); EXPECT_FLOAT_EQ(c.angle, r.b); break;
        }
    }
}

// A decision that always has something of its own to send.
void BusyDecision()
{
    // Fills the main, neck and view slots in every cycle, so any recorded command that replaces
    // one is visible.
    Mem->turn(45);
    Mem->turn_neck(25);
    Mem->change_view(VQ_Low, VW_Narrow);
}

// The same filter the driver applies, so the test and the driver agree on which texts are
// followed.
bool IsFollowed(const std::string& text)
{
    Command c;
    return ReplayDriver::ParseRecordedCommand(text, c) != ReplayDriver::Slot::None;
}

// The server carried out what the recording client sent, never what this
// decision wanted: the recorded commands go out in their steps in place of
// the decision's, so that the server's command counts agree with the
// player's own and nothing is taken back as missed (but what the server
// refused while the player lay after his tackle).
TEST(ReplayDriver, FollowsTheRecordedCommandsInPlaceOfTheDecisions)
{
    std::vector<TraceLine> lines;
    std::string error;
    // Only client-sent ('>') lines that fill a slot count, kept in trace order for the order check
    // below.
    ASSERT_TRUE(ReadTrace(kTraces + "v9-left2-kicker.txt", lines, error)) << error;
    std::vector<std::string> recorded;
    for (const TraceLine& line : lines) {
        if (line.direction == '>' && IsFollowed(line.text))
            recorded.push_back(line.text);
    }

    auto m = std::make_unique<Memory>();
    // All logging off, so the replay writes no log files.
    m->save_log = m->save_sound_log = m->save_action_log_level = 0;
    ReplayDriver driver(*m);
    driver.TakeInitCommand(lines);
    driver.FollowRecordedCommands(lines);
    SetCycleDecision(BusyDecision);
    int updates = 0;
    int withDecided = 0;
    int missedOutsideTackle = 0;
    int missed = 0;
    bool tackling = false;
    std::size_t next = 0;  // the recorded command to find next among those sent
    bool inOrder = true;
    ASSERT_TRUE(driver.Run(lines,
                           [&](const Memory& w, const std::vector<std::string>& sent) {
                               ++updates;
                               // Decided() holds what the decision itself wanted, kept apart from
                               // what was sent.
                               withDecided += driver.Decided().empty() ? 0 : 1;
                               const int now = w.MissedKicks + w.MissedDashes + w.MissedTurns + w.MissedTurnNecks;
                               // A rise in the miss counters counts only if the previous update
                               // was outside a tackle. For example, a rise from 0 to 2 right after
                               // an update with TackleExpires > 0 adds nothing.
                               missedOutsideTackle += tackling ? 0 : now - missed;
                               missed = now;
                               tackling = w.TackleExpires > 0;
                               for (const std::string& text : sent) {
                                   if (!IsFollowed(text))
                                       continue;
                                   // Scans forward for each followed text. If the scan runs off
                                   // the end, that text was not among the remaining recorded
                                   // commands. Stepping past the match makes a repeated text need
                                   // a later recorded copy.
                                   while (next < recorded.size() && recorded[next] != text)
                                       ++next;
                                   inOrder = inOrder && next < recorded.size();
                                   ++next;
                               }
                           },
                           error))
        << error;
    EXPECT_EQ(RegisteredCycleDecision(), &BusyDecision) << "Run gives the decision back";
    SetCycleDecision(nullptr);
    // Cleared while m still exists, so the global never points at a destroyed Memory.
    Mem = nullptr;

    EXPECT_EQ(missedOutsideTackle, 0);
    EXPECT_GT(missed, 0) << "the server refused turns and dashes after the tackle";
    // The kicker's recording holds exactly one kick and one tackle.
    EXPECT_EQ(m->KicksSent, 1);
    EXPECT_EQ(m->TacklesSent, 1);
    EXPECT_TRUE(inOrder) << "only the recorded commands went out, in their order";
    EXPECT_GT(withDecided, updates / 2) << "the decision's own, kept apart";
}

TEST(ReplayDriver, PlaysAWholeGameThroughTheHandlers)
{
    std::vector<TraceLine> lines;
    std::string error;
    ASSERT_TRUE(ReadTrace(kTraces + "v9-left1-goalie.txt", lines, error)) << error;

    auto m = std::make_unique<Memory>();
    m->save_log = m->save_sound_log = m->save_action_log_level = 0;
    ReplayDriver driver(*m);
    driver.TakeInitCommand(lines);
    // Team name and goalie flag come from the trace's init command, before Run.
    EXPECT_STREQ(m->team_name, "Alpha");
    EXPECT_EQ(m->goalie, 1);

    std::vector<std::string> json;
    ASSERT_TRUE(driver.Run(lines,
                           [&](const Memory& world, const std::vector<std::string>& sent) {
                               json.push_back(WorldJson(world, sent));
                           },
                           error))
        << error;
    Mem = nullptr;
    EXPECT_EQ(m->MySide, 'l');
    EXPECT_EQ(m->MyNumber, 1);
    EXPECT_EQ(m->goalie, 1);
    EXPECT_EQ(m->Alive, 0) << "the player notices that the server fell silent";
    // The recording ends at cycle 100 with time up; the server's silence afterwards leaves Alive
    // at 0.
    EXPECT_EQ(m->CurrentTime.cycle, 100);
    EXPECT_EQ(m->CurrentPlayMode, PM_TimeUp);
    // One update per cycle of play at least, each a JSON object.
    ASSERT_GE(json.size(), 100u);
    for (const std::string& line : json) {
        ASSERT_EQ(line.front(), '{');
        ASSERT_EQ(line.back(), '}');
    }
    EXPECT_NE(json.back().find("\"side\":\"l\",\"unum\":1,\"playmode\":19"), std::string::npos);
}

TEST(WorldJson, EscapesTheSayText)
{
    Memory m;
    m.MySide = 'r';
    m.MyNumber = 3;
    // A say text holding a quote and a backslash must come out with both escaped inside the JSON
    // string.
    const std::string line = WorldJson(m, {"(say \"a\\b\")"});
    EXPECT_NE(line.find("\"sent\":[\"(say \\\"a\\\\b\\\")\"]"), std::string::npos) << line;
}

} // namespace
