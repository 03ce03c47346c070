#include "onball/MicroKicks.h"

#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "onball/Actions.h"
#include "onball/OnBallServices.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "skills/VisualControl.h"

MicroKicks TheMicroKicks;

namespace {

constexpr int kLevel = 10;

bool IsSafe(const Vector& point, int mode, float zone)
{
    return TheTeammatePrediction().TeamPositions().IsBallPointSafe(point, mode, true, zone, 0);
}

void TraceUnsafe(const char* test, const Vector& point)
{
    Mem->DebugLog(kLevel, "%s:position (%.2f,%.2f) is not valid", test, static_cast<double>(point.x),
                  static_cast<double>(point.y));
}

// Their goalie's number when he is known at least this well, else 0.
int GoalieSeen(float conf, bool strictly)
{
    const Memory& m = *Mem;
    const int g = m.TheirGoalieNumber;
    if (g == 0)
        return 0;
    const float seen = m.OpponentPositionValid(g);
    return (strictly ? seen > conf : seen >= conf) ? g : 0;
}

}  // namespace

Vector MicroKicks::MicroKickPoint(const Vector& opponent, const Vector& target) const
{
    const Memory& m = *Mem;
    const Vector me = m.PredictOwnPositionAfterDashes(1, 0, 0);
    const Line across = LineFromTwoPoints(me, target).PerpendicularThrough(me);
    const float r = 0.8f * m.MyKickableArea();
    const float phi = across.SlopeAngle();
    const Vector c1 = me + VectorFromPolar(r, phi);
    const Vector c2 = me + VectorFromPolar(r, phi + 180);
    return Vector::Distance(c2, opponent) > Vector::Distance(c1, opponent) ? c2 : c1;
}

bool MicroKicks::MicroKickTo(const Vector& point) const
{
    const float speed = Vector::Distance(point, Mem->BallAbsolutePosition());
    return TheActions.SmartKickToPoint(speed, point, KT_Fast, false) == KR_Final;
}

bool MicroKicks::CanMicroAvoidGoalie(float s) const
{
    Memory& m = *Mem;
    const int g = GoalieSeen(0.95f, false);
    if (g == 0)
        return false;
    if (IsOpponentGoalieOutOfGoal(s) && std::fabs(m.MyY()) > m.goal_width / 2)
        return false;
    const Vector goalie = m.OpponentAbsolutePosition(g);
    const Vector p = MicroKickPoint(goalie, Vector(s * m.pitch_length / 2, 0));
    if (!IsSafe(p, 2, s)) {
        TraceUnsafe("CanMicroAvoidGoalie", p);
        return false;
    }
    if (std::fabs(p.y) > m.goal_width / 2 - 2 && std::fabs(p.y) > std::fabs(goalie.y))
        return false;
    const float c = TheActions.explore_player(m.MyNumber, s, p).probability;
    m.DebugLog(kLevel, "CanMicroAvoidGoalie: shoot from position (%.2f,%.2f) has conf %.2f", static_cast<double>(p.x),
               static_cast<double>(p.y), static_cast<double>(c));
    if (c > 0.7f && MicroKickTo(p)) {
        m.DebugLog(kLevel, "CanMicroAvoidGoalie: so can execute micro kick");
        TheVisualControl.RequestSeeOpponent(g, 1, 2, 3, -1);
        return true;
    }
    return false;
}

bool MicroKicks::CanMicroClearBall(bool allowNear) const
{
    Memory& m = *Mem;
    const int o = m.ClosestOpponentToBall();
    if (o == 0 || m.OpponentPositionValid(o) < 0.95f)
        return false;
    const Vector ahead = m.MyPos() + VectorFromPolar(1, m.MyBodyAng());
    const Vector p = MicroKickPoint(m.OpponentAbsolutePosition(o), ahead);
    if (!IsSafe(p, 1, 1.0f)) {
        TraceUnsafe("CanMicroClearBall", p);
        return false;
    }
    const float toBall = Vector::Distance(m.BallAbsolutePosition(), p);
    if (!allowNear && toBall <= 0.1f) {
        m.DebugLog(kLevel, "CanMicroClearBall: ball is close totarget, but can not stop ball (%.2f)",
                   static_cast<double>(toBall));
        return false;
    }
    if (!MicroKickTo(p))
        return false;
    m.DebugLog(kLevel, "CanMicroClearBall: can execute micro kick");
    return true;
}

bool MicroKicks::CanMicroCrossBall(const Vector& target) const
{
    Memory& m = *Mem;
    if (TheActions.ShouldShootNow() == KT_Fast)
        return false;
    const Vector ball = m.BallAbsolutePosition();
    const Line line = LineFromTwoPoints(ball, target);

    int avoid = 0;
    const int g = GoalieSeen(0.95f, true);
    if (g != 0 && m.OpponentDistanceToBall(g) < 10 && line.InBetween(m.OpponentAbsolutePosition(g), ball, target)) {
        const float d = line.DistanceToPoint(m.OpponentAbsolutePosition(g));
        m.DebugLog(kLevel, "CanMicroCrossBall: opponent goalie has dist %.2f to line", static_cast<double>(d));
        if (d < m.catchable_area_l)
            avoid = g;
    }
    if (avoid == 0) {
        float bound = 100;
        for (int o = 1; o <= 11; ++o) {
            if (m.OpponentPositionValid(o) < 0.8f)
                continue;
            const Vector at = m.OpponentAbsolutePosition(o);
            if (!line.InBetween(at, ball, target))
                continue;
            const float score = line.DistanceToPoint(at) + Vector::Distance(at, ball);
            if (score < bound) {
                bound = score;
                avoid = o;
            }
        }
        if (avoid == 0)
            return false;
        m.DebugLog(kLevel, "CanMicroCrossBall: closest opp to line is %.0f", static_cast<double>(avoid));
    }

    m.DebugLog(kLevel, "CanMicroCrossBall: target=(%.2f;%.2f)", static_cast<double>(target.x),
               static_cast<double>(target.y));
    const Vector p = MicroKickPoint(m.OpponentAbsolutePosition(avoid), target);
    if (!IsSafe(p, 1, 1.0f)) {
        TraceUnsafe("CanMicroCrossBall", p);
        return false;
    }
    if (Vector::Distance(ball, p) > 0.1f && MicroKickTo(p)) {
        m.DebugLog(kLevel, "CanMicroCrossBall: can execute micro kick");
        return true;
    }
    return false;
}

bool MicroKicks::CanMicroHardestShoot(float s) const
{
    Memory& m = *Mem;
    const int goalie = m.TheirGoalieNumber;
    if (IsOpponentGoalieOutOfGoal(s) && m.OpponentDistanceToBall(goalie) < 5)
        return false;

    const Vector front = VectorFromPolar(0.1f + m.MyPlayerSize() + m.ball_size, m.MyBodyAng());
    const Vector f = m.MyPos() + front;
    const float toFront = Vector::Distance(m.BallAbsolutePosition(), f);
    m.DebugLog(kLevel, "CanMicroHardestShoot: dist to target pos=%.2f", static_cast<double>(toFront));

    if (toFront > 0.2f && GoalieSeen(0.94f, true) != 0) {
        // The ball is not yet in front of me: put it there first.
        const Vector g = m.PredictOwnPositionAfterDashes(1, 0, 0) + front;
        if (!IsSafe(g, 2, 1.0f)) {
            TraceUnsafe("CanMicroHardestShoot", g);
            return false;
        }
        if (MicroKickTo(g)) {
            m.DebugLog(kLevel, "CanMicroHardestShoot: can execute micro kick");
            return true;
        }
        m.DebugLog(kLevel, "CanMicroHardestShoot: can not kick with target pos in 1 kick");
        return false;
    }

    const float x = s * m.pitch_length / 2;
    const Vector low(x, -6.5f);
    const Vector high(x, 6.5f);
    Vector target = std::fabs(-7 - m.MyY()) < std::fabs(7 - m.MyY()) ? low : high;
    if (goalie != 0 && m.OpponentPositionValid(goalie) != 0) {
        const Vector ball = m.BallAbsolutePosition();
        const float toGoalie = (m.OpponentAbsolutePosition(goalie) - ball).Direction();
        const float left = AngleDiff(toGoalie, (Vector(x, -7) - ball).Direction());
        const float right = AngleDiff(toGoalie, (Vector(x, 7) - ball).Direction());
        target = left < right ? high : low;
        m.DebugLog(kLevel, "CanMicroHardestShoot: shoot angels left=%.2f; right=%.2f", static_cast<double>(left),
                   static_cast<double>(right));
        if (std::max(left, right) < 30) {
            m.DebugLog(kLevel, "CanMicroHardestShoot: can not shoot becouse ang diff is very little");
            return false;
        }
    }
    // Only a kick that was queued is an action.
    const KickResult r = TheActions.SmartKickToPoint(2 * m.ball_speed_max, target, KT_Fast, false);
    return r != KR_Error && r != KR_NotKickable;
}
