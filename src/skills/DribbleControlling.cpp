// Dribble: the controlling dribble: dash while the rolling ball stays kickable, else
// a small kick to a place beside my path, chosen by where the ball lies.
#include <cmath>

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/ActionInfo.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "skills/Kick.h"
#include "skills/OnBallQueries.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

constexpr int kTraceLevel = 10;
// The body counts as pointing along the dribble within this.
constexpr float kFrameTolerance = 10;
// A trace point lies this far round from the path's side direction.
constexpr float kTraceTilt = 5;

}  // namespace

// Returns the body direction once it is within kFrameTolerance of target_angle, else target_angle
// itself.
float Dribble::FrameDirection() const
{
    const float body = Mem->MyBodyAng();
    return std::fabs(GetNormalizeAngleDeg(body - target_angle)) <= kFrameTolerance ? body : target_angle;
}

// In the frame, x points forward and y toward +90°; s is the player size. Areas 1–3 lie ahead (y ≤
// -s, between, y ≥ s), 4 and 8 beside (y > 0, y ≤ 0), and 5–7 behind (y ≥ s, between, y ≤ -s).
// Example: frame 0°, s 0.3 and offset (0.5, 0.1) give area 2.
int Dribble::GetBallAreaNum(const Vector& ball, const Vector& player) const
{
    // Turned by a rotation matrix, so that a frame along an axis keeps the
    // area borders exact.
    const float f = FrameDirection();
    const Vector d = ball - player;
    const Vector rel(d.x * CosDeg(f) + d.y * SinDeg(f), d.y * CosDeg(f) - d.x * SinDeg(f));
    const float s = Mem->MyPlayerSize();
    if (rel.x > s) {
        if (rel.y <= -s)
            return 1;
        return rel.y >= s ? 3 : 2;
    }
    if (rel.x >= -s)
        return rel.y > 0 ? 4 : 8;
    if (rel.y >= s)
        return 5;
    return rel.y <= -s ? 7 : 6;
}

Vector Dribble::TracePoint(int side, const Vector& player) const
{
    // Side 2 lies at +90° from the frame and side 1 at -90°.
    const float g = side == 2 ? 1.0f : -1.0f;
    const float q = GetNormalizeAngleDeg(g * 90 + FrameDirection());
    const Vector point = player + VectorFromPolar((close_radius + mid_radius) / 2, q);
    const Line tilted(Ray(player, GetNormalizeAngleDeg(q - g * kTraceTilt)));
    // Projecting onto a line turned 5° toward the frame direction moves the point slightly forward
    // and shortens it by a factor of cos 5°.
    return tilted.ClosestPointTo(point);
}

int Dribble::ChooseSide(const Vector& player) const
{
    const Vector a1 = TracePoint(1, player);
    const Vector a2 = TracePoint(2, player);
    // Away from the lines, the side whose trace point is nearer the ball wins; a tie goes to side
    // 2.
    if (Mem->PitchRect.Shrink(2 * Mem->MyPlayerSize()).IsInside(player)) {
        const Vector ball = Mem->BallAbsolutePosition();
        return Vector::Distance(a2, ball) > Vector::Distance(a1, ball) ? 1 : 2;
    }
    // Near the line: keep the ball on the side away from it.
    const Vector edge = Mem->PitchRect.NearestBoundaryPoint(player);
    // Near the line, a tie goes to side 1.
    return Vector::Distance(edge, a2) > Vector::Distance(edge, a1) ? 2 : 1;
}

// Returns 0 when an action was issued or planned, and 1 when the dribble cannot go on.
int Dribble::ControllingDribble(Vector* planned)
{
    const Vector me = Mem->MyPos();
    const float body = Mem->MyBodyAng();
    const float dev = GetNormalizeAngleDeg(body - target_angle);
    const Vector ball = Mem->BallAbsolutePosition();
    const Vector bv = Mem->BallVelocityValid() != 0 ? Mem->BallAbsoluteVelocity() : Vector(0, 0);
    const Vector bn = ball + bv;
    const float rel = reliable_kick_area;

    if (!Mem->PitchRect.IsInside(me)) {
        TraceLog(kTraceLevel, "CD: i outside of field so can not go dribble");
        return 1;
    }

    const Vector edge = Mem->PitchRect.NearestBoundaryPoint(me);
    // Turns first when the body is more than 10° off, or more than 1° off within 2 m of the
    // field's edge.
    if (std::fabs(dev) > kFrameTolerance || (Mem->DistanceTo(edge) < 2 && std::fabs(dev) > 1)) {
        return TurnWithBall(target_angle, planned) ? 0 : 1;
    }

    // A dash, when the ball rolls on to where it stays safely kickable.
    const float power = Mem->LimitDashPowerByStamina(Mem->maxpower);
    const Vector myVel = Mem->MyVelValid() != 0 ? Mem->OwnVel : Vector(0, 0);
    // My place next cycle after a full dash, cut to what stamina allows.
    const Vector afterDash =
        me + myVel + Mem->DashAcceleration(power, body, Mem->MyEffort());
    const float d = Vector::Distance(bn, afterDash);
    // bn is the ball's next place from its current velocity. Example with reliable_kick_area 1.0:
    // a gap of 0.9 always allows the dash, while 0.97 allows it only when the ball velocity
    // confidence is at least 0.95.
    if ((d < 0.95f * rel || (d < rel && Mem->BallVelocityValid() >= 0.95f)) && !Mem->DashCollidesWithBall(power, 0)) {
        if (planned != nullptr) {
            *planned = bn;
        } else {
            TraceLog(kTraceLevel,
                     "CD:after dash ball will be on trace and kickable, so make dash(dist: %.2f;"
                     "reliable_kick_area %.2f)",
                     d, rel);
            ControllingDribbleLook(d, bv);
            Mem->dash(power);
        }
        return 0;
    }

    // A kick to the trace beside my path.
    const int area = GetBallAreaNum(ball, me);
    const int side = ChooseSide(me);
    TraceLog(kTraceLevel, "CD: GetBallAreaNum return %d", area);
    int k = 3;
    Vector aim;
    switch (area) {
    case 1:
    case 2:
    case 3:
    case 6:
        aim = TracePoint(side, DribbleMyPositionAfter(3));
        break;
    case 5:
    case 7:
        k = 4;
        aim = TracePoint(side, DribbleMyPositionAfter(4));
        break;
    case 4:
    case 8: {
        const Vector r = (ball - me).Rotate(-body);
        // The ball goes ahead along the body by kickable area / (1.6 - 0.5 x). Example: kickable
        // area 1.0 and x = 0.2 give 1 / 1.5 ≈ 0.67 m.
        aim = DribbleMyPositionAfter(3) + VectorFromPolar(Mem->MyKickableArea() / (1.6f - 0.5f * r.x), body);
        TraceLog(kTraceLevel, "rel_pos=(%.2f;%.2f)", r.x, r.y);
        // A ball lying close to my body line goes to the trace point instead.
        if (std::fabs(r.y) < 0.65f * rel) {
            TraceLog(kTraceLevel, "Selecet alternative solution");
            aim = TracePoint(side, DribbleMyPositionAfter(3));
        }
        break;
    }
    default:
        MyErrorF("Wrong param %d in GetBallAreaNum", area);
        return 1;
    }
    // The ball covers vel times the decay series sum over k cycles, so this speed brings it to aim
    // after k cycles.
    Vector vel = (aim - ball) / Mem->BallDecaySeriesSum(k);

    // Not into my body next cycle...
    const Vector meNext = me + Mem->OwnVel;
    const float touching = Mem->MyPlayerSize() + Mem->ball_size;
    // w is the ball's offset from me next cycle, after the kick.
    Vector w = ball + vel - meNext;
    // Within 0.02 of touching, the ball is pushed out to 0.2 beyond touching along the same
    // offset, and vel is recomputed to land there.
    if (w.Length() <= touching + 0.02f) {
        TraceLog(kTraceLevel,
                 "CD: predict collision with new vel in next cycle, so correct vel vel(%.2f,%.2f) old dist %f", vel.x,
                 vel.y, w.Length());
        w = w.ScaledToLength(touching + 0.2f);
        vel = meNext + w - ball;
    }
    // ...and not out of my reach either.
    if (w.Length() >= rel) {
        TraceLog(kTraceLevel, "CD: predict lose ball in next cycle after kick, with dist %.2f", w.Length());
        Vector first, second;
        // Cuts the ball's path where it crosses a circle of 0.95 reliable_kick_area around my next
        // position.
        const int crossings = Ray(ball, vel).RayCircleIntersect(0.95f * rel, meNext, first, second);
        if (crossings == 1) {
            vel = first - ball;
        } else if (crossings == 2) {
            vel = second - ball;
        } else {
            TraceLog(kTraceLevel, "CD:found no answer, move to base");
            // With no crossing, the ball goes 0.11 beyond touching, straight ahead of my next
            // position along my body.
            vel = DribbleMyNextPosition() + VectorFromPolar(touching + 0.11f, body) - ball;
        }
    }

    // Planning stops here, before any look or kick is requested.
    if (planned != nullptr) {
        *planned = ball + vel;
        return 0;
    }
    ControllingDribbleLook(w.Length(), vel);
    if (vel.x == 0 && vel.y == 0) {
        TheOnBallQueries().SharedKick().ExecuteStopBall();
    } else {
        TraceLog(kTraceLevel,
                 "CD: make kick with vel (%.2f,%.2f); dist after kick %.3f (collision val: %.3f;kickable area %.2f)",
                 vel.x, vel.y, w.Length(), touching, Mem->MyKickableArea());
        own_kick.SmartKickToGlobalAngle(vel.Length(), vel.Direction(), KT_Fast);
    }
    // A kick withdrawn for leaving the field counts as failure.
    return WithdrawKickOutOfField() ? 1 : 0;
}

// Chooses what to look at: the ball alone when it ends near the edge of reach or close to touching
// me; otherwise the view ahead and, beyond x 25, across the field and at their goalie.
void Dribble::ControllingDribbleLook(float distanceAfter, const Vector& ballVelocity)
{
    float buffer = Mem->collision_buffer;
    // A slow ball needs only half the collision buffer.
    if (ballVelocity.Length() < 1.5f)
        buffer /= 2;
    if (distanceAfter >= 0.9f * reliable_kick_area ||
        (0.2f < distanceAfter && distanceAfter < Mem->MyPlayerSize() + Mem->ball_size + buffer)) {
        TheVisualControl.RequestSeeBall(0, WithoutTurn, VW_Unknown, -1);
        return;
    }
    const Vector ahead = Mem->MyPos() + VectorFromPolar(5, Mem->MyBodyAng());
    // The opponent nearest a point 5 m ahead along my body; 0 means there is none.
    const int o = Mem->ClosestOpponentTo(ahead);
    if (o != 0)
        TheVisualControl.RequestSeeOpponent(o, 3, WithoutTurn, VW_Unknown, -1);
    else if (Mem->MyX() < 33)
        TheVisualControl.RequestSeePosition(ahead, 10, 3, WithoutTurn, VW_Narrow);
    if (Mem->MyX() > 25) {
        // Looks across to y -30 or 30, on the side opposite my own y.
        TheVisualControl.RequestSeePosition(Vector(Mem->MyX(), Mem->MyY() > 0 ? -30.0f : 30.0f), 5, 15, WithoutTurn,
                                            VW_Narrow);
        TheVisualControl.RequestSeeOpponent(Mem->TheirGoalieNumber, 2, WithoutTurn, VW_Unknown, -1);
    }
}
