/*
 * Three orders for keeping the best receiver, each of which ChooseReceiver can take as its better
 * argument.
 */
#include "behaviour/ReceiverChoice.h"

namespace {

// Within this of the best score, the tie value decides.
constexpr float kNearScore = 0.05f;

} // namespace

bool HigherScore(const ReceiverScore& candidate, const ReceiverScore& best)
{
    return candidate.value > best.value;
}

bool HigherScoreThenTie(const ReceiverScore& candidate, const ReceiverScore& best)
{
    return candidate.value > best.value || (candidate.value == best.value && candidate.tie > best.tie);
}

bool NearScoreThenTie(const ReceiverScore& candidate, const ReceiverScore& best)
{
    // Against a best of 0.80 with tie 1, a 0.77 with tie 2 wins, but a 0.74 does not.
    return candidate.value > best.value || (candidate.value > best.value - kNearScore && candidate.tie > best.tie);
}
