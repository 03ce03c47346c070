// PlayPosition: the lead pass points that aim a pass where a teammate is going.
#include <algorithm>

#include "behaviour/PlayPosition.h"
#include "onball/Actions.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

Vector PlayPosition::GetSmartPassPoint(int n, float& speed)
{
    return SmartPassPoint(n, speed, 2, 2.0f, 3, false);
}

Vector PlayPosition::GetSmartPassPoint(int n, float& speed, ForScenario)
{
    return SmartPassPoint(n, speed, 1, 1.0f, 7, true);
}

Vector PlayPosition::SmartPassPoint(int n, float& speed, float sameThreshold, float endSpeed, float maxLead,
                                    bool scenario)
{
    const Vector target = GetTmPredictPos(n);
    Mem->DebugLog(100, "GetSmartPassPoint: for tm %.0f target point is (%.2f,%.2f)", static_cast<double>(n),
                  static_cast<double>(target.x), static_cast<double>(target.y));
    const Vector receiver = GetTeammatePosition(n);
    const Vector toTarget = target - receiver;
    if (toTarget.Length() < sameThreshold * Mem->at_point_buffer) {
        speed = kStandingPassSpeed;
        return receiver;
    }

    const Vector ball = Mem->BallAbsolutePosition();
    const float kickSpeed = Mem->InitialBallSpeedToPoint(receiver, endSpeed);
    const float travel = SolveForSumGeomSeries(kickSpeed, Mem->ball_decay, Vector::Distance(ball, receiver));
    const int kicks = TheActions.EstimateKickCycles(kickSpeed, Mem->AngleFromBallTo(receiver));
    Mem->DebugLog(150, "GetSmartPassPoint: vel: %.2f; cyc_travel: %.0f; kick_cyc: %.0f",
                  static_cast<double>(kickSpeed), static_cast<double>(travel), static_cast<double>(kicks));

    // He runs on at about 1 m per cycle while the ball is kicked and travels.
    const float lead = std::min(static_cast<float>(kicks) + travel, maxLead);
    Vector add = toTarget.ScaledToLength(1) * lead;
    if (add.Length() > toTarget.Length())
        add = toTarget;
    const Vector point = receiver + add;
    speed = kickSpeed;
    if (scenario) {
        // The same cycles over the longer way; never fewer than one, where
        // the series has no first term.
        const int cycles = std::max(1, static_cast<int>(travel + static_cast<float>(kicks)));
        speed = SolveForFirstTermGeomSeries(Mem->ball_decay, cycles, Vector::Distance(ball, point));
    }
    Mem->DebugLog(150, "GetSmartPassPoint: add dist is %.2f (dist to target: %.2f);correct vel: %.2f",
                  static_cast<double>(add.Length()), static_cast<double>(toTarget.Length()),
                  static_cast<double>(speed));
    return point;
}
