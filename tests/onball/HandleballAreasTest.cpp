/*
 * Table tests for Handleball's area 1, 2 and 3 routines. Each case gives my position, a setup
 * lambda that arranges candidates and move flags on an AreaScene, the log of moves the routine
 * should try in order, and the trace line of the step that should end it. Cases follow the
 * routine's own order of steps. Each case leaves the earlier steps unable to act and lets the step
 * under test succeed. Pairs of cases on either side of a distance or x threshold pin that
 * boundary.
 */
#include <gtest/gtest.h>

#include "onball/AreaScene.h"

namespace {

using S = AreaScene;
// Passed as the third argument to the candidate helpers; only candidates given it reach the
// less-congested steps, and the others wait for the plain picks.
constexpr float kLess = AreaScene::kLess;

TEST(PlayInArea1, TakesTheFirstStepThatApplies)
{
    WalkCases(&Handleball::PlayInArea1, {
        {"the less congested pass into area 2 first", {-20, -25},
         [](S& s) {
             // Both candidates qualify for the less-congested step, and area 2 wins because it is
             // checked before area 6.
             s.F(2, {-10, -25}, kLess);
             s.F(6, {-10, -10}, kLess);
         },
         "pass F2", "pass from area 1 to 2 with max conf and less congestion"},
        {"then into area 6 more than 5 m ahead", {-20, -25},
         [](S& s) {
             s.F(2, {-10, -25});
             // Area 2 lacks kLess, so the pass goes to area 6, which at x -14.9 is 5.1 m ahead of
             // my x -20, over the 5 m this step asks.
             s.F(6, {-14.9f, -10}, kLess);
         },
         "pass F6", "pass from area 1 to 6 with max conf and less congestion"},
        {"5 m ahead exactly is not enough: area 1 ahead of me", {-20, -25},
         [](S& s) {
             // At x -15, area 6 is exactly 5 m ahead and misses its step; area 1 at x -18 is 2 m
             // ahead of me and takes the next one.
             s.F(6, {-15, -10}, kLess);
             s.F(1, {-18, -30}, kLess);
         },
         "pass F1", "pass from area 1 to 1 with max conf and less congestion"},
        {"then the careful dribble", {-20, -25},
         [](S& s) {
             s.F(6, {-15, -10}, kLess);
             // In these expectations dribbleThatWorks says which dribble attempt, counted from 1,
             // succeeds; here it is the first, at risk 0.3.
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.3", "dribble with priority 0.3  in area 1, i am not tired"},
        {"the dribble failing, area 6 at any distance", {-20, -25}, [](S& s) { s.F(6, {-15, -10}, kLess); },
         "dribble 0.3, pass F6", "pass from area 1 to 6 with max conf and less congestion"},
        {"tired in danger: clear before the riskier dribble and the plain picks", {-20, -25},
         [](S& s) {
             // Tired and in danger, the routine clears at once, skipping every dribble and the
             // plain pass to area 2.
             s.moves.tired = s.moves.danger = true;
             s.F(2, {-10, -25});
         },
         "clear", "danger situation - clear ball in area 1"},
        {"fresh in danger: the careful dribble first", {-20, -25}, [](S& s) { s.moves.danger = true; },
         "dribble 0.3, clear", "danger situation - clear ball in area 1"},
        {"the riskier dribble", {-20, -25}, [](S& s) { s.moves.dribbleThatWorks = 2; }, "dribble 0.3, dribble 0.5",
         "dribble with priority 0.5 in area 1, i am not tired"},
        {"plain picks: area 2 first", {-20, -25},
         [](S& s) {
             s.moves.tired = true;
             // Without kLess neither candidate reaches the less-congested steps, and the plain
             // picks try area 2 before area 6.
             s.F(2, {-10, -25});
             s.F(6, {-10, -10});
         },
         "pass F2", "pass from area 1 to 2 with max conf"},
        {"plain picks: area 1 only ahead of me", {-20, -25},
         [](S& s) {
             s.moves.tired = true;
             // Area 1 at x -22 is behind my x -20 and is skipped; area 9 is then taken ahead of
             // area 5.
             s.F(1, {-22, -30});
             s.F(9, {-10, 10});
             s.F(5, {-10, -10});
         },
         "pass F9", "pass from area 1 to 9 with max conf"},
        {"plain picks: area 8 last", {-20, -25},
         [](S& s) {
             s.moves.tired = true;
             // Area 8 is the last plain pick, and lying behind me at x -25 does not rule it out.
             s.F(8, {-25, 10});
         },
         "pass F8", "pass from area 1 to 8 with max conf"},
        {"the last hope ahead of x -25", {-24.9f, -25},
         [](S& s) {
             s.moves.tired = true;
             // The last hope needs my x above -25: -24.9 qualifies, while exactly -25 in the next
             // case falls through.
             s.LastHope({-10, -25});
         },
         "pass last hope", "do last hope pass in area 1"},
        {"no last hope at x -25: the dribble, tired too", {-25, -25},
         [](S& s) {
             s.moves.tired = true;
             // A tired player skips the 0.3 dribble, so the one attempt in the log is the 0.5
             // dribble.
             s.moves.dribbleThatWorks = 1;
             s.LastHope({-10, -25});
         },
         "dribble 0.5", "dribble with priority 0.5 in area 1"},
        {"nothing works: clear", {-20, -25}, [](S&) {}, "dribble 0.3, dribble 0.5, dribble 0.5, clear",
         "can't do anything, clear ball in area 1"},
    });
}

TEST(PlayInArea2, TakesTheFirstStepThatApplies)
{
    WalkCases(&Handleball::PlayInArea2, {
        {"the likely shooter first", {20, -25},
         [](S& s) {
             // The shooter pass is checked before area 7, so it wins even with an area 7 candidate
             // present.
             s.Shooter({40, -5});
             s.P(7, {40, -5});
         },
         "pass shooter", "pass from area 2 to most possible shooter"},
        {"then in front of their goal", {20, -25},
         [](S& s) {
             s.P(7, {40, -5});
             // Area 7 is taken here without kLess, ahead of the less-congested area 3 candidate.
             s.P(3, {40, -25}, kLess);
         },
         "pass P7", "pass from area 2 to 7 with max priority"},
        {"then their corner, less congested", {20, -25},
         [](S& s) {
             s.P(3, {40, -25}, kLess);
             s.P(2, {25, -25}, kLess);
         },
         "pass P3", "pass from area 2 to 3 with max priority and less congestion"},
        {"then my strip ahead, less congested", {20, -25},
         [](S& s) {
             // Without kLess, area 3 misses its step, and area 2 at x 25, ahead of my x 20, takes
             // the next one.
             s.P(3, {40, -25});
             s.P(2, {25, -25}, kLess);
         },
         "pass P2", "pass from area 2 to 2 with max priority and less congestion"},
        {"no picks, fresh: the dribble before the danger check", {20, -25},
         [](S& s) {
             // A fresh player's 0.4 dribble runs before the danger check, so danger alone does not
             // clear while that dribble works.
             s.moves.danger = true;
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.4", "dribble with priority 0.4  in area 2,i am not tired"},
        {"in danger", {20, -25},
         [](S& s) {
             s.moves.danger = true;
             // With the dribble failing, danger clears even though a plain area 3 pick exists.
             s.P(3, {40, -25});
         },
         "dribble 0.4, clear", "danger situation - clear ball in area 2"},
        {"plain picks: their corner first", {20, -25},
         [](S& s) {
             s.P(3, {40, -25});
             s.F(6, {25, -10});
         },
         "dribble 0.4, pass P3", "pass from area 2 to 3 with max priority"},
        {"plain picks: my strip only ahead of me", {20, -25},
         [](S& s) {
             // Area 2 at x 15 is behind my x 20 and is skipped despite kLess, so area 6 follows.
             s.P(2, {15, -25}, kLess);
             s.F(6, {25, -10});
         },
         "dribble 0.4, pass F6", "pass from area 2 to 6 with max conf"},
        {"plain picks: my strip ahead", {20, -25}, [](S& s) { s.P(2, {25, -25}); }, "dribble 0.4, pass P2",
         "pass from area 2 to 2 with max priority"},
        {"plain picks: the far side last", {20, -25}, [](S& s) { s.F(9, {25, 10}); }, "dribble 0.4, pass F9",
         "pass from area 2 to 9 with max conf"},
        {"the riskier dribble", {20, -25}, [](S& s) { s.moves.dribbleThatWorks = 2; }, "dribble 0.4, dribble 0.7",
         "dribble with priority 0.7  in area 2, i am not tired"},
        {"back passes beyond x 25: my strip first", {26, -25},
         [](S& s) {
             // Tired at x 26, beyond 25, the back passes run, area 2 before area 6.
             s.moves.tired = true;
             s.K(2, {20, -25});
             s.K(6, {20, -10});
         },
         "pass K2", "back direct pass from 2 to 2 before clear ball"},
        {"back passes: then the centre", {26, -25},
         [](S& s) {
             s.moves.tired = true;
             s.K(6, {20, -10});
         },
         "pass K6", "back direct pass from 2 to 6 before clear ball"},
        {"no back pass at x 25: the last hope", {25, -25},
         [](S& s) {
             s.moves.tired = true;
             // At x 25 exactly the back pass to area 2 is not tried, so the last hope plays.
             s.K(2, {20, -25});
             s.LastHope({30, -10});
         },
         "pass last hope", "do last hope pass in area 2"},
        {"tired, nothing else: the dribble at risk 0.7", {20, -25},
         [](S& s) {
             s.moves.tired = true;
             // Tired, only the 0.7 dribble is tried.
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.7", "dribble with priority 0.6  in area 2"},
        {"nothing works: clear", {20, -25}, [](S&) {}, "dribble 0.4, dribble 0.7, dribble 0.7, clear",
         "can't do anything, clear ball in area 2"},
    });
}

TEST(PlayInArea3, TakesTheFirstStepThatApplies)
{
    WalkCases(&Handleball::PlayInArea3, {
        {"the likely shooter first", {40, -25},
         [](S& s) {
             // The shooter pass is checked before area 7 and wins over it.
             s.Shooter({45, -5});
             s.F(7, {45, -5});
         },
         "pass shooter", "pass from area 3 to most possible shooter"},
        {"then in front of their goal", {40, -25},
         [](S& s) {
             s.F(7, {45, -5});
             // Area 7 is checked before area 3, so the area 3 candidate is ignored.
             s.P(3, {45, -24});
         },
         "pass F7", "pass from area 3 to 7 with max confidence"},
        {"then my corner, nearer the middle", {40, -25}, [](S& s) { s.P(3, {45, -24}); }, "pass P3",
         "pass from area 3 to 3 with max priority"},
        {"no nearer the middle: the dribble", {40, -25},
         [](S& s) {
             // At y 25 this area 3 candidate is no nearer the middle than my y -25, so it is
             // skipped; y -24 in the case above qualifies.
             s.P(3, {45, 25});
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.4", "dribble with priority 0.4  in area 3, i am not tired"},
        {"fresh: the same dribble once more", {40, -25}, [](S& s) { s.moves.dribbleThatWorks = 2; },
         "dribble 0.4, dribble 0.4", "dribble with priority 0.4  in area 3"},
        {"tired: the dribble once", {40, -25},
         [](S& s) {
             // Tired, the 0.4 dribble is tried once; fresh, the case above shows it tried twice.
             s.moves.tired = true;
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.4", "dribble with priority 0.4  in area 3"},
        {"then the cross", {40, -25},
         [](S& s) {
             // With a cross target, the cross comes before the pass to area 9.
             s.moves.tired = s.moves.crossTarget = true;
             s.F(9, {30, 10});
         },
         "dribble 0.4, cross", "crossing ball in area 3"},
        {"a cross target ends it, even when the micro kick goes instead", {40, -25},
         [](S& s) {
             // microCross makes the micro kick go instead of the cross, yet the routine still
             // stops there, and the back pass to area 3 is never reached.
             s.moves.tired = s.moves.crossTarget = s.moves.microCross = true;
             s.F(9, {30, 10});
             s.K(3, {38, -25});
         },
         "dribble 0.4, micro cross", nullptr},
        {"no cross: the far side", {40, -25},
         [](S& s) {
             s.moves.tired = true;
             s.F(9, {30, 10});
             // Without a cross target, area 9 is taken before area 6.
             s.P(6, {30, -10});
         },
         "dribble 0.4, pass F9", "pass from area 3 to 9 with max conf"},
        {"then the centre", {40, -25},
         [](S& s) {
             s.moves.tired = true;
             s.P(6, {30, -10});
             // Area 6 is checked before any back pass.
             s.K(3, {38, -25});
         },
         "dribble 0.4, pass P6", "pass from area 3 to 6 with max priority"},
        {"back passes: my corner first", {40, -25},
         [](S& s) {
             s.moves.tired = true;
             // The back passes go to area 3, then area 2, then area 6, and all of them come before
             // the last hope.
             s.K(3, {38, -25});
             s.K(2, {30, -25});
         },
         "dribble 0.4, pass K3", "back direct pass from 3 to 3 before clear ball"},
        {"back passes: my strip", {40, -25},
         [](S& s) {
             s.moves.tired = true;
             s.K(2, {30, -25});
             s.K(6, {30, -10});
         },
         "dribble 0.4, pass K2", "back direct pass from 3 to 2 before clear ball"},
        {"back passes: the centre, before the last hope", {40, -25},
         [](S& s) {
             s.moves.tired = true;
             s.K(6, {30, -10});
             s.LastHope({30, -10});
         },
         "dribble 0.4, pass K6", "back direct pass from 3 to 6 before clear ball"},
        {"the last hope", {40, -25},
         [](S& s) {
             s.moves.tired = true;
             // With no pass or dribble left, the last hope is played; the next case, without it,
             // clears.
             s.LastHope({30, -10});
         },
         "dribble 0.4, pass last hope", "do last hope pass in area 3"},
        {"nothing works: clear", {40, -25}, [](S& s) { s.moves.tired = true; }, "dribble 0.4, clear",
         "can't do anything, clear ball in area 3"},
    });
}

}  // namespace
