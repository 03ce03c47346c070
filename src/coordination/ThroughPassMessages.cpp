#include "coordination/ThroughPassMessages.h"

namespace {

class NeutralThroughPass final : public ThroughPassMessages {
public:
    void RecievedBeginThroughPass(char*, int, const Time&) override {}
    void RecievedAnswerThroughPass(char*, int, const Time&) override {}
    void CancelThroughPass() override {}
};

NeutralThroughPass gNeutral;
ThroughPassMessages* gProvider = &gNeutral;

} // namespace

void SetThroughPassMessages(ThroughPassMessages* provider)
{
    gProvider = provider != nullptr ? provider : &gNeutral;
}

ThroughPassMessages& GetThroughPassMessages()
{
    return *gProvider;
}
