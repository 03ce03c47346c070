#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Memory.h"
#include "runtime/ReplayDriver.h"
#include "runtime/WorldJson.h"
#include "support/TempDir.h"

namespace {

const std::string kTraces = std::string(QV_TEST_DATA) + "/server-traces/";

TEST(ReplayDriver, ReadsTraceLinesAndRefusesOthers)
{
    TempDir dir;
    {
        std::ofstream out(dir.File("t.txt"));
        out << "# comment\n> 0.7 (init Alpha (version 9) (goalie))\n< 5.0 (init l 1 before_kick_off)\n"
            << "> 20.5 (turn_neck 0) #nonul\n";
    }
    std::vector<TraceLine> lines;
    std::string error;
    ASSERT_TRUE(ReadTrace(dir.File("t.txt"), lines, error)) << error;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].direction, '<');
    EXPECT_DOUBLE_EQ(lines[1].ms, 5.0);
    EXPECT_EQ(lines[1].text, "(init l 1 before_kick_off)");
    EXPECT_EQ(lines[2].text, "(turn_neck 0)");

    {
        std::ofstream out(dir.File("bad.txt"));
        out << "< 1.0 (see 0)\nnonsense\n";
    }
    lines.clear();
    EXPECT_FALSE(ReadTrace(dir.File("bad.txt"), lines, error));
    EXPECT_NE(error.find(":2:"), std::string::npos);
    EXPECT_FALSE(ReadTrace(dir.File("missing.txt"), lines, error));
}

TEST(ReplayDriver, RecordedMovesKeepTheirSign)
{
    struct Row {
        const char* text;
        bool move;
        int type;
        float value;
    };
    const Row rows[] = {
        {"(dash 80.00)", true, CMD_dash, 80},
        {"(dash 40.00 180)", true, CMD_dash, -40},  // a backward dash
        {"(dash -30)", true, CMD_dash, -30},
        {"(turn -12.5)", true, CMD_turn, -12.5f},
        {"(turn_neck 20)", false, CMD_none, 0},
        {"(kick 50 0)", false, CMD_none, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Command c;
        ASSERT_EQ(ReplayDriver::ParseRecordedMove(r.text, c), r.move);
        if (!r.move)
            continue;
        EXPECT_EQ(c.type, r.type);
        EXPECT_FLOAT_EQ(r.type == CMD_dash ? c.power : c.angle, r.value);
        EXPECT_STREQ(c.text, r.text);
    }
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
    const std::string line = WorldJson(m, {"(say \"a\\b\")"});
    EXPECT_NE(line.find("\"sent\":[\"(say \\\"a\\\\b\\\")\"]"), std::string::npos) << line;
}

} // namespace
