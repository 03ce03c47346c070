#include "coordination/ScenarioMessages.h"

namespace {

class NeutralScenarios final : public ScenarioMessages {
public:
    bool ScenariosLoaded() const override { return false; }
    bool IsRunning() const override { return false; }
    void HearStartScenario(char*) override {}
    void HearStopScenario() override {}
    bool SayScenarioBallInfo(char*) override { return false; }
};

NeutralScenarios gNeutral;
ScenarioMessages* gProvider = &gNeutral;

} // namespace

void SetScenarioMessages(ScenarioMessages* provider)
{
    gProvider = provider != nullptr ? provider : &gNeutral;
}

ScenarioMessages& GetScenarioMessages()
{
    return *gProvider;
}
