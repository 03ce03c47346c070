#include "coordination/TeamPlayMessages.h"

namespace {

class NeutralTeamPlay final : public TeamPlayMessages {
public:
    void UpdateCommFastest(int, float, float, float) override {}
    bool HearRestMessage(int, SayCursor&, int, const Time&) override { return false; }
    void SetScenario(int) override {}
};

NeutralTeamPlay gNeutral;
TeamPlayMessages* gProvider = &gNeutral;

} // namespace

void SetTeamPlayMessages(TeamPlayMessages* provider)
{
    gProvider = provider != nullptr ? provider : &gNeutral;
}

TeamPlayMessages& GetTeamPlayMessages()
{
    return *gProvider;
}
