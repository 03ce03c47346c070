#include "onball/Shoot.h"

#include "runtime/Memory.h"
#include "worldmodel/MarkerId.h"

namespace ShootSkills {

const Vector Shoot::kUsualStart(777, 777);

void Shoot::SetGoalPosts()
{
    const Memory& m = *Mem;
    const bool left = m.MySide == 'l';
    post1 = m.MarkerAbsolutePosition(left ? Flag_GRT : Flag_GLB);
    post2 = m.MarkerAbsolutePosition(left ? Flag_GRB : Flag_GLT);
}

float Shoot::GetShootProbability(int, float, const Vector&)
{
    return 0.0f;
}

float Shoot::GetMyShootProbability(float goalSide, const Vector& from)
{
    return GetShootProbability(Mem->MyNumber, goalSide, from);
}

Vector Shoot::TheirGoalCentre() const
{
    return Vector(Mem->pitch_length / 2, 0);
}

float Shoot::GetMyShootDirection()
{
    return Mem->AbsoluteAngleTo(TheirGoalCentre());
}

int Shoot::shoot()
{
    return SmartKickToPoint(2 * Mem->ball_speed_max, TheirGoalCentre(), KT_Safe);
}

}  // namespace ShootSkills
