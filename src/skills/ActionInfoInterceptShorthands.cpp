// ActionInfo: the interception queries by team, each at its own dash power.
#include "skills/ActionInfo.h"
#include "utility/MyError.h"

// A tired teammate is assumed to dash at TeammateStaminaIncMax; the power is part of the cache
// key, so each query for him hits one entry.
float ActionInfo::TeammateInterceptionPower(int n) const
{
    return TeammateTired(n) ? TeammateStaminaIncMax(n) : maxpower;
}

bool ActionInfo::TeammateInterceptionValid(int n)
{
    // My own answers go through the My* queries.
    if (n == MyNumber)
        return MyInterceptionValid();
    return InterceptionValid(MySide, n, TeammateInterceptionPower(n));
}

int ActionInfo::TeammateInterceptionCycles(int n)
{
    if (n == MyNumber)
        return MyInterceptionCycles();
    return InterceptionCycles(MySide, n, TeammateInterceptionPower(n));
}

Vector ActionInfo::TeammateInterceptionPoint(int n)
{
    if (n == MyNumber)
        return MyInterceptionPoint();
    return InterceptionPoint(MySide, n, TeammateInterceptionPower(n));
}

int ActionInfo::EstimateCyclesToSteal(int n)
{
    if (!BallPositionValid())
        MyError("EstimateCyclesToSteal: don;t know where ball is");
    // Ball.pos is used even after the error is logged.
    return EstimatedCyclesToSteal(n, Ball.pos);
}
