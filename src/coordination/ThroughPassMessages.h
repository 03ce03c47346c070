#ifndef QUORVANE_COORDINATION_THROUGHPASSMESSAGES_H
#define QUORVANE_COORDINATION_THROUGHPASSMESSAGES_H

#include "utility/ProviderSlot.h"

class Time;

// What the team messages hand to and ask of the agreed through pass. The through
// pass implements it and start-up registers it; until then nobody takes
// part in one. The texts start after the type symbol and hold the whole
// layout, already checked against the alphabet.
class ThroughPassMessages {
public:
    virtual ~ThroughPassMessages() = default;

    // The receiver symbol is known to name a player 1..11.
    virtual void RecievedBeginThroughPass(char* text, int sender, const Time& heard);
    virtual void RecievedAnswerThroughPass(char* text, int sender, const Time& heard);
    // A teammate reported that an opponent has the ball.
    virtual void CancelThroughPass();
    // The teammate to listen to while a through pass is under way; 0 for
    // none or when none is under way.
    virtual int GetThroughPassAttention();
};

// nullptr restores taking part in no through pass.
inline void SetThroughPassMessages(ThroughPassMessages* provider)
{
    ProviderSlot<ThroughPassMessages>::Set(provider);
}
inline ThroughPassMessages& TheThroughPassMessages()
{
    return ProviderSlot<ThroughPassMessages>::Get();
}

#endif
