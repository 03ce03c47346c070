// ActionInfo: my own interception from the roots of the ball path.
#include <algorithm>
#include <cmath>

#include "geometry/Intersections.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "skills/ActionInfo.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

constexpr float kRootAngleErr = 18.0f;

}  // namespace

InterceptInfo ActionInfo::SmartCanGetThere(float p, const Vector& ballPos, const Vector& ballVel, const Vector& myPos,
                                           const Vector& myVel, float myBody)
{
    InterceptInfo answer;
    answer.status = IS_Found;
    answer.dashPow = p;
    // A candidate that no step fills must never read as a result.
    InterceptInfo candidates[4];
    for (InterceptInfo& c : candidates) {
        c.status = IS_OutOfReach;
        // (777, 777) marks a candidate position no step has filled.
        c.pos = Vector(777, 777);
        c.dashPow = p;
    }
    InterceptProblem problem;
    problem.ballPos = ballPos;
    problem.ballVel = ballVel;
    problem.myPos = myPos;
    problem.myVel = myVel;
    problem.myBodyAng = myBody;
    problem.myStamina = MyStamina();
    problem.myEffort = MyEffort();
    problem.myRecovery = MyRecovery();

    // The teammates' answers first: they bound the searches of this cycle.
    for (int i = 1; i <= team_size; ++i) {
        if (i == MyNumber || TeammatePositionValid(i) == 0)
            continue;
        if (TeammateInterceptionValid(i))
            TraceLog(60, "TEAMMATE %.0f (conf %.2f) has %.0f cycles", static_cast<double>(i),
                     static_cast<double>(TeammatePositionValid(i)),
                     static_cast<double>(TeammateInterceptionCycles(i)));
    }

    const int roots = GetInterceptionPoints(p, candidates, problem);
    if (roots == 0) {
        answer.status = IS_OutOfReach;
        return answer;
    }
    if (roots == 1) {
        // One root gives its point unchanged, with the fixed angle error.
        candidates[0].angleErr = kRootAngleErr;
        return candidates[0];
    }

    const float u = ballVel.Length();
    // A ball of speed u travels u / (1 - decay) in total; 0.1 less keeps the target short of where
    // it stops. Example: u 2, decay 0.94 gives about 33.23.
    const float maxTravel = u / (1 - ball_decay) - 0.1f;
    const Ray ballRay(ballPos, ballVel);
    const Line ballLine(ballRay);

    // The goalie takes the first root inside his penalty area shrunk by 0.5; otherwise he aims at
    // the area border along the ball line, reached in k cycles rounded up, and only when k falls
    // in a reach interval.
    if (goalie) {
        candidates[0].angleErr = kRootAngleErr;
        const Rectangle area = MyPenaltyArea.Shrink(0.5f);
        if (area.IsInside(candidates[0].pos))
            return candidates[0];
        const Vector border = ClipToRectangleAlongLine(candidates[0].pos, area, ballLine);
        const int k = static_cast<int>(std::ceil(BallCyclesToDistance(Vector::Distance(border, ballPos), u)));
        answer.numCyc = k;
        answer.angleErr = kRootAngleErr;
        answer.dashPow = candidates[0].dashPow;
        const bool inFirst = candidates[0].numCyc <= k && k <= candidates[1].numCyc;
        const bool inSecond = roots == 4 && candidates[2].numCyc <= k && k <= candidates[3].numCyc;
        if (inFirst || inSecond) {
            BallStateAfterCycles(k, ballPos, ballVel, answer.pos);
            answer.status = IS_Found;
        } else {
            answer.status = IS_OutOfReach;
        }
        return answer;
    }

    const float bd0 = Vector::Distance(ballPos, candidates[0].pos);
    const float bd1 = Vector::Distance(ballPos, candidates[1].pos);
    const float md0 = Vector::Distance(myPos, candidates[0].pos);
    const float d1 = Vector::Distance(candidates[1].pos, candidates[0].pos);
    // Noise margin: push the point further along the path.
    float add = ball_rand * bd0 + player_rand * md0;
    if (roots == 2) {
        // With two roots the margin may not carry the point past the second root; with four, a
        // margin beyond the first interval moves the pair to the second one, less the gap from
        // root 0 to root 2, never below 0.
        add = std::min(add, d1);
    } else if (add > d1) {
        add = std::max(0.0f, add - Vector::Distance(candidates[2].pos, candidates[0].pos));
        candidates[0] = candidates[2];
        candidates[1] = candidates[3];
    }

    const Vector foot = ballLine.ClosestPointTo(myPos);
    const float pd = Vector::Distance(foot, ballPos);
    const bool onLine = MyKickableArea() >= ballLine.DistanceToPoint(myPos);
    Vector target;
    if (onLine) {
        target = OnLinePriority(candidates[0].pos, candidates[1].pos) <= 0 ? candidates[0].pos : candidates[1].pos;
    } else {
        // Off the line the default is the second root pulled back by the margin; when my foot
        // point on the path, less the margin, comes before the first root, the first root pushed
        // on by the margin; when the foot lies between the roots, the first root pushed on to at
        // least the foot, at most bd1.
        Vector base = candidates[1].pos;
        float offset = -add;
        if (pd - add < bd0) {
            base = candidates[0].pos;
            offset = add;
        } else if (ballLine.InBetween(foot, candidates[0].pos, candidates[1].pos)) {
            base = candidates[0].pos;
            offset = std::min(bd1, std::max(add, Vector::Distance(foot, candidates[0].pos)));
        }
        // Capped at maxTravel so the target lies on the part of the path the ball reaches.
        const float length = std::min(Vector::Distance(base, ballPos) + offset, maxTravel);
        target = ballPos + (base - ballPos).ScaledToLength(length);
    }

    answer.angleErr = kRootAngleErr;
    answer.numCyc = candidates[0].numCyc;
    answer.dashPow = candidates[0].dashPow;
    // Rounding down and asking where the ball is after k cycles puts answer.pos on the ball's own
    // track, not at target.
    const int k = static_cast<int>(std::floor(BallCyclesToDistance(Vector::Distance(target, ballPos), u)));
    BallStateAfterCycles(k, ballPos, ballVel, answer.pos);
    answer.status = IS_Found;

    if (!onLine) {
        // Where the ball crosses my body line I may take it without turning.
        const Ray bodyRay(myPos, myBody);
        Vector cross;
        if (bodyRay.IntersectRay(ballRay, cross)) {
            const int nt = static_cast<int>(std::ceil(BallCyclesToDistance(Vector::Distance(cross, ballPos), u)));
            const Vector next = PredictMyPositionFromState(0, 1, p, false, problem, 0);
            const float err = GetNormalizeAngleDeg((answer.pos - next).Direction() - myBody);
            // The crossing is taken only when facing the answer would need more than the angle
            // error and the ball reaches the crossing within the first interval.
            if (std::fabs(err) > answer.angleErr && candidates[0].numCyc <= nt && nt <= candidates[1].numCyc) {
                answer.pos = cross;
                answer.numCyc = candidates[0].numCyc;
                TraceLog(60, "SmartCanGetThere: go without turn!!!");
            }
        }
    }
    return answer;
}

// Answers at most 0 for the first point. A first point at x at most -35 always wins; otherwise
// each metre further in x counts twice against one metre nearer y = 0. Example: (10, 5) and (12,
// 2) give 4 + 3 = 7, so the second.
float ActionInfo::OnLinePriority(const Vector& first, const Vector& second)
{
    if (first.x <= -35)
        return -1;
    return 2 * (second.x - first.x) + (std::fabs(first.y) - std::fabs(second.y));
}

void ActionInfo::TraceInterceptInfo(const char* title, const InterceptInfo& record) const
{
    TraceLog(60, "%s: status %d cyc %d pos (%.2f, %.2f) dash %.2f angle err %.2f", title, record.status,
             record.numCyc, static_cast<double>(record.pos.x), static_cast<double>(record.pos.y),
             static_cast<double>(record.dashPow), static_cast<double>(record.angleErr));
}
