// Where to dribble, and where an opponent will stop a teammate's dribble.
#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "utility/Time.h"

namespace {

// Trace level for every TraceLog call in this file.
constexpr int kTraceLevel = 10;
// Sentinel for an unknown body direction; SelectDribbleTargetForTeammate passes it when a
// teammate's body angle is not trusted, and every use of body in this file is checked against it
// first.
constexpr float kNoBody = 777;

// The midfield choice is kept for a while so that the dribble does not
// zigzag between two equally free lanes.
float lastOptimalAngle = 0;
// Shared by every call of MidfieldDirection, whatever player or attack sign s it runs for, so one
// call's choice can carry into the next.
Time lastOptimalTime{0, 0};
// The stored midfield angle can be reused only while fewer than this many cycles have passed since
// it was stored.
constexpr int kOptimalAngleCycles = 10;

// Horizon of PredictDribbleStopPosition's simulation: if no opponent catches the dribbler within
// it, the position after this many cycles is the answer.
constexpr int kStopSimulationCycles = 10;
// The share of a full dash's push that a dribbler gets while he also kicks.
constexpr float kDribblePushShare = 0.7297297f;

// s is the attack sign: a positive s needs dx > 0, any other s accepts dx <= 0. So dx = 0 is ahead
// for s = -1 but not for s = 1.
bool AheadInAttack(float dx, float s)
{
    return s > 0 ? dx > 0 : dx <= 0;
}

// Traffic ahead in midfield: the freer of two lanes 10 m on, with the last
// choice kept while it still fits.
float MidfieldDirection(const Vector& p, float body, bool trace, float s)
{
    // Both lanes end 10 m on in the attack direction; with s = -1 they end at p.x - 10.
    const float lead = 10 * s;
    const Vector start(p.x + lead, p.y);
    float w1 = 0;
    // First lane: the search runs along a segment at x = p.x + lead, from p's height to 7 m to one
    // side, capped at y = 30. w1 receives the width the search reports.
    const Vector c1 = TheTeamPositioning().FindFreePassPointOnSegment(p, start, Vector(p.x + lead, std::min(p.y + 7, 30.0f)), w1, 45, 2);
    float direction = (c1 - p).Direction();
    float wide = w1;
    // The second lane, toward the other side and capped at y = -30, is searched only when the
    // first is under 45 wide. It wins only if strictly wider, so a tie keeps the first lane.
    if (w1 < 45) {
        float w2 = 0;
        const Vector c2 =
            TheTeamPositioning().FindFreePassPointOnSegment(p, start, Vector(p.x + lead, std::max(p.y - 7, -30.0f)), w2, 45, 2);
        if (w1 < w2) {
            direction = (c2 - p).Direction();
            wide = w2;
        }
    }
    // An unknown body direction cannot show that the body still follows the old choice.
    if (Mem->CurrentTime - lastOptimalTime < kOptimalAngleCycles && AngleDiff(lastOptimalAngle, direction) < 45 &&
        body != kNoBody && AngleDiff(body, lastOptimalAngle) <= 30 && std::fabs(p.y) < 30) {
        // Reuse needs every condition to hold: stored under kOptimalAngleCycles ago, the new pick
        // within 45 degrees of it, a known body within 30 degrees of it, and |p.y| under 30.
        direction = lastOptimalAngle;
        if (trace)
            TraceLog(kTraceLevel, "Can use last optimal angle %.2f", direction);
    }
    // Stored on every call, reused or not, so the reuse window restarts each time. The same angle
    // can therefore hold for as long as calls keep coming within the window.
    lastOptimalAngle = direction;
    lastOptimalTime = Mem->CurrentTime;
    if (trace)
        TraceLog(kTraceLevel, "SelectDribbleTarget: selct optimal angle %.2f that have wide angle %.2f", direction,
                 wide);
    return direction;
}

// The point beside their goal to head for.
Vector GoalSidePoint(const Vector& p, bool trace, float s)
{
    // Between the goal posts' heights the target is straight ahead on the centre line, 48 m out on
    // the attacking side.
    if (std::fabs(p.y) <= Mem->goal_width / 2)
        return Vector(48 * s, 0);
    // x of their goal-area line, signed by the attack direction.
    const float g = s * (Mem->pitch_length / 2 - Mem->goal_area_length);
    const float sy = p.y >= 0 ? 1.0f : -1.0f;
    // Already past a point 2 m short of that line: aim at the line's centre.
    if (s * p.x > std::fabs(g) - 2)
        return Vector(g, 0);
    float wide = 0;
    // Searches the free point between 3 m inside the penalty-area edge and the goal-width edge,
    // both on the ball's side of the pitch.
    const Vector free = TheTeamPositioning().FindFreePassPointOnSegment(p, Vector(g, sy * (Mem->penalty_area_width / 2 - 3)),
                                                  Vector(g, sy * Mem->goal_width / 2), wide, 30, 2);
    if (trace)
        TraceLog(kTraceLevel, "SelectDribbleTarget: in their penalty area select angle %.2f that have wide angle %.2f",
                 (free - p).Direction(), wide);
    // Extends the ray toward the free point to the pitch edge, then caps its depth at 48. With s =
    // 1, exit.x = 52.5 gives 48; with s = -1, exit.x = -52.5 gives -48.
    const Vector exit = Mem->PitchRect.ClampedRayExitPoint(p, (free - p).Direction());
    return Vector(s * std::min(s * exit.x, 48.0f), exit.y);
}

}  // namespace

Vector SelectDribbleTarget(const Vector& p, float body, bool trace, float s)
{
    const Rectangle& field = Mem->PitchRect;
    // Midfield traffic case: |p.x| < 30 and more than one opponent inside the cone toward the far
    // goal line at p's height.
    if (std::fabs(p.x) < 30 && Mem->NumOpponentsInCone(0.6f, Vector(52.5f * s, p.y), Mem->MyPos()) > 1)
        return field.ClampedRayExitPoint(p, MidfieldDirection(p, body, trace, s));

    // Border margin for keeping on straight or avoiding a turn.
    const Rectangle inner = field.Shrink(4);
    const bool bodyKnown = body != kNoBody;
    // Going on without a turn is considered only with a known body, p inside the shrunk pitch and
    // the ball kickable now.
    const bool freeToKeepOn = bodyKnown && inner.IsInside(p) && Mem->BallKickable(0);
    if (freeToKeepOn) {
        const Vector straight = inner.ClampedRayExitPoint(p, body);
        // The ray along the body must meet the shrunk edge within 10 m of the centre line, at an
        // absolute x on the attacking side.
        if (std::fabs(straight.y) <= 10 && AheadInAttack(straight.x, s)) {
            if (trace)
                TraceLog(kTraceLevel, "SelectDribbleTarget: go forward without turn becouse my_ray_pos.y=%.2f",
                         straight.y);
            return straight;
        }
    }

    // The default target when no shortcut above applies.
    Vector t = GoalSidePoint(p, trace, s);

    const int k = Mem->ClosestOpponentToBall();
    // k == 0 means no opponent is known. The check runs only when one is within 4 of the ball and
    // going straight was allowed.
    if (freeToKeepOn && k != 0 && Mem->OpponentDistanceToBall(k) <= 4) {
        const float dist = Mem->OpponentDistanceToBall(k);
        const float o = (Mem->OpponentAbsolutePosition(k) - p).Direction();
        const float keep = std::fabs(GetNormalizeAngleDeg(body - o));
        const float turn = std::fabs(GetNormalizeAngleDeg((t - p).Direction() - o)) + 5;
        // keep is how far the body points from the opponent, turn how far the target does, plus 5.
        // Example: opponent at 0, body at 40, target at 20 gives keep 40 and turn 25, so the body
        // line is kept.
        if (turn <= keep) {
            if (trace)
                TraceLog(kTraceLevel, "SelectDribbleTarget:opp %.0f is close (dist %.2f), so avoid turn (%.2f>=%.2f)",
                         static_cast<float>(k), dist, keep, turn);
            t = inner.ClampedRayExitPoint(p, body);
            // If the body ray does not end ahead of p itself, the target becomes 4 m ahead of the
            // ball along the body, with y clamped to ±30.
            if (!AheadInAttack(t.x - p.x, s)) {
                t = Mem->BallAbsolutePosition() + VectorFromPolar(4, body);
                if (std::fabs(t.y) > 30)
                    t.y = std::copysign(30.0f, t.y);
            }
        } else if (trace) {
            TraceLog(kTraceLevel,
                     "SelectDribbleTarget:opp %.0f is close (dist %.2f), but (%.2f<%.2f), so not avoid turn",
                     static_cast<float>(k), dist, keep, turn);
        }
    }
    return t;
}

Vector SelectDribbleTargetForTeammate(int n, bool trace)
{
    // A zero number or an invalid position is reported and answered with the origin.
    if (n == 0 || Mem->TeammatePositionValid(n) == 0) {
        MyErrorF("SelectDribbleTargetForTeammate::Wrong %d teammate", n);
        return Vector(0, 0);
    }
    // For myself the world model's own position and body are used; s is always 1 here.
    if (n == Mem->MyNumber)
        return SelectDribbleTarget(Mem->MyPos(), Mem->MyBodyAng(), trace, 1);
    // The body angle is used only above 0.9 confidence, otherwise kNoBody disables every
    // body-based choice.
    const float body = Mem->TeammateBodyAngleValid(n) > 0.9f ? Mem->TeammateAbsoluteBodyAngle(n) : kNoBody;
    return SelectDribbleTarget(TheTeamPositioning().GetTeammatePosition(n), body, trace, 1);
}

Vector SelectMyDribbleTarget()
{
    // Always traces.
    return SelectDribbleTargetForTeammate(Mem->MyNumber, true);
}

Vector PredictDribbleStopPosition(int n, const Vector& targetPoint, float riskValue, bool trace, int* cycles)
{
    // Every return goes through this, so cycles is set on each path when a pointer is given.
    const auto answer = [cycles](const Vector& point, int after) {
        if (cycles != nullptr)
            *cycles = after;
        return point;
    };

    // Aggressive when riskValue is over 0.5 or the teammate's role number is above 7.
    const bool aggressive = riskValue > 0.5f || TheTeamPositioning().GetPlayerRole(n) > 7;
    Vector start = Mem->BallAbsolutePosition();
    int startCycles = 0;
    // The dribble starts where the teammate will reach the ball, if known; otherwise at the ball
    // now, after 0 cycles.
    if (Mem->TeammateInterceptionValid(n)) {
        start = Mem->TeammateInterceptionPoint(n);
        startCycles = Mem->TeammateInterceptionCycles(n);
    }
    // Absolute direction from my position to targetPoint; it serves both as the border check
    // direction and as the push direction.
    const float d = Mem->AbsoluteAngleTo(targetPoint);

    // If the ball would leave the pitch within 1.5 m along d, no dribble is predicted: the answer
    // is the start itself.
    if (!Mem->PitchRect.IsInside(start + VectorFromPolar(1.5f, d))) {
        if (trace)
            TraceLog(kTraceLevel,
                     "PredictDribbleStopPosition:may lost ball outside of field so can not go controlling dribble");
        return answer(start, startCycles);
    }

    // The cautious stopping distance: riskValue 0 gives 10 m, 0.3 gives 7 m, and 1 gives 0.
    const float guard = (1 - riskValue) * 10;
    const int o = Mem->ClosestOpponentTo(start);
    if (o != 0) {
        const float dist = Mem->OpponentDistanceTo(o, start);
        // A cautious dribble is stopped at once by the closest opponent being nearer than guard.
        if (!aggressive && dist < guard) {
            if (trace)
                TraceLog(kTraceLevel,
                         "PredictDribbleStopPosition: opp %.0f will stop not agressive dribble with dist %.2f",
                         static_cast<float>(o), dist);
            return answer(start, startCycles);
        }
        const bool goalie = o == Mem->TheirGoalieNumber;
        // For an aggressive dribble, their goalie stops it within guard when out of goal and
        // within 4 otherwise. Any other opponent stops it only under 1.5.
        const bool stops = goalie ? dist <= (TheOnBallQueries().OpponentGoalieOutOfGoal(1.0f) ? guard : 4.0f) : dist < 1.5f;
        if (aggressive && stops) {
            if (trace)
                TraceLog(kTraceLevel, "PredictDribbleStopPosition: opp %.0f will stop agressive dribble with dist %.2f",
                         static_cast<float>(o), dist);
            return answer(start, startCycles);
        }
    }

    Vector p = Mem->TeammateAbsolutePosition(n);
    // With an unknown velocity the teammate starts from rest.
    Vector v = Mem->TeammateVelocityValid(n) != 0 ? Mem->TeammateAbsoluteVelocity(n) : Vector(0, 0);
    // Per-cycle push: the teammate's dash power rate times maxpower, reduced by kDribblePushShare,
    // along d.
    const Vector push = VectorFromPolar(Mem->TeammateDashPowerRate(n) * Mem->maxpower * kDribblePushShare, d);
    const float speedMax = Mem->TeammateSpeedMax(n);
    const float decay = Mem->TeammateDecay(n);
    // Each cycle adds the push, caps the speed, moves, then decays. The cap comes before the move,
    // so a step never exceeds speedMax.
    for (int i = 1; i <= kStopSimulationCycles; ++i) {
        v += push;
        if (v.Length() > speedMax)
            v = v.ScaledToLength(speedMax);
        const Vector previous = p;
        p += v;
        v *= decay;
        const int u = Mem->ClosestOpponentTo(p);
        // Stops once the closest opponent to the new position can reach it within i cycles. The
        // answer is the position one cycle earlier: caught at cycle 3 gives the cycle-2 position
        // and 2 cycles.
        if (u != 0 && i >= Mem->PlayerPredCyclesToPoint(Mem->TheirSide, u, p, Mem->maxpower, 1.0f)) {
            if (trace)
                TraceLog(kTraceLevel, "PredictDribbleStopPosition: opp %.0f stop dribble after %.0f cycles",
                         static_cast<float>(u), static_cast<float>(i));
            return answer(previous, i - 1);
        }
    }
    if (trace)
        TraceLog(kTraceLevel, "PredictDribbleStopPosition: no opp can stop dribble befor 10 cycles");
    // No one catches the dribbler in time, so the answer is where it is after the full horizon.
    return answer(p, kStopSimulationCycles);
}
