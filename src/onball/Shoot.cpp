#include "onball/Shoot.h"

namespace ShootSkills {

float Shoot::GetShootProbability(int, float, const Vector&)
{
    // No shot model yet: no shot is expected to score.
    return 0.0f;
}

}  // namespace ShootSkills
