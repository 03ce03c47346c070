#include "worldmodel/PositionInfo.h"

void PositionInfo::UpdateWorldModel() {}

void PositionInfo::VerifyDash(float& power)
{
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
// Neutral until the possession and penalty-area queries exist.
int PositionInfo::OpponentWithBall() const { return 0; }
bool PositionInfo::GoalieCanCatch() const { return false; }
