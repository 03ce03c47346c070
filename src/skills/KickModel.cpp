#include "skills/KickModel.h"

#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/Command.h"

float NormalizeAngle360(float a)
{
    // Far outside a few turns the stepping below would take (or, once 360
    // is lost in the float's precision, be) forever.
    if (!(std::fabs(a) <= 720))
        a = std::fmod(a, 360.0f);
    while (a > 360)
        a -= 360;
    while (a < 0)
        a += 360;
    return a;
}

float AbsAngleDifference(float a, float b)
{
    float d = std::fabs(NormalizeAngle360(a) - NormalizeAngle360(b));
    if (d > 180)
        d = std::fabs(d - 360);
    return NormalizeAngle360(d);
}

float EffectiveKickRate(const Vector& ballPosition)
{
    const float distDiff = Vector::Distance(ballPosition, Mem->MyPos()) - Mem->MyPlayerSize() - Mem->ball_size;
    const float dirDiff = std::fabs(GetNormalizeAngleDeg(Mem->AngleTo(ballPosition)));
    float rate = 1 - 0.25f * dirDiff / 180 - 0.25f * distDiff / Mem->MyKickableMargin();
    // Far out the formula turns negative (nothing reaches the ball), and a
    // ball overlapping my body takes no more than the whole kick.
    ClampInPlace(rate, 0, 1);
    return rate;
}

float PowerAtKickRate(float nominal, const Vector& ballPosition)
{
    const float rate = EffectiveKickRate(ballPosition);
    // No power reaches the ball: the strongest kick is as good as any.
    if (rate <= 0)
        return nominal > 0 ? Mem->maxpower : 0;
    return nominal / rate;
}

float KickForVelocity(float speed, float direction, KickCommand& cmd)
{
    const float body = Mem->MyBodyAng();
    const float wanted = GetNormalizeAngleDeg(direction + body);
    const bool ballMoving = Mem->BallVelocityValid() != 0;

    Vector need = VectorFromPolar(speed, wanted);
    if (ballMoving)
        need -= Mem->BallAbsoluteVelocity();
    float kickDir = GetNormalizeAngleDeg(need.Direction() - body);
    const Vector ballPosition = Mem->BallAbsolutePosition();
    const float rate = EffectiveKickRate(ballPosition);
    float power = PowerAtKickRate(need.Length() / Mem->kick_power_rate, ballPosition);

    if (power > Mem->maxpower) {
        const Vector ballVel = ballMoving ? Mem->BallAbsoluteVelocity() : Vector(0, 0);
        if (ballMoving && Mem->BallSpeed() >= 0.001f && AbsAngleDifference(ballVel.Direction(), wanted) > 2) {
            // Out of reach: spend the full kick on cancelling the ball's motion
            // across the wanted direction first, and the rest along it.
            const float reach = rate * Mem->maxpower * Mem->kick_power_rate;
            const float across = ballVel.Rotate(-wanted).y;
            const float offset = ASinDeg(across / reach);
            const Vector kick = VectorFromPolar(reach, GetNormalizeAngleDeg(wanted - offset));
            power = Mem->maxpower;
            kickDir = GetNormalizeAngleDeg(kick.Direction() - body);
        } else {
            ClampInPlace(power, Mem->minpower, Mem->maxpower);
        }
    }
    cmd.SetKick(power, kickDir);
    return (Mem->BallAbsoluteVelocity() + VectorFromPolar(rate * power * Mem->kick_power_rate, body + kickDir))
        .Length();
}

void AddMyVelocity(float& speed, float& direction)
{
    const float body = Mem->MyBodyAng();
    const Vector v = VectorFromPolar(speed, body + direction) + Mem->MyVel();
    speed = v.Length();
    direction = v.Direction() - body;
}

void ClampInPlace(float& value, float low, float high)
{
    value = std::max(low, std::min(high, value));
}

float KickNoise(float power)
{
    return Mem->MyPlayerTypeRecord().kick_rand * power / Mem->maxpower;
}
