// Positioning: going home, keeping a line, the teammate nearest to a point and the tactics' dash power.
#include <cmath>

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "positioning/Positioning.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

namespace {

constexpr float kHalfPower = 50;
constexpr float kFullPower = 100;
// Farther from the ball than this along the pitch, a line keeper may rest
// a little farther off his point.
constexpr float kFarFromBallX = 25;
constexpr float kRestDistance = 2.5f;

} // namespace

// kMyHome is replaced by my formation home; any other point is used as given.
bool Positioning::GoToHomePosition(const Vector& point, float dashPower)
{
    Vector target = point;
    if (target == MyHome())
        target = GetHomePosition(Mem->MyNumber);
    Mem->DebugLog(30, "GoToHomePosition:  going to home position (%.1f, %.1f)", static_cast<double>(target.x),
                  static_cast<double>(target.y));
    // A power above maxpower means the tactics choose one.
    if (dashPower > Mem->maxpower)
        dashPower = PlayerDashPowerWithTactics(Mem->MyNumber);
    // Behind our last line an attacker is out of the play: back up quickly.
    if (Mem->MyX() <= Mem->OurOffsideLineX + 0.5f && GetMyRole() > PR_Defender)
        dashPower = Mem->maxpower;
    if (go_to_point(target.x, target.y, Mem->at_point_buffer, dashPower, DM_Anyone, false) == 1) {
        Mem->DebugLog(30, "GoToHomePosition:  Already there");
        face_only_body_to_ball();
        return false;
    }
    return true;
}

void Positioning::MoveToPosAlongLine(const Vector& point, float direction, float lineTolerance, int sign,
                                     float angleTolerance, float correction)
{
    const Vector me = Mem->MyPos();
    const Line line{Ray(point, direction)};
    const Vector foot = line.ClosestPointTo(me);
    const float offLine = Vector::Distance(me, foot);
    const float alongLine = Vector::Distance(point, foot);
    Mem->DebugLog(50, "MoveToPosAlongLine: y difference to defend point %.3f", static_cast<double>(alongLine));

    if (offLine > lineTolerance) {
        // Lean back toward the line: which way depends on whether it runs
        // outside or inside me as seen from the pitch centre.
        const Vector crossing = line.Intersection(LineFromTwoPoints(Vector(0, 0), me));
        const int k = crossing.Length() > me.Length() ? 1 : -1;
        direction += static_cast<float>(sign * k) * correction;
    }

    const float body = Mem->MyBodyAng();
    // Off by more than the tolerance, the only command is a turn. No dash happens in the same
    // cycle.
    if (std::fabs(GetNormalizeAngleDeg(direction - body)) > angleTolerance) {
        Mem->DebugLog(50, "MoveToPosAlongLine: angle differs too much body = %f, des = %f", static_cast<double>(body),
                      static_cast<double>(direction));
        const Vector ahead = me + VectorFromPolar(1, direction);
        const int turns = Mem->MyNumTurnsToAngle((ahead - me).Direction());
        Mem->DebugLog(10, "MoveToPosAlongLine: predict %.0f cycles to turn", static_cast<double>(turns));
        // A long turn is made facing the field, from where the play is seen.
        if (turns >= 2 && AngleDiff(body, (Vector(0, 0) - me).Direction()) > 20)
            face_only_body_to_point(0, 0);
        else
            face_only_body_to_point(ahead.x, ahead.y);
        return;
    }

    const int mode = Mem->CurrentPlayMode;
    const bool precise =
        mode == PM_PlayOn || mode == PM_TheirPenaltyTaken || Mem->MyStamina() >= 0.95f * Mem->stamina_max;
    const float buffer = precise ? 0.3f : 1.0f;
    const Vector ball = Mem->BallAbsolutePosition();
    // It dashes while the foot is at least a buffer from the point. With the ball more than 25 m
    // away in x, it may stay up to 2.5 m off. For example, a 1.5 m gap with the ball 30 m away
    // rests.
    if (alongLine >= buffer && !(std::fabs(ball.x - me.x) > kFarFromBallX && alongLine < kRestDistance)) {
        DashToPoint(point, kNoPower);
        return;
    }

    Mem->DebugLog(50, "MoveToPosAlongLine: can rest (buffer=%.2f)", static_cast<double>(buffer));
    const float width = Mem->pitch_width;
    // At rest it faces the touch line on the ball's side, but only when the ball is off the centre
    // line by over 5 m and lies more than 8 m per needed turn away. Otherwise no command is
    // queued.
    const Vector side(me.x, ball.y > 0 ? width : -width);
    const int turns = Mem->MyNumTurnsToAngle((side - me).Direction());
    Mem->DebugLog(10, "Number cycles to turn to angle %.2f = %.0f", static_cast<double>((side - me).Direction()),
                  static_cast<double>(turns));
    if (std::fabs(ball.y) > 5 && Mem->DistanceTo(ball) > 8.0f * static_cast<float>(turns))
        face_only_body_to_point(side.x, side.y);
}

// The comparison uses >=, so the later number wins a tie. A distance over 1000 m never counts.
int Positioning::ClosestTeammateToPoint(int roleMask, int sideMask, const Vector& point)
{
    int closest = 0;
    float bound = 1000;
    int cursor = RoleIterBegin();
    while (cursor != RoleIterEnd()) {
        const int n = NextPlayerWithRole(cursor, roleMask, sideMask);
        if (n == 0)
            break;
        if (Mem->TeammatePositionValid(n) == 0)
            continue;
        const float distance = Mem->TeammateDistanceTo(n, point);
        if (bound >= distance) {
            bound = distance;
            closest = n;
        }
    }
    return closest;
}

float Positioning::PlayerDashPowerWithTactics(int n)
{
    // The one-shot full power is used up on the first ask for my own power.
    if (n == Mem->MyNumber && full_power_once) {
        full_power_once = false;
        return kFullPower;
    }
    const int role = GetPlayerRole(n);
    const bool ours = TeammateFirstToBall();
    const bool theirs = OpponentFirstToBall();
    // These tests compare roles by their order. They give half power to players who are not needed
    // at full speed in the current race, and everyone else gets PlayerDashPower.
    if (ours && role <= PR_Midfielder)
        return kHalfPower;
    if (theirs && role == PR_Midfielder)
        return kHalfPower;
    if ((theirs || Mem->BallX() < 0) && role == PR_Forward)
        return kHalfPower;
    if (theirs && Mem->TeammateX(n) > -20 && role <= PR_Defender)
        return kHalfPower;
    return PlayerDashPower(n);
}
