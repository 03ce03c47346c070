/*
 * Picks and makes crosses into their penalty area. It also answers a forward's question of whether
 * to run for one. SelectTarget takes each other known teammate's smart pass point inside their
 * penalty area, widened by 6 when their goalie is out. It keeps points whose straight path
 * IsPathFree clears and chooses the one PointValue rates highest; failing that, it uses a fixed
 * point chosen by the ball's x band. The chosen target and endSpeed stay in the object for cross,
 * which kicks there. GoToPoint returns false on every path.
 */
#include "onball/Cross.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/Line.h"
#include "geometry/Rectangle.h"
#include "onball/OnBallServices.h"
#include "onball/Pass.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "utility/CpuTimer.h"
#include "utility/NumericUtils.h"
#include "worldmodel/MarkerId.h"

namespace {

constexpr int kDecision = 10;
// Blocking distances from the path: anybody nearer than kBlocks; near the
// start only who stands within kStartLane of it.
constexpr float kBlocks = 4;
constexpr float kStartZone = 2;
constexpr float kStartLane = 1;
// A cross line whose ends differ less than this in y never reaches the far wing.
constexpr float kFlat = 0.001f;
// A receiver only looks for a point of his own when the ball ends beyond
// this x and the pass to where he is now is worse than Cross::kPassOk.
constexpr float kReceiverZone = 36;

bool TheirGoalieKnown()
{
    const int goalie = Mem->TheirGoalieNumber;
    return goalie != 0 && Mem->OpponentPositionValid(goalie) != 0;
}

}  // namespace

float Cross::IsPathFree(const Vector& from, const Vector& to) const
{
    Memory& m = *Mem;
    const Line path = LineFromTwoPoints(from, to);
    // Opponent numbers 1..kMaxTeamSize are scanned, and any with position confidence 0 is skipped.
    for (int o = 1; o <= PositionInfo::kMaxTeamSize; ++o) {
        if (m.OpponentPositionValid(o) == 0)
            continue;
        const Vector at = m.OpponentAbsolutePosition(o);
        const bool goalie = o == m.TheirGoalieNumber;
        const float off = path.DistanceToPoint(at);
        // Example: an opponent 1.5 m from the start and 1.2 m off the line is ignored. At 0.8 m
        // off the line he is tested below. The goalie is never ignored here.
        if (Vector::Distance(at, from) <= kStartZone && off > kStartLane && !goalie)
            continue;
        // An opponent between the ends blocks when he is under 4 m from the line. The goalie
        // blocks at any distance.
        if (path.InBetween(at, from, to) && (off < kBlocks || goalie))
            return 0;
    }
    return 1.0f;
}

bool Cross::InGoalCone(const Vector& p) const
{
    Memory& m = *Mem;
    const bool left = m.MySide == 'l';
    const Vector post1 = m.MarkerAbsolutePosition(left ? Flag_GRT : Flag_GLB);
    const Vector post2 = m.MarkerAbsolutePosition(left ? Flag_GRB : Flag_GLT);
    const Vector ball = m.BallAbsolutePosition();
    const float s1 = LineFromTwoPoints(ball, post1).SlopeAngle();
    const float s2 = LineFromTwoPoints(ball, post2).SlopeAngle();
    // The post directions are taken from the ball's current position, but the point's direction is
    // taken from where the ball comes to rest.
    const float a = (p - m.BallEndPosition()).Direction();
    return std::min(s1, s2) <= a && a <= std::max(s1, s2);
}

float Cross::PointValue(const Vector& p) const
{
    Memory& m = *Mem;
    if (InGoalCone(p))
        return 0;
    // The limit is the farther of their offside line and the ball's end x.
    const float limit = std::max(m.TheirOffsideLineX, m.BallEndPosition().x);
    if (p.x > limit)
        return 0;
    float g = 0;
    if (TheirGoalieKnown()) {
        // How much farther he is from either post than the point is.
        const float gy = m.OpponentY(m.TheirGoalieNumber);
        const float w = std::max(std::fabs(gy - 7) - std::fabs(p.y - 7), std::fabs(gy + 7) - std::fabs(p.y + 7));
        // Example: goalie at y 0 and point at y 10 give w = max(7 - 3, 7 - 17) = 4, so g is about
        // 0.229.
        g = std::min(std::max(w, -14.0f), 14.0f) / 17.5f;
    } else {
        // Without a known goalie, for example, a point at y 0 gives 32 / 40 = 0.8.
        g = std::fabs(32 - p.y) / 40;
    }
    // The x bonus grows from 0 at x 35 to 17 / 260, about 0.065, at x 52 and beyond.
    const float v = g + (std::min(std::max(p.x, 35.0f), 52.0f) - 35) / 260;
    return std::min(std::max(v, 0.0f), 1.0f);
}

bool Cross::SelectTarget(float& outAngle)
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    TeammatePrediction& team = TheTeammatePrediction();
    const bool goalieOut = IsOpponentGoalieOutOfGoal(1.0f);
    const Rectangle area = goalieOut ? m.TheirPenaltyArea.Expand(6) : m.TheirPenaltyArea;
    // endSpeed is reset on every call, including calls that return false.
    endSpeed = 1.4f;
    bool near = false;
    float bestValue = 0;
    Vector bestPoint{0, 0};
    float bestSpeed = 0;
    int bestMate = 0;
    for (int t = 1; t <= PositionInfo::kMaxTeamSize; ++t) {
        if (t == m.MyNumber || m.TeammatePositionValid(t) == 0)
            continue;
        float speed = 0;
        const Vector p = team.GetSmartPassPoint(t, speed);
        // near is set before the area and path tests, so any teammate whose point lies less than
        // 15 behind the ball counts.
        if (ball.x - p.x < 15)
            near = true;
        if (!area.IsInside(p) || IsPathFree(ball, p) == 0)
            continue;
        const float value = PointValue(p);
        // The comparison is strict and starts from 0. A point worth 0 is never taken, and on a tie
        // the lower teammate number stays.
        if (value > bestValue) {
            bestValue = value;
            bestPoint = p;
            bestSpeed = speed;
            bestMate = t;
        }
    }
    if (bestValue > 0) {
        target = bestPoint;
        endSpeed = bestSpeed;
        outAngle = target.Direction();
        m.DebugLog(kDecision, "Cross::max_val:%.2f; pos: (%.2f,%.2f); tm - %.0f", AsDouble(bestValue),
                   AsDouble(target.x), AsDouble(target.y), AsDouble(bestMate));
        return true;
    }

    // There is no fallback when the ball is within 4 of the middle beyond x 45, or when no
    // teammate point is near.
    if ((std::fabs(ball.y) <= 4 && ball.x > 45) || !near)
        return false;
    // The far wing.
    const float ty = ball.y >= 0 ? -20.0f : 20.0f;
    // Below x 40 the target is 1 ahead of the ball on the middle line at end speed 2. If their
    // goalie is out, it is the far wing at the ball's x with end speed 1.4.
    if (ball.x < 40) {
        target = Vector(ball.x + 1, 0);
        if (goalieOut)
            target = Vector(ball.x, ty);
        else
            endSpeed = 2.0f;
        m.DebugLog(kDecision, "Cross::x<40; pos=(%.2f,%.2f)", AsDouble(target.x), AsDouble(target.y));
    } else if (ball.x < 47 || std::fabs(ball.y) < 8) {
        target = Vector(ball.x, ty);
        m.DebugLog(kDecision, "Cross::x<47&&x>=40; pos=(%.2f,%.2f)", AsDouble(target.x), AsDouble(target.y));
    } else if (ball.x <= 52.5f) {
        target = Vector(45, ty);
        const int goalie = m.TheirGoalieNumber;
        // Only a goalie position with confidence above 0.95 moves the target.
        if (goalie != 0 && m.OpponentPositionValid(goalie) > 0.95f) {
            // Behind him, on the line from the ball past his back.
            const Vector at = m.OpponentAbsolutePosition(goalie);
            // Example: ball at x 50 and goalie at x 48 give 2, raised to 3, so the point behind
            // him is at x 45.
            const float buffer = std::min(std::max(ball.x - at.x, 3.0f), 7.0f);
            m.DebugLog(kDecision, "Cross: selct goal_buf=%.2f", AsDouble(buffer));
            const Vector behind(at.x - buffer, at.y);
            if (std::fabs(behind.y - ball.y) >= kFlat)
                target = Vector(LineFromTwoPoints(ball, behind).GetX(ty), ty);
        }
        endSpeed = 2.0f;
        m.DebugLog(kDecision, "Cross::x<52.5&&x>=47; pos=(%.2f,%.2f)", AsDouble(target.x), AsDouble(target.y));
    } else {
        m.DebugLog(kDecision, "Cross:: all is close!!!");
        return false;
    }
    outAngle = target.Direction();
    return true;
}

int Cross::cross()
{
    Memory& m = *Mem;
    const int goalie = m.TheirGoalieNumber;
    const float goalieConf = goalie != 0 ? m.OpponentPositionValid(goalie) : 0;
    // The kick is fast when their goalie is seen within 4.5 of the ball with confidence above
    // 0.98, or when any opponent is within 2.
    const bool fast = (goalie != 0 && goalieConf > 0.98f && m.OpponentDistanceToBall(goalie) < 4.5f) ||
                      m.ClosestOpponentToBallDistance() < 2;
    // 100 stands for an unknown goalie and is used only in the trace.
    const float toGoalie = goalieConf != 0 ? m.OpponentDistanceToBall(goalie) : 100;
    m.DebugLog(kDecision, "cross: crossing to pos (%.2f,%.2f) (dist to goalie:%.2f)", AsDouble(target.x),
               AsDouble(target.y), AsDouble(toGoalie));
    // The starting speed is chosen so that the ball arrives at the target with endSpeed.
    return SmartKick(m.InitialBallSpeedToPoint(target, endSpeed), m.AngleFromBallTo(target), fast ? KT_Fast : KT_Safe);
}

bool Cross::GoToPoint(int n, PositioningDecision& /*decision*/)
{
    Memory& m = *Mem;
    const Vector end = m.BallEndPosition();
    // A ball coming to rest below x 36 is no cross for anybody.
    if (end.x < kReceiverZone)
        return false;
    TeammatePrediction& team = TheTeammatePrediction();
    if (team.TeamPositions().GetPlayerRole(n) < PR_Forward)
        return false;
    // Nothing is decided here for anyone: only my own trace needs the rest.
    if (n != m.MyNumber)
        return false;
    int opponent = 0;
    // A pass from the ball's end point to his position that is already rated at least kPassOk
    // makes a point of his own unneeded.
    if (PassConfBetweenPoints(end, team.GetTeammatePosition(n), opponent) >= Cross::kPassOk) {
        m.DebugLog(kDecision, "Cross: conf of pass is ok, so return false");
        return false;
    }
    // No receive-point search is made: none finds a point, and what is left
    // is the time it took.
    CpuTimer timer;
    timer.Start();
    timer.Stop();
    m.DebugLog(kDecision, "Cross:all points is 0 !!! (time %f)", AsDouble(timer.Elapsed()));
    return false;
}
