// DrawLog: snapshots of the world model and their replay as drawings.
#include "runtime/DrawLog.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

// The snapshot of the world that goes with the drawing into the record file.

namespace {

// With zero position confidence the slot is left as it was, so an unseen player keeps its last
// stored values. The velocity fields likewise keep older values when the velocity confidence is
// zero.
void TakePlayer(ObjectSnapshot& s, char side, int n, int goalieNumber)
{
    const float conf = Mem->PlayerPositionValid(side, n);
    if (conf == 0)
        return;
    const Vector pos = Mem->PlayerAbsolutePosition(side, n);
    s.side = side;
    s.goalie = n == goalieNumber ? 1 : 0;
    s.pos_conf = conf;
    s.x = pos.x;
    s.y = pos.y;
    const float velConf = Mem->PlayerVelocityValid(side, n);
    if (velConf == 0)
        return;
    const Vector vel = Mem->PlayerAbsoluteVelocity(side, n);
    s.vel_conf = velConf;
    s.vx = vel.x;
    s.vy = vel.y;
}

} // namespace

void DrawLog::TakeSnapshot()
{
    if (Mem == nullptr)
        return;
    ObjectSnapshot& ball = fieldSnapshot[0];
    // Slot 0 holds the ball, marked with side '?'. Its position and velocity are only overwritten
    // when their confidences are nonzero.
    ball.side = '?';
    ball.goalie = 0;
    if (Mem->BallPositionValid() != 0) {
        const Vector pos = Mem->BallAbsolutePosition();
        ball.pos_conf = Mem->BallPositionValid();
        ball.x = pos.x;
        ball.y = pos.y;
        if (Mem->BallVelocityValid() != 0) {
            const Vector vel = Mem->BallAbsoluteVelocity();
            ball.vel_conf = Mem->BallVelocityValid();
            ball.vx = vel.x;
            ball.vy = vel.y;
        }
    }
    // Slots 1 to 11 hold my team by number and slots 12 to 22 hold theirs.
    for (int n = 1; n <= 11; ++n) {
        TakePlayer(fieldSnapshot[n], Mem->MySide, n, Mem->MyGoalieNumber);
        TakePlayer(fieldSnapshot[11 + n], Mem->TheirSide, n, Mem->TheirGoalieNumber);
    }
    // The copy is converted, while fieldSnapshot stays in field coordinates, so values kept from
    // earlier cycles are never flipped twice.
    for (int i = 0; i < kSnapshots; ++i)
        Snapshot[i] = fieldSnapshot[i];
    // This also converts every element added since the last conversion, so WriteRecord stores
    // display coordinates.
    ToDisplayCoordinates();
}

// The display mirrors the field: y on side 'l', x on side 'r'. An element is
// converted once, however many records it stays in the lists for.
void DrawLog::ToDisplayCoordinates()
{
    const char side = Mem->MySide;
    // For any other side nothing is flipped, and the converted counters do not move.
    if (side != 'l' && side != 'r')
        return;
    // On side 'l', (10, 5) becomes (10, -5); on side 'r' it becomes (-10, 5).
    const bool flipY = side == 'l';
    auto flip = [flipY](float& x, float& y) {
        if (flipY)
            y = -y;
        else
            x = -x;
    };
    for (ObjectSnapshot& s : Snapshot)
        flip(s.x, s.y);
    for (size_t i = convertedLines; i < Lines.size(); ++i) {
        flip(Lines[i].x1, Lines[i].y1);
        flip(Lines[i].x2, Lines[i].y2);
    }
    for (size_t i = convertedCircles; i < Circles.size(); ++i)
        flip(Circles[i].x, Circles[i].y);
    for (size_t i = convertedPoints; i < Points.size(); ++i)
        flip(Points[i].x, Points[i].y);
    for (size_t i = convertedStrings; i < Strings.size(); ++i)
        flip(Strings[i].x, Strings[i].y);
    // Marks everything converted so far, so the next call starts after these elements.
    convertedLines = static_cast<int>(Lines.size());
    convertedCircles = static_cast<int>(Circles.size());
    convertedPoints = static_cast<int>(Points.size());
    convertedStrings = static_cast<int>(Strings.size());
}

// The coordinates are already in display form, so the elements are added as stored; players get
// only their number as a label and no velocity.
void DrawLog::DrawSnapshot()
{
    const ObjectSnapshot& ball = Snapshot[0];
    if (ball.pos_conf > 0) {
        AddCircle(ball.x, ball.y, BallDiscRadius, BallColour, true);
        AddCircle(ball.x, ball.y, BallRingRadius, BallColour, false);
    }
    for (int i = 0; i < 11; ++i) {
        // Handles teammate i + 1 and then opponent i + 1.
        for (const int k : {1 + i, 12 + i}) {
            const ObjectSnapshot& s = Snapshot[k];
            if (s.pos_conf <= 0)
                continue;
            // The team colour comes from the stored side letter: 'l' gives 0 and anything else
            // gives 1.
            const int team = s.side == 'l' ? 0 : 1;
            AddCircle(s.x, s.y, PlayerDiscRadius, s.goalie ? GoalieColour[team] : PlayerColour[team], true);
            AddCircle(s.x, s.y, PlayerDiscRadius, PlayerOutlineColour, false);
            AddCircle(s.x, s.y, PlayerInnerRingRadius, PlayerOutlineColour, false);
            std::snprintf(label, sizeof(label), "%.0f", static_cast<double>(i + 1));
            AddString(s.x, s.y, label, LabelColour);
        }
    }
}

void DrawLog::Step(int cycle)
{
    if (RecordFile == nullptr)
        return;
    // Recording takes the snapshot first, so the new elements are converted before the record is
    // written.
    if (Mode == RM_Record) {
        TakeSnapshot();
        WriteRecord();
    } else if (ReadRecord(cycle) == 1) {
        DrawSnapshot();
        Send();
    }
}
