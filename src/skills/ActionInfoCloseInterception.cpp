// ActionInfo: the interception of a ball within a cycle or two of me.
#include <algorithm>
#include <cmath>

#include "geometry/Intersections.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/ActionInfo.h"
#include "skills/Dribble.h"
#include "skills/OnBallQueries.h"
#include "skills/PlanningGuard.h"
#include "skills/TeamPositioning.h"
#include "utility/MyError.h"

namespace {

// The angle between direction and body, in degrees from 0 to 180.
float AbsAngleOff(float direction, float body)
{
    return std::fabs(GetNormalizeAngleDeg(direction - body));
}

}  // namespace

// Tries in order: the ball rolling into kickable range with no dash, one dash along the body, a
// turn then a dash, and two dashes. The first that works fills r; if none does, status stays
// IS_NotComputed.
InterceptInfo ActionInfo::CloseBallInterception(float p, int lookahead, const Vector& ballPos, const Vector& ballVel)
{
    InterceptInfo r;
    r.askedDashPow = p;
    r.lookahead = lookahead;
    r.status = IS_NotComputed;
    r.angleErr = 5.0f;
    // The step of one dash at power p, used to place the reported two-cycle positions.
    const float e = MyDashPowerRate() * p;
    const float body = MyBodyAng();

    // b1 and v1 are the ball's position and velocity next cycle; m1 is my position next cycle
    // without dashing.
    const Vector b1 = ballPos + ballVel;
    const Vector v1 = ballVel * ball_decay;
    const Vector m1 = PredictOwnPositionAfterDashes(1, 0, 0);
    const Ray bodyRay(m1, body);
    const Line bodyLine(bodyRay);
    // The distance at which my body touches the ball.
    const float contact = MyPlayerSize() + ball_size + collision_buffer;

    // The ball rolls into reach by itself.
    if (CurrentPlayMode == PM_PlayOn || CurrentPlayMode == PM_MyPenaltyTaken) {
        const float gap = Vector::Distance(b1, m1);
        const int opponent = ClosestOpponentTo(b1);
        // Free when no nearest opponent is known, or when he is more than 2.0 from b1.
        const bool free = opponent == 0 || PlayerDistanceTo(TheirSide, opponent, b1) > 2.0f;
        if (gap < MyKickableArea() - 0.1f && free) {
            r.status = IS_NextCycle;
            r.numCyc = 1;
            r.dashPow = 0;
            PlanningGuard keepPending(*this);
            // Aims at b1 itself when a shot is likely, an opponent is within 1.0 of the ball, or
            // the ball comes nearly into contact; otherwise it aims at the dribble target.
            if (TheOnBallQueries().ShootProbability(MyNumber, 1.0f, b1) > 0.8f || ClosestOpponentToBallDistance() < 1.0f ||
                (0.2f < gap && gap < contact))
                r.pos = b1;
            else
                r.pos = SelectMyDribbleTarget();
            return r;
        }
    }

    // One dash along the body line onto the ball's next position.
    Vector s1, s2;
    // The body-line points where a dash leaves me just touching b1.
    const int meets = LineCircleIntersect(bodyLine, contact, b1, s1, s2);
    if (meets > 0) {
        Vector s = s1;
        if (meets == 2) {
            const float off1 = AbsAngleOff((b1 - s1).Direction(), body);
            const float off2 = AbsAngleOff((b1 - s2).Direction(), body);
            // s2 is taken when b1 lies ahead of it, within 90 degrees of the body; otherwise s1 is
            // kept, with an error logged if b1 is behind both.
            if (off2 < 90)
                s = s2;
            else if (off1 >= 90)
                MyErrorF("CloseBallInterception: 1 ahead, neither solution looks good %.2f %.2f",
                         static_cast<double>(off1), static_cast<double>(off2));
        }
        const float along = Vector::Distance(m1, s);
        // Signed distance: a point behind the body ray asks for a backward dash.
        const float q = DashPowerFor(bodyRay.IsAhead(s) ? along : -along, 1);
        // The power is kept only if the predicted position after that dash really reaches b1.
        if (Vector::Distance(b1, PredictOwnPositionAfterDashes(1, q, 0)) < MyKickableArea()) {
            r.status = IS_Found;
            r.numCyc = 1;
            r.dashPow = q;
            // The reported position uses p with q's sign, not q itself.
            r.pos = m1 + DashAcceleration(q > 0 ? p : -p, body, 1);
            return r;
        }
    }

    // Two cycles: turn and dash, or two dashes.
    const Vector b2 = b1 + v1;
    const Vector m2 = PredictOwnPositionAfterDashes(2, 0, 0);
    const float toBall = (b2 - m2).Direction();
    // A turn then a dash is tried only when the ball's direction is more than
    // max_go_to_point_angle_err off the body.
    if (AbsAngleOff(toBall, body) > static_cast<float>(max_go_to_point_angle_err)) {
        const Vector t = PredictOwnPositionAfterDashes(toBall - body, 2, p, true, 0);
        if (Vector::Distance(t, b2) < MyKickableArea()) {
            r.status = IS_Found;
            r.numCyc = 2;
            r.dashPow = p;
            r.pos = m1 + VectorFromPolar(e, toBall);
            return r;
        }
    }
    // Otherwise, or when the turn plan misses, two dashes straight along the body.
    const Vector t = PredictOwnPositionAfterDashes(2, p, 0);
    if (Vector::Distance(t, b2) < MyKickableArea()) {
        r.status = IS_Found;
        r.numCyc = 2;
        r.dashPow = p;
        r.pos = m1 + VectorFromPolar(e, body);
        return r;
    }
    return r;
}

// Sends the goalie's dash or turn itself and returns 1 once a one- or two-cycle catch plan is
// found, or 0 when none is.
int ActionInfo::GoalieCloseBallInterception(const Vector& ballPos, const Vector& ballVel)
{
    const float body = MyBodyAng();
    const Vector m1 = PredictOwnPositionAfterDashes(1, 0, 0);
    const Vector b1 = ballPos + ballVel;
    const Vector v1 = ballVel * ball_decay;
    const Ray bodyRay(m1, body);
    const Line bodyLine(bodyRay);
    const float ballDistance = DistanceTo(BallAbsolutePosition());

    // A one-cycle catch is tried only for a ball within one player step, one ball step and catch
    // range.
    if (ballDistance < player_speed_max + ball_speed_max + catchable_area_l) {
        // The dash aims at the foot of the perpendicular from b1 to my body line.
        const Vector foot = bodyLine.ClosestPointTo(b1);
        const float along = Vector::Distance(m1, foot);
        const float q = DashPowerFor(bodyRay.IsAhead(foot) ? along : -along, MyEffort());
        // Only where the next cycle's catch is one the server can execute.
        const Vector me1 = PredictOwnPositionAfterDashes(1, q, 0);
        if (Vector::Distance(b1, me1) < catchable_area_l && AimCatch(b1, me1, body).reaches) {
            Mem->dash(q);
            return 1;
        }
    }
    // Nothing is tried beyond two full-speed ball steps, two player steps and catch range.
    if (ballDistance >= ball_speed_max * (ball_decay + 1) + 2 * player_speed_max + catchable_area_l)
        return 0;

    const Vector b2 = b1 + v1;
    const Vector m2 = PredictOwnPositionAfterDashes(2, 0, 0);
    const float toBall = (b2 - m2).Direction();
    if (AbsAngleOff(toBall, body) > 7) {
        const Vector t = PredictOwnPositionAfterDashes(toBall - body, 2, maxpower, true, 0);
        // The turn plan needs a tighter margin, 0.9 of catchable_area_l, than the straight dash
        // below.
        if (Vector::Distance(t, b2) < 0.9f * catchable_area_l) {
            // Face the point: a turn only when the body is not already on it.
            const float turn = PredictedAngleTo(b2);
            // A turn under 1 degree is not sent, but the plan still counts as found.
            if (std::fabs(turn) >= 1)
                Mem->turn(turn);
            return 1;
        }
    }
    // A straight dash at maxpower, again only if AimCatch says the catch reaches.
    const Vector me2 = PredictOwnPositionAfterDashes(2, maxpower, 0);
    if (Vector::Distance(me2, b2) < catchable_area_l && AimCatch(b2, me2, body).reaches) {
        Mem->dash(maxpower);
        return 1;
    }
    return 0;
}
