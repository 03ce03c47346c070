/*
 * Default scenario behaviour: no scenario acts, so WorkScenario answers false.
 */
#include "onball/OnBallScenario.h"

bool OnBallScenario::WorkScenario()
{
    return false;
}
