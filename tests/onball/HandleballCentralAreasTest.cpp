/*
 * Table tests for the area 4, 5 and 6 routines and play_at_their_penalty_area, in the same case
 * format: my position, a setup lambda, the expected log of attempted moves and the trace line that
 * should end the routine. Further tests pin DribbleForward's opponent check and how it restores
 * the dribbler's target and risk. The AreaRoutines tests then drive HandleBall through OnBallWorld
 * with the real moves. The last test installs an AreaMoves whose dribble always fails, to show
 * that a last-hope pass found by ChoosePass is played only in the cycle it was found.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "onball/AreaScene.h"

namespace {

using S = AreaScene;
constexpr float kLess = AreaScene::kLess;

TEST(PlayInArea4, TakesTheFirstStepThatApplies)
{
    // For a fresh player the expected log grows one step at a time. First comes the forward
    // dribble at 0.4. Next is a controlled run at 0.7 that keeps my x and takes y -34 or 34 by the
    // sign of my y, with y 0 going to -34. Then comes a run at 0.8 down that wing to x -50.5, then
    // dribbles at 0.5 and 0.7.
    WalkCases(&Handleball::PlayInArea4, {
        {"out to my strip first", {-45, -5},
         [](S& s) {
             // Area 1 is checked before area 5 and area 8, and none of these passes needs kLess.
             s.F(1, {-40, -25});
             s.F(5, {-30, -10});
         },
         "pass F1", "pass from area 4 to 1 with max conf"},
        {"then the centre", {-45, -5},
         [](S& s) {
             s.F(5, {-30, -10});
             s.F(8, {-30, 10});
         },
         "pass F5", "pass from area 4 to 5 with max conf"},
        {"then the far centre", {-45, -5}, [](S& s) { s.F(8, {-30, 10}); }, "pass F8",
         "pass from area 4 to 8 with max conf"},
        {"tired in danger: clear", {-45, -5},
         [](S& s) {
             // Tired and in danger, the routine clears before trying area 10 or any dribble.
             s.moves.tired = s.moves.danger = true;
             s.F(10, {-30, 25});
         },
         "clear", "danger situation and tired- clear ball in area 4"},
        {"fresh: forward first", {-45, -5}, [](S& s) { s.moves.dribbleThatWorks = 1; }, "dribble 0.4",
         "dribble forward in area 1 with priority 0.4"},
        {"then straight out to the wing; at y 0 the wing of negative y", {-45, 0},
         [](S& s) { s.moves.dribbleThatWorks = 2; }, "dribble 0.4, control 0.7 to (-45.0, -34.0)",
         "dribble with priority 0.7  in area 4 to wing(perp)"},
        {"then down that wing to the corner", {-45, 5}, [](S& s) { s.moves.dribbleThatWorks = 3; },
         "dribble 0.4, control 0.7 to (-45.0, 34.0), control 0.8 to (-50.5, 34.0)",
         "dribble with priority 0.7  in area 4 to wing(corner)"},
        {"fresh in danger, no dribble out", {-45, -5}, [](S& s) { s.moves.danger = true; },
         "dribble 0.4, control 0.7 to (-45.0, -34.0), control 0.8 to (-50.5, -34.0), clear",
         "danger situation - clear ball in area 4"},
        {"then the careful dribble", {-45, -5}, [](S& s) { s.moves.dribbleThatWorks = 4; },
         "dribble 0.4, control 0.7 to (-45.0, -34.0), control 0.8 to (-50.5, -34.0), dribble 0.5",
         "dribble with priority 0.5  in area 4"},
        {"tired, no danger: no dribble, the far strip", {-45, -5},
         [](S& s) {
             // Tired without danger skips every dribble, so the working first dribble is never
             // tried and area 10 is taken.
             s.moves.tired = true;
             s.moves.dribbleThatWorks = 1;
             s.F(10, {-30, 25});
         },
         "pass F10", "pass from area 4 to 10 with max conf"},
        {"fresh: the far strip after the careful dribble", {-45, -5}, [](S& s) { s.F(10, {-30, 25}); },
         "dribble 0.4, control 0.7 to (-45.0, -34.0), control 0.8 to (-50.5, -34.0), dribble 0.5, pass F10",
         "pass from area 4 to 10 with max conf"},
        {"then the riskier dribble", {-45, -5}, [](S& s) { s.moves.dribbleThatWorks = 5; },
         "dribble 0.4, control 0.7 to (-45.0, -34.0), control 0.8 to (-50.5, -34.0), dribble 0.5, dribble 0.7",
         "dribble with priority 0.7 in area 4"},
        {"tired, nothing works: clear", {-45, -5}, [](S& s) { s.moves.tired = true; }, "clear",
         "can't do anything, clear ball in area 4"},
        {"fresh, nothing works: clear", {-45, -5}, [](S&) {},
         "dribble 0.4, control 0.7 to (-45.0, -34.0), control 0.8 to (-50.5, -34.0), dribble 0.5, dribble 0.7, "
         "clear",
         "can't do anything, clear ball in area 4"},
    });
}

TEST(PlayInArea4, AfterTheWingTheDribbleGoesBackToMyUsualTarget)
{
    // At (-45, 8) nothing works and the routine ends by clearing. The wing runs must not leave
    // their targets on the dribbler: it has to point back at SelectMyDribbleTarget, with 0.7, the
    // last risk tried.
    AreaScene s({-45, 8});
    s.h.PlayInArea4();
    // If the routine did not end by clearing, the test stops here, since the dribbler checks only
    // hold after the full fallback.
    ASSERT_EQ(s.moves.log.substr(s.moves.log.size() - 5), "clear");
    EXPECT_EQ(s.h.Dribbler->target, SelectMyDribbleTarget());
    EXPECT_FLOAT_EQ(s.h.Dribbler->risk, 0.7f);
}

TEST(PlayInArea5, TakesTheFirstStepThatApplies)
{
    WalkCases(&Handleball::PlayInArea5, {
        {"the less congested pass out to their half's strip first", {-20, -10},
         [](S& s) {
             // Area 2 with kLess is checked before area 6 with kLess.
             s.P(2, {-10, -25}, kLess);
             s.F(6, {10, -10}, kLess);
         },
         "pass P2", "pass from area 5 to 2 with max priority and less congestion"},
        {"then their half's centre", {-20, -10},
         [](S& s) {
             s.P(2, {-10, -25});
             // Once area 2 lacks kLess, area 6 at x 10, in their half, takes the less-congested
             // step.
             s.F(6, {10, -10}, kLess);
         },
         "pass F6", "pass from area 5 to 6 with max conf and less congestion"},
        {"then my area more than 10 m ahead", {-20, -10}, [](S& s) { s.F(5, {-9.9f, -10}, kLess); }, "pass F5",
         "pass from area 5 to 5 with max conf and less congestion"},
        {"10 m ahead exactly: the dribble first", {-20, -10},
         [](S& s) {
             // At x -10, area 5 is exactly 10 m ahead of my x -20 and misses its step, while -9.9
             // above is 10.1 m ahead; the dribble then runs before area 5 is taken at any
             // distance.
             s.F(5, {-10, -10}, kLess);
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.4", "dribble with priority 0.4  in area 5"},
        {"the dribble failing, my area at any distance ahead", {-20, -10}, [](S& s) { s.F(5, {-10, -10}, kLess); },
         "dribble 0.4, pass F5", "pass from area 5 to 5 with max conf and less congestion"},
        {"tired in danger: clear before the plain picks", {-20, -10},
         [](S& s) {
             // Tired and in danger, the routine clears before any plain pick.
             s.moves.tired = s.moves.danger = true;
             s.P(2, {-10, -25});
         },
         "clear", "danger situation and tired - clear ball in area 5"},
        {"fresh in danger: the plain picks", {-20, -10},
         [](S& s) {
             // Fresh in danger does not clear: after the failed 0.4 dribble, the plain pick to
             // area 2 goes.
             s.moves.danger = true;
             s.P(2, {-10, -25});
         },
         "dribble 0.4, pass P2", "pass from area 5 to 2 with max priority"},
        {"plain picks: their half's centre", {-20, -10},
         [](S& s) {
             s.moves.tired = true;
             s.F(6, {10, -10});
             s.F(9, {10, 10});
         },
         "pass F6", "pass from area 5 to 6 with max conf"},
        {"plain picks: my area ahead", {-20, -10},
         [](S& s) {
             s.moves.tired = true;
             // Area 5 at x -15 is ahead of my x -20 and beats area 9; at x -25 in the next case it
             // is behind me, and area 9 wins.
             s.F(5, {-15, -10});
             s.F(9, {10, 10});
         },
         "pass F5", "pass from area 5 to 5 with max conf"},
        {"plain picks: my area only ahead of me", {-20, -10},
         [](S& s) {
             s.moves.tired = true;
             s.F(5, {-25, -10});
             s.F(9, {10, 10});
             s.F(11, {10, 25});
         },
         "pass F9", "pass from area 5 to 9 with max conf"},
        {"plain picks: the far strip last", {-20, -10},
         [](S& s) {
             s.moves.tired = true;
             // Area 11 is the last plain pick.
             s.F(11, {10, 25});
         },
         "pass F11", "pass from area 5 to 11 with max conf"},
        {"tired: the dribble at risk 0.7", {-20, -10},
         [](S& s) {
             s.moves.tired = true;
             // Tired, only the 0.7 dribble is tried.
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.7", "dribble with priority 0.6 in area 5"},
        {"then out to my strip in our half", {-20, -10},
         [](S& s) {
             // Once both dribbles fail, our half's area 1 comes before area 10.
             s.P(1, {-25, -25});
             // After these, the last hope needs my x above -25, as in area 1; at -25 exactly the
             // routine clears.
             s.F(10, {-25, 25});
         },
         "dribble 0.4, dribble 0.7, pass P1", "pass from area 5 to 1 with max priority"},
        {"then the far strip in our half", {-20, -10}, [](S& s) { s.F(10, {-25, 25}); },
         "dribble 0.4, dribble 0.7, pass F10", "pass from area 5 to 10 with max conf"},
        {"the last hope ahead of x -25", {-24.9f, -10}, [](S& s) { s.LastHope({-10, -10}); },
         "dribble 0.4, dribble 0.7, pass last hope", "do last hope pass"},
        {"no last hope at x -25: clear", {-25, -10}, [](S& s) { s.LastHope({-10, -10}); },
         "dribble 0.4, dribble 0.7, clear", "can't do anything, clear ball in area 5"},
    });
}

TEST(PlayInArea6, TakesTheFirstStepThatApplies)
{
    WalkCases(&Handleball::PlayInArea6, {
        {"the likely shooter first", {20, -10},
         [](S& s) {
             // The shooter pass is checked before area 7 and wins over it.
             s.Shooter({40, -5});
             s.P(7, {40, -5});
         },
         "pass shooter", "pass from area 6 to most possible shooter"},
        {"then in front of their goal, more than 7 m past the ball", {20, -10},
         [](S& s) { s.P(7, {27.6f, -5}); }, "pass P7", "pass from area 6 to 7 with max priority"},
        {"7 m past the ball exactly: the dribble", {20, -10},
         [](S& s) {
             // From my x 20, area 7 at x 27.6 is taken but at x 27.5 it is not, and the 0.6
             // dribble comes next.
             s.P(7, {27.5f, -5});
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.6", "dribble with priority 0.6  in area 6"},
        {"beyond x 33: the cross", {33.1f, -10},
         [](S& s) {
             // Beyond x 33, a cross target sends a cross before the area 3 pass.
             s.moves.crossTarget = true;
             s.P(3, {40, -25});
         },
         "dribble 0.6, cross", "crossing ball in area 6"},
        {"a cross target ends it, even when the micro kick goes instead", {33.1f, -10},
         [](S& s) {
             // microCross swaps the cross for its micro kick, and the routine still ends there.
             s.moves.crossTarget = s.moves.microCross = true;
             s.P(3, {40, -25});
         },
         "dribble 0.6, micro cross", nullptr},
        {"no cross at x 33: their corner", {33, -10},
         [](S& s) {
             s.moves.crossTarget = true;
             // At x 33 exactly the cross step is skipped even with a target, so area 3 is taken
             // before area 2.
             s.P(3, {40, -25});
             s.F(2, {25, -25});
         },
         "dribble 0.6, pass P3", "pass from area 6 to 3 with max priority"},
        {"then my strip ahead", {20, -10},
         [](S& s) {
             // Area 2 at x 25 is ahead of my x 20 and is taken before area 6.
             s.F(2, {25, -25});
             s.F(6, {25, -10});
         },
         "dribble 0.6, pass F2", "pass from area 6 to 2 with max conf"},
        {"then my area ahead", {20, -10},
         [](S& s) {
             // Area 2 at x 15 is behind me, so the step moves on to area 6 ahead.
             s.F(2, {15, -25});
             s.F(6, {25, -10});
         },
         "dribble 0.6, pass F6", "pass from area 6 to 6 with max conf"},
        {"then the far centre", {20, -10},
         [](S& s) {
             // Both F candidates lie behind me, and area 9 is taken before the P candidate in area
             // 2.
             s.F(2, {15, -25});
             s.F(6, {15, -10});
             s.P(9, {25, 10});
             s.P(2, {25, -25});
         },
         "dribble 0.6, pass P9", "pass from area 6 to 9 with max priority"},
        {"then my strip at any x", {20, -10},
         [](S& s) {
             // The P pick in area 2 is taken even at x 15, behind me.
             s.F(2, {15, -25});
             s.P(2, {15, -25});
         },
         "dribble 0.6, pass P2", "pass from area 6 to 2 with max priority"},
        {"tired: the dribble at risk 0.7", {20, -10},
         [](S& s) {
             // Tired, only the 0.7 dribble is tried.
             s.moves.tired = true;
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.7", "dribble with priority 0.7  in area 6"},
        {"tired in danger: clear", {20, -10},
         [](S& s) {
             // Tired and in danger, the routine clears after the dribble and before area 11; fresh
             // in danger, in the next case, it passes to area 11 instead.
             s.moves.tired = s.moves.danger = true;
             s.F(11, {25, 25});
         },
         "dribble 0.7, clear", "danger situation and tired - clear ball in area 6"},
        {"fresh in danger: the far strip", {20, -10},
         [](S& s) {
             s.moves.danger = true;
             s.F(11, {25, 25});
         },
         "dribble 0.6, dribble 0.7, pass F11", "pass from area 6 to 11 with max conf"},
        {"the dribble once more", {20, -10}, [](S& s) { s.moves.dribbleThatWorks = 3; },
         "dribble 0.6, dribble 0.7, dribble 0.7", "dribble with priority 0.7 in area 6"},
        {"the last hope", {20, -10},
         [](S& s) {
             // The last hope comes before any shot, even a 0.9 chance; after it, a shot needs at
             // least 0.5, so 0.5 shoots and 0.49 clears.
             s.LastHope({25, -10});
             s.moves.myShot = 0.9f;
         },
         "dribble 0.6, dribble 0.7, dribble 0.7, pass last hope", "do last hope pass"},
        {"a shot at half a chance", {20, -10}, [](S& s) { s.moves.myShot = 0.5f; },
         "dribble 0.6, dribble 0.7, dribble 0.7, shoot", "in area 6 shoot with conf>=0.5"},
        {"less: clear", {20, -10}, [](S& s) { s.moves.myShot = 0.49f; },
         "dribble 0.6, dribble 0.7, dribble 0.7, clear", "can't do anything, clear ball in area 6"},
    });
}

TEST(PlayAtTheirPenaltyArea, TakesTheFirstStepThatApplies)
{
    WalkCases(&Handleball::play_at_their_penalty_area, {
        {"a great chance: shoot", {45, -2}, [](S& s) { s.moves.myShot = 0.81f; }, "shoot",
         "play_at_their_penalty_area:shooting with great conf"},
        {"else in the middle: dribble", {45, -3.9f},
         [](S& s) {
             // A shot chance of 0.8 misses the great-chance step that 0.81 passed above; at y
             // -3.9, within 4 m of the middle, the dribble follows.
             s.moves.myShot = 0.8f;
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.7", "play_at_their_penalty_area:dribble with priority 0.7"},
        {"4 m off the middle exactly: the dribble after the shooter", {45, -4},
         [](S& s) {
             // At y -4 the middle dribble is skipped; the shooter pass needs a receiver chance of
             // 0.7, so 0.69 falls through to the dribble to target.
             s.Shooter({48, 2});
             s.moves.receiverShot = 0.69f;
             s.moves.dribbleThatWorks = 1;
         },
         "dribble 0.7", "play_at_their_penalty_area:dribble to target with prior 0.7"},
        {"a teammate with a great chance", {45, -2},
         [](S& s) {
             s.Shooter({48, 2});
             s.moves.receiverShot = 0.7f;
         },
         "dribble 0.7, pass shooter", "play_at_their_penalty_area: pass to tm 7 with great shoot conf"},
        {"half a chance: shoot", {45, -2}, [](S& s) { s.moves.myShot = 0.5f; }, "dribble 0.7, shoot",
         "play_at_their_penalty_area:shooting with small conf"},
        {"then the through pass", {45, -2},
         [](S& s) {
             // The through pass is checked before the area 7 pass and ends the routine.
             s.moves.throughPass = true;
             s.P(7, {48, 2});
         },
         "dribble 0.7, through pass", nullptr},
        {"then in front of their goal", {45, -2}, [](S& s) { s.P(7, {48, 2}); }, "dribble 0.7, pass P7",
         "pass from area 7 to 7 with max priority"},
        {"near the middle, beyond x 38.5: the hardest shot", {38.6f, -4.9f},
         [](S& s) {
             // At x 38.6 and y -4.9 the micro shot goes before the cross; at x 38.5, in the next
             // case, the cross goes instead.
             s.moves.microShot = s.moves.crossTarget = true;
         },
         "dribble 0.7, micro shot", nullptr},
        {"at x 38.5: the cross", {38.5f, -2},
         [](S& s) {
             s.moves.microShot = s.moves.crossTarget = true;
         },
         "dribble 0.7, cross", "cros in area 7"},
        {"5 m off the middle: the cross's micro kick", {45, -5},
         [](S& s) {
             // At y -5 the micro shot is skipped, and microCross turns the cross into its micro
             // kick.
             s.moves.microShot = s.moves.crossTarget = s.moves.microCross = true;
         },
         "dribble 0.7, micro cross", nullptr},
        {"then a dribble with no control", {45, -2}, [](S& s) { s.moves.dribbleThatWorks = 2; },
         "dribble 0.7, dribble 0.7", "play_at_their_penalty_area:dribble with no control"},
        {"nothing works: the hardest kick at the likelier corner", {45, -2},
         [](S& s) {
             // toPost2 above toPost1 aims the kick at the corner at positive y; on a tie, in the
             // next case, the corner at negative y is chosen.
             s.moves.toPost1 = 0.3f;
             s.moves.toPost2 = 0.4f;
         },
         "dribble 0.7, dribble 0.7, kick (52.50, 6.85)",
         "play_at_their_penalty_area:: in central zone have such conf of kicks: c1=0.30; c2= 0.40"},
        {"corners alike: the one at negative y", {45, -2},
         [](S& s) {
             s.moves.toPost1 = 0.4f;
             s.moves.toPost2 = 0.4f;
         },
         "dribble 0.7, dribble 0.7, kick (52.50, -6.85)",
         "play_at_their_penalty_area:: in central zone have such conf of kicks: c1=0.40; c2= 0.40"},
    });
}

// Whether an opponent of our penalty area may have reached my way since he
// was seen, from how far off it he stands and how long ago that was.
TEST(DribbleForward, GoesStraightAheadUnlessAnOpponentInOurPenaltyAreaMayBeOnMyWay)
{
    // One opponent case. Since my position is fixed at (-45, -5), "off my way" means distance from
    // y -5.
    struct Row {
        const char* what;
        Vector opponent;  // nobody when x is 0
        int seenCyclesAgo;
        // A tired player refuses the dribble before any opponent check.
        bool tired;
        // Whether DribbleForward tries the dribble, which decides the expected return, log and
        // trace.
        bool tries;
    };
    const Row rows[] = {
        {"nobody", {0, 0}, 0, false, true},
        {"tired", {0, 0}, 0, true, false},
        {"seen now 1 m off my way", {-40, -4}, 0, false, false},
        {"seen now 1.3 m off my way", {-40, -3.7f}, 0, false, true},
        {"seen 3 cycles ago 3 m off my way", {-40, -2}, 3, false, false},
        {"seen 2 cycles ago 3.7 m off my way", {-40, -1.3f}, 2, false, true},
        {"behind me on my way", {-50, -5}, 0, false, false},
        {"on my way outside our penalty area", {-30, -5}, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        AreaScene s({-45, -5});
        s.moves.tired = row.tired;
        s.moves.dribbleThatWorks = 1;
        if (row.opponent.x != 0)
            s.w.Opponent(4, row.opponent).pos_conf = std::pow(s.w.m.player_conf_decay, row.seenCyclesAgo + 0.01f);
        TraceCapture trace;
        EXPECT_EQ(s.h.DribbleForward(), row.tries);
        // A refused dribble leaves the move log empty.
        EXPECT_EQ(s.moves.log, row.tries ? "dribble 0.4" : "");
        EXPECT_EQ(trace.Contains("dribble forward in area 1 with priority 0.4"), row.tries);
    }
}

TEST(DribbleForward, AimsFiftyMetresAheadAndPutsBackTargetAndRiskWhenItCannot)
{
    for (bool works : {true, false}) {
        SCOPED_TRACE(works);
        AreaScene s({-45, -5});
        s.moves.dribbleThatWorks = works ? 1 : 0;
        // Saved before the call, so the failing case can check that the target was put back.
        const Vector target = s.h.Dribbler->target;
        EXPECT_EQ(s.h.DribbleForward(), works);
        // A working dribble aims 50 m ahead of my x -45, at (5, -5), keeping my y.
        EXPECT_EQ(s.h.Dribbler->target, works ? Vector(5, -5) : target);
        // Risk is 0.4 after a working dribble and 0.5 after a failed one.
        EXPECT_FLOAT_EQ(s.h.Dribbler->risk, works ? 0.4f : 0.5f);
    }
}

// ---- The routines with the real moves ----

TEST(AreaRoutines, AloneInOurPenaltyAreaIDribbleForward)
{
    OnBallWorld w;
    TraceCapture trace;
    // (-45, -5) lies in region 4, where the routine opens with the forward dribble; with nobody
    // near it works, and a command is left pending for this cycle.
    w.MeAt(Vector(-45, -5));
    w.BallAtMyFeet();
    EXPECT_EQ(w.actions.HandleBall(), 1);
    EXPECT_EQ(w.actions.BallRegion, 4);
    EXPECT_TRUE(trace.Contains("dribble forward in area 1 with priority 0.4"));
    EXPECT_TRUE(w.Pending().ValidAt(w.m.CurrentTime));
}

TEST(AreaRoutines, AloneInTheirHalfIDribble)
{
    OnBallWorld w;
    TraceCapture trace;
    // With nobody placed, the world's default puts the ball in region 6, where the 0.6 dribble is
    // the first step that works.
    EXPECT_EQ(w.actions.HandleBall(), 1);
    EXPECT_EQ(w.actions.BallRegion, 6);
    EXPECT_TRUE(HasLine(trace, "dribble with priority 0.6  in area 6"));
    EXPECT_TRUE(w.Pending().ValidAt(w.m.CurrentTime));
}

// The dribble is the only move held back: the pass choice finds the
// last hope, and the routine plays it only in the cycle it was found.
struct NoDribble : AreaMoves {
    bool Dribble(Handleball&, int) override { return false; }
};

TEST(AreaRoutines, TheLastHopeIsPlayedInTheCycleItWasFound)
{
    OnBallWorld w;
    NoDribble moves;
    // Replaces the AreaMoves provider with moves until the end of the test.
    ScopedProvider<AreaMoves> standIn{moves};
    Handleball& h = w.actions;
    w.MeAt(Vector(-20, -10));
    w.BallAtMyFeet();
    // Mate 7 at (-5, -10) is 15 m straight ahead of me at (-20, -10), so the expected kick
    // direction is 0.
    w.Mate(7, Vector(-5, -10));
    h.Dribbler.reset(new Dribble(SelectMyDribbleTarget(), 0.5f));
    // The region is computed before ChoosePass, so that LastHopeOption holds mate 7 for this cycle
    // before the routine runs.
    h.GetBallRegion(w.m.BallAbsolutePosition());
    h.ChoosePass();
    ASSERT_TRUE(h.LastHopeOption.IsValidNow());
    ASSERT_EQ(h.LastHopeOption.Receiver(), 7);

    TraceCapture trace;
    h.PlayInArea5();
    EXPECT_TRUE(HasLine(trace, "do last hope pass"));
    // The requested kick must use the last-hope option's own speed.
    EXPECT_FLOAT_EQ(h.RequestedSpeed(), h.LastHopeOption.Speed());
    EXPECT_NEAR(h.RequestedDirection(), 0, 1e-3);

    // A cycle later the option is no longer valid, so the routine skips it and, with no dribble
    // working, clears.
    w.NextCycle();
    trace.Clear();
    h.PlayInArea5();
    EXPECT_FALSE(trace.Contains("do last hope pass"));
    EXPECT_TRUE(HasLine(trace, "can't do anything, clear ball in area 5"));
}

}  // namespace
