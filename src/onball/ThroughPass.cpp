#include "onball/ThroughPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "geometry/Rectangle.h"
#include "onball/Actions.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

namespace {

constexpr int kDecision = 10;
constexpr int kDetail = 50;
constexpr int kWindowDetail = 100;
// Goalie, sweeper and defender: a role above them all plays in midfield or attack.
constexpr int kBackRoles = PR_Goalie | PR_Sweeper | PR_Defender;
// A gap must be wider than twice this to be worth a pass.
constexpr float kLeastHalfWidth = 15;
// Nearer than this to the run line, the ball sees the run as one direction.
constexpr float kOnRunLine = 0.001f;
// A direction this close to the run's gives no crossing point worth a kick.
constexpr float kParallel = 0.01f;

// The angle from `base` counterclockwise to a, in [0, 360).
float CounterClockwiseFrom(float base, float a)
{
    const float turn = GetNormalizeAngleDeg(a - base);
    return turn < 0 ? turn + 360 : turn;
}

// The same in (0, 360]: a full turn ends the arc instead of starting it.
float ArcPosition(float lo, float a)
{
    float w = GetNormalizeAngleDeg(a - lo) + 360;
    if (w > 360)
        w -= 360;
    return w;
}

// One teammate's run: the widest free direction into it and the point
// where that direction meets it.
struct RunAim {
    float direction = 0;
    float half = 0;
    Vector point{0, 0};
};

// The arc the run P -> T covers seen from `viewpoint`, searched from the
// ball. False when the run has no width from there (the viewpoint on its
// line) or the chosen direction never meets it.
bool AimIntoRun(const Vector& viewpoint, const Vector& ball, const Vector& start, const Vector& end, RunAim& aim)
{
    if (Vector::Distance(start, end) < kOnRunLine)
        return false;
    const Line run = LineFromTwoPoints(start, end);
    if (run.DistanceToPoint(viewpoint) < kOnRunLine)
        return false;
    const float a1 = (start - viewpoint).Direction();
    const float a2 = (end - viewpoint).Direction();
    // The run is seen across less than half a turn: that arc, whichever
    // side of +-180 degrees its ends lie.
    const float turn = GetNormalizeAngleDeg(a2 - a1);
    const float low = turn >= 0 ? a1 : a2;
    const float high = turn >= 0 ? a2 : a1;
    const float maxDist = std::max(Vector::Distance(end, ball), Vector::Distance(start, ball));
    aim.direction = GetDirectionOfWidestAngle(ball, low, high, &aim.half, maxDist);

    const float crossing = AngleDiff(aim.direction, (end - start).Direction());
    if (crossing < kParallel || crossing > 180 - kParallel)
        return false;
    aim.point = run.Intersection(Line(Ray(ball, aim.direction)));
    return std::isfinite(aim.point.x) && std::isfinite(aim.point.y);
}

// The kick that brings the ball to the point when teammate n gets there:
// the cycles he needs (a tenth more, at least one) and the ball's speed at
// the kick and at the end.
struct RunKick {
    int cycles = 1;
    float kickSpeed = 0;
    float endSpeed = 0;
};

RunKick KickForRun(int n, const Vector& point, const Vector& ball)
{
    Memory& m = *Mem;
    RunKick k;
    int cycles = m.TeammateCyclesToPoint(n, point);
    cycles += cycles / 10;
    k.cycles = std::max(cycles, 1);
    k.kickSpeed = std::min(SolveForFirstTermGeomSeries(m.ball_decay, k.cycles, Vector::Distance(point, ball)),
                           m.ball_speed_max);
    k.endSpeed = k.kickSpeed * NonNegIntPower(m.ball_decay, k.cycles);
    return k;
}

bool KickToRun(const Vector& point, float endSpeed)
{
    const KickResult r = TheActions.SmartKickToPoint(Mem->InitialBallSpeedToPoint(point, endSpeed), point, KT_Fast);
    return r != KR_Error && r != KR_NotKickable;
}

bool IsCandidate(int t, float leastConf)
{
    Memory& m = *Mem;
    const float conf = m.TeammatePositionValid(t);
    return conf > 0 && conf >= leastConf && t != m.MyGoalieNumber && t != m.MyNumber;
}

}  // namespace

float GetDirectionOfWidestAngle(const Vector& from, float minAng, float maxAng, float* halfWidth, float maxDist)
{
    Memory& m = *Mem;
    std::array<float, PositionInfo::kMaxTeamSize> opponents{};
    int count = 0;
    for (int o = 1; o <= PositionInfo::kMaxTeamSize; ++o) {
        const float conf = m.OpponentPositionValid(o);
        if (conf == 0)
            continue;
        const float distance = m.OpponentDistanceToBall(o);
        if (!(distance < maxDist))
            continue;
        const float d = (m.OpponentAbsolutePosition(o) - from).Direction();
        m.DebugLog(kDecision, "GetDirectionOfWidestAngle:add opp %.0f with conf %.2f, dist %.2f and ang %.2f", AsDouble(o),
                   AsDouble(conf), AsDouble(distance), AsDouble(d));
        opponents[count++] = d;
    }
    std::sort(opponents.begin(), opponents.begin() + count);

    // The window as a start and a counterclockwise width, so that one
    // across +-180 degrees is the same as any other.
    float width = CounterClockwiseFrom(minAng, maxAng);
    const int goalie = m.TheirGoalieNumber;
    if (goalie != 0 && m.OpponentPositionValid(goalie) != 0 && from.x > m.pitch_length / 4) {
        const Vector at = m.OpponentAbsolutePosition(goalie);
        const float g = (at - from).Direction();
        const float margin = m.DistanceTo(at) < 10 ? 40.0f : 33.0f;
        m.DebugLog(kWindowDetail, "DirectionWidesAngle: min_ang:%.2f; max_ang: %.2f; goalie_ang: %.2f", AsDouble(minAng),
                   AsDouble(GetNormalizeAngleDeg(minAng + width)), AsDouble(g));
        // The goalie's bound taken on the turn nearer to the window.
        const float middle = minAng + width / 2;
        float high = minAng + width;
        if (from.y > 0) {
            const float bound = middle + GetNormalizeAngleDeg(g - margin - middle);
            high = std::max(minAng, std::min(high, bound));
        } else {
            const float bound = middle + GetNormalizeAngleDeg(g + margin - middle);
            minAng = std::min(high, std::max(minAng, bound));
        }
        width = high - minAng;
        m.DebugLog(kWindowDetail, "direction of widest angle after min_ang:%.2f; max_ang: %.2f",
                   AsDouble(GetNormalizeAngleDeg(minAng)), AsDouble(GetNormalizeAngleDeg(minAng + width)));
    }
    maxAng = minAng + width;

    // The window reaches out to the nearest opponent beyond each end.
    float lo = minAng;
    float hi = maxAng;
    if (count > 0) {
        float toLow = 360;
        float toHigh = 360;
        for (int i = 0; i < count; ++i) {
            toLow = std::min(toLow, AngleDiff(opponents[i], minAng));
            toHigh = std::min(toHigh, AngleDiff(opponents[i], maxAng));
        }
        lo -= toLow;
        hi += toHigh;
    }

    std::array<float, PositionInfo::kMaxTeamSize + 2> edges{};
    int edgeCount = 0;
    edges[edgeCount++] = 0;
    for (int i = 0; i < count; ++i) {
        const float inside = CounterClockwiseFrom(minAng, opponents[i]);
        if (inside > 0 && inside < width)
            edges[edgeCount++] = ArcPosition(lo, opponents[i]);
    }
    edges[edgeCount++] = ArcPosition(lo, hi);
    std::sort(edges.begin(), edges.begin() + edgeCount);

    float bestHalf = -1;
    float bestStart = 0;
    for (int i = 0; i + 1 < edgeCount; ++i) {
        const float half = GetNormalizeAngleDeg((edges[i + 1] - edges[i]) / 2);
        if (half > bestHalf) {
            bestHalf = half;
            bestStart = edges[i];
        }
    }
    if (halfWidth != nullptr)
        *halfWidth = bestHalf;
    return GetNormalizeAngleDeg(lo + bestStart + bestHalf);
}

bool ThroughPass()
{
    Memory& m = *Mem;
    if (m.BallX() < 0)
        return false;
    const Vector ball = m.BallAbsolutePosition();
    const Rectangle region = ball.x < 35 ? Rectangle(-20, 52, -32, 32) : Rectangle(30, 52, -32, 32);
    TeammatePrediction& team = TheTeammatePrediction();
    const Positioning& positions = team.TeamPositions();

    float bestHalf = 0;
    Vector bestPoint{0, 0};
    int bestMate = 0;
    for (int t = 1; t <= PositionInfo::kMaxTeamSize; ++t) {
        if (!IsCandidate(t, 0) || positions.GetPlayerRole(t) <= kBackRoles)
            continue;
        float speed = 0;
        const Vector pass = team.GetSmartPassPoint(t, speed);
        if (!region.IsInside(pass))
            continue;
        const int closest = m.ClosestOpponentTo(pass);
        if (closest != 0 && m.OpponentDistanceTo(closest, pass) <= 2)
            continue;
        const Vector heading = team.GetTmPredictPos(t);
        m.DebugLog(kDetail, "ThroughPass: for tm %.0f orig pos (%.2f, %.2f) conf %.2f; target (%.2f,%.2f)", AsDouble(t),
                   AsDouble(pass.x), AsDouble(pass.y), AsDouble(m.TeammatePositionValid(t)), AsDouble(heading.x), AsDouble(heading.y));

        const Vector end = pass.x < 30 ? Vector(pass.x + 7, pass.y) : Vector(48, pass.y);
        RunAim aim;
        if (!AimIntoRun(ball, ball, pass, end, aim)) {
            m.DebugLog(kDetail, "ThroughPass: for tm %.0f no direction meets his run", AsDouble(t));
            continue;
        }
        m.DebugLog(kDetail, "ThroughPass: for tm %.0f: largestAngle is %.2f, target ang %.2f; point is (%.2f,%.2f)",
                   AsDouble(t), AsDouble(aim.half), AsDouble(aim.direction), AsDouble(aim.point.x), AsDouble(aim.point.y));
        if (aim.half > bestHalf) {
            bestHalf = aim.half;
            bestPoint = aim.point;
            bestMate = t;
        }
    }
    if (!(bestHalf > kLeastHalfWidth))
        return false;

    const RunKick k = KickForRun(bestMate, bestPoint, ball);
    m.DebugLog(kDecision, "***ThroughPass: n=%.0f; kick_speed=%.2f; end_speed=%.2f", AsDouble(k.cycles), AsDouble(k.kickSpeed),
               AsDouble(k.endSpeed));
    const float endSpeed = std::min(std::max(k.endSpeed, 1.0f), 2.0f);
    m.DebugLog(kDecision, "***ThroughPass: make pass to tm %.0f (point (%.2f,%.2f)) with end_speed %.2f", AsDouble(bestMate),
               AsDouble(bestPoint.x), AsDouble(bestPoint.y), AsDouble(endSpeed));
    return KickToRun(bestPoint, endSpeed);
}

bool ThroughPassAtTheirPenaltyArea()
{
    Memory& m = *Mem;
    if (m.BallX() < 30)
        return false;
    m.DebugLog(kDecision, "***Start ThroughPassAtTheirPenaltyArea");
    const Vector ball = m.BallAbsolutePosition();
    const Vector me = m.MyPos();
    const Rectangle region(33, 52, -15, 15);
    TeammatePrediction& team = TheTeammatePrediction();
    const Positioning& positions = team.TeamPositions();

    float bestScore = 0;
    Vector bestPoint{0, 0};
    int bestMate = 0;
    for (int t = 1; t <= PositionInfo::kMaxTeamSize; ++t) {
        if (!IsCandidate(t, 0.94f) || positions.GetPlayerRole(t) != PR_Forward)
            continue;
        float speed = 0;
        const Vector pass = team.GetSmartPassPoint(t, speed);
        if (!region.IsInside(pass))
            continue;
        const Vector heading = team.GetTmPredictPos(t);
        m.DebugLog(kDetail,
                   "ThroughPassAtTheirPenaltyArea: for tm %.0f orig pos (%.2f, %.2f) conf %.2f; target (%.2f,%.2f)",
                   AsDouble(t), AsDouble(pass.x), AsDouble(pass.y), AsDouble(m.TeammatePositionValid(t)), AsDouble(heading.x), AsDouble(heading.y));

        const Vector end(std::min(pass.x + 5, 51.0f), heading.y);
        RunAim aim;
        if (!AimIntoRun(me, ball, pass, end, aim))
            continue;
        if (aim.point.x < std::min(45.0f, ball.x) || std::fabs(aim.point.y - ball.y) < 5)
            continue;
        m.DebugLog(kDetail,
                   "ThroughPassAtTheirPenaltyArea: for tm %.0f: largestAngle is %.2f, target ang %.2f; point is "
                   "(%.2f,%.2f)",
                   AsDouble(t), AsDouble(aim.half), AsDouble(aim.direction), AsDouble(aim.point.x), AsDouble(aim.point.y));
        const RunKick k = KickForRun(t, aim.point, ball);
        if (k.endSpeed < 1 || k.endSpeed > 2.5f || aim.half <= kLeastHalfWidth)
            continue;
        // A sure shooter is worth any positive direction; with no chance at
        // all a direction at or below zero counts for nothing.
        const float shot = TheActions.GetShootProbability(t, 1, ShootSkills::Shoot::kUsualStart);
        float score = 0;
        if (shot > 0)
            score = aim.direction / shot;
        else if (aim.direction > 0)
            score = std::numeric_limits<float>::infinity();
        else
            continue;
        if (score > bestScore) {
            bestScore = score;
            bestPoint = aim.point;
            bestMate = t;
        }
    }
    if (bestMate == 0)
        return false;

    const RunKick k = KickForRun(bestMate, bestPoint, ball);
    const float endSpeed = std::min(std::max(k.endSpeed, 1.0f), 2.0f);
    m.DebugLog(kDecision,
               "***ThroughPassAtTheirPenaltyArea: make pass to tm %.0f (point (%.2f,%.2f)) with end_speed %.2f",
               AsDouble(bestMate), AsDouble(bestPoint.x), AsDouble(bestPoint.y), AsDouble(endSpeed));
    m.DebugLog(kDecision, "***ThroughPassAtTheirPenaltyArea: n=%.0f; kick_speed=%.2f; end_speed=%.2f", AsDouble(k.cycles),
               AsDouble(k.kickSpeed), AsDouble(endSpeed));
    return KickToRun(bestPoint, endSpeed);
}
