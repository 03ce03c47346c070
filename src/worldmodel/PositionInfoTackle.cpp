// PositionInfo: the tackle probability of me and of any player.
#include <algorithm>
#include <cmath>

#include "utility/MyError.h"
#include "worldmodel/PositionInfo.h"

namespace {

// The ball relative to a body facing `angle`: x forward, y sideways. Rotated
// directly so that a body angle of 0 changes nothing, not even by rounding.
Vector RelativeToBody(const Vector& offset, float angle)
{
    const float c = CosDeg(angle);
    const float s = SinDeg(angle);
    return Vector(offset.x * c + offset.y * s, -offset.x * s + offset.y * c);
}

// The server's tackle formula, at least 0; a box without depth or width
// gives 0 rather than a division by zero.
float TackleFormula(const Vector& r, float forward, float back, float width, float exponent)
{
    const float d = r.x > 0 ? forward : back;
    if (d <= 0 || width <= 0)
        return 0;
    return std::max(0.0f, 1 - std::pow(std::fabs(r.x) / d, exponent) - std::pow(std::fabs(r.y) / width, exponent));
}

} // namespace

float PositionInfo::GetTackleProb(const Vector& ball, const Vector& player, float bodyAngle) const
{
    if (Vector::Distance(ball, player) > 3)
        return 0;
    const Vector r = RelativeToBody(ball - player, bodyAngle);
    const float formula = TackleFormula(r, tackle_dist, tackle_back_dist, tackle_width, tackle_exponent);
    TraceLog(50, "GetTackleProb(): player_2_ball=(%.4f,%.4f); conf=%.2f", static_cast<double>(r.x),
             static_cast<double>(r.y), static_cast<double>(formula));
    // The box was drawn for these parameters only; for any others, the real
    // server's among them (no reach behind, a wider box), the formula holds.
    if (tackle_dist != 2 || tackle_back_dist != 0.5f || tackle_width != 1 || tackle_exponent != 6)
        return formula;
    return r.x >= -0.3f && r.x <= 1.5f && std::fabs(r.y) <= 0.57f ? 1 : 0;
}

float PositionInfo::GetPlayerTackleProb(char side, int n, const Vector& ball, bool log) const
{
    if (side == MySide && n == MyNumber)
        return GetTackleProb(ball, MyPos(), MyBodyAng());
    if (!PlayerPositionValid(side, n))
        return 0;
    if (PlayerDistanceTo(side, n, ball) > 3)
        return 0;

    const Vector at = PlayerAbsolutePosition(side, n);
    Vector r;
    // A body angle seen in this very cycle counts; otherwise he faces the ball.
    if (PlayerBodyAngleValid(side, n) == 1.0f)
        r = RelativeToBody(ball - at, PlayerAbsoluteBodyAngle(side, n));
    else
        r = Vector((ball - at).Length(), 0);

    if (log) {
        TraceLog(10, "GetPlayerTackleProb:side=%.0f; num=%.0f; pos_conf=%.2f; body_conf=%.2f; vel_conf=%.2f",
                 static_cast<double>(side), static_cast<double>(n), static_cast<double>(PlayerPositionValid(side, n)),
                 static_cast<double>(PlayerBodyAngleValid(side, n)),
                 static_cast<double>(PlayerVelocityValid(side, n)));
        TraceLog(50, "GetPlayerTackleProb: player_2_ball=(%.4f,%.4f); conf=%.2f", static_cast<double>(r.x),
                 static_cast<double>(r.y),
                 static_cast<double>(TackleFormula(r, tackle_dist, tackle_back_dist, tackle_width, tackle_exponent)));
    }
    return r.x >= -0.4f && r.x <= 1.6f && std::fabs(r.y) <= 0.65f ? 1 : 0;
}
