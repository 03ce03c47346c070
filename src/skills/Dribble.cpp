// The dribble object, the close-opponent records and the behind test.
#include "skills/Dribble.h"

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "geometry/Rectangle.h"
#include "runtime/Memory.h"
#include "skills/DribbleGeometry.h"
#include "skills/KickModel.h"
#include "utility/MyError.h"

namespace {

constexpr int kBehindTraceLevel = 100;
// A player whose foot point on my line is this near me is not yet past me.
constexpr float kBehindProjection = 3.0f;
// The field grown by this still counts as ahead of me.
constexpr float kBehindFieldMargin = 5.0f;

// The point where the ray from `from` in that direction meets the pitch rectangle's edge.
Vector FieldExitPoint(const Vector& from, float direction)
{
    return Mem->PitchRect.ClampedRayExitPoint(from, direction);
}

void FillRecord(CloseOpponent& record, int number, const PlayerObject& player)
{
    record.number = number;
    record.pos = player.pos;
    record.body_conf = player.body_ang_valid();
    // Body is kept only when its confidence is nonzero, velocity only when valid; otherwise the
    // zero defaults stand.
    record.body = record.body_conf != 0 ? player.body_ang : 0;
    record.vel = player.vel_valid() != 0 ? player.vel : Vector(0, 0);
}

}  // namespace

Dribble::Dribble(const Vector& targetPoint, float riskValue)
{
    SetUp(targetPoint, riskValue);
}

Dribble::Dribble(float direction, float riskValue)
{
    SetUp(FieldExitPoint(Mem->MyPos(), direction), riskValue);
}

void Dribble::SetUp(const Vector& targetPoint, float riskValue)
{
    SetTarget(targetPoint);
    SetRisk(riskValue);
    // The radii and the reliable kick area scale with my own size and kickable margin.
    close_radius = Mem->MyPlayerSize() + 0.1f;
    mid_radius = 0.77f * (Mem->MyPlayerSize() + Mem->MyKickableMargin());
    reliable_kick_area = 0.855f * Mem->MyKickableArea();
    angle_limit = 30;
}

Vector Dribble::SetTarget(const Vector& point)
{
    const Vector previous = target;
    target = point;
    // target and target_angle are set together, each setter deriving the other, so they stay in
    // step.
    target_angle = Mem->AbsoluteAngleTo(point);
    return previous;
}

float Dribble::SetTargetAngle(float angle)
{
    const float previous = target_angle;
    target_angle = angle;
    target = FieldExitPoint(Mem->MyPos(), angle);
    return previous;
}

float Dribble::SetRisk(float riskValue)
{
    const float previous = risk;
    risk = riskValue;
    // Risk 0 gives a safety distance of 10, risk 0.7 gives 3, risk 1 gives 0.
    safety_distance = (1 - risk) * 10;
    return previous;
}

float Dribble::SetAngleLimit(float angle)
{
    const float previous = angle_limit;
    angle_limit = angle;
    return previous;
}

bool Dribble::IsPlayerBehind(const Vector& p, float threshold, int number) const
{
    const Vector me = Mem->MyPos();
    const Ray ahead(me, target_angle);
    const Line line(ahead);
    const Vector foot = line.ClosestPointTo(p);
    // The end of the dribble line is where it leaves the field grown by 5 m, so a player just
    // outside still counts as ahead.
    const Vector end = Mem->PitchRect.Expand(kBehindFieldMargin).RayExitPoint(ahead);
    // Behind needs all three: foot point not between me and that end, player beyond threshold, and
    // foot point more than 3 m from me.
    const bool behind = !line.InBetween(foot, me, end) && Vector::Distance(p, me) > threshold &&
                        Vector::Distance(foot, me) > kBehindProjection;
    if (behind) {
        if (number == 0)
            TraceLog(kBehindTraceLevel, "Teamless player pos: (%.2f,%.2f) is behind us", p.x, p.y);
        else
            TraceLog(kBehindTraceLevel, "Opponent %.2f (pos :(%.2f,%.2f), valid: %.2f) is behind us",
                     static_cast<float>(number), p.x, p.y, Mem->OpponentPositionValid(number));
    }
    return behind;
}

bool Dribble::IsOpponentBehind(int n, float threshold) const
{
    return IsPlayerBehind(Mem->OpponentAbsolutePosition(n), threshold, n);
}

bool Dribble::WithdrawKickOutOfField() const
{
    Command& pending = *Mem->CurrentCommand;
    // Only a kick made for this cycle, with the ball still on the field, is checked.
    if (!pending.ValidAt(Mem->CurrentTime) || pending.type != CMD_kick)
        return false;
    const Vector ball = Mem->BallAbsolutePosition();
    if (!Mem->PitchRect.IsInside(ball))
        return false;
    // The ball's next position is its current velocity (zero when unknown) plus the pending kick's
    // push along body plus kick angle, capped at ball_speed_max.
    Vector v = Mem->BallVelocityValid() != 0 ? Mem->BallAbsoluteVelocity() : Vector(0, 0);
    v += VectorFromPolar(EffectiveKickRate(ball) * pending.power * Mem->kick_power_rate,
                         Mem->MyBodyAng() + pending.angle);
    if (v.Length() > Mem->ball_speed_max)
        v = v.ScaledToLength(Mem->ball_speed_max);
    if (Mem->PitchRect.IsInside(ball + v))
        return false;
    TraceLog(10, "Dribble: kick would put the ball out of the field (%.2f,%.2f), so not kick", ball.x + v.x,
             ball.y + v.y);
    // Clearing the type on Mem's shared command withdraws the kick even though the method is
    // const.
    pending.type = CMD_none;
    return true;
}

// Teamless players are scanned first, so they fill records before opponents; a sixth qualifying
// player returns 6 at once and the rest are not looked at.
int CollectCloseOpponents(CloseOpponent* records, float radius)
{
    const Vector me = Mem->MyPos();
    int count = 0;
    for (int i = 0; i < Mem->TeamlessCount; ++i) {
        const PlayerObject* player = Mem->TeamlessPlayers[i];
        if (player == nullptr || player->pos_valid() == 0 || Vector::Distance(player->pos, me) > radius)
            continue;
        if (count == kCloseOpponentRoom)
            return kCloseOpponentRoom + 1;
        FillRecord(records[count++], 0, *player);
    }
    for (int n = 1; n <= Mem->team_size; ++n) {
        // Opponents are filtered by Mem's position validity, teamless players by their own
        // pos_valid.
        if (Mem->OpponentPositionValid(n) == 0)
            continue;
        const PlayerObject* player = Mem->TheirPlayer(n);
        if (player == nullptr || Vector::Distance(player->pos, me) > radius)
            continue;
        if (count == kCloseOpponentRoom)
            return kCloseOpponentRoom + 1;
        FillRecord(records[count++], n, *player);
    }
    return count;
}
