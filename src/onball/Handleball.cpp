#include "onball/Handleball.h"

#include "runtime/Memory.h"
#include "skills/Movement.h"

bool Handleball::Init()
{
    // Nothing to prepare until the on-ball decision lands.
    return true;
}

int Handleball::HandleBall()
{
    if (!Mem->BallKickable(0))
        return 0;
    // The least on-ball decision until the real one lands: kick the ball clear.
    clear_ball();
    return 1;
}
