// DrawLog: the record file of world snapshots, written and read back.
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "runtime/DrawLog.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

// The record file: per cycle the snapshot and the element lists, every
// field written by itself, little-endian, with nothing between fields.

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559, "floats are IEEE single precision");

namespace {

// Each size must equal the bytes WriteRecord writes for one item. A snapshot is a char and a byte
// plus six 4-byte floats, 1 + 1 + 24 = 26. A line is four floats plus kColourLength colour bytes.
constexpr int kSnapshotBytes = 26;
constexpr int kLineBytes = 23;
constexpr int kCircleBytes = 20;
constexpr int kPointBytes = 15;
constexpr int kStringBytes = 215;
// 23 snapshots of 26 bytes give 598 bytes, the smallest size a record can declare.
constexpr int kSnapshotsBytes = DrawLog::kSnapshots * kSnapshotBytes;
// The four 4-byte element counts; the size field leaves these out.
constexpr int kCountFieldsBytes = 16;
// Bounds the number of records a single ReadRecord may skip over.
constexpr int kMaxSkippedRecords = 50000;

// Writes one record field by field; remembers whether every write went through.
struct RecordOut {
    FILE* file;
    // Once a write falls short, ok stays false and every later write is skipped, so the caller
    // checks once at the end.
    bool ok = true;

    void Bytes(const void* data, size_t n)
    {
        if (ok && std::fwrite(data, 1, n, file) != n)
            ok = false;
    }
    void U32(uint32_t v)
    {
        // The least significant byte is written first, whatever the host's byte order.
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        Bytes(b, 4);
    }
    // A negative int goes through the unsigned cast and reads back as the same value through
    // RecordIn::Int.
    void Int(int v) { U32(static_cast<uint32_t>(v)); }
    void Float(float f)
    {
        uint32_t v;
        // Copying the 4-byte pattern keeps the float exact; the static_assert above guarantees the
        // size and the format.
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Byte(unsigned char c) { Bytes(&c, 1); }
    void Char(char c) { Bytes(&c, 1); }
};

// Reads fields from a record held in memory; the caller has checked the room.
struct RecordIn {
    const unsigned char* data;
    size_t at = 0;

    uint32_t U32()
    {
        // No bounds check is made here; LoadRecord checks the counts against the body's length
        // before any of these reads.
        const unsigned char* b = data + at;
        at += 4;
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
    }
    int Int() { return static_cast<int>(U32()); }
    float Float()
    {
        const uint32_t v = U32();
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    unsigned char Byte() { return data[at++]; }
    char Char() { return static_cast<char>(data[at++]); }
    // Fixed text fields get their terminator whatever the file says.
    template <int N>
    void Text(char (&out)[N])
    {
        // Exactly N bytes are consumed whatever the text holds, so the fields after it stay
        // aligned.
        std::memcpy(out, data + at, N);
        out[N - 1] = '\0';
        at += N;
    }
};

void WriteSnapshot(RecordOut& out, const ObjectSnapshot& s)
{
    // The field order must match ReadSnapshot's order one for one, or every later field of the
    // record shifts.
    out.Char(s.side);
    out.Byte(s.goalie);
    out.Float(s.pos_conf);
    out.Float(s.x);
    out.Float(s.y);
    out.Float(s.vel_conf);
    out.Float(s.vx);
    out.Float(s.vy);
}

ObjectSnapshot ReadSnapshot(RecordIn& in)
{
    ObjectSnapshot s;
    s.side = in.Char();
    s.goalie = in.Byte();
    s.pos_conf = in.Float();
    s.x = in.Float();
    s.y = in.Float();
    s.vel_conf = in.Float();
    s.vx = in.Float();
    s.vy = in.Float();
    return s;
}

bool ReadInt(FILE* file, int& value, bool& none)
{
    unsigned char b[4];
    const size_t got = std::fread(b, 1, 4, file);
    // none is set only when no byte at all was read. That separates a clean end of file from a
    // file cut inside the 4 bytes.
    none = got == 0;
    if (got != 4)
        return false;
    RecordIn in{b};
    value = in.Int();
    return true;
}

} // namespace

void DrawLog::OpenRecordFile(int mode, const char* path)
{
    // Opened is set even when recording is disabled. In that case Mode and any open file are left
    // as they were.
    Opened = 1;
    if (!RecordEnabled[0] && !RecordEnabled[1])
        return;
    Mode = mode;
    // Any other mode is stored, but no file is opened for it.
    if (mode != RM_Record && mode != RM_Replay)
        return;
    if (RecordFile != nullptr) {
        std::fclose(RecordFile);
        RecordFile = nullptr;
    }
    if (path != nullptr)
        RecordFile = std::fopen(path, mode == RM_Record ? "w+b" : "r+b");
    if (RecordFile == nullptr)
        std::printf("error opening file %s\n", path != nullptr ? path : "");
}

void DrawLog::WriteRecord()
{
    if (!RecordEnabled[0] && !RecordEnabled[1])
        return;
    if (Mem == nullptr || RecordFile == nullptr)
        return;
    const int cycle = Mem->CurrentTime.cycle;
    // At most one record is written per cycle and none before cycle 1. LastTime is shared with
    // ReadRecord.
    if (cycle == LastTime || cycle < 1)
        return;
    LastTime = cycle;

    // The size counts the snapshots and the elements but not the four count fields. For 2 lines
    // and 1 circle it is 598 + 46 + 20 = 664, and the reader adds kCountFieldsBytes itself.
    const int size = kSnapshotsBytes + kLineBytes * static_cast<int>(Lines.size()) +
                     kCircleBytes * static_cast<int>(Circles.size()) + kPointBytes * static_cast<int>(Points.size()) +
                     kStringBytes * static_cast<int>(Strings.size());
    // Records follow each other, whatever a reader did with the file position.
    std::fseek(RecordFile, 0, SEEK_END);
    RecordOut out{RecordFile};
    // Record layout: the cycle, the size, 23 snapshots, then for each list its count followed by
    // its elements.
    out.Int(cycle);
    std::printf("gonna save the size of the world model %d\n", size);
    out.Int(size);
    for (const ObjectSnapshot& s : Snapshot)
        WriteSnapshot(out, s);
    out.Int(static_cast<int>(Lines.size()));
    for (const LineElement& e : Lines) {
        out.Float(e.x1);
        out.Float(e.y1);
        out.Float(e.x2);
        out.Float(e.y2);
        out.Bytes(e.colour, kColourLength);
    }
    out.Int(static_cast<int>(Circles.size()));
    for (const CircleElement& e : Circles) {
        out.Float(e.x);
        out.Float(e.y);
        out.Float(e.radius);
        out.Byte(e.filled);
        out.Bytes(e.colour, kColourLength);
    }
    out.Int(static_cast<int>(Points.size()));
    for (const PointElement& e : Points) {
        out.Float(e.x);
        out.Float(e.y);
        out.Bytes(e.colour, kColourLength);
    }
    out.Int(static_cast<int>(Strings.size()));
    for (const StringElement& e : Strings) {
        out.Float(e.x);
        out.Float(e.y);
        out.Bytes(e.text, kDrawTextLength);
        out.Bytes(e.colour, kColourLength);
    }
    // A failed write or flush is reported, but the partial record stays in the file.
    if (!out.ok || std::fflush(RecordFile) != 0)
        MyErrorF("WriteRecord: could not write the record of cycle %d", cycle);
}

int DrawLog::ReadRecord(int t)
{
    std::printf("\nrequested time is %d\n", t);
    // A repeated request for the same cycle returns 0 without reading, so its elements are not
    // added to the lists twice.
    if (t == LastTime)
        return 0;
    if (RecordFile == nullptr) {
        MyError("ReadRecord: no record file open");
        return 0;
    }
    // LastTime is set before the search, so a failed search for t is not repeated on the next call
    // with t.
    LastTime = t;
    std::fseek(RecordFile, 0, SEEK_END);
    // The file length lets each record header be checked to fit before its body is skipped or
    // loaded.
    const long fileSize = std::ftell(RecordFile);
    std::rewind(RecordFile);

    // Every call scans from the start of the file, record by record.
    int skipped = 0;
    for (;;) {
        int cycle = 0;
        bool none = false;
        if (!ReadInt(RecordFile, cycle, none)) {
            if (none)
                std::printf("it seems that we have reached the end of file\n");
            else
                MyError("ReadRecord: the file ends inside a record");
            return 0;
        }
        std::printf("read time is %d\n", cycle);
        int size = 0;
        if (!ReadInt(RecordFile, size, none)) {
            MyErrorF("ReadRecord: the file ends inside the record of cycle %d", cycle);
            return 0;
        }
        std::printf("read size of world is %d\n", size);
        // A record smaller than the snapshot block cannot be sound, and the scan stops here
        // instead of skipping an unknown length.
        if (size < kSnapshotsBytes) {
            MyErrorF("ReadRecord: record of cycle %d has the wrong size %d", cycle, size);
            return 0;
        }
        // rest is the number of bytes after the size field. For size 664 it is 680.
        const long rest = static_cast<long>(size) + kCountFieldsBytes;
        if (std::ftell(RecordFile) + rest > fileSize) {
            MyErrorF("ReadRecord: the file ends inside the record of cycle %d", cycle);
            return 0;
        }
        if (cycle == t)
            return LoadRecord(cycle, size);
        if (++skipped >= kMaxSkippedRecords)
            return 0;
        // Skips the body and count fields to reach the next record's cycle field.
        std::fseek(RecordFile, rest, SEEK_CUR);
    }
}

// Reads the body of the record found; nothing changes unless all of it is sound.
int DrawLog::LoadRecord(int cycle, int size)
{
    // The whole body, counts included, is read in one go before any of it is used.
    std::vector<unsigned char> body(static_cast<size_t>(size) + kCountFieldsBytes);
    if (std::fread(body.data(), 1, body.size(), RecordFile) != body.size()) {
        MyErrorF("ReadRecord: the file ends inside the record of cycle %d", cycle);
        return 0;
    }

    // Each count must leave room for its elements and the counts after it.
    static const char* const kNames[4] = {"num Lines ", "num Circles ", "num Points ", "num Strings "};
    static const int kBytes[4] = {kLineBytes, kCircleBytes, kPointBytes, kStringBytes};
    int counts[4];
    long at = kSnapshotsBytes;
    const long end = static_cast<long>(body.size());
    for (int k = 0; k < 4; ++k) {
        RecordIn in{body.data(), static_cast<size_t>(at)};
        counts[k] = in.Int();
        at += 4;
        std::printf("%s%d\n", kNames[k], counts[k]);
        // room leaves 4 bytes for each count still to come. With an empty record the body is 614
        // bytes; for lines, at is 602, room is 614 - 602 - 12 = 0, and a count of 0 passes.
        const long room = end - at - 4L * (3 - k);
        // Negative counts are rejected, and the long product cannot overflow int arithmetic.
        if (counts[k] < 0 || static_cast<long>(counts[k]) * kBytes[k] > room) {
            MyErrorF("ReadRecord: record of cycle %d has a wrong count %d", cycle, counts[k]);
            return 0;
        }
        at += static_cast<long>(counts[k]) * kBytes[k];
    }
    // at includes the four count fields, so they are taken off before comparing with the declared
    // size.
    const long bodyBytes = at - kCountFieldsBytes;
    std::printf("total size is %ld\n", bodyBytes);
    if (bodyBytes != size) {
        MyErrorF("ReadRecord: record of cycle %d holds %ld bytes, not %d", cycle, bodyBytes, size);
        return 0;
    }

    // Decoding starts only now, after every count and the total have been checked.
    RecordIn in{body.data()};
    for (ObjectSnapshot& s : Snapshot)
        s = ReadSnapshot(in);
    // The count fields are skipped; counts already holds their values.
    in.Int();
    for (int i = 0; i < counts[0]; ++i) {
        // One field after the other: argument order is not defined.
        const float x1 = in.Float();
        const float y1 = in.Float();
        const float x2 = in.Float();
        const float y2 = in.Float();
        char colour[kColourLength];
        in.Text(colour);
        // The elements are appended to whatever Lines already holds, within the list room.
        AddLine(Vector(x1, y1), Vector(x2, y2), colour);
    }
    in.Int();
    for (int i = 0; i < counts[1]; ++i) {
        const float x = in.Float();
        const float y = in.Float();
        const float radius = in.Float();
        const bool filled = in.Byte() != 0;
        char colour[kColourLength];
        in.Text(colour);
        AddCircle(x, y, radius, colour, filled);
    }
    in.Int();
    for (int i = 0; i < counts[2]; ++i) {
        const float x = in.Float();
        const float y = in.Float();
        char colour[kColourLength];
        in.Text(colour);
        AddPoint(x, y, colour);
    }
    in.Int();
    for (int i = 0; i < counts[3]; ++i) {
        const float x = in.Float();
        const float y = in.Float();
        char textField[kDrawTextLength];
        in.Text(textField);
        char colour[kColourLength];
        in.Text(colour);
        AddString(x, y, textField, colour);
    }
    // What was read is in display coordinates already.
    convertedLines = static_cast<int>(Lines.size());
    convertedCircles = static_cast<int>(Circles.size());
    convertedPoints = static_cast<int>(Points.size());
    convertedStrings = static_cast<int>(Strings.size());
    return 1;
}
