#include "coordination/TeamPlayMessages.h"

void TeamPlayMessages::UpdateCommFastest(int /*teammate*/, float /*distance*/, float /*posConf*/,
                                         float /*velConf*/)
{
}

bool TeamPlayMessages::HearRestMessage(int /*type*/, SayCursor& /*cursor*/, int /*sender*/, const Time& /*time*/)
{
    return false;
}

void TeamPlayMessages::SetScenario(int /*sign*/) {}

int TeamPlayMessages::GetDefenseAttention()
{
    return 0;
}
