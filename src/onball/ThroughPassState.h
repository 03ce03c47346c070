#ifndef QUORVANE_ONBALL_THROUGHPASSSTATE_H
#define QUORVANE_ONBALL_THROUGHPASSSTATE_H

#include "coordination/ThroughPassMessages.h"
#include "geometry/Vector.h"
#include "utility/Time.h"

// A through pass agreed over the say channel: the passer names a receiver
// and a point ahead of him (type 11), the receiver answers with his cycles
// to it (type 12) and runs, and the passer kicks so that the ball arrives
// when he does. Every listener keeps the agreement it heard last.
class ThroughPassState : public ThroughPassMessages {
public:
    ThroughPassState() = default;
    ~ThroughPassState() override = default;

    // ---- Passer ----
    // Chooses a receiver and announces the pass; true when it did.
    bool BeginThroughPass();
    // The kick of an answered pass, timed for the receiver; true when sent.
    bool KickInThroughPass();

    // ---- Listener and receiver ----
    void RecievedBeginThroughPass(char* text, int sender, const Time& heard) override;
    void RecievedAnswerThroughPass(char* text, int sender, const Time& heard) override;
    void CancelThroughPass() override { start = Time(-1, 0); }
    int GetThroughPassAttention() override;
    // Teammate n is the receiver of a through pass still running.
    bool IsInThroughPass(int n) const;
    // My run as the receiver; true when it acted for me.
    bool GoInThroughPass();
    // Where the receiver runs to.
    Vector Target() const { return target; }

    // Cycle -1: no through pass.
    Time start{-1, 0};
    Vector target{0, 0};
    // The passer's interception point as announced.
    Vector ballPoint{0, 0};
    int passer = 0;
    int receiver = 0;
    // The passer's own count; on a listener the announced one, a cycle less.
    int cycles = 0;
    int answerCycles = 0;
    Time answerTime{0, 0};
    // The passer's last try at beginning one.
    Time lastAttempt{0, 0};

private:
    // The cycles the receiver's run is followed by everyone.
    int RunWindow() const;
};

// The receiver and the point ahead of him for a through pass from S, where
// my dribble is stopped after cyc cycles; 0 for none. add gets the point
// relative to where that teammate is taken to be.
int SelectThroughPass(ThroughPassState& state, int cyc, const Vector& S, Vector& add);

// The one agreement, from start-up to exit.
extern ThroughPassState TheThroughPassState;

#endif
