// Dribble: turning with the ball, and whether the aggressive controlling dribble is safe.
#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "skills/ActionInfo.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "skills/Kick.h"
#include "skills/Movement.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Trace level for every TraceLog call in this file.
constexpr int kTraceLevel = 10;

bool OneOf(int value, int a, int b, int c)
{
    return value == a || value == b || value == c;
}

}  // namespace

// With planned given, nothing is sent: it only receives where the ball is meant to be. With
// nullptr it asks for a narrow look at target and sends the turn or kick itself.
bool Dribble::TurnWithBall(float angle, Vector* planned)
{
    if (planned == nullptr)
        TheVisualControl.RequestSeePosition(target, 5, 3, WithoutTurn, VW_Narrow);

    const int turns = Mem->MyNumTurnsToAngle(angle);
    TraceLog(kTraceLevel, "TurnWithBall: we need to make turn to ang %.2f with %.0f cycles", angle,
             static_cast<float>(turns));
    // Both are predicted one cycle past the turns, when the body will face angle.
    const Vector meAfter = DribbleMyPositionIdle(turns + 1);
    const Vector ballAfter = Mem->PredictBallPosition(turns + 1);
    const float d = Vector::Distance(ballAfter, meAfter);
    const float rel = reliable_kick_area;

    // The turn is taken if the ball stays within 95% of reliable_kick_area, or within the full
    // area when its velocity confidence is at least 0.95. With an area of 1, a gap of 0.97 needs
    // that confidence.
    if (d < 0.95f * rel || (d < rel && Mem->BallVelocityValid() >= 0.95f)) {
        if (planned != nullptr) {
            *planned = Mem->PredictBallPosition(1);
        } else {
            TraceLog(kTraceLevel, "TurnWithBall:ball will be kickable so turn");
            Mem->turn(angle - Mem->MyBodyAng());
        }
        return true;
    }

    // The turn would lose the ball: put it on the trace first.
    const Vector me = Mem->MyPos();
    const Vector ball = Mem->BallAbsolutePosition();
    // One side is chosen, and trace points for the next cycle and for after the turn are both
    // taken on it.
    const int side = ChooseSide(meAfter);
    const Vector nearTrace = TracePoint(side, DribbleMyNextPosition());
    const Vector farTrace = TracePoint(side, meAfter);
    const int now = GetBallAreaNum(ball, me);
    const int nearArea = GetBallAreaNum(nearTrace, me);
    // These area pairs mean the ball must first be moved to the near trace point instead of being
    // kicked along to the far one.
    const bool wrongSide = (nearArea == 4 && OneOf(now, 1, 7, 8)) || (nearArea == 8 && OneOf(now, 3, 4, 5));
    if (wrongSide) {
        if (planned != nullptr) {
            *planned = nearTrace;
            return true;
        }
        TraceLog(kTraceLevel, "TurnWithBall: ball on wring trace so just move it (%.0f %.0f)",
                 static_cast<float>(now), static_cast<float>(nearArea));
        // If one kick cannot place the ball there, the ball is stopped instead; the result then
        // depends only on WithdrawKickOutOfField.
        if (!own_kick.MoveBallToPoint(nearTrace)) {
            TraceLog(kTraceLevel, "TurnWithBall: can not make  move ball, so stop ball");
            stop_ball();
        }
        return !WithdrawKickOutOfField();
    }

    // The ball gets at least 3 cycles to reach farTrace. Its start velocity is the distance
    // divided by the decay series sum: turns = 1 gives k = 3.
    const int k = std::max(3, turns + 1);
    const Vector vel = (farTrace - ball) / Mem->BallDecaySeriesSum(k);
    if (planned != nullptr) {
        *planned = ball + vel;
        return true;
    }
    const KickResult result = own_kick.SmartKickToPoint(vel.Length(), farTrace, KT_Safe, false);
    // Fails on a kick that was not made or on WithdrawKickOutOfField answering true.
    return result != KR_Error && result != KR_NotKickable && !WithdrawKickOutOfField();
}

// Checks run in order and the first failing one answers false; only the last decides a pass.
bool Dribble::CanAgressiveControllingDribble(float s, bool trace)
{
    if (Mem->NumTeamlessPlayers() > 0) {
        const float dist = Mem->DistanceTo(Mem->ClosestTeamlessPlayerPosition());
        // The teamless-player limit shrinks with risk: 6 m at risk 0, 3 m at risk 0.5.
        if (dist < (1 - risk) * 6) {
            TraceLog(kTraceLevel, "Dribble:Teamless player is close to me, so can not go controlling dribble");
            return false;
        }
        if (trace)
            TraceLog(kTraceLevel, "CanAgressiveControllingDribble: dist to closest teamless player is %.2f", dist);
    }
    // The same 1.5 m border check as PredictDribbleStopPosition, along target_angle.
    if (!Mem->PitchRect.IsInside(Mem->BallAbsolutePosition() + VectorFromPolar(1.5f, target_angle))) {
        TraceLog(kTraceLevel,
                 "CanAgressiveControllingDribble:may lost ball outside of field so can not go controlling dribble");
        return false;
    }

    Vector next;
    // ControllingDribble fills next, the ball point checked below; a result of 1 refuses at once.
    if (ControllingDribble(&next) == 1)
        return false;

    const int g = Mem->TheirGoalieNumber;
    // A well-seen goalie in goal, no more than 2.5 m beyond next in the attack direction, blocks a
    // dribble aimed within 45 degrees when |next.y| exceeds 7.
    if (g != 0 && Mem->OpponentPositionValid(g) >= 0.99f && !TheOnBallQueries().OpponentGoalieOutOfGoal(s) &&
        Mem->OpponentX(g) * s < next.x * s + 2.5f && std::fabs(target_angle) < 45 && std::fabs(next.y) > 7) {
        TraceLog(kTraceLevel, "CanAgressiveControllingDribble: opp goalie will block us, so can not go dribble");
        return false;
    }

    TraceLog(kTraceLevel, "CanAgressiveControllingDribble: check position to dribble");
    // Mode 0 needs role number at most 4, ball x under 30 and risk under 0.5, otherwise 1. Any
    // play mode but play on forces 3.
    int mode = TheTeamPositioning().GetMyRole() <= 4 && Mem->BallX() < 30 && risk < 0.5f ? 0 : 1;
    if (Mem->CurrentPlayMode != PM_PlayOn)
        mode = 3;
    // At risk 0.7 or more the point is checked by CheckWithoutTackle instead of IsBallPointSafe.
    if (risk >= 0.7f)
        return TheTeamPositioning().CheckWithoutTackle(next, mode, trace, s, safety_distance);
    return TheTeamPositioning().IsBallPointSafe(next, mode, trace, s, safety_distance);
}
