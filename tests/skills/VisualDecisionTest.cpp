/*
 * Checks VisualControl's per-cycle look decision, its view width choice and its ball search in the
 * play-on fixture, with a sight due and nobody fastest. Each step goes through NextCycle, which
 * moves on a cycle, clears the body, neck and view commands and sets whether a sight is due. The
 * test then reads the queued commands, NeckAfter and the captured trace.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "skills/VisualDecision.h"
#include "skills/VisualDecisionWorld.h"
#include "support/TraceCapture.h"

namespace {

struct VisualDecisionTest : ::testing::Test, VisualDecisionWorld {
    TraceCapture trace;
};

TEST_F(VisualDecisionTest, BeforeKickOffEveryDecisionWidensTheViewAndSwingsTheNeck)
{
    m.CurrentPlayMode = PM_BeforeKickOff;
    // Queued before the decision to show that the decision drops the cycle's requests.
    vc.RequestSeePosition(10, 10, 0);
    vc.MakeVisualDecision();
    ASSERT_TRUE(Queued(m.ViewCommand));
    EXPECT_EQ(m.ViewCommand.view_width, VW_Wide);
    EXPECT_EQ(m.ViewCommand.view_quality, m.CurrentViewQuality);
    EXPECT_NEAR(NeckAfter(), 90, 0.01);
    EXPECT_TRUE(vc.position_requests.empty()) << "the cycle's requests end with the decision";
    EXPECT_FALSE(vc.other_requested);
    EXPECT_FALSE(trace.Contains("can't get_abs_pos")) << "the lost ball is remembered without a report";

    // In the next cycle the view is already wide and the neck at 90, so only the neck swings, to
    // the other side.
    NextCycle(true);
    m.CurrentViewWidth = VW_Wide;
    m.OwnNeckAngle = 90;
    vc.MakeVisualDecision();
    EXPECT_FALSE(Queued(m.ViewCommand)) << "already wide";
    EXPECT_NEAR(NeckAfter(), -90, 0.01);
}

TEST_F(VisualDecisionTest, ALookHoldsForThreeStepsUnlessASightIsDueOrLate)
{
    // sightAge and lookAge count cycles back to the last sight and the last look. looks is whether
    // a new look is made, seen as last_eye_time set to now. A held look keeps the neck's
    // direction: a body turn of 30 takes neck 20 to -10, but -100 would take it to 120, past 90,
    // so a new look is made.
    struct Row {
        const char* what;
        bool due;
        int sightAge;
        int lookAge;
        float pendingTurn;
        float neck;
        bool looks;
        float neckAfter;
    } rows[] = {
        {"held, the neck keeps its direction under a body turn", false, 2, 1, 30, 20, false, -10},
        {"held, nothing to correct", false, 2, 1, 0, 20, false, 20},
        {"held up to three steps", false, 2, 3, 0, 0, false, 0},
        {"four steps on", false, 2, 4, 0, 0, true, 0},
        {"the last cycle's sight came late", false, 1, 2, 0, 0, true, 0},
        {"late, but looked after it already", false, 1, 1, 0, 0, false, 0},
        {"a sight due", true, 0, 1, 0, 0, true, 0},
        {"this cycle's sight, none more due", false, 0, 1, 0, 0, true, 0},
        {"the body turn would carry the neck out of reach", false, 2, 1, -100, 20, true, 0},
    };
    for (const Row& r : rows) {
        NextCycle(r.due);
        m.LastSightTime = m.CurrentTime - r.sightAge;
        vc.last_eye_time = m.CurrentTime - r.lookAge;
        m.OwnNeckAngle = r.neck;
        if (r.pendingTurn != 0)
            m.turn(r.pendingTurn);
        vc.MakeVisualDecision();
        EXPECT_EQ(vc.last_eye_time == m.CurrentTime, r.looks) << r.what;
        if (!r.looks) {
            EXPECT_NEAR(NeckAfter(), r.neckAfter, 0.01) << r.what;
            EXPECT_FALSE(Queued(m.ViewCommand)) << r.what;
        }
    }
    // The trace is not cleared in this loop, so these two checks cover all rows together.
    EXPECT_TRUE(vc.body_correction);
    EXPECT_TRUE(trace.Contains("due to the body turn correction is needed"));
}

TEST_F(VisualDecisionTest, WithoutRequestsTheLooksAreTriedInTheirOrder)
{
    // Rows trace the order from (35, 0). Goalie confidence 0.9 gives the goalie look; at 1 the
    // offside look follows; with no offside player, the second ball look. A ball behind me gives
    // the simple look, and a ball 0.4 m away with teammate 7 placed gives the pass look.
    Me(Vector(35, 0), 100, 0);
    m.TheirGoalieNumber = 1;
    m.TheirOffsideLineX = 40;
    m.TheirOffsideLineConf = 0.5f;
    const char* successes[] = {"their goalie look success", "pass look success", "offside look success",
                               "second ball look success", "simple look success"};
    struct Row {
        const char* want;
        float goalieConf;  // 1: seen this cycle, nothing to gain
        int offsidePlayer;
        Vector ball;
        bool receiver;
    } rows[] = {
        {"their goalie look success", 0.9f, 2, Vector(45, 5), false},
        {"offside look success", 1, 2, Vector(45, 5), false},
        {"second ball look success", 1, 0, Vector(45, 5), false},
        {"simple look success", 1, 0, Vector(25, 0), false},  // the ball behind me
        {"pass look success", 1, 2, Vector(35.4f, 0), true},  // kickable: a receiver first
    };
    for (const Row& r : rows) {
        NextCycle(true);
        Opp(1, Vector(50, 0), r.goalieConf);
        Opp(2, Vector(40, 10));
        if (r.receiver)
            Mate(7, Vector(45, -5));
        m.TheirOffsideLinePlayer = r.offsidePlayer;
        StillBall(r.ball);
        trace.Clear();
        vc.MakeVisualDecision();
        // Exactly one success line may appear per row: the one the row wants.
        for (const char* s : successes)
            EXPECT_EQ(trace.Contains(s), std::string(s) == r.want) << r.want << " / " << s;
        EXPECT_TRUE(Queued(m.NeckCommand)) << r.want;
        EXPECT_LE(std::fabs(NeckAfter()), 90) << r.want;
        EXPECT_FALSE(Queued(*m.CurrentCommand)) << "no look turns the body: " << r.want;
    }
}

TEST_F(VisualDecisionTest, ViewWidthFollowsTheBallDistanceAndTheKick)
{
    // The rows put the steps at 6 and 30 metres: 5.9 gives narrow, 6 and 29.9 give normal, and 30
    // gives wide.
    struct Row {
        float ballDistance;
        ViewWidth want;
    } rows[] = {{6.0f, VW_Normal}, {5.9f, VW_Narrow}, {30, VW_Wide}, {29.9f, VW_Normal}, {0.5f, VW_Narrow}};
    for (const Row& r : rows) {
        StillBall(At(0, r.ballDistance));
        EXPECT_EQ(ChooseViewWidth(), r.want) << r.ballDistance;
    }

    // A kick that sends the ball out of my reach, nobody near to touch it.
    StillBall(At(0, 0.5f));
    // A full-power kick is queued with the ball 0.5 m away and nobody near, which lifts the width
    // to normal.
    m.kick(100, 0);
    EXPECT_EQ(ChooseViewWidth(), VW_Normal);
    // An opponent who can touch it keeps the view narrow.
    Opp(3, At(0, 1.0f));
    EXPECT_EQ(ChooseViewWidth(), VW_Narrow);

    m.CurrentPlayMode = PM_BeforeKickOff;
    EXPECT_EQ(ChooseViewWidth(), VW_Wide);
}

TEST_F(VisualDecisionTest, TheBallSearchTurnsToTheLastBallThenScans)
{
    // With the ball at 60 degrees and the neck at 20, the search turns the body 60, brings the
    // neck back to 0 and asks for a normal view.
    StillBall(At(60, 10));
    m.OwnNeckAngle = 20;
    m.CurrentViewWidth = VW_Narrow;
    vc.SearchBall(10, "lost");
    ASSERT_TRUE(Queued(*m.CurrentCommand));
    EXPECT_EQ(m.CurrentCommand->type, CMD_turn);
    EXPECT_NEAR(m.CurrentCommand->angle, 60, 0.01);
    EXPECT_NEAR(NeckAfter(), 0, 0.01) << "a straight neck";
    ASSERT_TRUE(Queued(m.ViewCommand));
    EXPECT_EQ(m.ViewCommand.view_width, VW_Normal);
    EXPECT_EQ(vc.last_search_time, m.CurrentTime);
    const int side = vc.search_direction;

    // Lost and no decision since: a scanning turn in the side drawn.
    NextCycle(true);
    m.CurrentViewWidth = VW_Normal;
    m.OwnNeckAngle = 0;
    StillBall(At(60, 10), 0.1f);
    vc.SearchBall();
    ASSERT_TRUE(Queued(*m.CurrentCommand));
    // The scan angle follows the side drawn: side 1 gives 90 - 6 = 84, and side -1 gives -96.
    EXPECT_NEAR(m.CurrentCommand->angle, side * 2 * 45 - 3 * 2, 0.01);
    EXPECT_EQ(vc.last_eye_time, m.CurrentTime);

    // Not due and not late: no turn.
    NextCycle(false);
    vc.SearchBall();
    EXPECT_FALSE(Queued(*m.CurrentCommand));
    EXPECT_TRUE(trace.Contains("it's not a time to turn for scan"));

    // A decision in between brings back the remembered ball.
    NextCycle(true);
    vc.MakeVisualDecision();
    // The body command the decision leaves is cleared so that only SearchBall's turn is read.
    m.CurrentCommand->type = CMD_none;
    vc.SearchBall();
    EXPECT_NEAR(m.CurrentCommand->angle, 60, 0.01);

    // A normal view whose next sight comes within a step is kept.
    NextCycle(false);
    StillBall(At(60, 10));
    // With low quality the next sight comes within a step, so the normal view is kept and no view
    // command is queued.
    m.CurrentViewQuality = VQ_Low;  // sights every half cycle
    vc.SearchBall();
    EXPECT_FALSE(Queued(m.ViewCommand));
    EXPECT_TRUE(trace.Contains("keeping normal view width"));
}

} // namespace
