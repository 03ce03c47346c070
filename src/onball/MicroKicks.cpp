#include "onball/MicroKicks.h"

MicroKicks TheMicroKicks;

bool MicroKicks::CanMicroAvoidGoalie(float /*s*/) const
{
    return false;
}
