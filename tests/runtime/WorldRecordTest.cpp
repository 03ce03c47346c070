/*
 * Writes and reads DrawLog's binary world record, where each record is a 4-byte cycle, a 4-byte
 * size, a world snapshot, then counts and elements for lines, circles, points and strings, all
 * little-endian. The fixture holds a ball, our goalie and one opponent for a left-side player
 * number 5. Record drives DrawLog through cycles in record mode and hands back the file, and the
 * tests reopen it in replay mode to check byte offsets, the round trip, searching, refused damaged
 * records, text termination and drawing. Stdout is captured around DrawLog because the tests
 * compare what it prints.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "runtime/DrawLog.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// Builds the value from the highest byte down, so the bytes 03 00 00 00 read as 3; four bytes from
// at must exist.
uint32_t Le32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Reinterprets Le32's bit pattern as a float, copying the bytes instead of casting the pointer.
float LeFloat(const std::string& bytes, size_t at)
{
    const uint32_t v = Le32(bytes, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

// Inverse of Le32, low byte first, so 1000 becomes e8 03 00 00.
void PutLe32(std::string& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// Truncates, so a damaged copy fully replaces the previous file at path.
void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// I play for side 'l' as number 5. The ball at (10, -5) moving (1, 0.5),
// our goalie 1 at (-50, 2), opponent 2 at (30, -10) moving (0, -0.25).
struct WorldRecordTest : ::testing::Test, PerceivedWorld {
    TempDir dir;
    std::string path = dir.File("game.rec");
    // Collects the MyError reports that the damage tests look for.
    TraceCapture trace;

    void SetUp() override
    {
        Now(1);
        Me(Vector(-20, 4), 1);
        m.MyGoalieNumber = 1;
        Place(m.Ball, Vector(10, -5), 1, 0.95f);
        Move(m.Ball, Vector(1, 0.5f), 1, 0.9f);
        PlayerObject* goalie = m.GetNewPlayer('l', 1);
        PlayerObject* him = m.GetNewPlayer('r', 2);
        ASSERT_NE(goalie, nullptr);
        ASSERT_NE(him, nullptr);
        Place(*goalie, Vector(-50, 2), 1, 1);
        Place(*him, Vector(30, -10), 1, 0.8f);
        Move(*him, Vector(0, -0.25f), 1, 0.7f);
    }

    // One record per listed cycle, each holding the elements `fill` adds.
    std::string Record(std::initializer_list<int> cycles, const std::function<void(DrawLog&)>& fill = nullptr)
    {
        ::testing::internal::CaptureStdout();
        {
            // The inner scope ends the log before dir.Read; OneRecordPerCycle meets the same need
            // for an open log with fflush.
            DrawLog log;
            log.OpenRecordFile(DrawLog::RM_Record, path.c_str());
            for (int cycle : cycles) {
                Now(cycle);
                // Cleared before filling, since nothing else empties the lists between records.
                log.Clear();
                if (fill)
                    fill(log);
                log.Step(cycle);
            }
        }
        ::testing::internal::GetCapturedStdout();
        return dir.Read("game.rec");
    }

    // One element of each kind; in the record they take 23, 20, 15 and 215 bytes, the sizes summed
    // in the layout tests.
    static void OneOfEach(DrawLog& log)
    {
        log.AddLine(Vector(1, 2), Vector(3, 4), "ffff00");
        log.AddCircle(5, 6, 2, "FD2D68", true);
        log.AddPoint(7, 8, "1A23D3");
        log.AddString(-9, 10, "pass", "402FF5");
    }
};

TEST_F(WorldRecordTest, ByteLayoutOfOneRecord)
{
    // 622 = 8 header bytes + 598 snapshot bytes + 16 bytes for four zero counts; the size field
    // counts only the 598.
    const std::string empty = Record({3});
    ASSERT_EQ(empty.size(), 622u);
    EXPECT_EQ(Le32(empty, 0), 3u);
    EXPECT_EQ(Le32(empty, 4), 598u);

    const std::string bytes = Record({3}, OneOfEach);
    // The counts stay outside the size: 598 + 871 - 598 gives the element bytes, and the file is 8
    // + 871 + 16 = 895.
    const uint32_t size = 598 + 23 + 20 + 15 + 215;
    ASSERT_EQ(bytes.size(), 8 + size + 16);
    EXPECT_EQ(Le32(bytes, 4), size);
    // The ball, in display coordinates (side 'l': y mirrored).
    EXPECT_EQ(bytes[8], '?');
    // Each object takes 26 bytes: side, one more byte, then position confidence, x and y, velocity
    // confidence, vx and vy as floats; y of the position is negated while vy keeps its sign.
    EXPECT_EQ(bytes[9], 0);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 10), 0.95f);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 14), 10);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 18), 5);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 22), 0.9f);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 26), 1);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 30), 0.5f);
    // Teammate 1, our goalie.
    EXPECT_EQ(bytes[34], 'l');
    EXPECT_EQ(bytes[35], 1);
    // Object 1 starts at 8 + 26 = 34, x at +6 and y at +10, its 2 mirrored to -2.
    EXPECT_FLOAT_EQ(LeFloat(bytes, 40), -50);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 44), -2);
    // Opponent 2.
    EXPECT_EQ(bytes[320 + 26], 'r');
    // Opponents follow eleven teammate slots, so opponent 2 is object 13 at 8 + 13 × 26 = 346; 598
    // bytes hold 23 objects.
    EXPECT_FLOAT_EQ(LeFloat(bytes, 320 + 26 + 6), 30);
    // The lines: count, then x1 y1 x2 y2 and the colour.
    EXPECT_EQ(Le32(bytes, 606), 1u);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 610), 1);
    EXPECT_FLOAT_EQ(LeFloat(bytes, 614), -2);
    EXPECT_EQ(std::string(bytes.c_str() + 626), "ffff00");
    // 610 + 23 = 633; a circle is x, y and radius, a filled byte at +12, then the colour, 20
    // bytes.
    EXPECT_EQ(Le32(bytes, 633), 1u);                 // circles
    EXPECT_EQ(bytes[637 + 12], 1);                   // filled
    EXPECT_EQ(Le32(bytes, 637 + 20), 1u);            // points
    EXPECT_EQ(Le32(bytes, 661 + 15), 1u);            // strings
    // The string starts at 680 after the points count; its text field runs 200 bytes from +8, then
    // the colour from +208.
    EXPECT_EQ(std::string(bytes.c_str() + 680 + 8), "pass");
    EXPECT_EQ(std::string(bytes.c_str() + 680 + 208), "402FF5");
}

TEST_F(WorldRecordTest, RoundTripOfOneElementOfEachKind)
{
    // Three equal records, so reading cycle 2 has to pass over cycle 1 first.
    Record({1, 2, 3}, OneOfEach);
    ::testing::internal::CaptureStdout();
    DrawLog log;
    log.OpenRecordFile(DrawLog::RM_Replay, path.c_str());
    ASSERT_EQ(log.ReadRecord(2), 1);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("num Lines 1\nnum Circles 1\nnum Points 1\nnum Strings 1\ntotal size is 871\n"),
              std::string::npos);

    // Snapshot index 0 is the ball, teammates sit at their number and opponents at 11 plus theirs.
    const ObjectSnapshot& ball = log.Snapshot[0];
    EXPECT_EQ(ball.side, '?');
    EXPECT_FLOAT_EQ(ball.pos_conf, 0.95f);
    EXPECT_FLOAT_EQ(ball.y, 5);
    EXPECT_FLOAT_EQ(ball.vy, 0.5f);
    EXPECT_EQ(log.Snapshot[1].goalie, 1);
    EXPECT_FLOAT_EQ(log.Snapshot[1].x, -50);
    EXPECT_EQ(log.Snapshot[13].side, 'r');
    EXPECT_FLOAT_EQ(log.Snapshot[13].vel_conf, 0.7f);
    EXPECT_FLOAT_EQ(log.Snapshot[13].vy, -0.25f);
    EXPECT_EQ(log.Snapshot[5].pos_conf, 1);  // me
    // Opponent 3 was never placed.
    EXPECT_EQ(log.Snapshot[14].pos_conf, 0);  // never seen

    ASSERT_EQ(log.Lines.size(), 1u);
    ASSERT_EQ(log.Circles.size(), 1u);
    ASSERT_EQ(log.Points.size(), 1u);
    ASSERT_EQ(log.Strings.size(), 1u);
    // Stored values are already display coordinates, so every y printed here is the negation of
    // what was added.
    EXPECT_STREQ(log.ToText(), "_2D_ CLEAR;LINE col=ffff00 (1.0,-2.0,3.0,-4.0);CIRCLE col=FD2D68 fil=1 (5.0,-6.0,2.0);"
                               "POINT col=1A23D3 (7.0,-8.0);STRING col=402FF5 (-9.0,-10.0,\"pass\");");
    EXPECT_EQ(trace.Count("MyError"), 0);
}

TEST_F(WorldRecordTest, OneRecordPerCycle)
{
    ::testing::internal::CaptureStdout();
    DrawLog log;
    log.OpenRecordFile(DrawLog::RM_Record, path.c_str());
    Now(4);
    // A second write in the same cycle adds nothing.
    log.WriteRecord();
    log.WriteRecord();
    Now(0);
    log.WriteRecord();  // before the first cycle nothing is written
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // One record means one size line printed.
    EXPECT_EQ(printed, "gonna save the size of the world model 598\n");
    // The log is still open, so its buffer must reach the file before the size is read.
    std::fflush(log.RecordFile);
    EXPECT_EQ(dir.Read("game.rec").size(), 622u);
}

TEST_F(WorldRecordTest, SearchingTheFile)
{
    Record({1, 2, 3});
    ::testing::internal::CaptureStdout();
    DrawLog log;
    log.OpenRecordFile(DrawLog::RM_Replay, path.c_str());
    // Reads records from the start, printing each cycle and size, and returns 0 when the file ends
    // before cycle 7.
    EXPECT_EQ(log.ReadRecord(7), 0);
    std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "\nrequested time is 7\n"
                       "read time is 1\nread size of world is 598\n"
                       "read time is 2\nread size of world is 598\n"
                       "read time is 3\nread size of world is 598\n"
                       "it seems that we have reached the end of file\n");

    // Asked again for the time asked last, it does not look.
    ::testing::internal::CaptureStdout();
    // The same request as the last one is answered without reading again.
    EXPECT_EQ(log.ReadRecord(7), 0);
    printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "\nrequested time is 7\n");
    EXPECT_EQ(trace.Count("MyError"), 0);
}

TEST_F(WorldRecordTest, DamagedRecordsAreRefusedWithAReport)
{
    const std::string good = Record({1, 2}, OneOfEach);
    // Both records have the same 895 bytes, so the second one starts at half the file.
    const size_t second = good.size() / 2;
    const size_t linesCount = second + 606;
    // The circles count follows the lines count and the 23-byte line.
    const size_t circlesCount = linesCount + 4 + 23;
    // 676 is the strings count inside a record; setting it to 0 leaves 598 + 23 + 20 + 15 = 656
    // bytes read against a size of 871.
    const size_t stringsCount = second + 676;
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
        const char* report;
    } cases[] = {
        {"more lines than the record holds", [&](std::string& b) { PutLe32(b, linesCount, 1000); },
         "record of cycle 2 has a wrong count 1000"},
        {"a negative count", [&](std::string& b) { PutLe32(b, circlesCount, static_cast<uint32_t>(-1)); },
         "record of cycle 2 has a wrong count -1"},
        {"a count so large that its bytes wrap", [&](std::string& b) { PutLe32(b, circlesCount, 0x7fffffff); },
         "record of cycle 2 has a wrong count 2147483647"},
        {"fewer elements than the size says", [&](std::string& b) { PutLe32(b, stringsCount, 0); },
         "record of cycle 2 holds 656 bytes, not 871"},
        {"a size too small for the snapshot", [&](std::string& b) { PutLe32(b, second + 4, 10); },
         "record of cycle 2 has the wrong size 10"},
        {"a size beyond the file", [&](std::string& b) { PutLe32(b, second + 4, 0x7ffffff0); },
         "the file ends inside the record of cycle 2"},
        {"the file ends inside the record", [&](std::string& b) { b.resize(b.size() - 3); },
         "the file ends inside the record of cycle 2"},
        {"the file ends inside a size", [&](std::string& b) { b.resize(second + 6); },
         "the file ends inside the record of cycle 2"},
        {"the file ends inside a cycle", [&](std::string& b) { b.resize(second + 2); },
         "the file ends inside a record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        WriteFile(path, bytes);
        trace.Clear();
        ::testing::internal::CaptureStdout();
        DrawLog log;
        log.OpenRecordFile(DrawLog::RM_Replay, path.c_str());
        // Each damage is to cycle 2's record or the file around it, so every refusal is seen by
        // asking for cycle 2.
        EXPECT_EQ(log.ReadRecord(2), 0);
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(trace.Contains(std::string("MyError: ReadRecord: ") + c.report));
        // Nothing of what was read survives a refusal: the lists are empty and the ball's
        // confidence is 0.
        EXPECT_TRUE(log.Lines.empty() && log.Circles.empty() && log.Points.empty() && log.Strings.empty());
        EXPECT_EQ(log.Snapshot[0].pos_conf, 0);
    }
}

TEST_F(WorldRecordTest, TextFieldsEndWhateverTheFileSays)
{
    std::string bytes = Record({1}, OneOfEach);
    // The line's colour field at 626; the string's text at 688, 8 bytes into the string at 680.
    const size_t lineColour = 610 + 16;
    const size_t stringText = 610 + 23 + 4 + 20 + 4 + 15 + 4 + 8;
    // Fills the whole colour field with no terminating byte.
    for (size_t i = 0; i < kColourLength; ++i)
        bytes[lineColour + i] = 'a';
    // Fills the string's text and colour fields with no terminating byte.
    for (size_t i = 0; i < kDrawTextLength + kColourLength; ++i)
        bytes[stringText + i] = 'b';
    WriteFile(path, bytes);
    ::testing::internal::CaptureStdout();
    DrawLog log;
    log.OpenRecordFile(DrawLog::RM_Replay, path.c_str());
    ASSERT_EQ(log.ReadRecord(1), 1);
    ::testing::internal::GetCapturedStdout();
    // The reader ends each field in its last byte, so the 7-byte colour keeps 6 characters and the
    // text keeps kDrawTextLength - 1.
    EXPECT_STREQ(log.Lines[0].colour, "aaaaaa");
    EXPECT_EQ(std::string(log.Strings[0].text), std::string(kDrawTextLength - 1, 'b'));
    EXPECT_STREQ(log.Strings[0].colour, "bbbbbb");
}

// Nothing clears the lists between records: what stays is converted to
// display coordinates once, and a player out of sight keeps his place.
TEST_F(WorldRecordTest, DisplayCoordinatesAreTakenOnce)
{
    // No file is opened; TakeSnapshot alone converts.
    DrawLog log;
    log.AddPoint(3, 4, "000000");
    log.TakeSnapshot();
    m.GetPlayer('r', 2)->forget();
    log.AddPoint(5, 6, "000000");
    log.TakeSnapshot();
    // Point 0 was mirrored by the first snapshot and not again by the second.
    EXPECT_FLOAT_EQ(log.Points[0].y, -4);
    EXPECT_FLOAT_EQ(log.Points[1].y, -6);
    // The forgotten opponent keeps his earlier display y, -(-10), and his confidence 0.8.
    EXPECT_FLOAT_EQ(log.Snapshot[13].y, 10);
    EXPECT_FLOAT_EQ(log.Snapshot[13].pos_conf, 0.8f);

    // Side 'r' mirrors x.
    PerceivedWorld right('r', 5);
    right.Now(1);
    Place(right.m.Ball, Vector(10, -5), 1);
    DrawLog other;
    other.TakeSnapshot();
    // Side 'r' negates x, 10 to -10, and leaves y at -5.
    EXPECT_FLOAT_EQ(other.Snapshot[0].x, -10);
    EXPECT_FLOAT_EQ(other.Snapshot[0].y, -5);
}

TEST_F(WorldRecordTest, ReplayDrawsTheSnapshotAndSendsIt)
{
    Record({1});
    ::testing::internal::CaptureStdout();
    DrawLog log;
    log.OpenRecordFile(DrawLog::RM_Replay, path.c_str());
    // In replay mode Step reads the record of cycle 1 and draws it.
    log.Step(1);
    ::testing::internal::GetCapturedStdout();
    // The ball, then teammate 1 (our goalie), me and opponent 2.
    ASSERT_EQ(log.Circles.size(), 2u + 3 * 3);
    EXPECT_STREQ(log.Circles[2].colour, "00ff00");
    EXPECT_STREQ(log.Circles[5].colour, "00ffff");
    EXPECT_STREQ(log.Circles[8].colour, "ffff00");
    // Each drawn player gets a label with his number.
    ASSERT_EQ(log.Strings.size(), 3u);
    EXPECT_STREQ(log.Strings[0].text, "1");
    EXPECT_STREQ(log.Strings[1].text, "2");
    EXPECT_STREQ(log.Strings[2].text, "5");
}

TEST_F(WorldRecordTest, AFileThatCannotBeOpened)
{
    ::testing::internal::CaptureStdout();
    DrawLog log;
    const std::string missing = dir.File("no/such/folder.rec");
    // The folder does not exist, so the open fails.
    log.OpenRecordFile(DrawLog::RM_Replay, missing.c_str());
    // Step after a failed open only prints the opening error.
    log.Step(1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "error opening file " + missing + "\n");
    EXPECT_EQ(log.RecordFile, nullptr);
    // Opened is set even though RecordFile stayed null.
    EXPECT_EQ(log.Opened, 1);
}

} // namespace
