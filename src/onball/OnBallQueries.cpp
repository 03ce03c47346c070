/*
 * Answers the skills' shot and pass questions through function-local evaluators built on first
 * use, and reads memory for whether their goalie has left his goal.
 */
#include "skills/OnBallQueries.h"

#include <cmath>

#include "onball/Pass.h"
#include "onball/Shoot.h"
#include "runtime/Memory.h"

namespace {

// The decision layer's evaluators, until the decision maker owns them.
ShootSkills::Shoot& ShotEvaluator()
{
    static ShootSkills::Shoot shoot;
    return shoot;
}

const PassSkills::newPass::Pass& PassEvaluator()
{
    // Nothing tunes this instance, so MaxPassDistance answers the member default of 25.
    static const PassSkills::newPass::Pass pass;
    return pass;
}

}  // namespace

float ShootProbability(int n, float sideFactor, const Vector& from)
{
    return ShotEvaluator().GetShootProbability(n, sideFactor, from);
}

bool IsOpponentGoalieOutOfGoal(float s)
{
    if (Mem == nullptr)
        return false;
    const int goalie = Mem->TheirGoalieNumber;
    if (goalie == 0 || Mem->PlayerPositionValid(Mem->TheirSide, goalie) == 0)
        return false;
    const Vector at = Mem->PlayerAbsolutePosition(Mem->TheirSide, goalie);
    // For s = 1, a goalie at (40, 0) is out, and one at (48, 3) is in.
    return at.x * s < 45 || std::fabs(at.y) > 9;
}

float MaxPassDistance()
{
    return PassEvaluator().GetMaxPassDistance();
}
