// PlayerInfo: my body state from the body sensor and my own commands.
#include <algorithm>

#include "utility/MyError.h"
#include "worldmodel/PlayerInfo.h"

namespace {

// A longer catch-up than this is no tracking any more; the stamp jumps ahead.
constexpr int kMaxOwnStateSteps = 1000;
// Beyond this gap the velocity is not decayed step by step.
constexpr int kVelocityCatchUpSteps = 10;

// The body sensor for time t: the last record or the one before, else none.
const SenseBodyRecord* SenseFor(const PlayerInfo& me, const Time& t)
{
    // SenseCounterTime stamps LastSense and PreviousSenseCounterTime stamps PreviousSense, so only
    // the two latest body-sensor cycles can be answered; any other time gives null.
    if (me.SenseCounterTime == t)
        return &me.LastSense;
    if (me.PreviousSenseCounterTime == t)
        return &me.PreviousSense;
    return nullptr;
}

// Reads one field through a member pointer from the record for t; with no record it reports
// `unknown` formatted with t.cycle and returns 0, which cannot be told apart from a real 0 reading
// without SenseBodyAt.
template <typename T>
T SenseValueAt(const PlayerInfo& me, const Time& t, T SenseBodyRecord::*field, const char* unknown)
{
    const SenseBodyRecord* sense = SenseFor(me, t);
    if (sense == nullptr) {
        MyErrorF(unknown, t.cycle);
        return 0;
    }
    return sense->*field;
}

} // namespace

float PlayerInfo::SenseSpeedAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::speed, "Don't know my speed at time %d");
}

float PlayerInfo::SenseStaminaAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::stamina, "Don't know my stamina at time %d");
}

float PlayerInfo::SenseEffortAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::effort, "Don't know my effort at time %d");
}

float PlayerInfo::SenseNeckAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::neck, "Don't know my neck angle at time %d");
}

int PlayerInfo::SenseKicksAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::kicks, "Don't know my kicks at time %d");
}

int PlayerInfo::SenseDashesAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::dashes, "Don't know my dashes at time %d");
}

int PlayerInfo::SenseTurnsAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::turns, "Don't know my turns at time %d");
}

int PlayerInfo::SenseSaysAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::says, "Don't know my says at time %d");
}

int PlayerInfo::SenseMovesAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::moves, "Don't know my moves at time %d");
}

int PlayerInfo::SenseTurnNecksAt(const Time& t) const
{
    return SenseValueAt(*this, t, &SenseBodyRecord::turn_necks, "Don't know my turn_necks at time %d");
}

int PlayerInfo::SenseBodyAt(const Time& t) const
{
    // 1 exactly when one of the two kept records is stamped t.
    return SenseFor(*this, t) != nullptr ? 1 : 0;
}

void PlayerInfo::SetMyPosition(const Vector& position, const Time& time)
{
    OwnPos = position;
    // A fresh position gets confidence 1, which UpdateOwnState multiplies by conf_decay on each
    // step it walks forward.
    OwnPosConf = 1;
    OwnPosTime = time;
}

void PlayerInfo::SetMyBodyAngle(float angle)
{
    OwnBodyAngle = angle;
}

void PlayerInfo::SetMyVelocity(const Vector& velocity, const Time& time)
{
    OwnVel = velocity;
    OwnVelConf = 1;
    OwnVelTime = time;
}

void PlayerInfo::SetMyNeckAngle(float angle)
{
    OwnNeckAngle = angle;
}

bool PlayerInfo::LastCommandSentAt(const Time& t) const
{
    return LastCommand->ValidAt(t);
}

int PlayerInfo::ChangeMyType(int type)
{
    // Returns the type held before; a number outside the table, including before Initialize sizes
    // it, is reported, returns 0 and changes nothing.
    const int index = MyNumber - 1;
    if (index < 0 || index >= static_cast<int>(PlayerTypes.size())) {
        MyErrorF("ChangeMyType: no player type entry for number %d", MyNumber);
        return 0;
    }
    const int previous = PlayerTypes[index];
    PlayerTypes[index] = type;
    return previous;
}

void PlayerInfo::UpdateOwnState(const Time& t)
{
    // Neck first, from the sensor; an unknown position then marks the velocity unknown too. A
    // position already at t only needs the velocity brought forward. Otherwise the position walks
    // cycle by cycle, adding the velocity and applying the command sent at each step.
    UpdateOwnNeck(t);

    if (!MyPosValid()) {
        OwnVelConf = 0;
        return;
    }

    if (OwnPosTime == t) {
        if (OwnVelTime == t) {
            // With both stamps at t this option makes the call a no-op; without it the case is
            // reported and the velocity update below still runs.
            if (use_new_position_based_vel)
                return;
            MyError("my pos and vel already updated\n");
        }
        if (CommandSent && LastCommandSentAt(OwnVelTime))
            UpdateFromAction(OwnVelTime);
        UpdateOwnVelocity(t);
        return;
    }

    // One step of my own motion from OwnPosTime to `next`.
    auto step = [&](const Time& next) {
        // The command is applied at the time it was sent, before the stamp moves past it.
        if (CommandSent && LastCommandSentAt(OwnPosTime))
            UpdateFromAction(OwnPosTime);
        OwnPosTime = next;
        if (MyPosValid() && MyVelValid())
            OwnPos += OwnVel;
        UpdateOwnVelocity(t);
        // Confidence 1 with conf_decay 0.99 gives 0.99 after one step and about 0.97 after three.
        OwnPosConf *= conf_decay;
    };
    // The clock has run again since a stopped step: the walk below cannot
    // cross the stop, so the step out of it is taken here, with my last
    // command of the stop; else a turn while waiting for the kick-off was
    // lost and my state stood still until the next sight.
    if (OwnPosTime.stopped > 0 && t.stopped == 0 && OwnPosTime.cycle < t.cycle)
        step(Time(OwnPosTime.cycle + 1, 0));
    // While the stamp is in an earlier cycle, the walk goes on only if its stopped count is not
    // above t's. From 5.3 toward 8.0 it halts at once, so the stopped step must be taken just
    // above.
    for (int steps = 0; OwnPosTime < t && (OwnPosTime.cycle >= t.cycle || OwnPosTime.stopped <= t.stopped);
         ++steps) {
        // After kMaxOwnStateSteps the stamp jumps to t with no further motion applied.
        if (steps >= kMaxOwnStateSteps) {
            MyErrorF("UpdateOwnState: more than %d steps to catch up, stamp moved to %d.%d", kMaxOwnStateSteps,
                     t.cycle, t.stopped);
            OwnPosTime = t;
            return;
        }
        Time next = OwnPosTime;
        ++next;
        step(next);
    }
}

void PlayerInfo::UpdateFromAction(const Time& t)
{
    if (!MyPosValid())
        MyError("Can't update from action if not localized");
    if (!CommandSent || !LastCommandSentAt(t))
        MyError("No action at that time");

    // A turn changes the body angle by the moment over 1 + inertia times speed: 60 with inertia 5
    // at speed 0.4 gives 60 / 3 = 20 degrees. A dash changes the velocity. Each is skipped once
    // its stamp is already later than t.
    switch (LastActionType()) {
    case CMD_turn:
        if (!(OwnPosTime > t))
            OwnBodyAngle = GetNormalizeAngleDeg(OwnBodyAngle + LastActionArg2() / (1 + MyInertiaMoment() * MySpeed()));
        break;
    case CMD_dash:
        if (!(OwnVelTime > t))
            OwnVel = VelocityAfterDash(OwnVel, LastActionArg1());
        break;
    default:
        break;
    }
}

// Velocity at t, in order of preference: the sensor at t rescales the velocity to the sensed speed
// (along the body when the velocity is zero) with max_conf. Failing that, the previous cycle's
// sensed speed, decayed once along the body. Failing that, a valid velocity is decayed once, or
// step by step within kVelocityCatchUpSteps.
void PlayerInfo::UpdateOwnVelocity(const Time& t)
{
    // A lower confidence at t still lets a sensor reading raise it.
    if (OwnVelTime == t && OwnVelConf == max_conf)
        return;

    const SenseBodyRecord* now = SenseFor(*this, t);
    const SenseBodyRecord* before = SenseFor(*this, t - 1);
    if (now != nullptr) {
        if (OwnVel.Length() > 0)
            OwnVel = OwnVel.ScaledToLength(now->speed);
        else
            OwnVel = VectorFromPolar(now->speed, OwnBodyAngle);
        OwnVelConf = max_conf;
    } else if (OwnVelConf < max_conf && before != nullptr) {
        OwnVel = VectorFromPolar(before->speed * MyPlayerDecay(), OwnBodyAngle);
        OwnVelConf = conf_decay;
    } else if (!MyVelValid()) {
        // An unknown velocity returns here, the only path that leaves OwnVelTime unchanged.
        return;
    } else if (OwnVelTime == t - 1) {
        OwnVel *= MyPlayerDecay();
        OwnVelConf *= conf_decay;
    } else if (OwnVelTime > t - kVelocityCatchUpSteps) {
        // Each pass decays speed and confidence once: with decay 0.4 a speed of 1.0 falls to 0.4,
        // then 0.16; the loop also stops when confidence drops to min_conf.
        for (int steps = 0; steps < kVelocityCatchUpSteps && OwnVelTime < t && MyVelValid(); ++steps) {
            OwnVel *= MyPlayerDecay();
            OwnVelConf *= conf_decay;
            ++OwnVelTime;
        }
    } else {
        MyErrorF("Having trouble in vel update -- must have missed at least 10 cycles %.1f %.1f    %f",
                 static_cast<double>(OwnVelTime.cycle), static_cast<double>(OwnVelTime.stopped),
                 static_cast<double>(OwnVelConf));
    }
    OwnVelTime = t;
}

// The neck comes from the sensor at t. Failing that, the previous cycle's sensed neck plus a neck
// turn valid then, clamped to the neck range: 80 plus 30 with maxneckang 90 gives 90. Without
// either record the angle stays as it was.
void PlayerInfo::UpdateOwnNeck(const Time& t)
{
    if (const SenseBodyRecord* now = SenseFor(*this, t)) {
        OwnNeckAngle = now->neck;
        return;
    }
    const Time previous = t - 1;
    const SenseBodyRecord* before = SenseFor(*this, previous);
    if (before == nullptr)
        return;
    float neck = before->neck;
    if (NeckCommand.ValidAt(previous))
        neck = std::max(minneckang, std::min(maxneckang, neck + NeckCommand.angle));
    OwnNeckAngle = neck;
}

void PlayerInfo::UpdateOwnStamina(const Time& t)
{
    // Power is 0 when nothing was sent or the last main command was not a dash.
    const float power = CommandSent && LastActionType() == CMD_dash ? LastActionArg1() : 0;
    SpendDashStamina(OwnStamina, OwnRecovery, power);
    // The sensor replaces only stamina and effort, so recovery keeps the value SpendDashStamina
    // left.
    if (const SenseBodyRecord* now = SenseFor(*this, t)) {
        OwnStamina = now->stamina;
        OwnEffort = now->effort;
        return;
    }
    RecoverStamina(OwnStamina, OwnEffort, OwnRecovery);
}
