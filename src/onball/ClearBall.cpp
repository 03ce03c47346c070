#include "onball/ClearBall.h"

#include "skills/Movement.h"

void ClearBall::ClearByType(bool /*forced*/)
{
    clear_ball();
}
