// Communicate: whom to hear and what to say.
#include "coordination/Communicate.h"

// Until the attention and the say choice are decided here, everyone may
// speak and tells where he and the ball are.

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
