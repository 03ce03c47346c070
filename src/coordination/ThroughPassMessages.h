#ifndef QUORVANE_COORDINATION_THROUGHPASSMESSAGES_H
#define QUORVANE_COORDINATION_THROUGHPASSMESSAGES_H

class Time;

// What heard team messages hand to the agreed through pass. The through
// pass registers its own at start-up; until then a neutral one does nothing.
// The texts start after the type symbol and hold the whole layout, already
// checked against the alphabet.
class ThroughPassMessages {
public:
    virtual ~ThroughPassMessages() = default;

    // The receiver symbol is known to name a player 1..11.
    virtual void RecievedBeginThroughPass(char* text, int sender, const Time& heard) = 0;
    virtual void RecievedAnswerThroughPass(char* text, int sender, const Time& heard) = 0;
    // A teammate reported that an opponent has the ball.
    virtual void CancelThroughPass() = 0;
};

// nullptr restores the neutral one.
void SetThroughPassMessages(ThroughPassMessages* provider);
ThroughPassMessages& GetThroughPassMessages();

#endif
