#ifndef QUORVANE_WORLDMODEL_HEARDTEAMTEXT_H
#define QUORVANE_WORLDMODEL_HEARDTEAMTEXT_H

#include "utility/ProviderSlot.h"
#include "utility/Time.h"

// Where the hear parser hands what a player heard that is no referee's or
// coach's word: the team's messages, decoded above into the world model.
// The world object's message part implements it and is registered where
// the world object is made; until then the text goes nowhere.
class HeardTeamText {
public:
    virtual ~HeardTeamText() = default;

    // The text of a "(hear" after its time, from the space before the sender.
    virtual void ParseHearMessage(const char* text, const Time& time);
};

// nullptr restores the text going nowhere.
inline void SetHeardTeamText(HeardTeamText* hearing)
{
    ProviderSlot<HeardTeamText>::Set(hearing);
}
inline HeardTeamText& TheHeardTeamText()
{
    return ProviderSlot<HeardTeamText>::Get();
}

#endif
