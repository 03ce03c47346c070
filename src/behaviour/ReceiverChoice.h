#ifndef QUORVANE_BEHAVIOUR_RECEIVERCHOICE_H
#define QUORVANE_BEHAVIOUR_RECEIVERCHOICE_H

#include "geometry/Vector.h"
#include "positioning/Formations.h"

// What a set play's target rule makes of one candidate receiver.
enum class ReceiverVerdict {
    Skip,      // not him
    Consider,  // score the pass to the point
    Stop,      // end the search here
};

// A candidate pass: its score and the value that settles a tie.
struct ReceiverScore {
    float value = -1;
    float tie = 0;
};

// The best receiver found, where the pass goes, and whether the target rule
// ended the search early.
struct ReceiverChoice {
    ReceiverScore best;
    Vector target{0, 0};
    int receiver = 0;
    bool stopped = false;
};

// Whether the candidate beats the best so far.
using TieRule = bool (*)(const ReceiverScore& candidate, const ReceiverScore& best);
// Only a higher score; the earlier of equal ones stays.
bool HigherScore(const ReceiverScore& candidate, const ReceiverScore& best);
// A higher score, or an equal one with the higher tie value.
bool HigherScoreThenTie(const ReceiverScore& candidate, const ReceiverScore& best);
// A higher score, or one less than 0.05 below it with the higher tie value.
bool NearScoreThenTie(const ReceiverScore& candidate, const ReceiverScore& best);

// Walks the players of the role and side masks in the formation's order.
// target(n, point) places the pass to n, or passes him over, or ends the
// walk; score(point) values a placed pass; better keeps the best. The choice
// given is the best so far, so that one search can go on from another.
template <class Target, class Score>
ReceiverChoice ChooseReceiver(const Formations& formation, int roleMask, int sideMask, Target target, Score score,
                              TieRule better, ReceiverChoice choice = ReceiverChoice())
{
    int cursor = Formations::RoleIterBegin();
    while (cursor != Formations::RoleIterEnd()) {
        const int n = formation.NextPlayerWithRole(cursor, roleMask, sideMask);
        if (n == 0)
            break;
        Vector point(0, 0);
        const ReceiverVerdict verdict = target(n, point);
        if (verdict == ReceiverVerdict::Stop) {
            choice.stopped = true;
            break;
        }
        if (verdict == ReceiverVerdict::Skip)
            continue;
        const ReceiverScore s = score(point);
        if (better(s, choice.best)) {
            choice.best = s;
            choice.target = point;
            choice.receiver = n;
        }
    }
    return choice;
}

#endif
