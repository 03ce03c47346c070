/*
 * Checks KickTables, which parses weights text into one table per ball-speed class and length
 * class, and ShootPassTables, which loads the shot and pass families from files and keeps one
 * record per player. The helpers write weights text in the file's own words: a "[Network] speed
 * length" header over each table, with "[EndFile]" closing the file. The tests cover how header
 * keys and kick distances map to classes, what a missing class answers, how a fault stops reading,
 * and which speed class a kick is given. They also check the per-cycle player records, the sigmoid
 * and the ball interception time, each against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "onball/ShootPassTables.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// Puts the header with its speed and length keys before the table text; the keys pick the class
// that the table fills.
std::string Network(double speedKey, double lengthKey, const std::string& table)
{
    std::ostringstream out;
    out << "[Network] " << speedKey << ' ' << lengthKey << '\n' << table;
    return out.str();
}

// A table answering `value` everywhere.
std::string Flat(double value)
{
    std::ostringstream out;
    out << "1 2\n1 0 0 " << value << " -1 -1 -1 -1\n";
    return out.str();
}

// Tables answering along / 20 and off / 20 (up to 20 m).
const char* const kAlong = "2 2\n1 0 0 0 1 -1 -1 -1\n1 20 0 1 -1 -1 0 -1\n";
const char* const kOff = "2 2\n1 0 0 0 -1 1 -1 -1\n1 0 20 1 -1 -1 -1 0\n";

// Parses the text as if it were a file and returns whether LoadStream read it to the end without a
// fault.
bool Read(KickTables& tables, const std::string& text)
{
    std::istringstream in(text);
    return tables.LoadStream(in);
}

// The family's file name is the one that shows up in its reports, as the expected messages below
// show.
KickTables Family()
{
    return KickTables("passweights.conf", "PASS INIT FAIL(NOT ENOUGHT MEM??");
}

TEST(KickTables, ClassesOfKeysAndDistances)
{
    // Only 1.5, 1.8, 2.2 and 2.5 name their own classes; any other speed key, such as 2.0 or
    // 2.2000001, falls into class 0.
    const std::pair<double, int> speeds[] = {{1.5, 0}, {1.8, 1}, {2.2, 2}, {2.5, 3},
                                             {2.0, 0}, {0, 0},   {2.2000001, 0}, {3, 0}};
    for (const auto& row : speeds)
        EXPECT_EQ(KickTables::SpeedClassOfKey(row.first), row.second) << row.first;
    // For lengths, 10 and 15 name classes 0 and 1, and any other key falls into class 2.
    const std::pair<double, int> lengths[] = {{10, 0}, {15, 1}, {20, 2}, {12, 2}, {0, 2}};
    for (const auto& row : lengths)
        EXPECT_EQ(KickTables::LengthClassOfKey(row.first), row.second) << row.first;
    // A kick under 13 m is class 0, from 13 up to under 17 m is class 1, and 17 m or more is class
    // 2.
    const std::pair<double, int> kicks[] = {{0, 0}, {12.99, 0}, {13, 1}, {16.99, 1}, {17, 2}, {40, 2}};
    for (const auto& row : kicks)
        EXPECT_EQ(KickTables::LengthClassOfDistance(row.first), row.second) << row.first;

    // Keys as the file holds them: "2.2" read as a float would not be 2.2.
    const char* keys[] = {"1.5", "1.8", "2.2", "2.5", "1.7"};
    const int classes[] = {0, 1, 2, 3, 0};
    // Each file holds one table under a 20 m key, so only the class named by its speed key, in
    // length class 2, may hold a table.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(keys[i]);
        KickTables tables = Family();
        ASSERT_TRUE(Read(tables, std::string("[Network] ") + keys[i] + " 20\n" + Flat(0.5) + "[EndFile]\n"));
        for (int s = 0; s < KickTables::kSpeedClasses; ++s)
            EXPECT_EQ(tables.Table(s, 2) != nullptr, s == classes[i]);
    }
}

TEST(KickTables, ReadsTheWordsOfAWeightsFile)
{
    const std::string text = "# [Network] 2.5 20 in a comment\n"
                             "#" + std::string(300, 'x') + " [Network] 2.2 20\n"
                             "#[Network] 2.2 15\n"
                             "other words 42 are ignored\n" +
                             Network(1.5, 10, Flat(0.3)) + Network(1.8, 15, kAlong) + Network(1.5, 10, Flat(0.6)) +
                             "[EndFile]\n" + Network(2.5, 20, Flat(0.9));
    // The text mixes comments, a 300-character comment line, stray words, a repeated class and a
    // table after [EndFile]; only the three tables before [EndFile] may be kept.
    KickTables tables = Family();
    ASSERT_TRUE(Read(tables, text));
    EXPECT_EQ(tables.Table(3, 2), nullptr) << "neither the comment nor what follows [EndFile]";
    EXPECT_EQ(tables.Table(2, 2), nullptr);
    EXPECT_EQ(tables.Table(2, 1), nullptr);
    EXPECT_DOUBLE_EQ(tables.Value(0, 0, 3, 3), 0.6) << "a later table replaces an earlier one";
    // The kAlong table gives the distance along the kick over 20, so 5 m along answers 0.25.
    EXPECT_DOUBLE_EQ(tables.Value(1, 1, 5, 3), 0.25);
}

TEST(KickTables, AMissingClassAnswersTheNeutralValueAndIsReportedOnce)
{
    KickTables tables = Family();
    ASSERT_TRUE(Read(tables, Network(1.5, 10, Flat(0.3)) + "[EndFile]"));
    TraceCapture traces;
    testing::internal::CaptureStdout();
    // Five rounds ask two missing classes and one class out of range, yet only one report must
    // come out in total.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tables.Value(1, 0, 4, 2), KickTables::kNeutralValue);
        EXPECT_EQ(tables.Value(3, 2, 4, 2), KickTables::kNeutralValue);
        EXPECT_EQ(tables.Value(7, -1, 4, 2), KickTables::kNeutralValue) << "no such class";
    }
    EXPECT_DOUBLE_EQ(tables.Value(0, 0, 4, 2), 0.3);
    const std::string out = testing::internal::GetCapturedStdout();
    // The single line names the first missing class asked, speed 1.8 over 10 m, and the neutral
    // value it answers.
    EXPECT_EQ(out, "passweights.conf: no table for ball speed 1.8 over 10 m; such kicks are judged 0.5\n");
    EXPECT_EQ(traces.Count("no table for ball speed"), 1);
}

// Every row adds one faulty tail after a good 1.5 over 10 m table; the rows show that a table
// needs two inputs, at least one term, values within 0 to 1, no negative distance, and its full
// set of lines.
TEST(KickTables, AFaultStopsTheFileAndKeepsWhatWasRead)
{
    struct Row {
        const char* what;
        std::string tail;
        const char* message;
    };
    const std::string bad = "INITIALIZATION ERROR::file passweights.conf: bad table after [Network] 2.5 20\n";
    const Row rows[] = {
        {"no [EndFile]", Network(2.2, 20, Flat(0.4)),
         "INITIALIZATION ERROR::file passweights.conf ended before [EndFile]\n"},
        {"only a comment to the end", "# to the end",
         "INITIALIZATION ERROR::file passweights.conf ended before [EndFile]\n"},
        {"keys missing at the end", "[Network] 2.5",
         "INITIALIZATION ERROR::file passweights.conf: [Network] without its speed and length keys\n"},
        {"keys that are words", "[Network] fast long\n" + Flat(0.5) + "[EndFile]\n",
         "INITIALIZATION ERROR::file passweights.conf: [Network] without its speed and length keys\n"},
        {"a link past the table", Network(2.5, 20, "1 2\n1 0 0 0.5 1 -1 -1 -1\n[EndFile]\n"), bad.c_str()},
        {"a table cut short", Network(2.5, 20, "2 2\n1 0 0 0.5 1 -1 -1 -1\n"), bad.c_str()},
        {"one input", Network(2.5, 20, "1 1\n1 0 0.5 -1 -1\n[EndFile]\n"), bad.c_str()},
        {"three inputs", Network(2.5, 20, "1 3\n1 0 0 0 0.5 -1 -1 -1 -1 -1 -1\n[EndFile]\n"), bad.c_str()},
        {"no terms", Network(2.5, 20, "0 2\n[EndFile]\n"), bad.c_str()},
        {"a value above 1", Network(2.5, 20, Flat(1.5) + "[EndFile]\n"), bad.c_str()},
        {"a value below 0", Network(2.5, 20, Flat(-0.1) + "[EndFile]\n"), bad.c_str()},
        {"a negative distance", Network(2.5, 20, "1 2\n1 -3 0 0.5 -1 -1 -1 -1\n[EndFile]\n"), bad.c_str()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KickTables tables = Family();
        testing::internal::CaptureStdout();
        // Each fault makes the read fail and prints one initialization error naming the file.
        EXPECT_FALSE(Read(tables, Network(1.5, 10, Flat(0.3)) + row.tail));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), row.message);
        // The table read before the fault remains usable, and the faulty 2.5 over 20 m table is
        // never kept.
        EXPECT_DOUBLE_EQ(tables.Value(0, 0, 1, 1), 0.3) << "the table read before the fault stays";
        EXPECT_EQ(tables.Table(3, 2), nullptr);
    }
}

// Creates the folders above the file first, because the weights files sit two levels down.
void WriteFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

TEST(ShootPassTables, LoadReadsBothFilesFromTheTeamFolder)
{
    TempDir dir;
    WorkingDir inside(dir.Path());
    const std::string shootMissing = "INITIALIZATION ERROR::file shootweights.conf could not be opened\n";
    const std::string passMissing = "INITIALIZATION ERROR::file passweights.conf could not be opened\n";
    ShootPassTables tables;

    testing::internal::CaptureStdout();
    // Load returns 1 only when both families are read; a missing file gives 0 and its own error
    // line, shot file first.
    EXPECT_EQ(tables.Load(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), shootMissing + passMissing);

    // The pass file alone loads its tables even while the shot file is still missing.
    WriteFile(dir.File("weights/passweights/passweights.conf"), Network(1.8, 15, Flat(0.7)) + "[EndFile]\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(tables.Load(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), shootMissing);
    EXPECT_NE(tables.passTables.Table(1, 1), nullptr) << "the pass tables do not depend on the shot file";

    WriteFile(dir.File("weights/shootweights/shootweights.conf"), Network(2.5, 20, Flat(0.2)) + "[EndFile]\n");
    testing::internal::CaptureStdout();
    // With both files present, Load returns 1 and prints nothing, and each family holds only its
    // own file's classes.
    EXPECT_EQ(tables.Load(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_DOUBLE_EQ(tables.shootTables.Value(3, 2, 0, 0), 0.2);
    EXPECT_DOUBLE_EQ(tables.passTables.Value(1, 1, 0, 0), 0.7);
    EXPECT_EQ(tables.shootTables.Table(1, 1), nullptr);
}

// A world with opponent 3 at a given place, and kick tables per class.
struct SpeedChoice {
    PerceivedWorld w;
    KickTables tables = Family();

    explicit SpeedChoice(const Vector& opponent)
    {
        w.Now(20);
        PlayerObject* o = w.m.GetNewPlayer('r', 3);
        PerceivedWorld::Place(*o, opponent, 20);
    }
};

TEST(ShootPassTables, SpeedChoiceTakesTheLowestClassThatIsGoodEnough)
{
    struct Row {
        const char* what;
        double values[4];  // per speed class over 10 m; < 0 for no table
        float speed;
        float value;
    };
    // A class is good enough when its value reaches 0.99 of the 0.8 threshold, 0.792; if none
    // does, the fastest class, 2.5, is taken with its own value.
    const Row rows[] = {
        {"the slowest is enough", {0.8, 0.9, 0.9, 0.9}, 1.5f, 0.8f},
        {"0.79 is below 0.99 of 0.8", {0.79, 0.85, 0.9, 0.9}, 1.8f, 0.85f},
        {"0.7925 is not", {0.7925, 0.85, 0.9, 0.9}, 1.5f, 0.7925f},
        {"the first good one, not the best", {0.1, 0.7, 0.9, 0.2}, 2.2f, 0.9f},
        {"none is enough", {0.5, 0.6, 0.7, 0.75}, 2.5f, 0.75f},
        {"a missing class is judged neutral", {-1, 0.9, 0.9, 0.9}, 1.8f, 0.9f},
        {"no tables at all", {-1, -1, -1, -1}, 2.5f, KickTables::kNeutralValue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SpeedChoice world(Vector(5, 2));
        std::string text;
        for (int s = 0; s < 4; ++s) {
            if (row.values[s] >= 0)
                text += Network(KickTables::ClassSpeed(s), 10, Flat(row.values[s]));
        }
        // Each row writes one 10 m table per speed class with a value, skipping those below zero,
        // so skipped classes answer the neutral value.
        ASSERT_TRUE(Read(world.tables, text + "[EndFile]"));
        float speed = 0;
        // Stdout is captured here only so the report of a missing class stays out of the test
        // output; the captured text is thrown away.
        testing::internal::CaptureStdout();  // the report of a missing class
        const float value = SelectKickSpeedByNetwork(world.tables, 3, Vector(0, 0), Vector(10, 0), 0.8f, speed);
        testing::internal::GetCapturedStdout();
        EXPECT_FLOAT_EQ(value, row.value);
        EXPECT_FLOAT_EQ(speed, row.speed);
    }
}

TEST(ShootPassTables, TablePointAndLengthClassOfAKick)
{
    struct Row {
        const char* what;
        Vector opponent;
        Vector a;
        Vector b;
        double along;
        double off;
    };
    // A 10 m kick up and right along (0.6, 0.8), whose normal is (-0.8, 0.6).
    const Vector a(1, 1);
    // b lies 10 m from a along (0.6, 0.8); a point a + 5 x (0.6, 0.8) + 2 x (-0.8, 0.6) is 5 m
    // along the kick and 2 m off it.
    const Vector b = a + Vector(6, 8);
    // The last row lies 3 m on the opposite side of the line and still gives an off value of 3, so
    // the off distance is unsigned.
    const Row rows[] = {
        {"on the line", {5, 0}, {0, 0}, {10, 0}, 5, 0},
        {"beside it", {4, -3}, {0, 0}, {10, 0}, 4, 3},
        {"along a slanted line", a + Vector(3, 4) + Vector(-1.6f, 1.2f), a, b, 5, 2},
        {"on the other side", a + Vector(1.2f, 1.6f) + Vector(2.4f, -1.8f), a, b, 2, 3},
    };
    testing::internal::CaptureStdout();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SpeedChoice world(row.opponent);
        ASSERT_TRUE(Read(world.tables, Network(1.5, 10, kAlong) + Network(1.8, 10, kOff) + "[EndFile]"));
        float speed = 0;
        // A threshold of 0 lets the slowest class be taken at once, so the 1.5 class's kAlong
        // table answers along / 20.
        EXPECT_NEAR(SelectKickSpeedByNetwork(world.tables, 3, row.a, row.b, 0, speed), row.along / 20, 1e-6);
        // Asking for speed 1.8 reads the kOff table of class 1, which answers off / 20.
        EXPECT_NEAR(EvaluateNetworkForSpeed(world.tables, 3, row.a, row.b, 1.8f), row.off / 20, 1e-6);
    }

    SpeedChoice world(Vector(3, 1));
    ASSERT_TRUE(Read(world.tables, Network(1.5, 10, Flat(0.1)) + Network(1.5, 15, Flat(0.2)) +
                                       Network(1.5, 20, Flat(0.3)) + "[EndFile]"));
    // Each kick length reads the table of its length class: 12.99 m reads 0.1, 13 m and 16.99 m
    // read 0.2, and 17 m or more reads 0.3.
    const std::pair<float, float> kicks[] = {{12.99f, 0.1f}, {13, 0.2f}, {16.99f, 0.2f}, {17, 0.3f}, {35, 0.3f}};
    for (const auto& kick : kicks) {
        float speed = 0;
        EXPECT_FLOAT_EQ(SelectKickSpeedByNetwork(world.tables, 3, Vector(0, 0), Vector(kick.first, 0), 0, speed),
                        kick.second)
            << kick.first;
        EXPECT_FLOAT_EQ(speed, 1.5f);
    }
    testing::internal::GetCapturedStdout();
}

TEST(ShootPassTables, EvaluationBySpeedPicksTheClassHoldingTheSpeed)
{
    SpeedChoice world(Vector(5, 2));
    std::string text;
    for (int s = 0; s < 4; ++s)
        text += Network(KickTables::ClassSpeed(s), 10, Flat(0.1 * (s + 1)));
    ASSERT_TRUE(Read(world.tables, text + "[EndFile]"));
    // A speed of 1.6 still reads class 0 and 1.61 reads class 1; 2.3 reads class 2 and 2.31 reads
    // class 3.
    const std::pair<float, float> rows[] = {{1.0f, 0.1f}, {1.6f, 0.1f}, {1.61f, 0.2f}, {1.9f, 0.2f},
                                            {2.3f, 0.3f}, {2.31f, 0.4f}, {3.0f, 0.4f}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(EvaluateNetworkForSpeed(world.tables, 3, Vector(0, 0), Vector(10, 0), row.first), row.second)
            << row.first;
}

TEST(ShootPassTables, PlayerRecordsFollowTheWorldOncePerCycle)
{
    PerceivedWorld w('l', 5);
    w.Now(30);
    w.Me(Vector(-2, 1), 30, 90);
    PlayerObject* opponent = w.m.GetNewPlayer('r', 3);
    PerceivedWorld::Place(*opponent, Vector(10, 5), 30);
    PerceivedWorld::Move(*opponent, Vector(0.5f, 0), 30);
    opponent->body_ang = 45;
    opponent->body_conf = 1;
    PlayerObject* mate = w.m.GetNewPlayer('l', 2);
    PerceivedWorld::Place(*mate, Vector(-5, 2), 30);

    ShootPassTables tables;
    // Before the first update the records carry time (-1, 0), so the first update at any time
    // refreshes them.
    EXPECT_EQ(tables.RecordsTime(), Time(-1, 0));
    tables.UpdatePlayerPosInfo();
    EXPECT_EQ(tables.RecordsTime(), Time(30, 0));

    // Opponents are recorded under their own number, teammates under their number plus 11, so
    // teammate 2 is record 13 and this player, number 5, is record 16.
    const PlPosInfo& o = tables.PlayerRecord(3);
    EXPECT_EQ(o.side, 'r');
    EXPECT_EQ(o.number, 3);
    EXPECT_EQ(o.position, Vector(10, 5));
    EXPECT_EQ(o.velocity, Vector(0.5f, 0));
    EXPECT_FLOAT_EQ(o.bodyAngle, 45);
    EXPECT_TRUE(o.bodyAngleValid);
    EXPECT_FALSE(o.me);

    // His velocity and body angle are not known, so they are kept as zero with the angle marked
    // invalid.
    const PlPosInfo& t = tables.PlayerRecord(13);
    EXPECT_EQ(t.side, 'l');
    EXPECT_EQ(t.number, 2);
    EXPECT_EQ(t.position, Vector(-5, 2));
    EXPECT_EQ(t.velocity, Vector(0, 0)) << "velocity not known";
    EXPECT_FALSE(t.bodyAngleValid);
    EXPECT_EQ(t.bodyAngle, 0);
    EXPECT_FALSE(t.me);

    const PlPosInfo& me = tables.PlayerRecord(16);
    EXPECT_TRUE(me.me);
    EXPECT_EQ(me.number, 5);
    EXPECT_EQ(me.position, Vector(-2, 1));

    // Unseen players and indices outside 1 to 22 give an empty record with side '?' and number 0.
    for (int n : {1, 12, 22, 0, 23, -4}) {
        EXPECT_EQ(tables.PlayerRecord(n).side, '?') << n;
        EXPECT_EQ(tables.PlayerRecord(n).number, 0) << n;
    }

    // A second update at time 30 changes nothing; only a new time refreshes the records.
    PerceivedWorld::Place(*opponent, Vector(20, 5), 30);
    tables.UpdatePlayerPosInfo();
    EXPECT_EQ(tables.PlayerRecord(3).position, Vector(10, 5)) << "once per time";
    w.Now(31);
    PerceivedWorld::Place(*opponent, Vector(20, 5), 31);
    tables.UpdatePlayerPosInfo();
    EXPECT_EQ(tables.PlayerRecord(3).position, Vector(20, 5));
    // With pos_conf at 0 the opponent is no longer known, and the update at time 32 keeps his
    // record from time 31.
    opponent->pos_conf = 0;
    w.Now(32);
    tables.UpdatePlayerPosInfo();
    EXPECT_EQ(tables.PlayerRecord(3).position, Vector(20, 5)) << "an unknown player keeps his record";

    TraceCapture traces;
    // Each record prints two trace lines at the level given, so two records give four lines.
    tables.PlayerRecord(3).Print(40);
    tables.PlayerRecord(13).Print(40);
    ASSERT_EQ(traces.Lines().size(), 4u);
    EXPECT_EQ(traces.Lines()[0].text, "PlPosInfo::opponent 3(20.00, 5.00) vel(0.50, 0.00)");
    EXPECT_EQ(traces.Lines()[1].text, "\t\t\t\t  ang valid 1.00 ang 45.00 me 0");
    EXPECT_EQ(traces.Lines()[2].text, "PlPosInfo::teammate 2(-5.00, 2.00) vel(0.00, 0.00)");
    EXPECT_EQ(traces.Lines()[3].level, 40);
}

TEST(ShootPassTables, SigmoidAndInterceptionTime)
{
    EXPECT_FLOAT_EQ(ShootPassTables::Sigmoid(4, 4), 0.5f);
    // A margin of three cycles in favour of the second argument gives 1 / (1 + e^-1), about 0.73.
    EXPECT_FLOAT_EQ(ShootPassTables::Sigmoid(2, 5), 1.0f / (1.0f + std::exp(-1.0f)));
    EXPECT_LT(ShootPassTables::Sigmoid(5, 2), 0.5f);

    PerceivedWorld w;
    const double d = w.m.ball_decay;
    // The ball's distance after t cycles is the decaying geometric sum v x (1 - d^t) / (1 - d);
    // the race value is how far the ball then is from the player, less the s x t he can run, and
    // it is zero where he meets it.
    const auto race = [d](const Vector& a, const Vector& v, const Vector& p, double s, double t) {
        const double travelled = (1 - std::pow(d, t)) / (1 - d);
        return std::hypot(a.x + v.x * travelled - p.x, a.y + v.y * travelled - p.y) - s * t;
    };
    // A player this close to the ball is already in reach, so the time is 0 with no search.
    EXPECT_EQ(ShootPassTables::InterceptionTime(Vector(0, 0), Vector(2, 0), Vector(1, 0.2f), 1, 0.01f), 0)
        << "already kickable";

    struct Row {
        const char* what;
        Vector a;
        Vector v;
        Vector p;
        float s;
    };
    const Row rows[] = {
        {"the ball comes to him", {0, 0}, {2, 0}, {10, 0}, 1},
        {"he runs across", {0, 0}, {2, 0}, {12, 6}, 1},
        {"he chases a stopping ball", {0, 0}, {1, 0}, {-5, 0}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const float t = ShootPassTables::InterceptionTime(row.a, row.v, row.p, row.s, 0.01f);
        ASSERT_GT(t, 0);
        ASSERT_LT(t, 1000);
        // The time found must make the race value zero to within the 0.01 tolerance given.
        EXPECT_LT(std::fabs(race(row.a, row.v, row.p, row.s, t)), 0.01);
    }
    // With speed 0 the player never closes the gap, so the search stops at its cap of 1000.
    EXPECT_EQ(ShootPassTables::InterceptionTime(Vector(0, 0), Vector(3, 0), Vector(-5, 0), 0, 0.01f), 1000)
        << "a player who does not move never gets there";
}

}  // namespace
