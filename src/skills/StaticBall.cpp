/*
 * This walks the player, one call per cycle, to the kicking spot behind a ball that lies still
 * before a set-play kick. Each call aims the neck at the ball and takes at most one body step. Far
 * from the ball it uses go_to_point. Near it, it first stops, turns toward the spot, then dashes
 * with a speed that decay brings to rest on the spot. It returns 1 once standing there without
 * moving.
 */
#include "skills/StaticBall.h"

#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/TeamPositioning.h"
#include "utility/MyError.h"

namespace {

constexpr int kTraceLevel = 50;
constexpr int kDetailLevel = 60;

}  // namespace

int go_to_static_ball(float angle)
{
    const Vector ball = Mem->BallAbsolutePosition();
    TraceLog(kTraceLevel, "go_to_static_ball: ball at (%.1f, %.1f) for kick angle %.2f", static_cast<double>(ball.x),
             static_cast<double>(ball.y), static_cast<double>(angle));
    // A lost ball is only reported; the last stored position is still used.
    if (Mem->BallPositionValid() == 0)
        MyError("go_to_static_ball: lost ball");

    // In our kick-in the spot stands back for the hardest kick.
    const float spotDistance = Mem->CurrentPlayMode == PM_MyKickIn ? Mem->hardest_kick_ball_dist
                                                                   : Mem->MyPlayerSize() + Mem->ball_size + 0.1f;
    const Vector spot = ball + VectorFromPolar(spotDistance, angle);

    Mem->turn_neck(Mem->LimitNeckTurn(Mem->GetBall().get_ang_from_neck()));

    if (Mem->DistanceTo(spot) <= Mem->static_kick_dist_err) {
        if (Mem->MySpeed() > 0) {
            TheTeamPositioning().StopMoving();
            return 0;
        }
        return 1;
    }

    if (Mem->BallDistance() > 2 * Mem->MyKickableArea()) {
        TraceLog(kTraceLevel, "go_to_static_ball: far away, using go_to_point");
        const float power = Mem->MyStamina() < 0.7f * Mem->stamina_max ? Mem->MyStaminaIncMax() : Mem->maxpower;
        if (go_to_point(spot.x, spot.y, 0, power, 1, false) != 0)
            MyError("go_to_static_ball: far away, why didn't go_to_point do anything?");
        return 0;
    }

    // Near: face the spot unless it already lies ahead close to my body line.
    const float heading = Mem->AngleTo(spot);
    Line bodyLine;
    bodyLine.LineFromRay(Ray(Mem->MyPos(), static_cast<AngleDeg>(Mem->MyBodyAng())));
    const bool offLine = bodyLine.DistanceToPoint(spot) > Mem->static_kick_dist_err;
    if (std::fabs(heading) > 90 || (offLine && std::fabs(heading) > Mem->static_kick_ang_err)) {
        if (Mem->MySpeed() > 0) {
            TheTeamPositioning().StopMoving();
        } else {
            TraceLog(kDetailLevel, "go_to_static_ball: turning to target_point");
            Mem->turn(heading);
        }
        return 0;
    }

    // A speed that, decaying each cycle, carries me exactly to the spot.
    const float wanted = (1 - Mem->MyPlayerDecay()) * Mem->DistanceTo(spot);
    const float incMax = Mem->MyStaminaIncMax();
    // Power is clamped between minus half and the whole of the stamina recovery rate.
    const float power = std::max(-incMax / 2, std::min(incMax, Mem->DashPowerFor(wanted - Mem->MySpeed(), 1)));
    TraceLog(kDetailLevel, "go_to_static_ball: targ_speed: %.2f\tMySpeed: %.2f\tdash_pow: %.2f",
             static_cast<double>(wanted), static_cast<double>(Mem->MySpeed()), static_cast<double>(power));
    // A dash of power 1 or less counts as already there, and nothing is queued.
    if (std::fabs(power) <= 1)
        return 1;
    Mem->dash(power);
    return 0;
}
