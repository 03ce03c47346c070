// get_ball: one step toward the ball through my interception.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/TeamPositioning.h"
#include "utility/MyError.h"

namespace {

// The interception's own step toward its point; false when I am there already.
bool StepToInterception()
{
    Memory& m = *Mem;
    const Vector point = m.MyInterceptionPoint();
    const float power = m.MyInterceptionDashPower();
    const float error = m.MyInterceptionAngleError();
    const bool moved = power < 0 ? TheTeamPositioning().MoveBackToPos(point, error, power)
                                 : TheTeamPositioning().MoveToPos(point, error, 5, true, power);
    const Vector ballNext = m.PredictBallPosition(1);
    if (!moved) {
        TraceLog(10, "get_ball: going to the moving ball, and already there!");
        face_neck_and_body_to_point(ballNext.x, ballNext.y);
    } else {
        TraceLog(10, "get_ball: going to the moving ball (%d) pow %.2f", m.MyInterceptionCycles(),
                 static_cast<double>(power));
        face_only_neck_to_ball();
    }
    return moved;
}

} // namespace

void get_ball()
{
    Memory& m = *Mem;
    if (m.MyPosValid() == 0 || m.BallPositionValid() == 0)
        MyError("not enough info to get ball");

    const bool still = !m.BallMoving();
    if (still) {
        TraceLog(10, "get_ball: ball not moving, going to it's pos");
        const Vector ball = m.BallAbsolutePosition();
        if (go_to_point(ball.x, ball.y, 0, 100, DM_Never, false) == 1) {
            MyError("already there???");
            face_neck_and_body_to_ball();
        }
        face_only_neck_to_ball();
    } else if (!m.MyInterceptionValid()) {
        TraceLog(10, "get_ball: going to the moving ball, but can't?");
        MyError("Can't get to the ball");
        face_neck_and_body_to_ball();
    } else if (m.MyInterceptionStatus() == IS_NextCycle) {
        // The ball comes to me: only the body needs to be ready for it.
        const Vector point = m.MyInterceptionPoint();
        TraceLog(10, "get_ball: i need make only turn to point (%.2f,%.2f)", static_cast<double>(point.x),
                 static_cast<double>(point.y));
        face_only_body_to_point(point.x, point.y);
        const Vector ballNext = m.PredictBallPosition(1);
        face_only_neck_to_point(ballNext.x, ballNext.y);
        return;
    } else {
        StepToInterception();
    }

    // Never run over the touch line after the ball. From on or beyond it, a
    // step that leads no farther out is the way back in, not a run out; and a
    // still ball that can be kicked from the pitch (a kick-in's, on the line
    // as far as I can tell) is reached, even when the last steps graze it.
    const float half = m.pitch_width / 2;
    const float nextY = std::fabs(m.PredictOwnNextPosition().y);
    const bool ballOnPitch = still && std::fabs(m.BallY()) <= half + m.MyKickableArea();
    if (nextY >= half && nextY >= std::fabs(m.MyY()) && !ballOnPitch)
        TheTeamPositioning().StopMoving();
}
