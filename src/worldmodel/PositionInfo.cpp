#include "worldmodel/PositionInfo.h"

void PositionInfo::Initialize() {}

void PositionInfo::UpdateWorldModel() {}

void PositionInfo::VerifyDash(float& power)
{
    PlayerInfo::VerifyDash(power);
}

// Until the perceived world tracks the ball, nothing about it is known.
float PositionInfo::BallPositionValid() const { return 0; }
float PositionInfo::BallVelocityValid() const { return 0; }
Vector PositionInfo::BallAbsolutePosition() const { return Vector(0, 0); }
Vector PositionInfo::BallAbsoluteVelocity() const { return Vector(0, 0); }
float PositionInfo::BallKickRate() const { return 0; }
bool PositionInfo::BallKickable(float /*buffer*/) const { return false; }
void PositionInfo::RecordBallKick(float /*power*/, float /*direction*/, const Time& /*time*/) {}
void PositionInfo::ForgetBallKick(const Time& /*time*/) {}
int PositionInfo::OpponentWithBall() const { return 0; }
bool PositionInfo::GoalieCanCatch() const { return false; }
