#include "onball/MicroKicks.h"

MicroKicks TheMicroKicks;

bool MicroKicks::CanMicroAvoidGoalie(float /*s*/) const
{
    return false;
}

// Least version until its behaviour lands.
bool MicroKicks::CanMicroClearBall(bool /*allowNear*/) const
{
    return false;
}
