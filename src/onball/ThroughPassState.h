#ifndef QUORVANE_ONBALL_THROUGHPASSSTATE_H
#define QUORVANE_ONBALL_THROUGHPASSSTATE_H

#include "coordination/ThroughPassMessages.h"
#include "geometry/Vector.h"
#include "utility/Time.h"

// The through pass agreed over the say channel: who passes, who runs where.
// It hears the agreement through ThroughPassMessages, whose neutral answers
// it keeps for now: no through pass is ever agreed.
class ThroughPassState : public ThroughPassMessages {
public:
    ThroughPassState() = default;
    ~ThroughPassState() override = default;

    // Teammate n is the receiver of a running through pass.
    bool IsInThroughPass(int n) const;
    // True when it moved me as the receiver.
    bool GoInThroughPass();
    // Where the receiver runs to.
    Vector Target() const { return target; }

    // Cycle -1: no through pass.
    Time start{-1, 0};
    Vector target{0, 0};
};

// The one agreement, from start-up to exit.
extern ThroughPassState TheThroughPassState;

#endif
