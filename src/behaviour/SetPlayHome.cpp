// SetPlay: going to a start position around the ball's circle at their kick-ins and free kicks.
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "geometry/Intersections.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

namespace {

// Half the side of the square whose corners lead round the ball.
constexpr float kHalfSquare = 10;
// Outside the free-kick distance, with a little room.
constexpr float kBallCircle = 9.5f;
constexpr float kEdgeMargin = 0.5f;
// Lets the go-home step choose the power itself.
constexpr float kChoosePower = 777;

// Tests the whole line through a and b, not just the segment between them. A circle lying beyond
// either end therefore still counts as blocking. A line that only touches the circle counts as
// missing it.
bool LineMissesCircle(const Vector& a, const Vector& b, const Vector& centre)
{
    Vector p1, p2;
    return LineCircleIntersect(LineFromTwoPoints(a, b), kBallCircle, centre, p1, p2) < 2;
}

} // namespace

bool SetPlay::GoToHomePosition(const Vector& point)
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    // The stored ball moves only on a shift of over 1.5 m or a surer sighting. Small noise
    // therefore does not move the square and change the chosen corner from cycle to cycle.
    if (Vector::Distance(ball, StoredBall) > 1.5f || m.BallPositionValid() > StoredBallConf) {
        StoredBall = ball;
        StoredBallConf = m.BallPositionValid();
    }
    Vector target = point == MyHome() ? GetHomePosition(m.MyNumber) : point;

    const int mode = m.CurrentPlayMode;
    // Outside their kick-ins and free kicks and my offside, no detour is needed and the normal
    // go-home step runs.
    if (mode != PM_TheirKickIn && mode != PM_TheirFreeKick && mode != PM_MyOffside)
        return Positioning::GoToHomePosition(target, kChoosePower);

    const Rectangle square(StoredBall.x - kHalfSquare, StoredBall.x + kHalfSquare, StoredBall.y - kHalfSquare,
                           StoredBall.y + kHalfSquare);
    const Vector me = m.MyPos();
    Vector hit1, hit2;
    if (RayCircleIntersect(Ray(me, target - me), kBallCircle, StoredBall, hit1, hit2) == 0)
        return Positioning::GoToHomePosition(target, kChoosePower);

    // A home inside the square is no valid end point, so it moves kEdgeMargin past the square's
    // left edge and keeps its y.
    if (square.IsInside(target)) {
        target = Vector(square.left - kEdgeMargin, target.y);
        m.DebugLog(30, "GoToHomePosition: correct home pos - new pos (%.2f,%.2f)", AsDouble(target.x),
                   AsDouble(target.y));
    }

    bool valid[4] = {};
    bool toTarget[4] = {};
    bool toMe[4] = {};
    // Corners off the pitch are never used. For each other corner, record whether straight lines
    // from it to the target and to me both clear the circle.
    for (int i = 0; i < 4; ++i) {
        const Vector dot = square.GetPoint(i);
        valid[i] = m.PitchRect.IsInside(dot);
        if (valid[i]) {
            toTarget[i] = LineMissesCircle(dot, target, StoredBall);
            toMe[i] = LineMissesCircle(dot, me, StoredBall);
        }
        m.DebugLog(50, "%.0f, %.0f, %.0f", AsDouble(valid[i]), AsDouble(toTarget[i]), AsDouble(toMe[i]));
    }
    for (int i = 0; i < 4; ++i) {
        if (valid[i] && toTarget[i] && toMe[i]) {
            m.DebugLog(30, "GoToHomePos: i can avoid cycle to dot number %d", i);
            RunTo(square.GetPoint(i));
            return true;
        }
    }

    if (Vector::Distance(me, square.NearestBoundaryPoint(me)) <= kEdgeMargin || !square.IsInside(me)) {
        for (int i = 0; i < 4; ++i) {
            if (!valid[i] || !toTarget[i])
                continue;
            const int next = (i + 1) % 4;
            const int previous = i == 0 ? 3 : i - 1;
            if (valid[next] && toMe[next]) {
                m.DebugLog(30, "GoToHomePosition:i go to  forward dot %d", next);
                RunTo(square.GetPoint(next));
                return true;
            }
            if (valid[previous] && toMe[previous]) {
                m.DebugLog(30, "GoToHomePosition:i go to  backward dot %d", previous);
                RunTo(square.GetPoint(previous));
                return true;
            }
            MyError("Error in this facking mehanism!");
        }
        MyError("Not solution in GoToHomePos!!");
    }

    m.DebugLog(30, "GoToHomePosition: go to rectangle edge");
    const Vector edge = square.Expand(kEdgeMargin).NearestBoundaryPoint(me);
    go_to_point(edge.x, edge.y, kEdgeMargin, 50, DM_Never, false);
    return true;
}
