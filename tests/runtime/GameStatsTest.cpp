/*
 * Checks the per-game statistics. These are averages of ball, effort and per-player confidence
 * gathered once a cycle, running means of thinking time, and a play-on histogram of base thinking
 * time taken by thousand-cycle period. The tests also cover the stat file name built from number
 * and side, the exact text of the stat file, zero averages when no cycle was counted, and the
 * trace when the logs folder is missing. A helper plays three scripted cycles into a perceived
 * world, and each cycle ends with one call that samples it. A final test counts ball cycles
 * through the decision routine and its global statistics.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <string>

#include "behaviour/Behave.h"
#include "behaviour/PlayPosition.h"
#include "positioning/Formations.h"
#include "runtime/GameStats.h"
#include "support/Providers.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// Three cycles: the ball seen at 1.0, 0.9 and 0.8, my effort 1.0, 0.8 and
// 0.6, teammate 3 at 0.9, 0.6 and 0.3 (below the threshold: not known),
// opponent 2 at 0.9 throughout; nobody else is ever seen.
void PlayThreeCycles(PerceivedWorld& w, GameStats& stats)
{
    Memory& m = w.m;
    // The teammate and the opponent are made once and placed again each cycle, so their slots
    // accumulate across all three samples.
    PlayerObject* mate = m.GetNewPlayer(m.MySide, 3);
    PlayerObject* him = m.GetNewPlayer(m.TheirSide, 2);
    ASSERT_NE(mate, nullptr);
    ASSERT_NE(him, nullptr);
    const float ball[3] = {1.0f, 0.9f, 0.8f};
    const float effort[3] = {1.0f, 0.8f, 0.6f};
    const float mateConf[3] = {0.9f, 0.6f, 0.3f};
    // Each cycle moves the clock to c + 1 and places me, the ball and both players at that time.
    // This makes all of them current when the sample is taken.
    for (int c = 0; c < 3; ++c) {
        w.Now(c + 1);
        w.Me(Vector(-10, 0), c + 1);
        PerceivedWorld::Place(m.Ball, Vector(0, 0), c + 1, ball[c]);
        PerceivedWorld::Place(*mate, Vector(-20, 5), c + 1, mateConf[c]);
        PerceivedWorld::Place(*him, Vector(20, 5), c + 1, 0.9f);
        m.OwnEffort = effort[c];
        // The sample is taken only after everything for the cycle is set, so it reads that cycle's
        // confidences and effort.
        stats.UpdateGameStats();
    }
}

TEST(GameStatsTest, AveragesOfAScriptedGame)
{
    PerceivedWorld w('l', 7);
    GameStats stats;
    PlayThreeCycles(w, stats);

    EXPECT_EQ(stats.BallCycles, 3);
    // The ball gives (1.0 + 0.9 + 0.8) / 3 = 0.9 and the effort gives (1.0 + 0.8 + 0.6) / 3 = 0.8.
    EXPECT_NEAR(stats.BallAverage(), 0.9, 1e-6);
    EXPECT_NEAR(stats.EffortAverage(), 0.8, 1e-6);
    EXPECT_NEAR(stats.PlayerAverage(3 - 1), 0.5, 1e-6);  // (0.9 + 0.6 + 0) / 3
    EXPECT_NEAR(stats.PlayerAverage(7 - 1), 1.0, 1e-6);  // me, from my own state
    // Teammates sit at number - 1 and opponents at 11 + number - 1, so opponent 2 is index 12.
    EXPECT_NEAR(stats.PlayerAverage(11 + 2 - 1), 0.9, 1e-6);
    // Slots for players never created still count all three cycles, and they average zero.
    for (int index : {0, 1, 3, 10, 11, 13, 21}) {
        EXPECT_EQ(stats.PlayerCycles[index], 3) << index;
        EXPECT_EQ(stats.PlayerAverage(index), 0) << index;  // never seen
    }
}

TEST(GameStatsTest, ThinkingTimesAreRunningMeans)
{
    PerceivedWorld w;
    GameStats stats;
    // (0.01 + 0.03 + 0.05) / 3 = 0.03.
    stats.AddThinkingTime(0.01);
    stats.AddThinkingTime(0.03);
    stats.AddThinkingTime(0.05);
    EXPECT_EQ(stats.ThinkingSamples, 3);
    EXPECT_NEAR(stats.ThinkingAverage, 0.03, 1e-12);

    // Play on only, by period of 1000 cycles; the first sample of a period starts it afresh.
    w.m.CurrentPlayMode = PM_PlayOn;
    w.Now(1999);
    // The sample at cycle 1999 falls in period 1. The samples at 2000 and 2001 restart period 2,
    // giving (0.2 + 0.4) / 2 = 0.3. The kick-in sample at 2002 is ignored, and the sample at 6000
    // leaves period 3 at zero.
    stats.AddBaseThinkingTime(0, 9.0);
    w.Now(2000);
    stats.AddBaseThinkingTime(0, 0.2);
    w.Now(2001);
    stats.AddBaseThinkingTime(0, 0.4);
    w.m.CurrentPlayMode = PM_MyKickIn;
    w.Now(2002);
    stats.AddBaseThinkingTime(0, 100.0);
    w.m.CurrentPlayMode = PM_PlayOn;
    w.Now(6000);
    stats.AddBaseThinkingTime(0, 100.0);
    EXPECT_NEAR(stats.ThinkingHistogram[2], 0.3, 1e-12);
    EXPECT_EQ(stats.ThinkingHistogram[3], 0);

    TraceCapture trace;
    // Base 1 does not exist, so the call traces its number and records nothing.
    stats.AddBaseThinkingTime(1, 0.5);  // there is one base only
    EXPECT_TRUE(trace.Contains("AddBaseThinkingTime: no base 1"));
}

TEST(GameStatsTest, FileNamesByNumberAndSide)
{
    const struct {
        int number;
        char side;
        const char* name;
    } cases[] = {
        {7, 'l', "./logs/stat7l.log"},
        {1, 'r', "./logs/stat1r.log"},
        {10, 'r', "./logs/statAr.log"},
        {11, 'l', "./logs/statBl.log"},
    };
    // Numbers 10 and 11 become the letters A and B, so the number always takes a single character
    // of the name.
    for (const auto& c : cases) {
        char name[64];
        GameStats::StatFileName(c.number, c.side, name, sizeof(name));
        EXPECT_STREQ(name, c.name);
    }
}

struct GameStatsFile : ::testing::Test {
    // ThePlayPosition serves formation queries for as long as the fixture lives.
    ScopedProvider<FormationQueries> formation{ThePlayPosition};
    TempDir dir;
    std::unique_ptr<WorkingDir> inside;

    void SetUp() override
    {
        // The stat file goes to ./logs, relative to the working folder, so the fixture creates
        // logs in a temporary folder and works inside it.
        std::filesystem::create_directory(dir.File("logs"));
        inside = std::make_unique<WorkingDir>(dir.Path());
    }
    void TearDown() override
    {
        // The working folder is restored first, and the label is cleared so that no later test
        // inherits "Mid".
        inside.reset();
        Formations::PlayerLabelWord.clear();
    }
};

TEST_F(GameStatsFile, WritesEveryLineAsLaidDown)
{
    PerceivedWorld w('r', 10);
    GameStats stats;
    PlayThreeCycles(w, stats);
    stats.AddThinkingTime(0.01);
    stats.AddThinkingTime(0.03);
    Memory& m = w.m;
    // The time set here, 4, gives the "All cycles: 4" on the first line.
    w.Now(4);
    m.MissedKicks = 1;
    m.KicksSent = 5;
    m.MissedDashes = 2;
    m.DashesSent = 6;
    m.TurnsSent = 3;
    m.MissedTurnNecks = 1;
    m.TurnNecksSent = 2;
    Formations::PlayerLabelWord = "Mid";

    stats.WriteGameStats();

    // The teammate average is (0.5 + 1) / 11 = 0.136, shown as 0.14. The opponent average is 0.9 /
    // 11 = 0.0818, shown as 0.082. The thinking time is (0.01 + 0.03) / 2 = 0.02.
    const std::string expected =
        "Player: Mid; Number: 10; All cycles: 4\n"
        "Lost kicks:1/5; Lost dash:2/6; Lost turns:0/3; Lost turn necks:1/2\n"
        "********************************************************\n"
        "Teammates: 1 - 0; 2 - 0; 3 - 0.5; 4 - 0; 5 - 0; 6 - 0; 7 - 0; 8 - 0; 9 - 0; 10 - 1; 11 - 0; \n"
        "Opponents: 1 - 0; 2 - 0.9; 3 - 0; 4 - 0; 5 - 0; 6 - 0; 7 - 0; 8 - 0; 9 - 0; 10 - 0; 11 - 0; \n"
        "Avarage: teammates - 0.14;  opponents - 0.082\n"
        "Ball confidance: 0.9\n"
        "Effort average: 0.8\n"
        "Number of cycles in ball possesion mode: 2 (0.5%)\n"
        "Handleball avarage time thinking: 0.02s\n"
        "Base  (0):\n"
        "From 0 to 1000: 0\n"
        "From 1000 to 2000: 0\n"
        "From 2000 to 3000: 0\n"
        "From 3000 to 4000: 0\n"
        "From 4000 to 5000: 0\n"
        "From 5000 to 6000: 0\n"
        "\n";
    EXPECT_EQ(dir.Read("logs/statAr.log"), expected);
}

TEST_F(GameStatsFile, AGameWithoutCyclesDividesByNothing)
{
    PerceivedWorld w('l', 7);
    GameStats stats;
    // One thinking sample comes before any cycle is counted. Every average is still written as 0,
    // and neither nan nor inf appears in the file.
    stats.AddThinkingTime(0.5);  // before the first cycle
    stats.WriteGameStats();
    const std::string text = dir.Read("logs/stat7l.log");
    EXPECT_NE(text.find("Ball confidance: 0\n"), std::string::npos);
    EXPECT_NE(text.find("Effort average: 0\n"), std::string::npos);
    EXPECT_NE(text.find("Avarage: teammates - 0;  opponents - 0\n"), std::string::npos);
    EXPECT_NE(text.find("ball possesion mode: 1 (0%)\n"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

TEST_F(GameStatsFile, AMissingFolderIsReported)
{
    // With the folder removed the file cannot be opened, and WriteGameStats traces the full path.
    std::filesystem::remove(dir.File("logs"));
    PerceivedWorld w('l', 7);
    TraceCapture trace;
    GameStats().WriteGameStats();
    EXPECT_TRUE(trace.Contains("WriteGameStats: can't open file ./logs/stat7l.log"));
}

// The decision counts a cycle only when it knows both my position and the ball.
TEST(GameStatsTest, TheDecisionCountsCyclesWithMeAndTheBallKnown)
{
    PerceivedWorld w('l', 7);
    w.Now(5);
    // The first decision reads the team's formation file.
    std::snprintf(w.m.formation_conf, sizeof(w.m.formation_conf), "%s/../../team/formations.conf", QV_TEST_DATA);
    // TheGameStats is global and may already hold counts from earlier tests, so only the increase
    // is checked.
    const int before = TheGameStats.BallCycles;
    behave();  // neither known
    w.Me(Vector(-10, 0), 5);
    behave();  // the ball still unknown
    EXPECT_EQ(TheGameStats.BallCycles, before);
    PerceivedWorld::Place(w.m.Ball, Vector(0, 0), 5);
    behave();
    EXPECT_EQ(TheGameStats.BallCycles, before + 1);
}

} // namespace
