// PlayerInfo: the own-motion model: stamina, dashes, turns and where they take me.
#include <algorithm>
#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/MotionStep.h"
#include "worldmodel/PlayerInfo.h"

namespace {

// Every search below ends at its cap, so a power of 0, a turn that never
// gets there or a non-finite value cannot keep the timer handler busy.
constexpr int kMaxCyclesToPoint = 1000;
// FullTurnsToAngle and NumTurnsToAngle return this cap as their count when they reach it, so a
// caller sees 100 turns rather than a separate code for "never".
constexpr int kMaxTurnsToAngle = 100;

// Symmetric cut used to limit a turn to the largest effective turn at the current speed: Clamp(70,
// 40) gives 40 and Clamp(-70, 40) gives -40.
float Clamp(float value, float limit)
{
    return std::max(-limit, std::min(limit, value));
}

// The power keeps its sign; its size is at most the stamina left.
float PowerWithinStamina(float power, float stamina)
{
    // For example, a power of -80 with 50 stamina left gives -50, and any stamina at or below 0
    // gives a dash of size 0 with the power's sign.
    return std::copysign(std::min(std::fabs(power), std::max(0.0f, stamina)), power);
}

// One cycle of the copy: the dash (0 for none) moves it, the stamina pays staminaPower.
void StepCopy(const PlayerInfo& me, OwnBodyCopy& copy, float dash, float staminaPower, const PlayerType& type)
{
    // The acceleration uses the copy's effort from the start of the cycle; the stamina step that
    // follows may change effort, and that change only counts from the next cycle.
    MoveOneCycle(copy.position, copy.velocity, me.DashAcceleration(dash, copy.body, copy.effort),
                 type.player_speed_max, type.player_decay);
    me.StaminaStepAfterDash(copy.stamina, copy.effort, copy.recovery, staminaPower);
}

// Cycles until the copy is within `buffer` of the point: turn while the
// point lies more than angleError off the facing (the body, or the back for
// a backward run), then dash; capped, so that a NaN distance or a power of 0
// ends too.
int CyclesToPoint(const PlayerInfo& me, OwnBodyCopy copy, const Vector& point, float power, float angleError,
                  bool backward, float buffer)
{
    const PlayerType type = me.MyPlayerTypeRecord();
    // For a backward run the point must lie behind the body: a point straight behind gives
    // direction - body = 180, minus this 180, an error of 0, so the copy dashes at once.
    const float facing = backward ? 180.0f : 0.0f;
    // Backward runs always dash with a negative power, whatever sign the caller passed.
    const float dashPower = backward ? -std::fabs(power) : power;
    int count = 0;
    // A point already within the buffer returns 0 cycles.
    while (!(Vector::Distance(copy.position, point) <= buffer)) {
        if (count >= kMaxCyclesToPoint)
            return PlayerInfo::kUnreachableCycles;

        const float error = GetNormalizeAngleDeg((point - copy.position).Direction() - copy.body - facing);
        float staminaPower = 0;
        float dash = 0;
        // A turn cycle sends no dash and pays no stamina, so the copy only drifts under its
        // velocity and recovers.
        if (std::fabs(error) > angleError) {
            copy.body =
                GetNormalizeAngleDeg(copy.body + Clamp(error, me.MaxEffectiveTurnAt(copy.velocity.Length())));
        } else {
            // First the power is cut so that the reserve stays untouched, then cut again to the
            // stamina actually left.
            staminaPower = me.LimitDashPowerByStamina(dashPower, copy.stamina);
            dash = PowerWithinStamina(staminaPower, copy.stamina);
        }
        // Every cycle is counted, turns as well as dashes.
        StepCopy(me, copy, dash, staminaPower, type);
        ++count;
    }
    return count;
}

} // namespace

// A power of 0 counts as forward; a negative power is also scaled by back_dash_rate.
float PlayerInfo::DashRate(float power, float effort) const
{
    const float direction = power < 0 ? back_dash_rate : 1.0f;
    return effort * MyDashPowerRate() * direction;
}

Vector PlayerInfo::DashAcceleration(float power, float body, float effort) const
{
    // The length power·rate is negative for a backward power.
    return VectorFromPolar(power * DashRate(power, effort), body);
}

float PlayerInfo::DashPowerFor(float along, float effort) const
{
    const float rate = DashRate(along, effort);
    const float power = rate > 0 ? along / rate : 0;
    return std::max(minpower, std::min(maxpower, power));
}

// The effort and recovery arguments are ignored; the two-argument form decides.
float PlayerInfo::LimitDashPowerByStamina(float power, float stamina, float /*effort*/, float /*recovery*/) const
{
    return LimitDashPowerByStamina(power, stamina);
}

float PlayerInfo::DashStaminaCost(float power) const
{
    // A dash sent backward (at 180 degrees) costs its power, as a forward one.
    return std::fabs(power);
}

// Only stamina above the reserve can be spent. With a reserve of 40 and stamina 100, a power of
// -80 becomes -60; at or below the reserve the result is 0 with the power's sign.
float PlayerInfo::LimitDashPowerByStamina(float power, float stamina) const
{
    const float reserve = EffortDecStamina + tired_buffer;
    return std::copysign(std::max(0.0f, std::min(DashStaminaCost(power), stamina - reserve)), power);
}

void PlayerInfo::VerifyDash(float& power)
{
    // When stamina cannot pay effort times the cost, the power becomes (stamina + extra stamina) /
    // effort, keeping its sign; an effort of 0 gives 0.
    if (OwnStamina - OwnEffort * DashStaminaCost(power) < 0) {
        const float allowed = OwnEffort > 0 ? (OwnStamina + MyExtraStamina()) / OwnEffort : 0;
        power = std::copysign(allowed, power);
    }

    // Judged on the velocity before the top-speed cap: after the cap it can
    // never be faster, and rounding alone would decide.
    const Vector velocity = MyVelValid() ? OwnVel : Vector(0, 0);
    const float rate = DashRate(power, OwnEffort);
    const Vector after = velocity + DashAcceleration(power, OwnBodyAngle, OwnEffort);
    const float speedMax = MySpeedMax();
    if (after.Length() > speedMax) {
        // Already at top speed the dash can only be dropped, never turned round.
        const float gap = std::max(0.0f, speedMax - velocity.Length());
        const float size = rate > 0 ? gap / rate : 0;
        // Worked case: top speed 1.0, current speed 0.8 and a rate of 0.005 give a gap of 0.2 and
        // a power of 40; the sign of the power is kept.
        power = power > 0 ? size : -size;
    }
}

// Uses the current body angle and effort, and scales an over-fast result back to exactly the top
// speed, keeping its direction.
Vector PlayerInfo::VelocityAfterDash(const Vector& velocity, float power) const
{
    Vector after = velocity + DashAcceleration(power, OwnBodyAngle, OwnEffort);
    const float speedMax = MySpeedMax();
    if (after.Length() > speedMax)
        after = after.ScaledToLength(speedMax);
    return after;
}

// The order matters: the dash is paid before recovery, so the thresholds see the stamina after the
// cost.
void PlayerInfo::StaminaStepAfterDash(float& stamina, float& effort, float& recovery, float power) const
{
    SpendDashStamina(stamina, recovery, power);
    RecoverStamina(stamina, effort, recovery);
}

void PlayerInfo::SpendDashStamina(float& stamina, float& recovery, float power) const
{
    stamina -= DashStaminaCost(power);
    stamina = std::max(0.0f, stamina);
    // Recovery drops by one step per cycle while stamina sits at or below its threshold, and only
    // while it is still above recover_min.
    if (stamina <= stamina_max * recover_dec_thr && recovery > recover_min)
        recovery -= recover_dec;
}

void PlayerInfo::RecoverStamina(float& stamina, float& effort, float recovery) const
{
    const PlayerType type = MyPlayerTypeRecord();
    // Effort falls while stamina is low and rises while it is high, always staying within the
    // player type's effort_min and effort_max; stamina then regains stamina_inc_max times
    // recovery, capped at stamina_max.
    if (stamina <= stamina_max * effort_dec_thr && effort > type.effort_min)
        effort -= effort_dec;
    effort = std::max(effort, type.effort_min);
    if (stamina >= stamina_max * effort_inc_thr && effort < type.effort_max)
        effort = std::min(effort + effort_inc, type.effort_max);
    stamina = std::min(stamina + type.stamina_inc_max * recovery, stamina_max);
}

// A value snapshot of my own state, so predictions can step it without touching the world model;
// an unknown velocity becomes zero.
OwnBodyCopy PlayerInfo::MyBodyCopy() const
{
    OwnBodyCopy copy;
    copy.position = OwnPos;
    copy.velocity = MyVelValid() ? OwnVel : Vector(0, 0);
    copy.body = OwnBodyAngle;
    copy.stamina = OwnStamina;
    copy.effort = OwnEffort;
    copy.recovery = OwnRecovery;
    return copy;
}

// Each cycle is one of three kinds. The first idleCycles cycles send nothing. With turnFirst,
// cycle 0 and any cycle with turn still left are turn cycles. Every other cycle is a dash at the
// power allowed by the copy's current stamina.
Vector PlayerInfo::PredictOwnPositionFrom(OwnBodyCopy copy, float turnAngle, int cycles, float power, bool turnFirst,
                                          int idleCycles, bool stopBeforeTurn) const
{
    const PlayerType type = MyPlayerTypeRecord();
    const float wholeTurn = GetNormalizeAngleDeg(turnAngle);
    float turnLeft = wholeTurn;
    for (int i = 0; i < cycles; ++i) {
        const float limited = LimitDashPowerByStamina(power, copy.stamina);
        float dash = 0;
        if (i < idleCycles) {
            dash = 0;
        } else if (turnFirst && (i == 0 || turnLeft != 0)) {
            const float speed = copy.velocity.Length();
            // The facing handed to ShouldStopBeforeTurnAt is the copy's body plus the whole
            // requested turn, turned round for a negative power.
            const float facing = GetNormalizeAngleDeg(copy.body + wholeTurn + (power < 0 ? 180.0f : 0.0f));
            if (stopBeforeTurn && ShouldStopBeforeTurnAt(facing, speed, copy.body)) {
                // Too fast to turn: stop first, the whole turn is still to come.
                copy.position += copy.velocity;
                copy.velocity = Vector(0, 0);
            } else {
                // The turn is cut to what the speed allows, and the rest waits for the next cycle:
                // 90 left with a limit of 60 turns 60 now and 30 next time.
                const float turn = Clamp(turnLeft, MaxEffectiveTurnAt(speed));
                copy.body = GetNormalizeAngleDeg(copy.body + turn);
                turnLeft -= turn;
            }
        } else {
            dash = PowerWithinStamina(limited, copy.stamina);
        }
        // The stamina copy pays for the dash even in idle and turn cycles: a
        // cautious estimate.
        StepCopy(*this, copy, dash, limited, type);
    }
    return copy.position;
}

Vector PlayerInfo::PredictOwnPositionAfterDashes(float turnAngle, int cycles, float power, bool turnFirst,
                                                 int idleCycles) const
{
    if (!MyPosValid())
        MyError("Can't estimate future if don't know present");
    // stopBeforeTurn is false here, so no stop cycle is ever inserted in this prediction.
    return PredictOwnPositionFrom(MyBodyCopy(), turnAngle, cycles, power, turnFirst, idleCycles, false);
}

Vector PlayerInfo::PredictOwnPositionAfterDashes(int cycles, float power, int idleCycles) const
{
    // No turn at all: idle cycles, then dashes.
    return PredictOwnPositionAfterDashes(0, cycles, power, false, idleCycles);
}

Vector PlayerInfo::PredictOwnNextPosition() const
{
    // Only a pending dash moves me faster; any other command predicts one cycle of drift.
    const float power = CurrentCommand->type == CMD_dash ? CurrentCommand->power : 0;
    return PredictOwnPositionAfterDashes(1, power, 0);
}

float PlayerInfo::PredictedBodyAngle() const
{
    // Only a pending turn changes the predicted body angle.
    if (CurrentCommand->type != CMD_turn)
        return OwnBodyAngle;
    return GetNormalizeAngleDeg(OwnBodyAngle + MyEffectiveTurn(CurrentCommand->angle));
}

float PlayerInfo::PredictedAngleTo(const Vector& point) const
{
    const Vector next = PredictOwnNextPosition();
    return GetNormalizeAngleDeg((point - next).Direction() - PredictedBodyAngle());
}

int PlayerInfo::PredictedCyclesToPoint(const Vector& point, float power) const
{
    // The defaults are a forward run, the general go-to-point angle error and at_point_buffer.
    return CyclesToPoint(*this, MyBodyCopy(), point, power, static_cast<float>(max_go_to_point_angle_err), false,
                         at_point_buffer);
}

int PlayerInfo::PredictedCyclesToPoint(const Vector& point, float power, float angleTolerance, bool backward,
                                       float buffer) const
{
    return CyclesToPoint(*this, MyBodyCopy(), point, power, angleTolerance, backward, buffer);
}

// Applies a full-moment turn each cycle: minmoment while the remainder is positive and maxmoment
// otherwise. The speed decays between turns, and the count stops once the remainder changes sign.
// The loop is a do-while, so even an angle already reached counts 1.
int PlayerInfo::FullTurnsToAngle(float currentAngle, float speed, float targetAngle) const
{
    const float decay = MyPlayerDecay();
    float left = GetNormalizeAngleDeg(targetAngle - currentAngle);
    // A remainder of exactly 0 is treated as negative.
    const int sign = left > 0 ? 1 : -1;
    const float moment = sign == 1 ? minmoment : maxmoment;
    int count = 0;
    do {
        if (count >= kMaxTurnsToAngle)
            return kMaxTurnsToAngle;
        left += EffectiveTurn(moment, speed);
        speed *= decay;
        ++count;
    } while ((left > 0 ? 1 : -1) == sign);
    return count;
}

// Each turn is cut to the largest effective turn at the current speed, and the speed decays after
// it. With a difference of 100, a limit of 60 each cycle and an error of 10, the first turn leaves
// 40 and the second leaves 0: 2 turns.
int PlayerInfo::NumTurnsToAngle(float target, float current, float speed) const
{
    const float decay = MyPlayerDecay();
    target = GetNormalizeAngleDeg(target);
    current = GetNormalizeAngleDeg(current);
    int count = 0;
    float difference = GetNormalizeAngleDeg(target - current);
    // A NaN difference also keeps going, until the cap.
    while (!(std::fabs(difference) <= max_go_to_point_angle_err)) {
        if (count >= kMaxTurnsToAngle)
            return kMaxTurnsToAngle;
        const float turn = Clamp(difference, MaxEffectiveTurnAt(speed));
        TraceLog(210, "NumTurnsToAngle: curr: %.1f  targ: %.1f  turn: %.1f", current, target, turn);
        current = GetNormalizeAngleDeg(current + turn);
        speed *= decay;
        ++count;
        difference = GetNormalizeAngleDeg(target - current);
    }
    return count;
}

bool PlayerInfo::CanFaceAngleFromBodyWithNeck(float angle) const
{
    const float a = GetNormalizeAngleDeg(angle);
    // Both bounds are strict, so the neck limits themselves count as not reachable.
    return a > minneckang && a < maxneckang;
}

bool PlayerInfo::CanSeeAngleFromBodyWithNeck(float angle) const
{
    if (angle > 180 || angle < -180) {
        MyErrorF("Passing unnormalized angle to CanSeeAngleFromBodyWithNeck: %.1f", angle);
        angle = GetNormalizeAngleDeg(angle);
    }
    const float view = MyViewAngle();
    // Seeing reaches one view angle beyond each neck limit, since the neck can turn that far and
    // the view extends from there.
    return angle > minneckang - view && angle < maxneckang + view;
}

bool PlayerInfo::CanFaceAngleFromNeckWithNeck(float angle) const
{
    // Adding my neck angle converts a neck-relative angle to a body-relative one before the
    // body-relative test.
    return CanFaceAngleFromBodyWithNeck(GetNormalizeAngleDeg(OwnNeckAngle + angle));
}

bool PlayerInfo::CanSeeAngleFromNeckWithNeck(float angle) const
{
    return CanSeeAngleFromBodyWithNeck(GetNormalizeAngleDeg(OwnNeckAngle + angle));
}

Vector PlayerInfo::PredictOwnPositionAtTopSpeed(int cycles) const
{
    if (!MyPosValid())
        MyError("Can't estimate #DEDEDEfuture if don't know present (max speed)");
    // A straight line along my body at top speed, without regard to the current velocity or
    // stamina.
    return OwnPos + VectorFromPolar(MySpeedMax(), OwnBodyAngle) * static_cast<float>(cycles);
}
