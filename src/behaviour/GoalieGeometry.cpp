// The goalie's geometry: the shot test and its keeper-line point, the defend
// distance, the guard point, the run-out test and the penalty intercept point.
#include "behaviour/GoalieGeometry.h"

#include <algorithm>
#include <cmath>

#include "behaviour/GoalieState.h"
#include "behaviour/PlayPosition.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "geometry/Rectangle.h"
#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

namespace {

// A shot's line is judged from the ball's estimated velocity, whose
// direction is a few degrees off (from 20-30 m out, 1-2 m at the goal line),
// and a ball that passes a post by the goalie's reach more is still his to
// save: one whose line crosses the goal line this far outside a post counts.
constexpr float kShotPostMargin = 3;

Line VerticalLine(float x)
{
    return Line(1, 0, -x);
}

// Where a ball rolling at that velocity comes to rest (speed above 0).
Vector RestingPoint(const Vector& ball, const Vector& velocity, float decay)
{
    const float speed = velocity.Length();
    return ball + velocity * (InfiniteGeomSeriesSum(speed, decay) / speed);
}

// The y at which the line carrying the ray meets the goal line.
float GoalLineCrossingY(const Ray& ray, float goalX)
{
    return Line(ray).GetY(goalX);
}

} // namespace

float GoalFrame::Angle(float theta) const
{
    return sign > 0 ? theta : GetNormalizeAngleDeg(180 - theta);
}

bool IsShoot(const GoalieState& /*state*/, float goalSign)
{
    Memory& m = *Mem;
    if (m.BallVelocityValid() == 0 || !m.BallMoving())
        return false;
    const GoalFrame f{goalSign};
    const Vector me = f(m.MyPos());
    const Vector ball = f(m.BallAbsolutePosition());
    const Vector velocity = f(m.BallAbsoluteVelocity());
    const float goalX = -m.pitch_length / 2;
    const Ray ray(ball, velocity);

    // Level with me or nearer the goal line (the frame's x, so that a ball
    // at the far end is never behind me), the ball needs no crossing of my
    // line. Rolling back to the field it is mine to go after; moving toward
    // the goal line it is a shot only when it can still reach the goal mouth.
    Vector crossing;
    bool intercept = ray.IntersectLine(VerticalLine(me.x), crossing);
    if (ball.x <= me.x) {
        intercept = true;
        if (!ray.IntersectLine(VerticalLine(goalX), crossing)) {
            m.DebugLog(10, "IsShoot: ball backward to me and go to field, so go to intercept");
            return true;
        }
    }

    const PlayPosition& team = ThePlayPosition;
    const int opponent = team.FastestOpponent();
    const bool oppInter = team.FastestOpponentCanIntercept() && opponent != 0 &&
                          f(team.FastestOpponentInterceptPoint()).x > me.x &&
                          m.OpponentPositionValid(opponent) > 0.95f;

    const Vector end = RestingPoint(ball, velocity, m.ball_decay);
    const bool toGoal =
        end.x <= goalX && std::fabs(GoalLineCrossingY(ray, goalX)) <= m.goal_width / 2 + kShotPostMargin;
    m.DebugLog(50, "IsShoot: intercept=%.0f; opp_inter=%.0f; end_pos=(%.2f,%.2f); go_to_goal=%.0f",
               intercept ? 1.0 : 0.0, oppInter ? 1.0 : 0.0, static_cast<double>(end.x), static_cast<double>(end.y),
               toGoal ? 1.0 : 0.0);
    return intercept && !oppInter && toGoal;
}

Vector GetShootInterceptPoint(const GoalieState& /*state*/, float goalSign)
{
    Memory& m = *Mem;
    const GoalFrame f{goalSign};
    const Vector me = f(m.MyPos());
    const Vector ball = f(m.BallAbsolutePosition());
    const Ray ray(ball, f(m.BallAbsoluteVelocity()));
    const float goalX = -m.pitch_length / 2;
    const float halfGoal = m.goal_width / 2;

    // Near a post with the ball wide on my side it may pass behind me along
    // the goal: meet it on my own touch-line parallel.
    const bool mySide = (me.y >= 0) == (ball.y >= 0);
    if (std::fabs(ball.y) > halfGoal && mySide && std::fabs(std::fabs(me.y) - halfGoal) < 2) {
        Vector crossing;
        if (ray.IntersectLine(Line(0, 1, -me.y), crossing) && crossing.x < me.x) {
            m.DebugLog(10, "Use vertical line to intercept");
            return f(Vector(std::max(crossing.x, goalX + 0.5f), crossing.y));
        }
    }

    Vector point = me;
    if (!ray.IntersectLine(VerticalLine(me.x), point) && ball.x <= me.x) {
        m.DebugLog(10, "Ball is behind me");
        point = Vector(me.x, m.PredictBallPosition(1).y);
    }
    if (std::fabs(GoalLineCrossingY(ray, goalX)) > halfGoal + kShotPostMargin) {
        m.DebugLog(10, "Ball not go to goal");
        point = Vector(me.x, point.y < 0 ? -(halfGoal + 0.5f) : halfGoal + 0.5f);
    }
    return f(point);
}

bool CatchPointBeforeGoalLine(float angleTolerance, Vector& point)
{
    Memory& m = *Mem;
    if (m.BallVelocityValid() == 0 || !m.BallMoving())
        return false;
    const Vector ball = m.BallAbsolutePosition();
    const Vector velocity = m.BallAbsoluteVelocity();
    const float goalX = -m.pitch_length / 2;
    const bool intoGoal = RestingPoint(ball, velocity, m.ball_decay).x <= goalX &&
                          std::fabs(GoalLineCrossingY(Ray(ball, velocity), goalX)) <= m.goal_width / 2;
    if (!intoGoal)
        return false;
    // Short of the reach by as much as a seen ball so close may be off.
    const float reach = m.catchable_area_l - 0.1f;
    for (int k = 1; k <= m.max_int_lookahead; ++k) {
        const Vector at = m.PredictBallPosition(k);
        if (at.x <= goalX)
            return false;
        if (m.PredictedCyclesToPoint(at, m.maxpower, angleTolerance, false, reach) <= k) {
            point = at;
            return true;
        }
    }
    return false;
}

float GetDefndDist(GoalieState& state, const Vector& ball)
{
    Memory& m = *Mem;
    float d = state.defend_dist;
    const float goalX = -m.pitch_length / 2;
    if (ball.x < -30 && m.MyX() < goalX + d - 1) {
        // Near the line with the ball deep in our half: keep my depth.
        d = m.pitch_length / 2 + m.MyX();
        // Out of it last cycle for an opponent racing for the ball, he stays
        // out unless that reason has clearly gone: with the opponent seen
        // within about 7 cycles (0.9), two cycles nearer and bounds a metre
        // wider, since each of them wavers from sight to sight.
        const bool wasOut = state.out_time == m.CurrentTime - 1 || state.out_time == m.CurrentTime;
        const float seen = wasOut ? 0.9f : 0.97f;
        const int least = wasOut ? 3 : 5;
        const float slack = wasOut ? 1.0f : 0.0f;
        const PlayPosition& team = ThePlayPosition;
        const int opponent = team.FastestOpponent();
        if (team.FastestOpponentCanIntercept() && opponent != 0 && m.OpponentPositionValid(opponent) > seen &&
            team.FastestOpponentCycles() >= least) {
            const Vector q = team.FastestOpponentInterceptPoint();
            if (std::fabs(m.MyY() - q.y) < 4 + slack || std::fabs(q.y) > 10 - slack || q.x > -25 - slack) {
                m.DebugLog(10, "GetDefndDist: think, that can go out of goal OppPoint=(%.2f;%.2f); pos_val=%.2f",
                           static_cast<double>(q.x), static_cast<double>(q.y),
                           static_cast<double>(m.OpponentPositionValid(opponent)));
                d = state.defend_dist;
                state.out_time = m.CurrentTime;
            }
        }
    }
    return d;
}

Vector GetGuardPoint(float d, float goalSign, const Vector& ballPoint)
{
    Memory& m = *Mem;
    const GoalFrame f{goalSign};
    const Vector ball = f(ballPoint);
    const float goalX = -m.pitch_length / 2;
    const float halfGoal = m.goal_width / 2;
    // Q: where the bisector of the angle under which the ball sees the goal
    // meets the goal line (it divides the mouth as the ball's distances to
    // the posts). The guard point lies on the bisector, from Q toward the
    // ball: where it crosses the guard line at d, but never past the ball
    // (a ball deeper than that line is met between it and the goal) and,
    // but in their penalty, never beyond a post's y: a wide ball is met
    // between it and the near post, not in front of the post, where its
    // shot at the near post would pass behind me.
    const Vector low(goalX, -halfGoal);
    const Vector high(goalX, halfGoal);
    const float toLow = Vector::Distance(ball, low);
    const float toHigh = Vector::Distance(ball, high);
    const float share = toLow + toHigh > 0 ? toLow / (toLow + toHigh) : 0.5f;
    const Vector q(goalX, -halfGoal + m.goal_width * share);
    const Vector way = ball - q;
    float t = 1;  // the share of the way from q to the ball
    if (way.x > d)
        t = d / way.x;
    const Vector guard = q + way * t;
    if (std::fabs(guard.y) > halfGoal && m.CurrentPlayMode != PM_TheirPenaltyTaken)
        t = (std::copysign(halfGoal, guard.y) - q.y) / way.y;
    return f(q + way * t);
}

bool CanIntercept(const GoalieState& state)
{
    Memory& m = *Mem;
    const float reach = m.catchable_area_l;
    const Rectangle& area = m.MyPenaltyArea;
    const Rectangle inner(area.left + reach, area.right - reach, area.top + reach, area.bottom - reach);
    if (!m.MyInterceptionValid() || !inner.IsInside(m.MyInterceptionPoint()))
        return false;
    const PlayPosition& team = ThePlayPosition;
    if (team.FastestTeammate() != m.MyNumber || team.FastestTeammateCycles() > team.FastestOpponentCycles())
        return false;
    const Vector point = team.FastestTeammateInterceptPoint();
    if (!m.CanSeePointWithNeck(point))
        return false;
    if (TheVisualControl.AttentionAt(m.AbsoluteAngleTo(point)) < 0.74f &&
        m.MyX() < -m.pitch_length / 2 + state.defend_dist + 2) {
        m.DebugLog(10, "CanIntercept: can not go to ball becouse pos is not passable");
        return false;
    }
    return true;
}

Vector GetSimpleInterceptionPoint(const GoalieState& /*state*/)
{
    Memory& m = *Mem;
    const Vector me = m.MyPos();
    const Ray ray(m.BallAbsolutePosition(), m.BallAbsoluteVelocity());
    Vector onKeeperLine;
    const bool foundP = ray.IntersectLine(VerticalLine(me.x), onKeeperLine);
    Vector ahead;
    const bool foundQ = ray.IntersectLine(Line(Ray(me, m.MyBodyAng())), ahead);
    if (foundQ && (!foundP || std::fabs(ahead.x) > std::fabs(onKeeperLine.x))) {
        m.DebugLog(10, "GetSimpleInterceptionPoint: select intersection without turn");
        return ahead;
    }
    if (!foundP && std::fabs(m.BallX()) >= std::fabs(me.x)) {
        m.DebugLog(10, "GetSimpleInterceptionPoint: Ball is behind me");
        return Vector(me.x, m.PredictBallPosition(1).y);
    }
    if (!foundP) {
        m.DebugLog(10, "GetSimpleInterceptionPoint: ball kick to wrong way");
        return me;
    }
    return onKeeperLine;
}
