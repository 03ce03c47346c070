/*
 * Tests ChooseReceiver and the tie rules it is given. The rules are checked alone against one
 * fixed best, and then through whole searches over the midfield roles. In those searches a
 * placement callback sets each player's target and answers Consider, Skip or Stop. A score
 * callback rates that target. An earlier choice may be passed in to carry on from.
 */
#include <gtest/gtest.h>

#include <map>

#include "behaviour/ReceiverChoice.h"
#include "behaviour/TeamScene.h"

namespace {

// Shipped formation: midfielders 6 (left), 7 (centre), 8 (right).

TEST(ReceiverChoiceTest, TheTieRulesDecideBetweenCloseScores)
{
    const struct {
        const char* name;
        TieRule rule;
        ReceiverScore candidate;
        bool wins;
    } cases[] = {
        {"higher score", HigherScore, {0.6f, 0}, true},
        {"equal score stays", HigherScore, {0.5f, 9}, false},
        {"equal score, higher tie", HigherScoreThenTie, {0.5f, 2}, true},
        {"equal score, lower tie", HigherScoreThenTie, {0.5f, 0}, false},
        {"a little lower, higher tie", NearScoreThenTie, {0.46f, 2}, true},
        {"0.05 lower, higher tie", NearScoreThenTie, {0.45f, 2}, false},
        {"a little lower, lower tie", NearScoreThenTie, {0.48f, 0}, false},
    };
    // Every candidate is measured against score 0.5 with tie value 1; under NearScoreThenTie 0.46
    // with tie 2 wins but 0.45 does not, so the allowed gap lies between 0.04 and 0.05.
    const ReceiverScore best{0.5f, 1};
    for (const auto& c : cases)
        EXPECT_EQ(c.rule(c.candidate, best), c.wins) << c.name;
}

TEST(ReceiverChoiceTest, WalksTheRolesAndStopsWhereTheTargetRuleSays)
{
    TeamScene s(7);
    const std::map<int, float> conf = {{6, 0.7f}, {7, 0.9f}, {8, 0.7f}};
    // The score comes from the confidence keyed by the target's x, the tie value from its y; with
    // place, player n's target is (n, n), so 7 scores 0.9 while 6 and 8 tie at 0.7 with tie values
    // 6 and 8.
    const auto score = [&](const Vector& g) { return ReceiverScore{conf.at(static_cast<int>(g.x)), g.y}; };
    const auto place = [](int n, Vector& g) {
        g = Vector(static_cast<float>(n), static_cast<float>(n));
        return ReceiverVerdict::Consider;
    };
    ReceiverChoice c = ChooseReceiver(TheSetPlay, PR_Midfielder, PS_All, place, score, HigherScore);
    EXPECT_EQ(c.receiver, 7);
    EXPECT_FALSE(c.stopped);

    // Passing 7 over: of the equal two, the first, or the one with the higher tie value.
    const auto notSeven = [&](int n, Vector& g) { return n == 7 ? ReceiverVerdict::Skip : place(n, g); };
    EXPECT_EQ(ChooseReceiver(TheSetPlay, PR_Midfielder, PS_All, notSeven, score, HigherScore).receiver, 6);
    EXPECT_EQ(ChooseReceiver(TheSetPlay, PR_Midfielder, PS_All, notSeven, score, HigherScoreThenTie).receiver, 8);

    // Stopped at 7: what was found before him stands, and the stop is told.
    const auto stopAtSeven = [&](int n, Vector& g) { return n == 7 ? ReceiverVerdict::Stop : place(n, g); };
    c = ChooseReceiver(TheSetPlay, PR_Midfielder, PS_All, stopAtSeven, score, HigherScore);
    EXPECT_TRUE(c.stopped);
    EXPECT_EQ(c.receiver, 6);
    EXPECT_EQ(c.target, Vector(6, 6));

    // A search that goes on from a better one keeps it.
    ReceiverChoice earlier;
    // The passed-in 0.95 beats the best of the search, 7's 0.9, so receiver 2 stands.
    earlier.best = ReceiverScore{0.95f, 0};
    earlier.receiver = 2;
    EXPECT_EQ(ChooseReceiver(TheSetPlay, PR_Midfielder, PS_All, place, score, HigherScore, earlier).receiver, 2);
}

} // namespace
