/*
 * Tests the readers for the server's game log (.rcg), its text command log (.rcl) and the
 * begin-position formation file. It runs them against a recorded scripted half and against small
 * files written into a temporary directory. GameLog supplies team names, play modes, show records
 * with player positions and velocities, and the players who left. TextLog supplies the connected
 * players, the first kick-off step and per-player counts of main commands, says and recent
 * commands. The two logs meet where CyclesWithMainCommand takes its cycles from
 * GameLog::PlayOnCycles. Each Read returns false on bad input and leaves a message in Error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/BeginPositionsFile.h"
#include "support/GameLog.h"
#include "support/TempDir.h"
#include "support/TextLog.h"

namespace {

// One half on the real server between two sets of scripted clients (FakeA left, FakeB right):
// each moved before the kick-off to (-5 n, 3 n - 18) in its own frame and then dashed every
// cycle, with two main commands when t % 37 == n, only a neck turn when t % 53 == n and a say
// with parentheses in its text when t % 41 == n; FakeB 5 said "(bye)" at cycle 150 and FakeB 6
// fell silent at 200. Cut down to the records of 13 cycles and the messages around them.
const std::string kGame = std::string(QV_TEST_DATA) + "/server-logs/scripted-half";

// Binary mode writes each "\n" unchanged on every platform. The temporary stream is flushed and
// closed at the end of the statement, so the file is complete before the test reads it.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ServerLogs, GameLogRecordsModesTeamsAndPlayers)
{
    GameLog rcg;
    ASSERT_TRUE(rcg.Read(kGame + ".rcg")) << rcg.Error();
    EXPECT_EQ(rcg.LeftTeam(), "FakeA");
    EXPECT_EQ(rcg.RightTeam(), "FakeB");
    const std::vector<std::pair<int, std::string>> modes = {{1, "kick_off_l"}, {100, "play_on"}, {300, "time_over"}};
    EXPECT_EQ(rcg.PlayModes(), modes);
    ASSERT_EQ(rcg.Shows().size(), 13u);

    // No record before the kick-off: the first one shows where the players moved, the right
    // team mirrored by the server.
    const ShowRecord& first = rcg.Shows().front();
    EXPECT_EQ(first.time, 1);
    EXPECT_EQ(first.stop, 0);
    EXPECT_EQ(first.mode, "kick_off_l");
    ASSERT_EQ(first.players.size(), 22u);
    // Goalie is n = 1, so the move target (-5 n, 3 n - 18) gives (-5, -15), and the first record
    // shows exactly that.
    const ShowPlayer* goalie = first.Find('l', 1);
    ASSERT_NE(goalie, nullptr);
    EXPECT_EQ(goalie->state, 0x9u);
    EXPECT_DOUBLE_EQ(goalie->x, -5);
    EXPECT_DOUBLE_EQ(goalie->y, -15);
    // Number 11 moved to (-55, 15) in its own frame; the server mirrors both coordinates for the
    // right side, giving (55, -15).
    const ShowPlayer* r11 = first.Find('r', 11);
    ASSERT_NE(r11, nullptr);
    EXPECT_EQ(r11->state, 0x1u);
    EXPECT_DOUBLE_EQ(r11->x, 55);
    EXPECT_DOUBLE_EQ(r11->y, -15);
    // Each side has only numbers 1 to 11, so a twelfth player is not found and Find returns null.
    EXPECT_EQ(first.Find('r', 12), nullptr);

    // Only records in play_on from cycle 100 are listed; time_over at 300 ends play, so 299 is the
    // last one.
    EXPECT_EQ(rcg.PlayOnCycles(), (std::vector<int>{100, 101, 149, 150, 151, 199, 200, 201, 299}));
    // Velocity and body after the position, the ball's place, found by cycle.
    const ShowRecord* at2 = rcg.ShowAt(2);
    ASSERT_NE(at2, nullptr);
    const ShowPlayer* moving = at2->Find('l', 1);
    ASSERT_NE(moving, nullptr);
    EXPECT_DOUBLE_EQ(moving->vx, 0.0239);
    EXPECT_DOUBLE_EQ(moving->vy, 0.0017);
    EXPECT_DOUBLE_EQ(moving->body, 0);
    EXPECT_DOUBLE_EQ(at2->ballX, 0);
    // The cut-down log has no record for cycle 50, so ShowAt returns null rather than a nearby
    // record.
    EXPECT_EQ(rcg.ShowAt(50), nullptr);
    // Only FakeB 5 is reported; FakeB 6, which merely fell silent at 200, is not among the players
    // who left.
    const std::vector<ShowPlayer> left = rcg.PlayersWhoLeft();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].side, 'r');
    EXPECT_EQ(left[0].unum, 5);
}

TEST(ServerLogs, GameLogStepsCutRecordsAndWrongFiles)
{
    TempDir dir;
    const std::string player = " ((l 1) 0 0x9 -50 0 0 0 0 0 (v h 90) (s 8000 1 1 130600) (c 0 0 0 0 1 0 0 0 0 0 0))";
    const std::string ball = "(show 5 ((b) 0 0 0 0)";
    // The file holds the version header, a goal_l play mode at cycle 5, two complete shows at
    // cycle 5, and a show at cycle 6 whose player is cut after 30 characters and never closed.
    WriteFile(dir.File("stops.rcg"), "ULG5\n(playmode 5 goal_l)\n" + ball + player + ")\n" + ball + player +
                                         ")\n(show 6 ((b) 0 0 0 0)" + player.substr(0, 30) + "\n");
    GameLog rcg;
    ASSERT_TRUE(rcg.Read(dir.File("stops.rcg"))) << rcg.Error();
    ASSERT_EQ(rcg.Shows().size(), 2u) << "the record cut short is left out";
    // The second record at the same cycle 5 gets stop counter 1, the first keeps 0.
    EXPECT_EQ(rcg.Shows()[1].stop, 1);
    // The only play mode is goal_l, so no record is in play_on.
    EXPECT_TRUE(rcg.PlayOnCycles().empty());

    WriteFile(dir.File("v6.rcg"), "ULG6\n");
    EXPECT_FALSE(rcg.Read(dir.File("v6.rcg")));
    // Read reuses the same object, so Error here reflects the last failed call, not the earlier
    // success.
    EXPECT_NE(rcg.Error().find("not a text game log of version 5"), std::string::npos) << rcg.Error();
    EXPECT_FALSE(rcg.Read(dir.File("none.rcg")));
    EXPECT_NE(rcg.Error().find("cannot open"), std::string::npos) << rcg.Error();
}

TEST(ServerLogs, MainCommandsAmongTheTopLevelCommands)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"(dash 50)", 1},
        {"(dash 10)(turn 5)", 2},
        {"(kick 50 0)(catch 10)(tackle 50)(move 1 2)", 4},
        {"(turn_neck 10)(change_view wide normal)(attentionto our 3)", 0},
        {"(say \"a(b)\")(dash 20)", 1},
        {"(say \"x)(dash 5\")(turn_neck 3)", 0}, // the quoted text hides the dash
        {"(dashing 1)(pointto 10 0)", 0},
        {"(init FakeA (version 9) (goalie))", 0},
        {"", 0},
    };
    // Only top-level dash, turn, kick, catch, tackle and move count; neck, view, attention, point,
    // init and quoted say text do not.
    for (const auto& c : cases)
        EXPECT_EQ(TextLog::CountMainCommands(c.first), c.second) << c.first;
}

// The figures game_report.py prints for the same two files: main commands per step in play.
TEST(ServerLogs, TextLogCountsAsTheServerReceived)
{
    TextLog rcl;
    ASSERT_TRUE(rcl.Read(kGame + ".rcl")) << rcl.Error();
    ASSERT_EQ(rcl.Connected().size(), 22u);
    EXPECT_EQ(rcl.Connected().front(), (TextLog::Player{"FakeA", 1}));
    EXPECT_EQ(rcl.Connected().back(), (TextLog::Player{"FakeB", 11}));
    // Steps are (cycle, stop) pairs: the first kick-off came at cycle 0, stop 97.
    EXPECT_EQ(rcl.FirstKickOff(), (TextLog::Step{0, 97}));

    struct Row {
        TextLog::Player who;
        int steps;
        int twoOrMore;
        int playOnCycles;
    };
    // FakeB 5 stopped at 150, so its play-on cycles are 100, 101 and 149, three in all; FakeB 6
    // stopped at 200 and keeps six (100 to 199). FakeB 12 never connected and gets zeros.
    const std::vector<Row> rows = {
        {{"FakeA", 1}, 13, 2, 9}, {{"FakeA", 2}, 13, 3, 9}, {{"FakeA", 4}, 13, 0, 9}, {{"FakeA", 11}, 13, 0, 9},
        {{"FakeB", 3}, 13, 2, 9}, {{"FakeB", 5}, 6, 0, 3},  {{"FakeB", 6}, 9, 0, 6},  {{"FakeB", 12}, 0, 0, 0},
    };
    GameLog rcg;
    ASSERT_TRUE(rcg.Read(kGame + ".rcg")) << rcg.Error();
    for (const Row& r : rows) {
        const TextLog::MainCommandSteps steps = rcl.MainCommandsInPlay(r.who);
        EXPECT_EQ(steps.steps, r.steps) << r.who.first << " " << r.who.second;
        EXPECT_EQ(steps.twoOrMore, r.twoOrMore) << r.who.first << " " << r.who.second;
        EXPECT_EQ(rcl.CyclesWithMainCommand(r.who, rcg.PlayOnCycles()), r.playOnCycles)
            << r.who.first << " " << r.who.second;
    }
}

TEST(ServerLogs, TextLogLeavesOutCoachesAndTheTimeBeforeTheKickOff)
{
    TempDir dir;
    // The lines mix an init and two moves before the kick-off, a coach command, a player that
    // never sent init, a line without Recv, a line with an unreadable cycle, and commands after
    // time_over.
    WriteFile(dir.File("t.rcl"), "0,3\tRecv A_1: (init A (version 9))\n"
                                 "0,4\tRecv A_1: (move -10 0)(move -9 0)\n"
                                 "0,5\t(referee kick_off_l)\n"
                                 "1,0\tRecv A_Coach: (change_player_type 1 3)\n"
                                 "1,0\tRecv My_Team_1: (dash 10)(dash 10)\n"
                                 "2,0\tbroken line\n"
                                 "x,0\tRecv A_1: (dash 1)\n"
                                 "3,0\t(referee time_over)\n"
                                 "3,0\tRecv A_1: (dash 10)\n"
                                 "3,0\tRecv My_Team_1: (tackle 100)\n");
    TextLog rcl;
    ASSERT_TRUE(rcl.Read(dir.File("t.rcl"))) << rcl.Error();
    // Connected lists A_1 alone: My_Team_1 sent no init, and the coach is left out.
    EXPECT_EQ(rcl.Connected(), (std::vector<TextLog::Player>{{"A", 1}}));
    // A_1's moves precede the kick-off, its "x,0" dash has no readable cycle and its dash at 3
    // follows time_over, so no step in play has a main command.
    EXPECT_EQ(rcl.MainCommandsInPlay({"A", 1}).steps, 0);
    // My_Team_1 is counted though it never sent init; its two dashes at 1,0 make one step with two
    // or more.
    EXPECT_EQ(rcl.MainCommandsInPlay({"My_Team", 1}).twoOrMore, 1);
    // A_1's moves at 0,4 come before the kick-off and do not mark cycle 0.
    EXPECT_EQ(rcl.CyclesWithMainCommand({"A", 1}, {0, 1, 2, 3}), 1) << "cycle 3 still counts for the share";
    // The window is the n cycles before the given one: (4, 1) looks at cycle 3 only, where A_1
    // dashed; (3, 3) looks at 0 to 2.
    EXPECT_TRUE(rcl.SentInCyclesBefore({"A", 1}, "dash", 4, 1));
    EXPECT_FALSE(rcl.SentInCyclesBefore({"A", 1}, "dash", 3, 3)) << "the cycle itself is not before it";
    // My_Team_1 dashed at 1: (4, 3) covers 1 to 3, (5, 3) covers 2 to 4 and misses it.
    EXPECT_TRUE(rcl.SentInCyclesBefore({"My_Team", 1}, "dash", 4, 3));
    EXPECT_FALSE(rcl.SentInCyclesBefore({"My_Team", 1}, "dash", 5, 3));
    // The tackle at 3, though after time_over, is found: (13, 10) covers 3 to 12, (14, 10) covers
    // 4 to 13.
    EXPECT_TRUE(rcl.SentInCyclesBefore({"My_Team", 1}, "tackle", 13, 10));
    EXPECT_FALSE(rcl.SentInCyclesBefore({"My_Team", 1}, "tackle", 14, 10));
    // The tackle belongs to My_Team_1, so A_1 has none.
    EXPECT_FALSE(rcl.SentInCyclesBefore({"A", 1}, "tackle", 4, 10));
    EXPECT_FALSE(rcl.Read(dir.File("none.rcl")));
}

TEST(ServerLogs, SaysInTheStepsWhereTheClockStands)
{
    TempDir dir;
    WriteFile(dir.File("t.rcl"), "0,3\tRecv A_1: (say \"a\")\n"
                                 "0,5\t(referee kick_off_l)\n"
                                 "5,0\tRecv A_1: (say \"(say b\")\n"
                                 "5,1\tRecv A_1: (say \"c\")\n"
                                 "5,1\tRecv A_1: (say \"d\")\n"
                                 "5,1\tRecv A_2: (turn_neck 10)\n"
                                 "5,2\tRecv A_Coach: (say (freeform \"e\"))\n"
                                 "6,0\tRecv A_1: (say \"f\")\n");
    TextLog rcl;
    ASSERT_TRUE(rcl.Read(dir.File("t.rcl"))) << rcl.Error();
    // A step is listed when its stop number is nonzero and A_1 sent a say there, once per step:
    // 0,3 counts though before the kick-off, 5,1 holds two says, 5,0 and 6,0 have stop 0, and
    // "(say b" inside the quotes is only text.
    EXPECT_EQ(rcl.SaysInStoppedSteps({"A", 1}), (std::vector<TextLog::Step>{{0, 3}, {5, 1}}));
    // A_2 sent only a neck turn and A_3 sent nothing, so both lists are empty.
    EXPECT_TRUE(rcl.SaysInStoppedSteps({"A", 2}).empty());
    EXPECT_TRUE(rcl.SaysInStoppedSteps({"A", 3}).empty());
}

TEST(ServerLogs, BeginPositionsAreTheLastSetBeforeTheEnd)
{
    BeginPositionsFile begin;
    ASSERT_TRUE(begin.Read(std::string(QV_TEST_DATA) + "/server-logs/beginpos.conf")) << begin.Error();
    // Of takes a player number and returns its (x, y) begin position from the file.
    EXPECT_EQ(begin.Of(1), (std::pair<double, double>{-49.5, 0}));
    EXPECT_EQ(begin.Of(9), (std::pair<double, double>{-0.4, 0}));
    EXPECT_EQ(begin.Of(11), (std::pair<double, double>{-10, 20}));

    TempDir dir;
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"[Players]\n1 Goalie G\n", "has no [BeginPos] section"},
        {"[BeginPos]\n0\n", "needs a count of at least 1"},
        {"[BeginPos]\n1\n-50 0 -30 -10\n", "holds fewer"},
    };
    // Each broken text overwrites the same f.conf; the failed Read must name the fault in Error.
    for (const auto& b : broken) {
        WriteFile(dir.File("f.conf"), b.first);
        EXPECT_FALSE(begin.Read(dir.File("f.conf"))) << b.first;
        EXPECT_NE(begin.Error().find(b.second), std::string::npos) << begin.Error();
    }
    EXPECT_FALSE(begin.Read(dir.File("missing.conf")));
    EXPECT_NE(begin.Error().find("no formation file"), std::string::npos) << begin.Error();
}

} // namespace
