// ActionInfo: whether a dash helps a kick, a player's position after n cycles, a pass speed for a player's time.
#include <cmath>

#include "skills/ActionInfo.h"
#include "utility/MyError.h"
#include "worldmodel/MotionStep.h"

bool ActionInfo::WillDashHelpKick(const Vector& target, float power) const
{
    if (!BallWillBeKickable(1, power, kickable_buffer)) {
        TraceLog(50, "WillDashHelpKick: ball will not be kickable");
        return false;
    }
    if (DashCollidesWithBall(power, collision_buffer))
        return false;
    if (std::fabs(AngleTo(target)) > max_dash_help_kick_angle)
        return false;

    // The dash helps when it opens the angle between the ball and the target.
    const Vector me = MyPos();
    const Vector ball = BallAbsolutePosition();
    const float now = GetNormalizeAngleDeg((target - me).Direction() - (ball - me).Direction());
    const Vector meNext = PredictOwnPositionAfterDashes(1, power, 0);
    const Vector ballNext = PredictBallPosition(1);
    const float after = GetNormalizeAngleDeg((target - meNext).Direction() - (ballNext - meNext).Direction());
    return std::fabs(after) > std::fabs(now);
}

Vector ActionInfo::PlayerPositionAfterCycles(char side, int n, const Vector& position, const Vector& velocity,
                                             int cycles, const Vector& acceleration) const
{
    return PositionAfterCycles(position, velocity, acceleration, cycles, PlayerSpeedMax(side, n), PlayerDecay(side, n));
}

float ActionInfo::BallSpeedForPlayerTime(float distance, int angle, const Vector& start, const Vector& player) const
{
    // The tables hold whole degrees 0..180 only.
    NormalizeAngleDeg(angle);
    const float sine = angle < 0 ? -sinTable[-angle] : sinTable[angle];
    const float cosine = cosTable[angle < 0 ? -angle : angle];
    const Vector target = start + Vector(distance * cosine, distance * sine);
    const float cycles = Vector::Distance(target, player) / player_speed_max;
    const float share = 1 - std::pow(ball_decay, cycles);
    // A player already on the spot leaves no time: as fast as the ball goes.
    if (!(share > 0))
        return ball_speed_max;
    return distance * (1 - ball_decay) / share;
}
