// The goalie's moving steps: to the keeper-line point of a shot, and the guard
// line with its near-corner danger test.
#include <algorithm>
#include <cmath>

#include "behaviour/GoalieGeometry.h"
#include "behaviour/GoalieState.h"
#include "behaviour/PlayPosition.h"
#include "geometry/Line.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

namespace {

constexpr float kComputedPower = Positioning::kNoPower;

float GoalLineDistance()
{
    return std::fabs(-Mem->pitch_length / 2 - Mem->MyX());
}

// Both at or above zero, or both below it.
bool SameSign(float a, float b)
{
    return (a >= 0) == (b >= 0);
}

} // namespace

void GoToKeeperLinePoint(const GoalieState& state, const Vector& point)
{
    Memory& m = *Mem;
    if (m.GoalieCloseBallInterception(m.BallAbsolutePosition(), m.BallAbsoluteVelocity()) != 0)
        return;
    if (GoalLineDistance() > 8) {
        m.DebugLog(10, "I`m far away from keeper line");
        get_ball();
        return;
    }
    const Vector ball = m.BallAbsolutePosition();
    if (ball.x <= m.MyX() && ball.x > -m.pitch_length / 2 + GetDefndDist(state, ball)) {
        m.DebugLog(10, "ball heading and ball behind me");
        get_ball();
        return;
    }
    if (m.DistanceTo(point) < 0.5f) {
        m.DebugLog(10, "Already at target pos, so turn to ball");
        face_only_body_to_ball();
        return;
    }
    // Every step counts on the way to a shot: no stamina saving.
    PlayPosition& team = ThePlayPosition;
    team.SetSaveStamina(false);
    if (SameSign(m.AbsoluteAngleTo(point), m.MyBodyAng())) {
        m.DebugLog(10, "move forward to intersection point keeperline");
        team.MoveToPos(point, 20, m.goal_width, true);
    } else {
        m.DebugLog(10, "move backward to intersection point keeperline");
        team.MoveBackToPos(point, 20, kComputedPower);
    }
    team.SetSaveStamina(true);
}

bool DangerForCloseCorner(const GoalieState& state, Vector& ballPoint, float d, float goalSign)
{
    Memory& m = *Mem;
    const GoalFrame f{goalSign};
    const Vector ball = f(ballPoint);
    const float goalX = -m.pitch_length / 2;
    const float halfGoal = m.goal_width / 2;
    const float reach = m.catchable_area_l;
    const float s = ball.y > 0 ? 1.0f : -1.0f;
    const Line toNearPost = LineFromTwoPoints(ball, Vector(goalX, s * halfGoal));
    m.DebugLog(50, "DangerForCloseCorner: ball=(%.2f;%.2f)", static_cast<double>(ball.x), static_cast<double>(ball.y));

    const PlayPosition& team = ThePlayPosition;
    const float keeperDepth = std::fabs(goalX - f(m.MyPos()).x);
    const bool inZone = ball.x <= goalX + d;
    const bool lineOffPost = std::fabs(toNearPost.GetY(goalX + d) - s * halfGoal) > 0.9f * reach;
    const bool wide = std::fabs(ball.y) > halfGoal + 1.1f * reach;
    const bool deep = ball.x <= goalX + m.penalty_area_length - 5;
    const bool keeperOut = keeperDepth > state.defend_dist - 3.5f;
    const bool velocityUncertain = m.BallVelocityValid() < 1;
    const int closest = m.ClosestOpponentToBall();
    const bool opponentAtBall =
        m.CurrentPlayMode == PM_PlayOn &&
        ((team.FastestOpponentCanIntercept() && team.FastestOpponentCycles() <= 3) ||
         (closest != 0 && m.OpponentDistanceTo(closest, m.BallAbsolutePosition()) < 3.5f));
    const bool central = std::fabs(ball.y) < 20;
    m.DebugLog(50, "DangerForCloseCorner:var1=%.0f; var2_1=%.0f; var2_2=%.0f; var2_3=%.0f; var2_4=%.0f",
               inZone ? 1.0 : 0.0, lineOffPost ? 1.0 : 0.0, wide ? 1.0 : 0.0, deep ? 1.0 : 0.0,
               keeperOut ? 1.0 : 0.0);
    m.DebugLog(50, "DangerForCloseCorner:var3_1=%.0f; var3_2=%.0f; var4=%.0f;", velocityUncertain ? 1.0 : 0.0,
               opponentAtBall ? 1.0 : 0.0, central ? 1.0 : 0.0);

    if ((inZone || (lineOffPost && wide && deep && keeperOut)) && (velocityUncertain || opponentAtBall) && central) {
        if (ball.x > f(m.MyPos()).x || std::fabs(ball.y) > m.penalty_area_width / 2 + 3 ||
            keeperDepth > m.goal_area_length / 2 + 1) {
            m.DebugLog(10, "We have danger for close corner");
            return true;
        }
        m.DebugLog(10, "DangerForCloseCorner: hack say that not danger");
    }

    const int opponent = team.FastestOpponent();
    if (team.OpponentFirstToBall() && opponent != 0 && m.OpponentPositionValid(opponent) == 1 &&
        m.BallVelocityValid() == 1) {
        // A still ball has no cycle count: nobody is racing me to it.
        int opponentCycles = 0;
        const Vector end = m.BallEndPosition(&opponentCycles);
        ballPoint = end;
        if (std::fabs(end.y) > halfGoal) {
            const Vector target = GetGuardPoint(d, goalSign, end);
            const int mine = m.PredictedCyclesToPoint(target, m.maxpower);
            m.DebugLog(50, "DangerForCloseCorner: opp cyc=%.0f; my cyc to target=%.0f",
                       static_cast<double>(opponentCycles), static_cast<double>(mine));
            const bool playOn = m.CurrentPlayMode == PM_PlayOn;
            return opponentCycles > 1 &&
                   ((playOn && mine > opponentCycles) || (!playOn && mine >= opponentCycles + 2));
        }
    }
    return false;
}

namespace {

void CloseNearCorner(const Vector& ballPoint, const Vector& guardPoint, float goalSign)
{
    Memory& m = *Mem;
    PlayPosition& team = ThePlayPosition;
    const GoalFrame f{goalSign};
    const Vector ball = f(ballPoint);
    const float goalX = -m.pitch_length / 2;
    const float halfGoal = m.goal_width / 2;
    const Line toPost = LineFromTwoPoints(ball, Vector(goalX, ball.y > 0 ? halfGoal : -halfGoal));
    const float cornerY = ball.y >= 0 ? halfGoal : -halfGoal;
    const float x0 = goalX + m.goal_area_length / 2;
    const float gx = f(guardPoint).x;
    const Vector target = f(Vector(std::clamp(toPost.GetX(cornerY), std::min(x0, gx), std::max(x0, gx)), cornerY));

    if (m.DistanceTo(target) < 0.3f) {
        face_only_body_to_point(m.MyX(), m.BallY() > 0 ? m.pitch_width : -m.pitch_width);
    } else if (f(target).x < f(m.MyPos()).x && AngleDiff(m.MyBodyAng(), m.AbsoluteAngleTo(target)) > 60) {
        m.DebugLog(10, "move backward to close corner");
        team.MoveBackToPos(target, 20, kComputedPower);
    } else {
        m.DebugLog(10, "move forward to close corner");
        team.MoveToPos(target, 20, m.goal_width, true);
    }
}

// The direction along the guard line to face: +90 or -90.
float AlongLineDirection(const Vector& ball, const Vector& guard, float goalSign)
{
    Memory& m = *Mem;
    const GoalFrame f{goalSign};
    const PlayPosition& team = ThePlayPosition;
    const Vector end = f(m.BallEndPosition());
    const float body = f.Angle(m.MyBodyAng());
    const auto towardEnd = [&] {
        m.DebugLog(10, "DefendGoalLine: can turn to ball,becouse it`s seems ok");
        return end.y - guard.y >= 0 ? 90.0f : -90.0f;
    };
    if (std::fabs(ball.y - guard.y) > 0.5f && end.x > -30) {
        m.DebugLog(10, "DefendGoalLine: can start turn if need, becouse ball end pos x:%.2f", static_cast<double>(end.x));
        return ball.y - guard.y >= 0 ? 90.0f : -90.0f;
    }
    if (AngleDiff(body, 0) <= 10 || AngleDiff(body, 180) <= 10)
        return towardEnd();
    if (m.MySpeed() <= 0.03f && team.FastestOpponentCycles() > 4 &&
        (TheVisualControl.AttentionAt(m.AbsoluteAngleTo(team.FastestTeammateInterceptPoint())) >= 0.74f ||
         m.BallVelocityValid() < 0.95f))
        return towardEnd();
    return body >= 0 ? 90.0f : -90.0f;
}

} // namespace

void DefendGoalLine(const GoalieState& state, float d, float goalSign)
{
    Memory& m = *Mem;
    PlayPosition& team = ThePlayPosition;
    const GoalFrame f{goalSign};
    const Vector ball = m.BallAbsolutePosition();
    const Vector guard = GetGuardPoint(d, goalSign, ball);

    // A ball nobody can kick goes on rolling: judge the corner by where it goes.
    Vector judged = ball;
    const int closest = m.ClosestOpponentToBall();
    if ((closest == 0 || m.BallKickableForOpponent(closest, 0) == 0) && m.BallVelocityValid() != 0)
        judged = m.PredictBallPosition(5);
    if (DangerForCloseCorner(state, judged, d, goalSign)) {
        CloseNearCorner(judged, guard, goalSign);
        return;
    }

    const Vector ballF = f(ball);
    const Vector guardF = f(guard);
    const float myX = f(m.MyPos()).x;
    const bool close = m.InOwnPenaltyArea(ball) || ballF.x <= -32;
    const float margin = close ? 1.5f : 0.5f;
    if (myX > guardF.x + margin) {
        m.DebugLog(50, "move backwards to guard point");
        team.MoveBackToPos(guard, 30, kComputedPower);
        return;
    }
    if (myX < guardF.x - margin) {
        m.DebugLog(50, "move forward to guard point");
        team.MoveToPos(guard, 30, -1, true);
        return;
    }
    const float direction = AlongLineDirection(ballF, guardF, goalSign);
    const int side = m.BallY() >= 0 ? 1 : -1;
    if (close) {
        m.DebugLog(10, "move along line, with ball in penalty area");
        team.MoveToPosAlongLine(guard, direction, 3, side, 7, 12);
    } else {
        m.DebugLog(10, "move along line, with ball outside penalty area ");
        team.MoveToPosAlongLine(guard, direction, 0.5f, side, 2, 12);
    }
}
