// ActionInfo: the step-wise search of any player's interception of a moving ball.
#include <algorithm>
#include <cmath>

#include "geometry/Ray.h"
#include "skills/ActionInfo.h"
#include "skills/TeamPositioning.h"
#include "utility/NumericUtils.h"

// Moves the ball forward in coarse steps and predicts the player's position after dashing toward
// it. At the first step where the player touches the ball or has run past it, the search rewinds
// one step and goes on cycle by cycle. The result is IS_Found with the ball's position, or
// IS_OutOfReach.
InterceptInfo ActionInfo::ActiveCanGetThere(float p, int lookahead, const Vector& ballPos, const Vector& ballVel,
                                            char side, int n, const Vector& playerPos, const Vector& playerVel,
                                            float bodyAngle, bool bodyKnown, bool isMe)
{
    // Opponents get 1.2 times their kickable area and teammates 0.95 times theirs; a goalie uses
    // the catchable area instead.
    float reach = side == TheirSide ? OpponentKickableArea(n) * 1.2f : TeammateKickableArea(n) * 0.95f;
    if (side == MySide && n == MyGoalieNumber)
        reach = catchable_area_l;
    else if (side == TheirSide && n == TheirGoalieNumber)
        reach = catchable_area_l * 1.1f;

    InterceptInfo r;
    r.dashPow = p;

    // Where he would come to rest by coasting.
    const float keep = 1.0f - PlayerDecay(side, n);
    // Coasting covers vel/(1 - decay) in all, the sum of the decaying velocities: a decay of 0.4
    // and a velocity of (0.6, 0) add (1, 0). A decay of 1 falls back to a single step.
    const Vector rest = keep > 0 ? playerPos + playerVel / keep : playerPos + playerVel;

    // A step below one would never move the search on.
    int step = std::max(1, isMe ? my_intercept_step : intercept_step);
    // Rounds lookahead up to a multiple of step: step 3 with lookahead 10 gives 12, and with
    // lookahead 9 gives 9.
    int horizon = (step + lookahead - 1) - ((step + lookahead - 1) % step);
    const float body = GetNormalizeAngleDeg(bodyAngle);
    const bool turnCostsCycle = side == MySide || BallKickable(0) || TheTeamPositioning().GetMyRole() > 8;
    const float kickable = PlayerKickableArea(side, n);

    int t = 0;
    Vector b = ballPos;
    Vector v = ballVel;
    Vector savedB = b;
    Vector savedV = v;
    Vector reached(0, 0);
    float diff = 0;
    for (;;) {
        if (t > horizon || !InPitch(b, -300)) {
            r.status = IS_OutOfReach;
            return r;
        }
        const float toBall = (b - rest).Direction();
        diff = GetNormalizeAngleDeg(toBall - body);
        // Angle errors below max_go_to_point_angle_err count as no turn at all.
        if (std::fabs(diff) < static_cast<float>(max_go_to_point_angle_err))
            diff = 0;

        if (isMe) {
            reached = PredictOwnPositionAfterDashes(diff, t, p, diff != 0, 0);
        } else {
            int k = t;
            // A known body that must turn loses one dash cycle to the turn, never going below
            // zero.
            if (bodyKnown && diff != 0 && turnCostsCycle)
                k = std::max(k - 1, 0);
            reached = PredictPlayerPositionAfterDashes(side, n, k, VectorFromPolar(p * dash_power_rate, toBall));
        }

        const bool touches = reach >= Vector::Distance(b, reached);
        // The player ends up farther from his rest point than the ball plus his kickable area, so
        // he has overrun it.
        const bool ranPast = Vector::Distance(reached, rest) > kickable + Vector::Distance(b, rest);
        if (touches || ranPast) {
            r.numCyc = t;
            // r.numCyc holds the coarse cycle for now. The fine pass overwrites it, and if it runs
            // past lookahead the loop ends with IS_OutOfReach.
            if (step > 1 && t > 0) {
                // Refine cycle by cycle from just after the last coarse miss.
                t -= step;
                b = savedB;
                v = savedV;
                step = 1;
                horizon = lookahead;
            } else {
                break;
            }
        }

        // Saving the state before each advance is what lets the refinement restart from the last
        // coarse miss.
        savedB = b;
        savedV = v;
        for (int i = 0; i < step; ++i) {
            b += v;
            v *= ball_decay;
        }
        t += step;
    }

    // The point where the ball crosses my body line may save the turn.
    if (isMe && no_turn_max_cyc_diff >= 0 && diff != 0 && (std::fabs(v.x) >= 0.001f || std::fabs(v.y) >= 0.001f)) {
        const Ray ballRay(b, v);
        const Ray bodyRay(rest, body);
        Vector cross;
        if (ballRay.IntersectRay(bodyRay, cross)) {
            // The ball's cycles, at its current speed, to cover the distance from the player's
            // predicted position to the point where the ball crosses his body line. If that is
            // within no_turn_max_cyc_diff, the crossing is the answer and no turn is needed.
            const float x = SolveForSumGeomSeries(v.Length(), ball_decay, Vector::Distance(reached, cross));
            if (x >= 0 && x <= static_cast<float>(no_turn_max_cyc_diff)) {
                r.status = IS_Found;
                r.pos = cross;
                return r;
            }
        }
    }

    // A touch found only after lookahead cycles counts as out of reach.
    if (r.numCyc > lookahead) {
        r.status = IS_OutOfReach;
    } else {
        r.status = IS_Found;
        r.pos = b;
    }
    return r;
}
