#include "worldmodel/PositionInfo.h"

#include <algorithm>
#include <cmath>

#include "utility/MyError.h"

void PositionInfo::VerifyDash(float& power)
{
    // At their set plays the rules keep us off the ball: a dash that would
    // end too near it (or in their penalty area at their goal kick) is dropped.
    const int mode = CurrentPlayMode;
    const bool keepDistance = mode == PM_TheirKickOff || mode == PM_TheirKickIn || mode == PM_TheirCornerKick ||
                              mode == PM_TheirFreeKick || mode == PM_MyOffside;
    if ((keepDistance || mode == PM_TheirGoalKick) && MyPosValid() && BallPositionValid()) {
        const Vector after = MyPos() + VelocityAfterDash(MyVel(), power);
        if (keepDistance && Vector::Distance(after, BallAbsolutePosition()) < free_kick_distance)
            power = 0;
        if (mode == PM_TheirGoalKick && TheirPenaltyArea.IsInside(after))
            power = 0;
    }
    PlayerInfo::VerifyDash(power);
}

float PositionInfo::BallPositionValid() const { return Ball.pos_valid(); }
float PositionInfo::BallVelocityValid() const { return Ball.vel_valid(); }
Vector PositionInfo::BallAbsolutePosition() const { return Ball.get_abs_pos(); }
Vector PositionInfo::BallAbsoluteVelocity() const { return Ball.get_abs_vel(); }
float PositionInfo::BallKickRate() const { return Ball.kick_rate(CurrentTime); }
bool PositionInfo::BallKickable(float buffer) const { return Ball.is_kickable(buffer) != 0; }
void PositionInfo::RecordBallKick(float power, float direction, const Time& time)
{
    Ball.record_kick(power, direction, time);
}
void PositionInfo::ForgetBallKick(const Time& time) { Ball.forget_kick(time); }

float PositionInfo::BallDistance() const { return Ball.get_dist(); }
float PositionInfo::BallAngleFromBody() const { return Ball.get_ang(); }
bool PositionInfo::BallMoving() const { return Ball.is_moving() != 0; }

Vector PositionInfo::PredictBallPosition(int cycles) const
{
    return Ball.estimate_future_pos(cycles, Vector(0, 0), Vector(0, 0));
}

int PositionInfo::BallFlank() const
{
    if (!BallPositionValid())
        MyError("not know ball pos");
    return Ball.pos.y > 0 ? 4 : 1;
}

bool PositionInfo::GoalieCanCatch() const
{
    const bool catchMode = CurrentPlayMode == PM_PlayOn || CurrentPlayMode == PM_TheirPenaltyTaken;
    return Ball.is_catchable() && InOwnPenaltyArea() && goalie && catchMode;
}

PositionInfo::CatchAim PositionInfo::AimCatch(const Vector& ball, const Vector& me, float body) const
{
    // How far off a seen ball within catching reach may be: about the
    // distance quantisation that close.
    constexpr float kSeenBallError = 0.1f;
    const float angle = GetNormalizeAngleDeg((ball - me).Direction() - body);
    CatchAim aim;
    aim.direction = std::clamp(angle, min_catch_angle, max_catch_angle);
    // Beyond the range the server catches along its edge, in a strip
    // catchable_area_w wide, taken that much narrower for the seen ball.
    const Vector local = (ball - me).Rotate(-(body + aim.direction));
    const bool across = aim.direction == angle || std::fabs(local.y) <= catchable_area_w / 2 - kSeenBallError;
    aim.reaches = local.x >= 0 && local.x <= catchable_area_l && across;
    return aim;
}
