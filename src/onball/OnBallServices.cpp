/*
 * Routes the skills' on-ball queries through the single global instance: shots, pass distance and
 * the kick go to the shared actions object, pass confidence to the free pass function, and the
 * goalie test to memory.
 */
#include "onball/OnBallServices.h"

#include <cmath>

#include "onball/Actions.h"
#include "runtime/Memory.h"

OnBallServices TheOnBallServices;

float OnBallServices::ShootProbability(int n, float sideFactor, const Vector& from)
{
    return TheActions.GetShootProbability(n, sideFactor, from);
}

bool OnBallServices::OpponentGoalieOutOfGoal(float s) const
{
    return IsOpponentGoalieOutOfGoal(s);
}

float OnBallServices::MaxPassDistance() const
{
    return TheActions.GetMaxPassDistance();
}

Kick& OnBallServices::SharedKick()
{
    return TheActions;
}

bool IsOpponentGoalieOutOfGoal(float s)
{
    if (Mem == nullptr)
        return false;
    const int goalie = Mem->TheirGoalieNumber;
    if (goalie == 0 || Mem->PlayerPositionValid(Mem->TheirSide, goalie) == 0)
        return false;
    const Vector at = Mem->PlayerAbsolutePosition(Mem->TheirSide, goalie);
    return at.x * s < 45 || std::fabs(at.y) > 9;
}

float OnBallServices::PassConfBetweenPoints(const Vector& from, const Vector& to, int& opponent)
{
    // The :: reaches the global function; unqualified, the name would find this member and call
    // itself.
    return ::PassConfBetweenPoints(from, to, opponent);
}
