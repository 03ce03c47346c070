// ActionInfo: the roots of my interception of a straight ball path, by Newton's method.
#include <algorithm>
#include <cmath>

#include "skills/ActionInfo.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Reaching this many steps counts as failure.
constexpr int kNewtonSteps = 20;

// s below is the distance from the ball along this unit direction.
Vector PathDirection(const InterceptProblem& problem)
{
    return problem.ballVel.ScaledToLength(1.0f);
}

}  // namespace

// Straight-line time at my top speed, counting no turn and no current velocity.
float ActionInfo::PlayerTimeAlongPath(float s, const InterceptProblem& problem) const
{
    const Vector at = problem.ballPos + PathDirection(problem) * s;
    return Vector::Distance(at, problem.myPos) / MySpeedMax();
}

// Positive where the ball gets there before me.
float ActionInfo::RootFunction(float s, const InterceptProblem& problem)
{
    // Player time minus ball time; its zeros are where both arrive together.
    return PlayerTimeAlongPath(s, problem) - BallCyclesToDistance(s, problem.ballVel.Length());
}

// Slope of RootFunction: the player part is the unit path direction projected on the unit vector
// from me, divided by my top speed; the ball part is ballTimeSlope / (u * inner), where inner is
// the share of the roll still ahead at s.
float ActionInfo::RootDerivative(float s, const InterceptProblem& problem)
{
    // The cached decay terms are rebuilt when ball_decay changes.
    if (decaySeriesFor != ball_decay)
        RefreshBallDecayTables();
    const Vector e = PathDirection(problem);
    const Vector rel = problem.ballPos + e * s - problem.myPos;
    const float length = rel.Length();
    // Standing on the path the player's time has a kink; its slope counts as flat.
    const float player = length > 1e-6f ? (e.x * rel.x + e.y * rel.y) / (MySpeedMax() * length) : 0.0f;
    const float u = problem.ballVel.Length();
    const float inner = u > 0 ? 1.0f - s * oneMinusDecay / u : 0.0f;
    // At or past the rest distance the ball part becomes kNeverCycles.
    const float ball = inner > 0 ? ballTimeSlope / (u * inner) : kNeverCycles;
    return player - ball;
}

// Returns a root s in [0, u / oneMinusDecay], or -1. When undeflated is false, f is divided by (s
// - knownRoot) so that the search cannot fall back onto that root.
float ActionInfo::NewtonMethod(float start, float knownRoot, InterceptProblem& problem, bool undeflated)
{
    if (decaySeriesFor != ball_decay)
        RefreshBallDecayTables();
    const float u = problem.ballVel.Length();
    if (u <= 0 || oneMinusDecay <= 0)
        return -1;
    // The ball's whole roll: u 2 and decay 0.94 give about 33.3.
    const float bound = u / oneMinusDecay;

    float s = start;
    for (int steps = 1; steps <= kNewtonSteps; ++steps) {
        float value = RootFunction(s, problem);
        float slope = RootDerivative(s, problem);
        if (!undeflated) {
            // Divide the known root out, so that the next one is found.
            const float gap = s - knownRoot;
            if (std::fabs(gap) < 1e-6f)
                return -1;
            // Quotient rule for f / (s - r): f' / (s - r) - f / (s - r)^2.
            slope = slope / gap - value / (gap * gap);
            value = value / gap;
        }
        // A near-flat slope would fling s far away.
        if (std::fabs(slope) < 0.0001f) {
            TraceLog(60, "NewtonMethod: znamenatel=%f", static_cast<double>(slope));
            return -1;
        }
        const float step = value / slope;
        s -= step;
        // Written so that a NaN also ends the search.
        if (!(s >= 0 && s <= bound))
            return -1;
        // Hitting the 20th step fails even if that step converged.
        if (steps == kNewtonSteps) {
            MyError("Newton method error");
            return -1;
        }
        // The search has converged when a step moves s by less than 0.2.
        if (std::fabs(step) < 0.2f)
            return s;
    }
    return -1;
}

// Runs Newton searches from three starts (near the ball, at my foot on the path, and near the
// ball's rest) and keeps up to three distinct roots in order. It passes their ball cycles to
// InterceptionRootCases and returns the number of candidates filled.
int ActionInfo::GetInterceptionPoints(float p, InterceptInfo candidates[4], InterceptProblem& problem)
{
    const Vector& b = problem.ballPos;
    const Vector& v = problem.ballVel;
    const float u = v.Length();
    const float d = ball_decay;

    // Under 0.2 the ball is treated as stopping.
    if (u < 0.2f) {
        // The ball is stopping: meet it where it stops, but not before it
        // has come within my reach of that point.
        candidates[0].status = IS_Found;
        candidates[0].pos = b + v / (1 - d);
        // Power 0 is read as maxpower.
        const int mine = PredictedCyclesToPoint(candidates[0].pos, p != 0 ? p : maxpower);
        // A run that never gets there is no answer, and its count no bound for anyone.
        if (mine >= kUnreachableCycles) {
            candidates[0].status = IS_OutOfReach;
            return 0;
        }
        // The ball must roll to within my kickable area of its rest point: u 0.15, decay 0.94 and
        // kickable area 0.7 give along 1.8. The answer waits for the later of the two counts.
        const float along = u / (1 - d) - MyKickableArea();
        const int ball = along > 0 ? static_cast<int>(std::ceil(BallCyclesToDistance(along, u))) : 0;
        candidates[0].numCyc = std::max(mine, ball);
        return 1;
    }

    const Vector e = v / u;
    // Signed distance along the path from the ball to the foot of my perpendicular.
    const float footAlong = ((problem.myPos - b).x * v.x + (problem.myPos - b).y * v.y) / u;
    const float maxDist = u / (1 - d) - 0.1f;
    // The first start is 1.0 along the path, or half the roll when the roll is at most 1.0.
    const float first = maxDist <= 1.0f ? maxDist / 2 : 1.0f;
    float ps = footAlong;
    // A foot outside (first, maxDist) is replaced by the midpoint.
    if (ps >= maxDist || ps <= first)
        ps = (first + maxDist) / 2;
    const float starts[3] = {first, ps, maxDist};

    int ballCycles[3] = {0, 0, 0};
    int count = 0;
    float prev = 0;
    for (int i = 0; i < 3; ++i) {
        // Only a first search with my foot more than 1.0 along skips deflation; otherwise s = 0 or
        // the previous root is divided out.
        const float root = NewtonMethod(starts[i], prev, problem, prev == 0 && footAlong > 1.0f);
        // A failed search ends the root finding, and the remaining starts are not tried.
        if (root < 0)
            break;
        // The same root found twice is skipped.
        if (std::fabs(root - prev) < 0.1f)
            continue;

        const float before = BallCyclesToDistance(root - 0.1f, u) - PlayerTimeAlongPath(root - 0.1f, problem);
        const float after = BallCyclesToDistance(root + 0.1f, u) - PlayerTimeAlongPath(root + 0.1f, problem);
        // No sign change across the root means a touch, not a crossing; a first touch skips the
        // next start, and a second touch ends the search.
        if (before * after > 0) {
            // The curves only touch here.
            if (count == 1) {
                TraceLog(60, "GetInterceptionPoints: second touch on top area");
                break;
            }
            TraceLog(60, "GetInterceptionPoints: first touch on bottom area");
            ++i;
        }
        prev = root;
        ++count;
        // A first or third root outside the pitch is dropped and ends the search.
        if ((count == 1 || count == 3) && !InPitch(b + e * root, -1)) {
            --count;
            TraceLog(60, "GetInterceptionPoints: the ball will go out of bounds before we can get it");
            break;
        }
        const float cycles = BallCyclesToDistance(root, u);
        // Cycles of the first and third roots round up and those of the second round down, so each
        // stays inside its window.
        ballCycles[count - 1] = static_cast<int>(count == 2 ? std::floor(cycles) : std::ceil(cycles));
    }
    return InterceptionRootCases(count, ballCycles, p, candidates, problem);
}

// Maps the root count to candidates. One root gives a forward refinement and a final dot; two give
// a forward start and a backward end of one window. Three give that window, then the third root
// refined forward plus a final dot. Returns how many candidates hold results.
int ActionInfo::InterceptionRootCases(int count, const int ballCycles[3], float p, InterceptInfo candidates[4],
                                      InterceptProblem& problem)
{
    if (count < 1)
        return 0;

    const int firstOther = count > 1 ? ballCycles[1] : 0;
    // The forward refinement is bounded by the second root's cycles when there is one.
    candidates[0] = CorrectPos(ballCycles[0], +1, firstOther, p, problem);

    // Running backwards may be quicker for a ball close behind me.
    bool opponentFirst = false;
    if (!goalie && ballCycles[0] <= 10) {
        const int o = FastestOpponentToBall();
        // An opponent arriving by the first root's cycles rules out trying a backward run.
        opponentFirst = o != 0 && OpponentInterceptionValid(o) && OpponentInterceptionCycles(o) <= ballCycles[0];
    }
    if (!goalie && ballCycles[0] <= 10 && !opponentFirst) {
        const float body = problem.myBodyAng;
        const bool behind =
            std::fabs(GetNormalizeAngleDeg((problem.ballPos - problem.myPos).Direction() - body)) > 90 ||
            std::fabs(GetNormalizeAngleDeg((candidates[0].pos - problem.myPos).Direction() - body)) > 90;
        const bool forwardFound = IsResultStatus(candidates[0].status);
        // Backward is tried when forward failed, or when forward lands after the root and the ball
        // or the point is more than 90 degrees off my body.
        if (!forwardFound || (candidates[0].numCyc > ballCycles[0] && behind)) {
            const InterceptInfo forward = candidates[0];
            candidates[0] = CorrectPos(ballCycles[0], +1, firstOther, -p, problem);
            // A forward run without a result counts as slower than any backward one.
            const bool better = IsResultStatus(candidates[0].status) && candidates[0].numCyc <= 5 &&
                                (!forwardFound || candidates[0].numCyc <= forward.numCyc - 2);
            // A backward run must land within 5 cycles, and at least 2 cycles before the forward
            // one.
            if (better) {
                TraceLog(60, "InterceptionRootCases: SELECT BACKWARD MOVE!!!");
                // Negated p makes every later refinement run backwards too.
                p = -p;
            } else {
                TraceLog(60, "InterceptionRootCases: WRONG BACKWARD CHECK OF FIRST ROOT:");
                candidates[0] = forward;
            }
        }
    }

    if (count == 1) {
        if (!IsResultStatus(candidates[0].status))
            return 0;
        // The final dot goes into candidates[1], and AddFinalDot may cut count back to 1.
        count = 2;
        AddFinalDot(problem, count, candidates);
        return count;
    }

    if (count == 2) {
        // One window that closes at the second root: no final dot after it.
        if (!IsResultStatus(candidates[0].status))
            return 0;
        // Runs backward from the second root, bounded by the first result's cycles.
        candidates[1] = CorrectPos(ballCycles[1], -1, candidates[0].numCyc, p, problem);
        return IsResultStatus(candidates[1].status) ? 2 : 1;
    }

    if (IsResultStatus(candidates[0].status))
        candidates[1] = CorrectPos(ballCycles[1], -1, candidates[0].numCyc, p, problem);
    if (!IsResultStatus(candidates[0].status) || !IsResultStatus(candidates[1].status))
        count = 1;  // the first window is dropped
    // The third root's refinement goes right after what is kept: candidates[2], or candidates[0]
    // when the first window was dropped.
    candidates[count - 1] = CorrectPos(ballCycles[2], +1, 0, p, problem);
    if (IsResultStatus(candidates[count - 1].status)) {
        ++count;
        AddFinalDot(problem, count, candidates);
        return count;
    }
    // No second window: what is left is the first one, if it held.
    return count == 3 ? 2 : 0;
}

// Single-root version that finds only the earliest crossing, from the first start, and reports
// maxpower.
int ActionInfo::InterceptionByNewton(char side, int n, InterceptInfo& record, InterceptProblem& problem)
{
    const Vector& b = problem.ballPos;
    const Vector& v = problem.ballVel;
    const float u = v.Length();
    // A nearly still ball is met where it lies, after PlayerCyclesToPoint cycles.
    if (u < 0.05f) {
        record.status = IS_Found;
        record.pos = b;
        record.numCyc = PlayerCyclesToPoint(side, n, b);
        if (record.numCyc >= kUnreachableCycles) {
            record.status = IS_OutOfReach;
            return 0;
        }
        return 1;
    }

    const float footAlong = ((problem.myPos - b).x * v.x + (problem.myPos - b).y * v.y) / u;
    const float maxDist = u / (1 - ball_decay) - 0.1f;
    const float first = maxDist <= 1.0f ? maxDist / 2 : 1.0f;
    const float root = NewtonMethod(first, 0, problem, footAlong > 1.0f);
    // A failed search or a root outside the pitch gives IS_OutOfReach.
    if (root < 0 || !InPitch(b + v * (root / u), -1)) {
        record.status = IS_OutOfReach;
        return 0;
    }
    // Cycles round up, and the point is where the ball is after that many cycles.
    record.numCyc = static_cast<int>(std::ceil(BallCyclesToDistance(root, u)));
    BallStateAfterCycles(record.numCyc, b, v, record.pos);
    record.status = IS_Found;
    record.dashPow = maxpower;
    return 1;
}
