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
// How far off the body a point of the keeper line's moves may lie before he turns to it.
constexpr float kKeeperLineAngle = 20;

float GoalLineDistance()
{
    return std::fabs(-Mem->pitch_length / 2 - Mem->MyX());
}

// To the point, backward where that is sooner (RunBackward), with the
// traces of the two ways. Forward he never steps back: the choice is made.
void RunTo(GoalieState& state, const Vector& target, float angleTolerance, const char* forward, const char* backward,
           int level)
{
    Memory& m = *Mem;
    PlayPosition& team = ThePlayPosition;
    if (RunBackward(state, target, angleTolerance)) {
        m.DebugLog(level, "%s", backward);
        team.MoveBackToPos(target, angleTolerance, kComputedPower);
    } else {
        m.DebugLog(level, "%s", forward);
        team.MoveToPos(target, angleTolerance, -1, true);
    }
}

} // namespace

bool RunBackward(GoalieState& state, const Vector& target, float angleTolerance)
{
    Memory& m = *Mem;
    // Reached where the movement steps stop: a metre is one dash, too coarse
    // to tell the ways apart near the point.
    const float reached = ThePlayPosition.at_target_buffer;
    const int forward = m.PredictedCyclesToPoint(target, m.maxpower, angleTolerance, false, reached);
    const int backward = m.PredictedCyclesToPoint(target, m.maxpower, angleTolerance, true, reached);
    bool back = backward < forward;
    if (state.run_time == m.CurrentTime - 1 || state.run_time == m.CurrentTime)
        back = state.run_backward ? forward + 1 >= backward : backward + 1 < forward;
    m.DebugLog(50, "RunBackward: %d cycles forward, %d backward: %s", forward, backward,
               back ? "backward" : "forward");
    state.run_backward = back;
    state.run_time = m.CurrentTime;
    return back;
}

void GoToKeeperLinePoint(GoalieState& state, const Vector& point)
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
    // A ball behind my keeper line on its way in is caught on its way, not
    // waited for on my line, which it never crosses.
    Vector catchPoint;
    if (ball.x <= m.MyX() && CatchPointBeforeGoalLine(kKeeperLineAngle, catchPoint)) {
        m.DebugLog(10, "Ball goes into the goal behind me, catch it at (%.2f,%.2f)", static_cast<double>(catchPoint.x),
                   static_cast<double>(catchPoint.y));
        PlayPosition& team = ThePlayPosition;
        team.SetSaveStamina(false);
        if (!team.MoveToPos(catchPoint, kKeeperLineAngle, -1, true))
            face_only_body_to_ball();
        team.SetSaveStamina(true);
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
    RunTo(state, point, kKeeperLineAngle, "move forward to intersection point keeperline",
          "move backward to intersection point keeperline", 10);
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

// The near corner on that side (+1 or -1) is still at stake: the ball is
// wide of that post in or near our penalty area (within its depth, up to
// 3 m beyond its side).
bool NearCornerAtStake(const Vector& ballPoint, float side, float goalSign)
{
    const Memory& m = *Mem;
    const Vector ball = GoalFrame{goalSign}(ballPoint);
    const float width = std::fabs(ball.y);
    return ball.x <= -m.pitch_length / 2 + m.penalty_area_length && width > m.goal_width / 2 &&
           width <= m.penalty_area_width / 2 + 3 && (ball.y > 0) == (side > 0);
}

void CloseNearCorner(GoalieState& state, const Vector& ballPoint, const Vector& guardPoint, float goalSign)
{
    Memory& m = *Mem;
    const GoalFrame f{goalSign};
    const Vector ball = f(ballPoint);
    const float goalX = -m.pitch_length / 2;
    const float halfGoal = m.goal_width / 2;
    const Line toPost = LineFromTwoPoints(ball, Vector(goalX, ball.y > 0 ? halfGoal : -halfGoal));
    const float cornerY = ball.y >= 0 ? halfGoal : -halfGoal;
    const float x0 = goalX + m.goal_area_length / 2;
    const float gx = f(guardPoint).x;
    // A ball deeper than the corner point is met on its way to the goal,
    // at the guard point, not beside it at the post.
    const Vector target = ball.x < x0 ? guardPoint
                                      : f(Vector(std::clamp(toPost.GetX(cornerY), std::min(x0, gx), std::max(x0, gx)),
                                                 cornerY));

    if (m.DistanceTo(target) < 0.3f)
        face_only_body_to_point(m.MyX(), m.BallY() > 0 ? m.pitch_width : -m.pitch_width);
    else
        RunTo(state, target, 20, "move forward to close corner", "move backward to close corner", 10);
}

// The direction along the guard line to face, +90 or -90, and how far the
// ball (or its end point) lies that way from the guard point, which calls
// for it (0 when the body's side is kept).
struct LineChoice {
    float direction;
    float offset;
};

LineChoice LineDirectionByTheRules(const Vector& ball, const Vector& guard, float goalSign)
{
    Memory& m = *Mem;
    const GoalFrame f{goalSign};
    const PlayPosition& team = ThePlayPosition;
    const Vector end = f(m.BallEndPosition());
    const float body = f.Angle(m.MyBodyAng());
    const bool alongLine = AngleDiff(body, 0) > 10 && AngleDiff(body, 180) > 10;
    const LineChoice keepSide{body >= 0 ? 90.0f : -90.0f, 0};
    const auto toward = [](float offset) { return LineChoice{offset >= 0 ? 90.0f : -90.0f, offset}; };
    const auto towardEnd = [&] {
        m.DebugLog(10, "DefendGoalLine: can turn to ball,becouse it`s seems ok");
        // An end point within my catching reach either way is no reason to
        // turn about: the estimate of it wavers by that much.
        if (alongLine && std::fabs(end.y - guard.y) < m.catchable_area_l)
            return keepSide;
        return toward(end.y - guard.y);
    };
    if (std::fabs(ball.y - guard.y) > 0.5f && end.x > -30) {
        m.DebugLog(10, "DefendGoalLine: can start turn if need, becouse ball end pos x:%.2f", static_cast<double>(end.x));
        return toward(ball.y - guard.y);
    }
    if (!alongLine)
        return towardEnd();
    if (m.MySpeed() <= 0.03f && team.FastestOpponentCycles() > 4 &&
        (TheVisualControl.AttentionAt(m.AbsoluteAngleTo(team.FastestTeammateInterceptPoint())) >= 0.74f ||
         m.BallVelocityValid() < 0.95f))
        return towardEnd();
    return keepSide;
}

// Faced last cycle, a direction holds against a rule that reads the ball
// (or its end point) the other way by less than my catching reach:
// estimates that waver about the guard point, or about the end point's x
// of -30 that the first rule reads, turned him about from cycle to cycle.
// The side the body itself lies on (after a rest facing the ball's touch
// line, say) is taken as it is.
float AlongLineDirection(GoalieState& state, const Vector& ball, const Vector& guard, float goalSign)
{
    Memory& m = *Mem;
    LineChoice c = LineDirectionByTheRules(ball, guard, goalSign);
    if (state.line_direction_time == m.CurrentTime - 1 && c.direction != state.line_direction && c.offset != 0 &&
        std::fabs(c.offset) < m.catchable_area_l) {
        m.DebugLog(10, "DefendGoalLine: keep facing %.0f along the line", static_cast<double>(state.line_direction));
        c.direction = state.line_direction;
    }
    state.line_direction = c.direction;
    state.line_direction_time = m.CurrentTime;
    return c.direction;
}

} // namespace

void DefendGoalLine(GoalieState& state, float d, float goalSign)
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
    const Vector place = judged;
    bool corner = DangerForCloseCorner(state, judged, d, goalSign);
    // Closing the corner last cycle, it holds while that corner is at stake:
    // a heard message that makes the ball's velocity sure for a cycle, or a
    // ball about the test's bounds, is no reason to turn back to the line.
    if (!corner && state.close_corner_time == m.CurrentTime - 1 &&
        NearCornerAtStake(place, state.close_corner_side, goalSign)) {
        m.DebugLog(10, "DefendGoalLine: keep closing the near corner");
        judged = place;
        corner = true;
    }
    if (corner) {
        state.close_corner_time = m.CurrentTime;
        state.close_corner_side = judged.y >= 0 ? 1.0f : -1.0f;
        CloseNearCorner(state, judged, guard, goalSign);
        return;
    }

    const Vector ballF = f(ball);
    const Vector guardF = f(guard);
    const float myX = f(m.MyPos()).x;
    const bool close = m.InOwnPenaltyArea(ball) || ballF.x <= -32;
    // On his line last cycle he leaves it only when off the guard point's x
    // by his catching reach more: a point that wavers about the margin
    // turned him to it and back along the line cycle by cycle.
    const bool wasOnLine = state.line_time == m.CurrentTime - 1;
    const float margin = (close ? 1.5f : 0.5f) + (wasOnLine ? m.catchable_area_l : 0.0f);
    if (myX > guardF.x + margin) {
        RunTo(state, guard, 30, "move forward to guard point", "move backwards to guard point", 50);
        return;
    }
    if (myX < guardF.x - margin) {
        m.DebugLog(50, "move forward to guard point");
        team.MoveToPos(guard, 30, -1, true);
        return;
    }
    state.line_time = m.CurrentTime;
    const float direction = AlongLineDirection(state, ballF, guardF, goalSign);
    const int side = m.BallY() >= 0 ? 1 : -1;
    if (close) {
        m.DebugLog(10, "move along line, with ball in penalty area");
        team.MoveToPosAlongLine(guard, direction, 3, side, 7, 12);
    } else {
        m.DebugLog(10, "move along line, with ball outside penalty area ");
        team.MoveToPosAlongLine(guard, direction, 0.5f, side, 2, 12);
    }
}
