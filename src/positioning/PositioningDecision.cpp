/*
 * Builds the off-ball decisions that predict where a teammate goes; a decision with no point or
 * tolerance gets a 5-degree tolerance and full power.
 */
#include "positioning/PositioningDecision.h"

#include "runtime/Memory.h"

namespace {

constexpr float kTolerance = 5;

// The predicted dashes need a power even for a decision that names none.
float FullPower()
{
    // Falls back to 100 when the world model is not set up yet, so a decision built before it
    // exists still holds a usable power.
    return Mem != nullptr ? Mem->maxpower : 100;
}

} // namespace

PositioningDecision::PositioningDecision()
    : PositioningDecision(kTurnToBall, "turn body to ball (in constructor")
{
}

// The point stays at the origin; a type-and-reason decision carries no target of its own.
PositioningDecision::PositioningDecision(int type, const char* reason)
    : type(type), point(0, 0), angle_tolerance(kTolerance), dash_power(FullPower()), reason(reason)
{
}

PositioningDecision::PositioningDecision(int type, const Vector& point, float angleTolerance, float dashPower,
                                         const char* reason)
    : type(type), point(point), angle_tolerance(angleTolerance), dash_power(dashPower), reason(reason)
{
}
