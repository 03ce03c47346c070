// The movement steps of the positioning object.
#include "positioning/Positioning.h"

#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

Positioning::Positioning() = default;

bool Positioning::IsMe(int n) const
{
    return n == Mem->MyNumber;
}

Vector Positioning::PlayerPos(int n) const
{
    return Mem->TeammateAbsolutePosition(n);
}

bool Positioning::MoveToPos(const Vector& target, float angleTolerance, float backDistance, bool stop,
                            float dashPower)
{
    // Aim from where the drift alone takes me, since the command acts next cycle.
    const Vector next = Mem->PredictOwnPositionAfterDashes(1, 0, 0);
    const float toTarget = (target - next).Direction();
    const float angle = GetNormalizeAngleDeg(toTarget - Mem->MyBodyAng());
    const float distance = Mem->DistanceTo(target);
    Mem->DebugLog(40, "MoveToPos: Go to pos (%.2f,%.2f); distance: %.2f", static_cast<double>(target.x),
                  static_cast<double>(target.y), static_cast<double>(distance));

    if (distance < at_target_buffer) {
        Mem->DebugLog(50, "MoveToPos: already at target position");
        // Stopping happens only when asked, when my velocity is known and when my speed exceeds
        // 0.1.
        if (stop && Mem->MyVelValid() && Mem->MySpeed() > 0.1f) {
            Mem->DebugLog(50, "MoveToPos: my speed %.2f, try stop", static_cast<double>(Mem->MySpeed()));
            return StopMoving();
        }
        return false;
    }

    const bool ahead = std::fabs(angle) < angleTolerance;
    // With a tolerance of 20 and an angle of 170, adding 180 gives -10 after normalizing. So a
    // near target behind me is reached by dashing backwards rather than by turning round.
    const bool nearBehind = std::fabs(GetNormalizeAngleDeg(angle + 180)) < angleTolerance && distance < backDistance;
    if (ahead || nearBehind)
        return DashToPoint(target, dashPower);

    // Turning at speed takes several turns: standing first can be quicker, but
    // only worth it for whoever must reach the ball when the drift leads away.
    if (Mem->ShouldStopBeforeTurn(toTarget) && (FastestTeammate() == Mem->MyNumber || Mem->goalie)) {
        const Vector ball = Mem->PredictBallPosition(1);
        // Stopping first is chosen only if the drift alone would carry me farther from the ball's
        // next position.
        if (Vector::Distance(next, ball) > Vector::Distance(Mem->MyPos(), ball)) {
            Mem->DebugLog(10, "MoveToPos: better first stop, and then turn");
            return StopMoving();
        }
    }
    Mem->DebugLog(50, "MoveToPos: turn to ang %f", static_cast<double>(angle));
    // Turns by the relative angle. The dash toward the target then comes in a later call.
    Mem->turn(angle);
    return true;
}

bool Positioning::MoveBackToPos(const Vector& target, float angleTolerance, float dashPower)
{
    const Vector next = Mem->PredictOwnPositionAfterDashes(1, 0, 0);
    float angle = GetNormalizeAngleDeg((target - next).Direction() - Mem->MyBodyAng());
    const float distance = Mem->DistanceTo(target);
    Mem->DebugLog(40, "MoveBackToPos: Go to pos (%.2f,%.2f); distance: %.2f", static_cast<double>(target.x),
                  static_cast<double>(target.y), static_cast<double>(distance));
    // Where the point lies as seen from my back.
    angle = GetNormalizeAngleDeg(angle + 180);

    // Uses half the forward buffer, and always stops leftover motion, because there is no stop
    // flag here.
    if (distance < at_target_buffer / 2) {
        Mem->DebugLog(50, "MoveBackToPos: already at target position");
        if (Mem->MyVelValid() && Mem->MySpeed() > 0.1f) {
            Mem->DebugLog(50, "MoveBackToPos: my speed %.2f, try stop", static_cast<double>(Mem->MySpeed()));
            return StopMoving();
        }
        return false;
    }
    if (std::fabs(angle) < angleTolerance)
        return DashToPoint(target, dashPower);  // the point is behind: a backward dash

    Mem->DebugLog(50, "MoveBackToPos: turn to ang %f", static_cast<double>(angle));
    Mem->turn(angle);
    return true;
}

bool Positioning::DashToPoint(const Vector& point, float dashPower)
{
    const float body = Mem->MyBodyAng();
    const Vector velocity = Mem->MyVelValid() ? Mem->MyVel() : Vector(0, 0);
    // Both the offset and the velocity are rotated into the body frame, so x is the part along my
    // facing.
    const Vector offset = (point - Mem->MyPos()).Rotate(-body);
    const Vector bodyVelocity = velocity.Rotate(-body);

    // What one cycle along the body still needs, less what the drift gives.
    const float needed = std::min(offset.x, Mem->MySpeedMax()) - bodyVelocity.x;
    // Example: with the target 3 m ahead, a top speed of 1.0 and a drift of 0.4 forward, the dash
    // still needs to supply 0.6. An explicit dashPower replaces the computed value.
    float power = Mem->DashPowerFor(needed, Mem->MyEffort());
    if (dashPower != kNoPower)
        power = dashPower;

    const float limited = Mem->LimitDashPowerByStamina(power);
    // The stamina-limited power is used only when it is smaller in magnitude than the requested
    // power.
    if (save_stamina && std::fabs(limited) < std::fabs(power))
        power = limited;
    Mem->DebugLog(50,
                  "DashToPoint: make dash with power %.0f (max_power= %.0f; CorrectDashPowerForStamina=%.2f; "
                  "save_stamina=%.0f)",
                  static_cast<double>(power), static_cast<double>(dashPower), static_cast<double>(limited),
                  save_stamina ? 1.0 : 0.0);
    // Resetting here means a caller who clears save_stamina affects only this one dash.
    save_stamina = true;
    Mem->dash(power);
    return true;
}

bool Positioning::StopMoving()
{
    // Aiming at my own position gives an offset of 0, so the dash only cancels the drift. Drifting
    // 0.3 forward asks for -0.3.
    return DashToPoint(Mem->MyPos(), kNoPower);
}
