/*
 * These are the default on-ball answers that hold until the on-ball decisions register their own.
 * No shot scores and their goalie always stays in goal. No pass length is considered, and every
 * pass line counts as clear with confidence 1 and opponent 0.
 */
#include "skills/OnBallQueries.h"

#include "skills/Kick.h"

float OnBallQueries::ShootProbability(int /*n*/, float /*sideFactor*/, const Vector& /*from*/)
{
    return 0;
}

bool OnBallQueries::OpponentGoalieOutOfGoal(float /*s*/) const
{
    return false;
}

float OnBallQueries::MaxPassDistance() const
{
    return 0;
}

float OnBallQueries::PassConfBetweenPoints(const Vector& /*from*/, const Vector& /*to*/, int& opponent)
{
    opponent = 0;
    return 1;
}

Kick& OnBallQueries::SharedKick()
{
    // This is a function-local static, so every caller of the default shares one kick state for
    // the whole run.
    static Kick own;
    return own;
}
