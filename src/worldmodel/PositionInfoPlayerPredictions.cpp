// PositionInfo: players' cycles to a point, tiredness, and the extremes of the player types.
#include <algorithm>
#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

namespace {

// No run on the pitch takes this long; a simulated player who is still not
// there (no power, a buffer of 0, a dash away from the point) never will be.
constexpr int kMaxPredictedCycles = 1000;

} // namespace

int PositionInfo::PlayerPredCyclesToPoint(char side, int n, const Vector& point, float power, float buffer) const
{
    if (side == MySide && n == MyNumber)
        return PredictedCyclesToPoint(point, power);

    if (!PlayerPositionValid(side, n)) {
        MyErrorF("Can't predict cycles to point if position invalid %c %d", side, n);
        return kUnreachableCycles;
    }
    if ((side == MySide && n == MyGoalieNumber) || (side == TheirSide && n == TheirGoalieNumber))
        buffer = std::max(buffer, catchable_area_l);

    const int signedNumber = side == MySide ? n : -n;
    TraceLog(210, "PlayerPredCyclesToPoint: %d, (%.1f, %.1f) %.1f, %.1f", signedNumber, static_cast<double>(point.x),
             static_cast<double>(point.y), static_cast<double>(power), static_cast<double>(buffer));

    Vector pos = PlayerAbsolutePosition(side, n);
    float body = PlayerBodyAngleValid(side, n) ? PlayerAbsoluteBodyAngle(side, n) : (point - pos).Direction();
    Vector vel = PlayerVelocityValid(side, n) ? PlayerAbsoluteVelocity(side, n) : Vector(0, 0);
    const float acceleration = PlayerDashPowerRate(side, n) * power;
    const float speedMax = PlayerSpeedMax(side, n);
    const float decay = PlayerDecay(side, n);

    // Written so that a NaN distance runs on to the cap instead of counting as there.
    for (int cycles = 0; cycles < kMaxPredictedCycles; ++cycles) {
        if (Vector::Distance(pos, point) <= buffer) {
            TraceLog(210, "PlayerPredicatedPosition: %d at (%.1f, %.1f) spd: %.2f. I'm there", signedNumber,
                     static_cast<double>(pos.x), static_cast<double>(pos.y), static_cast<double>(vel.Length()));
            return cycles;
        }
        const float error = GetNormalizeAngleDeg((point - pos).Direction() - body);
        if (std::fabs(error) > max_go_to_point_angle_err) {
            const float most = EffectiveTurn(maxmoment, vel.Length());
            const float turn = std::max(-most, std::min(most, error));
            body = GetNormalizeAngleDeg(body + turn);
            TraceLog(210, "PlayerPredicatedPosition: %d at (%.1f, %.1f) spd: %.2f. turning %.2f", signedNumber,
                     static_cast<double>(pos.x), static_cast<double>(pos.y), static_cast<double>(vel.Length()),
                     static_cast<double>(turn));
        } else {
            vel += VectorFromPolar(acceleration, body);
            TraceLog(210, "PlayerPredicatedPosition: %d at (%.1f, %.1f) spd: %.2f. dashing", signedNumber,
                     static_cast<double>(pos.x), static_cast<double>(pos.y), static_cast<double>(vel.Length()));
        }
        if (vel.Length() > speedMax)
            vel = vel.ScaledToLength(speedMax);
        pos += vel;
        vel *= decay;
    }
    return kUnreachableCycles;
}

int PositionInfo::PlayerCyclesToPoint(char side, int n, const Vector& point) const
{
    return PlayerPredCyclesToPoint(side, n, point, maxpower, at_point_buffer);
}

bool PositionInfo::TeammateTired(int n) const
{
    if (n == MyNumber)
        return MyTired();
    // The tired times are kept by uniform number, for the numbers of my team only.
    if (n < 1 || n > TeamSize()) {
        MyErrorF("TeammateTired: no teammate %d", n);
        return false;
    }
    // Too soon after the clock's last restart to have heard anything.
    if (CurrentTime.cycle - say_tired_interval <= PreviousClockStartTime.cycle)
        return false;
    return CurrentTime - say_tired_interval < TeammateTiredTime[n];
}

int PositionInfo::ClosestOpponent() const
{
    if (!MyPosValid())
        MyError("I'm lost");
    return ClosestOpponentTo(OwnPos);
}

float PositionInfo::MaxTypeSpeedMax() const
{
    return PlayerTypeExtremes().player_speed_max;
}

float PositionInfo::MaxTypeKickableArea() const
{
    const PlayerType best = PlayerTypeExtremes();
    return best.player_size + best.kickable_margin + ball_size;
}
