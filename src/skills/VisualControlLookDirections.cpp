// VisualControl: where I will be and face next cycle, how uncertain each object's direction
// is, and whether the neck alone can bring a direction into view.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// The neck reaches this far to either side of the body.
constexpr float kNeckReach = 90;
// Confidences are products of decays; a quotient of logarithms this close
// above a whole number is that number and rounding noise.
constexpr double kCycleRoundingNoise = 1e-4;

} // namespace

// Gives half the view cone for each width and 0 for any other value, which makes
// UpdateAttentionMap return without changes.
float VisualControl::HalfViewAngleFor(int width)
{
    switch (width) {
    case VW_Narrow: return 22.5f;
    case VW_Normal: return 45;
    case VW_Wide: return 90;
    default: return 0;
    }
}

// All three presets set the position limit to 15.
void VisualControl::ResetLookLimits()
{
    ball_look_limit = 15;
    player_look_limit = 15;
    position_look_limit = 15;
}

// With a normal width, an object's edges may lie up to 35 degrees from the centre.
void VisualControl::NormalLookLimits()
{
    ball_look_limit = 35;
    player_look_limit = 35;
    position_look_limit = 15;
}

void VisualControl::WideLookLimits()
{
    ball_look_limit = 80;
    player_look_limit = 80;
    position_look_limit = 15;
}

// The turn queued this cycle is divided by 1 + inertia moment × speed when my velocity is known,
// so 60 with inertia 5 and speed 0.2 becomes 30; less than 0.1 degrees counts as no turn. The
// direction and CanSee queries read next_body_angle and next_position as set here.
void VisualControl::PredictNextBody()
{
    pending_turn = 0;
    const Command& c = *Mem->CurrentCommand;
    if (c.type == CMD_turn) {
        float turn = c.angle;
        if (Mem->MyVelValid())
            turn /= 1 + Mem->MyInertiaMoment() * Mem->MySpeed();
        pending_turn = std::fabs(turn) < 0.1f ? 0 : turn;
    }
    next_body_angle = GetNormalizeAngleDeg(Mem->MyBodyAng() + pending_turn);
    next_position = Mem->PredictOwnNextPosition();
}

// Counts the cycles for a confidence to decay from 1 to the given value as log(conf)/log(decay),
// rounded up. For example, 0.729 with decay 0.9 gives 3 plus rounding noise, which becomes 3 after
// the margin, and a confidence of 1 gives 0. A confidence of 0 or less, or a quotient that is
// infinite or not a number (as with decay 1), is reported and yields 0.
int VisualControl::CyclesToForget(float confidence, float decay, const char* caller) const
{
    const double cycles = std::log(static_cast<double>(confidence)) / std::log(static_cast<double>(decay));
    if (!(confidence > 0) || !std::isfinite(cycles)) {
        MyErrorF("%s: wrong confidence %.2f", caller, static_cast<double>(confidence));
        return 0;
    }
    return static_cast<int>(std::ceil(cycles - kCycleRoundingNoise));
}

int VisualControl::CyclesToForgetPlayer(float confidence) const
{
    return CyclesToForget(confidence, Mem->player_conf_decay, "CyclesToForgetPlayer");
}

int VisualControl::CyclesToForgetBall(float confidence) const
{
    return CyclesToForget(confidence, Mem->ball_conf_decay, "CyclesToForgetBall");
}

namespace {

// How far, in degrees, an object may have moved sideways since it was seen.
// At distance 0 any direction is possible: 90 unless it was seen just now.
float HalfWidth(int cycles, float speed, float distance)
{
    // Zero cycles means the object was seen this cycle, so it has had no time to drift sideways.
    if (cycles <= 0)
        return 0;
    if (!(distance > 0))
        return 90;
    // Turns the sideways reach over the distance into an angle: 3 cycles at speed 1 from 10 metres
    // gives asin(0.3), about 17.5 degrees.
    return ASinDeg(cycles * speed / distance);
}

} // namespace

// Slots of unknown objects keep their old half_width, and my own teammate slot is never updated.
void VisualControl::UpdateAngularHalfWidths()
{
    const float speed = Mem->player_speed_max;
    for (int n = 1; n <= kSlots; ++n) {
        const float mate = Mem->TeammatePositionValid(n);
        if (mate > 0 && n != Mem->MyNumber)
            teammate_requests[n - 1].half_width =
                HalfWidth(CyclesToForgetPlayer(mate), speed, Mem->TeammateDistance(n));
        const float opponent = Mem->OpponentPositionValid(n);
        if (opponent > 0)
            opponent_requests[n - 1].half_width =
                HalfWidth(CyclesToForgetPlayer(opponent), speed, Mem->OpponentDistance(n));
    }
    const float ball = Mem->BallPositionValid();
    if (ball > 0)
        ball_request.half_width = HalfWidth(CyclesToForgetBall(ball), Mem->ball_speed_max, Mem->BallDistance());
}

Vector VisualControl::PlayerNextPoint(char side, int n) const
{
    // Without a valid velocity the player is assumed to stay where it is.
    const Vector velocity = Mem->PlayerVelocityValid(side, n) > 0 ? Mem->PlayerAbsoluteVelocity(side, n) : Vector(0, 0);
    return Mem->PlayerAbsolutePosition(side, n) + velocity;
}

float VisualControl::DirectionFromNextPosition(const Vector& point) const
{
    return (point - next_position).Direction();
}

// A direction is reachable when it lies within the half cone plus the 90-degree neck of next
// cycle's body direction, which is 135 on each side with a normal width.
bool VisualControl::CanSeeDirection(float angle) const
{
    return AngleDiff(next_body_angle, GetNormalizeAngleDeg(angle)) <= chosen_half_angle + kNeckReach;
}

// Both edges, direction ± limit, must be reachable. For example, with a normal width (reach 135)
// and an object at 110 to one side with limit 35, the edge at 145 fails. The sign tests check the
// far edge, then the three CanSeeDirection calls check the centre and both edges.
bool VisualControl::CanSeeWithoutTurn(float direction, float limit) const
{
    const float reach = chosen_half_angle + kNeckReach;
    const float r = GetNormalizeAngleDeg(direction - next_body_angle);
    if (r >= 0 && r + limit > reach)
        return false;
    if (r < 0 && r - limit < -reach)
        return false;
    return CanSeeDirection(direction) && CanSeeDirection(direction + limit) && CanSeeDirection(direction - limit);
}

bool VisualControl::CanSeeBallWithoutTurn() const
{
    if (Mem->BallPositionValid() == 0)
        return false;
    // The ball is judged where it will be next cycle, counting any kick being sent.
    return CanSeeWithoutTurn(DirectionFromNextPosition(Mem->PredictBallPositionWithPendingKick(1)), ball_look_limit);
}

bool VisualControl::CanSeeTeammateWithoutTurn(int n) const
{
    if (Mem->TeammatePositionValid(n) == 0)
        return false;
    return CanSeeWithoutTurn(DirectionFromNextPosition(PlayerNextPoint(Mem->MySide, n)), player_look_limit);
}

bool VisualControl::CanSeeOpponentWithoutTurn(int n) const
{
    if (Mem->OpponentPositionValid(n) == 0)
        return false;
    return CanSeeWithoutTurn(DirectionFromNextPosition(PlayerNextPoint(Mem->TheirSide, n)), player_look_limit);
}

bool VisualControl::CanSeePositionWithoutTurn(float x, float y) const
{
    return CanSeeWithoutTurn(DirectionFromNextPosition(Vector(x, y)), position_look_limit);
}

bool VisualControl::CanSeeTarget(const VisualTarget& target) const
{
    switch (target.kind) {
    case VK_Ball: return CanSeeBallWithoutTurn();
    case VK_Teammate: return CanSeeTeammateWithoutTurn(target.number);
    case VK_Opponent: return CanSeeOpponentWithoutTurn(target.number);
    case VK_Position: return CanSeePositionWithoutTurn(target.request.position.x, target.request.position.y);
    default: return false;
    }
}
