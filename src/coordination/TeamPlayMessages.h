#ifndef QUORVANE_COORDINATION_TEAMPLAYMESSAGES_H
#define QUORVANE_COORDINATION_TEAMPLAYMESSAGES_H

#include "utility/ProviderSlot.h"

class SayCursor;
class Time;

// What the team messages hand to and ask of the team behaviour. The team
// behaviour implements it and start-up registers it; until then the reports
// go nowhere, no rest message is taken and the defence wants no one heard.
class TeamPlayMessages {
public:
    virtual ~TeamPlayMessages() = default;

    // A teammate reported who is fastest to the ball: the sender's distance
    // to the ball he heard, and its confidences aged by one cycle.
    virtual void UpdateCommFastest(int teammate, float distance, float posConf, float velConf);
    // Offered every teammate message first, the cursor after its type
    // symbol; true when it was a rest message, which it has then read.
    virtual bool HearRestMessage(int type, SayCursor& cursor, int sender, const Time& time);
    // A teammate asked for set-play scenario 1 (sign 1) or 2 (sign -1).
    virtual void SetScenario(int sign);
    // The teammate a sweeper or defender listens to under the rest
    // protocol, in play on; 0 for none.
    virtual int GetDefenseAttention();
};

// nullptr restores the reports going nowhere.
inline void SetTeamPlayMessages(TeamPlayMessages* provider)
{
    ProviderSlot<TeamPlayMessages>::Set(provider);
}
inline TeamPlayMessages& TheTeamPlayMessages()
{
    return ProviderSlot<TeamPlayMessages>::Get();
}

#endif
