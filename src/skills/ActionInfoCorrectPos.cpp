// ActionInfo: the step-wise refinement of a root-based interception, and its final dot.
#include <algorithm>
#include <cmath>

#include "geometry/Ray.h"
#include "skills/ActionInfo.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

InterceptInfo ActionInfo::CorrectPos(int rootCycles, int direction, int otherEnd, float p, InterceptProblem& problem)
{
    InterceptInfo r;
    r.dashPow = p;
    // Ninety-five percent of the catch or kick range, leaving a margin.
    const float reach = goalie ? 0.95f * catchable_area_l : 0.95f * MyKickableArea();
    int step = std::max(1, my_intercept_step);
    // The window runs to the other root's cycles, or to max_int_lookahead when there is none.
    const int window = otherEnd != 0 ? std::abs(otherEnd - rootCycles) : max_int_lookahead;
    // Rounds window up to a multiple of step: step 3 with window 7 gives 9, while window 6 stays
    // 6.
    int span = (step + window - 1) - ((step + window - 1) % step);
    const float body = GetNormalizeAngleDeg(problem.myBodyAng);
    const float d = ball_decay;

    Vector b, v;
    BallStateAfterCycles(rootCycles, problem.ballPos, problem.ballVel, b, &v);

    const Vector& m = problem.myPos;
    const Vector& w = problem.myVel;
    const float keep = 1.0f - MyPlayerDecay();
    // Where my drift ends without dashing: m + w / (1 - decay) summed over all cycles, or just one
    // step when keep is not positive.
    Vector rest = keep > 0 ? m + w / keep : m + w;
    if (p > 0 && ShouldStopBeforeTurn((b - m).Direction()))
        rest = m + w;

    int f = rootCycles;
    // The ball one coarse step before the root, so that a first test that
    // already reaches refines from there instead of from the root's state.
    Vector savedB, savedV;
    BallStateAfterCycles(std::max(0, rootCycles - step * direction), problem.ballPos, problem.ballVel, savedB,
                         &savedV);
    // Only a forward search is bounded by the ball leaving the pitch.
    while (direction == -1 || InPitch(b, -2)) {
        float turn = (b - rest).Direction() - body;
        if (p < 0)
            turn += 180;  // the back faces the ball
        turn = GetNormalizeAngleDeg(turn);
        // A turn within max_go_to_point_angle_err is not made.
        if (std::fabs(turn) < static_cast<float>(max_go_to_point_angle_err))
            turn = 0;
        const Vector at = PredictMyPositionFromState(turn, f, p, turn != 0, problem, 0);

        // A hit is either within reach, or a run from rest that goes beyond the ball by more than
        // the kickable area.
        if (reach >= Vector::Distance(b, at) ||
            Vector::Distance(at, rest) > MyKickableArea() + Vector::Distance(b, rest)) {
            r.numCyc = f;
            // A coarse hit steps back one coarse step, restores that ball state and rescans one
            // cycle at a time over the full window.
            if (step > 1 && f != 0 && f - step * direction >= 0) {
                f -= step * direction;
                b = savedB;
                v = savedV;
                step = 1;
                span = window;
            } else {
                r.status = IS_Found;
                r.pos = b;
                return r;
            }
        }

        // The state before advancing is kept for that step back.
        savedB = b;
        savedV = v;
        if (direction > 0) {
            // Speeds under 0.1 are zeroed, so the ball stays put from here.
            if (v.Length() < 0.1f) {
                if (v.x != 0 || v.y != 0)
                    TraceLog(60, "CorrectPos: the ball has small vel, so set it to zero");
                v = Vector(0, 0);
            }
            for (int i = 0; i < step; ++i) {
                b += v;
                v *= d;
            }
            f += step;
            // No answer is given past span cycles from the root.
            if (f > rootCycles + span) {
                r.status = IS_OutOfReach;
                return r;
            }
        } else {
            // The ball run backwards: first undo the decay, then undo the move.
            for (int i = 0; i < step; ++i) {
                v /= d;
                b -= v;
            }
            f -= step;
            if (f < rootCycles - span) {
                r.status = IS_OutOfReach;
                return r;
            }
        }
    }
    TraceLog(60, "CorrectPos: the ball will go out of bounds before we can get it");
    r.status = IS_OutOfReach;
    return r;
}

// Predicts from the problem's snapshot of my state, not from the current world state.
Vector ActionInfo::PredictMyPositionFromState(float turnAngle, int cycles, float p, bool turnFirst,
                                              const InterceptProblem& problem, int idleCycles) const
{
    OwnBodyCopy copy;
    copy.position = problem.myPos;
    copy.velocity = problem.myVel;
    copy.body = problem.myBodyAng;
    copy.stamina = problem.myStamina;
    copy.effort = problem.myEffort;
    copy.recovery = problem.myRecovery;
    return PredictOwnPositionFrom(copy, turnAngle, cycles, p, turnFirst, idleCycles, true);
}

// Sets the last candidate to a late point far down the ball path and may shrink count, trimming by
// the fastest opponent's interception time; count is both input and output.
void ActionInfo::AddFinalDot(InterceptProblem& problem, int& count, InterceptInfo candidates[4])
{
    const Vector& b = problem.ballPos;
    const Vector& v = problem.ballVel;
    const float u = v.Length();
    // The total roll u / (1 - ball_decay), less 0.1.
    const float maxDist = u / (1 - ball_decay) - 0.1f;
    const Vector e = v.ScaledToLength(1.0f);

    const int o = FastestOpponentToBall();
    const bool valid = o != 0 && OpponentInterceptionValid(o);
    const int oc = valid ? OpponentInterceptionCycles(o) : 0;

    // An opponent within three cycles of my first candidate, outside their penalty area, leaves
    // only that first candidate.
    if (valid && oc - 3 < candidates[0].numCyc && !TheirPenaltyArea.IsInside(b)) {
        count = 1;
        return;
    }
    // With four candidates and the opponent arriving by the third, two are kept, and the second is
    // moved no later than the first or oc - 3, whichever is later.
    if (valid && count == 4 && candidates[2].numCyc >= oc) {
        const int t = std::max(candidates[0].numCyc, oc - 3);
        if (candidates[1].numCyc > t) {
            BallStateAfterCycles(t, b, v, candidates[1].pos);
            candidates[1].numCyc = t;
        }
        count = 2;
        return;
    }

    InterceptInfo& last = candidates[count - 1];
    // If the ball comes to rest inside the pitch, the dot is 1.0 short of its rest point;
    // otherwise it is 3 cycles before the ball crosses the pitch edge.
    if (InPitch(b + e * maxDist, -1)) {
        last.pos = b + e * (maxDist - 1.0f);
        last.numCyc = static_cast<int>(std::floor(BallCyclesToDistance(Vector::Distance(last.pos, b), u)));
    } else {
        const Vector exit = PitchRect.RayExitPoint(Ray(b, v));
        last.numCyc = static_cast<int>(std::floor(BallCyclesToDistance(Vector::Distance(exit, b), u))) - 3;
        BallStateAfterCycles(last.numCyc, b, v, last.pos);
    }
    last.status = IS_Found;

    if (valid) {
        // The dot is also moved no later than the previous candidate or oc - 3, whichever is
        // later.
        const int t = std::max(candidates[count - 2].numCyc, oc - 3);
        if (last.numCyc > t) {
            BallStateAfterCycles(t, b, v, last.pos);
            last.numCyc = t;
        }
    }
}
