// PlayPosition: the remembered teammate states and their prediction one cycle at a time.
#include <algorithm>
#include <cmath>

#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "onball/ThroughPassState.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"
#include "worldmodel/MotionStep.h"
#include "worldmodel/PlayMode.h"

namespace {

// Takes a value when it is known and not older than what is held: its
// confidence has not fallen since the last refresh or since last cycle.
// The value is asked for only then, since an unknown one is reported.
template <class Get, class T>
bool Refresh(float conf, Get value, T& held, float& heldConf, float& lastConf)
{
    // A confidence of 0 is never taken, and otherwise either test is enough. With held 0.9 and
    // last 0.6, a new 0.7 is taken because it rose since last cycle, while a new 0.5 after 0.6 is
    // not, and the older 0.9 value stays.
    const bool fresh = conf != 0 && (conf >= heldConf || conf >= lastConf);
    if (fresh) {
        held = value();
        heldConf = conf;
    }
    lastConf = conf;
    return fresh;
}

} // namespace

void PlayPosition::UpdateTmPredictPos()
{
    if (Mem->CurrentPlayMode != PM_PlayOn)
        return;
    // A plan starts here, before the teammates are predicted: a running
    // scenario then tells where its players go.
    TheScenarioManager.TryStartScenario();

    const bool predict = Mem->BallPositionValid() != 0 && FastestTeammate() == Mem->MyNumber;
    for (int n = 1; n <= kPlayers; ++n) {
        if (Mem->TeammatePositionValid(n) == 0 || n == Mem->MyGoalieNumber || n == Mem->MyNumber)
            continue;
        const int k = n - 1;
        Refresh(Mem->TeammateVelocityValid(n), [n] { return Mem->TeammateAbsoluteVelocity(n); }, tm_vel[k],
                tm_vel_conf[k], tm_vel_conf_last[k]);
        Refresh(Mem->TeammateBodyAngleValid(n), [n] { return Mem->TeammateAbsoluteBodyAngle(n); }, tm_body[k],
                tm_body_conf[k], tm_body_conf_last[k]);
        // seen is true when this cycle's position was taken, and the prediction below then leaves
        // it as observed.
        const bool seen = Refresh(Mem->TeammatePositionValid(n), [n] { return Mem->TeammateAbsolutePosition(n); },
                                  tm_pos[k], tm_pos_conf[k], tm_pos_conf_last[k]);

        // Only offensive teammates get a decision and a predicted move.
        if (!predict || PlaysOffense(n) != 1)
            continue;
        tm_predict_time[k] = Mem->CurrentTime;
        Vector target;
        float tolerance = 0;
        // A running scenario's target comes before the offside check and the through pass.
        if (TheScenarioManager.IsRunning() && TheScenarioManager.ScenarioTargetForPlayer(n, target, tolerance))
            decision = PositioningDecision(PositioningDecision::kGoToPoint, target, tolerance, Mem->maxpower,
                                           "go to pos in scenario");
        else if (!PredictOffsideMove(n)) {  // that one writes its own decision
            if (TheThroughPassState.IsInThroughPass(n))
                decision = PositioningDecision(PositioningDecision::kGoToPoint, TheThroughPassState.Target(),
                                               static_cast<float>(Mem->max_go_to_point_angle_err), Mem->maxpower,
                                               "go to pos in through pass");
            else
                OffenseBehavior(n);
        }
        // decision is one member that each branch writes for the current teammate, so it is copied
        // out before the next teammate overwrites it.
        tm_decision[k] = decision;
        // Without a fresh position, the held state is moved one cycle by the decision just made.
        if (!seen)
            AdvanceTmPrediction(n);
    }
}

bool PlayPosition::PredictOffsideMove(int n)
{
    // On false, decision is left as it was; on true, it has been written.
    if (!Mem->IsTeammateOffside(n))
        return false;
    if (Mem->TeammateInterceptionValid(n) && Mem->FastestTeammateToBall() == n)
        decision = PositioningDecision(PositioningDecision::kGetBall, "get ball then player in offside");
    else
        decision = PositioningDecision(PositioningDecision::kGoToPoint, Vector(-50, GetTeammatePosition(n).y), 5,
                                       Mem->maxpower, "get on side");
    return true;
}

void PlayPosition::AdvanceTmPrediction(int n)
{
    if (n < 1 || n > kPlayers)
        return;
    const int k = n - 1;
    // position, velocity and body refer into the held arrays, so the prediction replaces them in
    // place.
    PositioningDecision& d = decision;
    Vector& position = tm_pos[k];
    Vector& velocity = tm_vel[k];
    float& body = tm_body[k];
    Vector acceleration(0, 0);

    // Turning to the ball only sets the body, and acceleration stays zero, so the player still
    // drifts in MoveOneCycle.
    if (d.type == PositioningDecision::kTurnToBall) {
        body = (Mem->BallAbsolutePosition() - position).Direction();
    } else {
        if (d.type == PositioningDecision::kGetBall) {
            d.angle_tolerance = 5;
            d.point = Mem->TeammateInterceptionValid(n) ? Mem->TeammateInterceptionPoint(n)
                                                        : Mem->BallAbsolutePosition();
        }
        // Within at_point_buffer of the point the player neither turns nor dashes, only drifts.
        if (Vector::Distance(d.point, position) > Mem->at_point_buffer) {
            const float angle = GetNormalizeAngleDeg((d.point - position).Direction() - body);
            // A cycle either turns or dashes, and a turn is clamped to what the speed allows. With
            // body 0, the point at 90, tolerance 10 and most 60, the body becomes 60 and the dash
            // waits for a later cycle.
            if (std::fabs(angle) > d.angle_tolerance) {
                const float most = Mem->EffectiveTurn(Mem->maxmoment, velocity.Length());
                body = GetNormalizeAngleDeg(body + std::clamp(angle, -most, most));
            } else {
                const float rate = Mem->TeammateEffortMax(n) * Mem->TeammateDashPowerRate(n);
                acceleration = VectorFromPolar(rate * d.dash_power, body);
            }
        }
    }
    // Every branch reaches this step, so even a player who only turns moves by his velocity.
    MoveOneCycle(position, velocity, acceleration, Mem->TeammateSpeedMax(n), Mem->TeammateDecay(n));
}
