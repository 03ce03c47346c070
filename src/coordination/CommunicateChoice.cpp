// Communicate: whom to hear and what to say, as far as it is decided yet:
// everyone may speak and tells where he and the ball are.
#include "coordination/Communicate.h"

void Communicate::PrepareSay() {}

bool Communicate::MayComposeOwnMessage() const
{
    return true;
}

int Communicate::ChooseSayType()
{
    if (MyPosValid() <= 0)
        return SMT_Empty;
    return BallPositionValid() > 0 ? SMT_MeBall : SMT_Me;
}
