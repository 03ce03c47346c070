#ifndef QUORVANE_RUNTIME_DRAWLOG_H
#define QUORVANE_RUNTIME_DRAWLOG_H

#include <cstdio>
#include <vector>

#include "geometry/Vector.h"
#include "runtime/DrawElements.h"

// Coloured lines, circles, points and texts over the field for a display,
// with a snapshot of the world; the snapshot and the lists can be recorded
// cycle by cycle into a file and replayed from it.
class DrawLog {
public:
    // Each list keeps at most this many elements; nothing may clear them
    // during a game, so a full list drops its older half.
    static constexpr int kListRoom = 1000;
    // The drawing text, terminator included.
    static constexpr int kTextRoom = 4096;
    // Ball, teammates 1..11, opponents 1..11.
    static constexpr int kSnapshots = 23;
    // Record modes.
    enum { RM_Record = 0, RM_Replay = 1, RM_None = 2 };

    DrawLog();
    ~DrawLog();
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    void AddCircle(float x, float y, float radius, const char* colour, bool filled);
    void AddCircle(const Vector& centre, float radius, const char* colour, bool filled)
    {
        AddCircle(centre.x, centre.y, radius, colour, filled);
    }
    void AddLine(const Vector& from, const Vector& to, const char* colour);
    void AddArrow(const Vector& from, const Vector& to, const char* colour);
    void AddString(float x, float y, const char* text, const char* colour);
    void AddPoint(float x, float y, const char* colour);

    // "_2D_ CLEAR;" and every element; elements that would not fit whole are left out.
    const char* ToText();
    void Send();
    // Only while a record file is open.
    void Clear();

    // The world model drawn into the lists. Ball variants 1 to 5 add labels
    // and arrows to the ball's disc and ring.
    void DrawBall(int variant);
    void DrawTeammate(int n, bool withVelocity) { DrawPlayer(true, n, withVelocity); }
    void DrawOpponent(int n, bool withVelocity) { DrawPlayer(false, n, withVelocity); }
    void DrawHomePosition(int n);

    // The record and replay file.
    void OpenRecordFile(int mode, const char* path);
    void TakeSnapshot();
    void WriteRecord();
    // 1 when the record of that cycle was loaded.
    int ReadRecord(int cycle);
    void DrawSnapshot();
    void Step(int cycle);

    std::vector<LineElement> Lines;
    std::vector<CircleElement> Circles;
    std::vector<PointElement> Points;
    std::vector<StringElement> Strings;
    ObjectSnapshot Snapshot[kSnapshots];

    FILE* RecordFile = nullptr;
    int LastTime = 0;
    int Mode = RM_None;
    int RecordEnabled[2] = {1, 1};
    int Opened = 0;

    // Drawing settings.
    char LabelColour[kColourLength];
    float ArrowDotRadius;
    float BallDiscRadius;
    float BallRingRadius;
    char BallColour[kColourLength];
    char BallArrowColour[kColourLength];
    char ThirdBallColour[kColourLength];
    float PlayerDiscRadius;
    float PlayerInnerRingRadius;
    char PlayerOutlineColour[kColourLength];
    // By team: 0 left, 1 right.
    char PlayerColour[2][kColourLength];
    char GoalieColour[2][kColourLength];
    char VelocityColour[2][kColourLength];
    char HomeColour[2][kColourLength];

private:
    void DrawPlayer(bool teammate, int n, bool withVelocity);
    void ResetSnapshot();
    int LoadRecord(int cycle, int size);
    void ToDisplayCoordinates();

    char label[kDrawTextLength] = {};
    char text[kTextRoom] = {};
    // The snapshot in field coordinates: what a player not seen keeps.
    ObjectSnapshot fieldSnapshot[kSnapshots];
    // Elements before these are in display coordinates already.
    int convertedLines = 0;
    int convertedCircles = 0;
    int convertedPoints = 0;
    int convertedStrings = 0;
};

// The one drawing log of the process.
extern DrawLog TheDrawLog;

#endif
