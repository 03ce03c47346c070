/*
 * Sets the goalie's view width and neck for one cycle, after the body command is chosen. A full
 * look comes when a sight is due, or, with the ball in play, when a sight arrived this cycle, or
 * last cycle with no full look then. A full look stamps last_look_time, picks the width by the
 * distance from my next position to the ball's next position, and points the neck there. Otherwise
 * the neck only makes up for a pending body turn, unless that would take it past 90 degrees.
 */
#include <algorithm>
#include <cmath>

#include "behaviour/GoalieState.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "utility/NumericUtils.h"
#include "worldmodel/Command.h"
#include "worldmodel/PlayMode.h"
#include "worldmodel/ViewMode.h"

namespace {

// How far the body turns with this cycle's pending command.
float PendingBodyTurn()
{
    // The turn the body really makes shrinks with speed: an angle of 60 with inertia moment 5 at
    // speed 0.2 gives 60 / (1 + 1) = 30.
    const Memory& m = *Mem;
    const Command& c = *m.CurrentCommand;
    if (!c.ValidAt(m.CurrentTime) || c.type != CMD_turn)
        return 0;
    return c.angle / (1 + m.MyInertiaMoment() * m.MySpeed());
}

bool BallInPlay()
{
    const int mode = Mem->CurrentPlayMode;
    return mode == PM_PlayOn || mode == PM_TheirPenaltyTaken;
}

bool TimeForFullLook(const GoalieState& state)
{
    const Memory& m = *Mem;
    const bool due = m.SightDueThisCycle();
    if (BallInPlay() && !due) {
        if (m.LastSightTime == m.CurrentTime)
            return true;
        const Time previous = m.CurrentTime - 1;
        // Without this check, a sight arriving every other cycle would never be followed by a full
        // look.
        if (m.LastSightTime == previous && !(state.last_look_time == previous))
            return true;
    }
    return due;
}

int ViewWidthForDistance(float distance)
{
    if (distance <= 40)
        return VW_Narrow;
    // For example, 45 m gives Normal and 55 m gives Wide.
    return distance <= 50 ? VW_Normal : VW_Wide;
}

} // namespace

void GoalieScan(GoalieState& state)
{
    Memory& m = *Mem;
    if (!TimeForFullLook(state)) {
        m.DebugLog(50, "It's not a time to turn for scan");
        const float turn = PendingBodyTurn();
        if (turn == 0) {
            m.DebugLog(50, "There is no body turn , keep the previous view width");
            return;
        }
        m.DebugLog(50, "It's not a time to scan turn , but gonna turn body");
        // The neck keeps its direction on the field while the body turns.
        const float neck = GetNormalizeAngleDeg(m.MyNeckRelAng() - turn);
        // Past 90 degrees the neck cannot keep its field direction, so control falls through to a
        // full look.
        if (std::fabs(neck) <= 90) {
            turn_neck_to_angle(neck);
            return;
        }
        m.DebugLog(50, "Eye - it's not a time scan,  but due to the body turn correction is needed");
    }

    state.last_look_time = m.CurrentTime;
    Vector target = m.BallAbsolutePosition();
    if (m.BallVelocityValid() != 0)
        target += m.BallAbsoluteVelocity();
    const Vector me = m.PredictOwnNextPosition();
    const int width = ViewWidthForDistance(Vector::Distance(me, target));
    if (width != m.CurrentViewWidth)
        m.change_view_width(width);
    const float turn = PendingBodyTurn();

    const int holder = m.OpponentWithBall();
    // A narrow view that lost the ball while it is in play, with no opponent holding it or a
    // holder beyond x -40 in play-on, may have missed a shot.
    if (m.CurrentViewWidth == VW_Narrow && m.BallPositionValid() <= 0.95f && BallInPlay() &&
        (holder == 0 || (m.OpponentAbsolutePosition(holder).x > -40 && m.CurrentPlayMode == PM_PlayOn))) {
        m.DebugLog(50, "I have Narrow view, but i not see ball in last cycle, so set view to normal");
        // The ball may have been shot: look along its way to the goal.
        target += (Vector(-m.pitch_length / 2 + 11, 0) - target).ScaledToLength(m.ball_speed_max);
        m.change_view_width(VW_Normal);
    }
    // The angle is relative to the body after its pending turn, clamped to the neck's ±90 range.
    const float neck = std::clamp(GetNormalizeAngleDeg((target - me).Direction() - m.MyBodyAng() - turn), -90.0f, 90.0f);
    turn_neck_to_angle(neck);
}
