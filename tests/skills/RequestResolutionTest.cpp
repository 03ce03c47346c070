/*
 * Tests how VisualControl serves see-requests. Requests are added with the RequestSee calls. The
 * tests then run either the full MakeVisualDecision or PrepareResolution followed by
 * ProcessVisualRequests, which is the part of the decision that serves them. Checks cover the
 * chosen target in last_target, the body, neck and view commands, the trace, and which requests
 * survive into the next cycle. MostPrioritizedObject is also probed directly to check how ties
 * between equal priorities are drawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "skills/VisualDecisionWorld.h"
#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"

namespace {

struct RequestResolutionTest : ::testing::Test, VisualDecisionWorld {
    // A single capture lives for the whole test; it is cleared before a decision when only that
    // decision's lines matter.
    TraceCapture trace;

    // What the decision sets up before it serves the requests.
    void PrepareResolution(int width = VW_Normal)
    {
        vc.ResetLookLimits();
        vc.PredictNextBody();
        vc.chosen_width = width;
        // The half angle is derived from the width; for VW_Normal the tests below expect 45.
        vc.chosen_half_angle = VisualControl::HalfViewAngleFor(width);
    }
};

TEST_F(RequestResolutionTest, AMustSeeRequestTurnsTheBodyOnlyWhenTheNeckCannotServeIt)
{
    struct Row {
        float ballAngle;
        bool bodyTurns;
    } rows[] = {{180, true}, {-150, true}, {60, false}};
    for (const Row& r : rows) {
        NextCycle(true);
        m.OwnNeckAngle = 30;
        StillBall(At(r.ballAngle), 0.9f);
        // A dash is queued first so the test can see whether a body turn replaces it.
        m.dash(50);
        vc.RequestSeeBall(0, MustSeeNow);
        trace.Clear();
        vc.MakeVisualDecision();
        EXPECT_TRUE(trace.Contains("agent processed added requests")) << r.ballAngle;
        EXPECT_EQ(vc.last_target.kind, VK_Ball) << r.ballAngle;
        if (r.bodyTurns) {
            ASSERT_EQ(m.CurrentCommand->type, CMD_turn) << "the turn replaces the dash: " << r.ballAngle;
            // The turn moment must lie within 16 degrees of the ball's direction.
            EXPECT_LT(AngleDiff(m.CurrentCommand->angle, r.ballAngle), 16) << "toward the ball: " << r.ballAngle;
            EXPECT_NEAR(NeckAfter(), 0, 0.01) << "a straight neck: " << r.ballAngle;
        } else {
            EXPECT_EQ(m.CurrentCommand->type, CMD_dash) << r.ballAngle;
            EXPECT_NEAR(NeckAfter(), r.ballAngle, 16) << "the view covers the ball: " << r.ballAngle;
        }
    }
}

TEST_F(RequestResolutionTest, ARequestTheNeckCannotServeIsSkippedForTheNext)
{
    Opp(3, At(170), 0.8f);  // the higher priority, but behind me
    Opp(4, At(30), 0.9f);
    // Opponent 3 is requested first. The test expects him to be removed for lying behind under
    // WithoutTurn, and opponent 4 to be chosen instead.
    vc.RequestSeeOpponent(3, 0, WithoutTurn);
    vc.RequestSeeOpponent(4, 0, WithoutTurn);
    vc.MakeVisualDecision();
    EXPECT_TRUE(trace.Contains("removing, 'cause can't see and can't turn body"));
    EXPECT_EQ(vc.last_target.kind, VK_Opponent);
    EXPECT_EQ(vc.last_target.number, 4);
    EXPECT_FALSE(Queued(*m.CurrentCommand)) << "no body turn";
    EXPECT_NEAR(NeckAfter(), 30, 16);
    // The next cycle starts without them.
    EXPECT_FALSE(vc.opponent_requests[2].requested);
    EXPECT_FALSE(vc.opponent_requests[3].requested);
    EXPECT_FALSE(vc.other_requested);
}

TEST_F(RequestResolutionTest, AnUnservableRequestLooksNowhereAndKeepsTheWidth)
{
    Opp(3, At(170), 0.8f);
    // The request asks for a wide view while the cycle chose normal. The failed search must
    // restore the normal width and its 45-degree half angle.
    vc.RequestSeeOpponent(3, 0, WithoutTurn, VW_Wide);
    PrepareResolution(VW_Normal);
    EXPECT_FALSE(vc.ProcessVisualRequests());
    EXPECT_TRUE(trace.Contains("no objects in list or can't execute request(s)"));
    EXPECT_EQ(vc.chosen_width, VW_Normal);
    EXPECT_EQ(vc.chosen_half_angle, 45);
    EXPECT_FALSE(Queued(m.ViewCommand)) << "the wide view tried for the search does not go out";
    EXPECT_FALSE(Queued(m.NeckCommand));
    EXPECT_FALSE(Queued(*m.CurrentCommand));
    EXPECT_TRUE(vc.opponent_requests[2].requested) << "the search removed it only for itself";

    // A narrow view chosen for the cycle is asked for again.
    PrepareResolution(VW_Narrow);
    EXPECT_FALSE(vc.ProcessVisualRequests());
    ASSERT_TRUE(Queued(m.ViewCommand));
    EXPECT_EQ(m.ViewCommand.view_width, VW_Narrow);
}

TEST_F(RequestResolutionTest, KnownAndStaleRequestsAreDroppedBeforeTheSearch)
{
    StillBall(At(20));  // seen now: a request within 0 cycles asks for nothing more
    vc.RequestSeeBall(0, WithoutTurn);
    // The same position request with tag 3 is stored twice. After processing, one entry remains
    // and it is fresh.
    vc.RequestSeePosition(20, 20, 10, 3);
    vc.RequestSeePosition(20, 20, 10, 3);  // the tag is held: not fresh
    ASSERT_EQ(vc.position_requests.size(), 2u);
    PrepareResolution();
    vc.ProcessVisualRequests();
    EXPECT_FALSE(vc.ball_request.requested);
    ASSERT_EQ(vc.position_requests.size(), 1u);
    EXPECT_TRUE(vc.position_requests[0].fresh);
    EXPECT_EQ(vc.position_requests[0].type, WithoutTurn) << "type 0 is served without turn";
    EXPECT_EQ(vc.position_requests[0].width, VW_Normal) << "no width: the cycle's";
}

TEST_F(RequestResolutionTest, EqualPrioritiesAreDecidedByACoin)
{
    Mate(3, At(20), 0.9f);
    Opp(3, At(-20), 0.9f);
    vc.RequestSeeTeammate(3, 0, WithoutTurn);
    vc.RequestSeeOpponent(3, 0, WithoutTurn);
    // Both requests are for number 3 at the same priority, so only the tie rule decides between
    // them.
    ASSERT_EQ(vc.teammate_requests[2].priority, vc.opponent_requests[2].priority);
    // srand(7) fixes the std::rand sequence, so the 400 draws repeat run to run. Each kind must
    // win between 100 and 300 of them.
    std::srand(7);
    int opponent = 0;
    const int draws = 400;
    for (int k = 0; k < draws; ++k) {
        const VisualTarget t = vc.MostPrioritizedObject(4);
        ASSERT_EQ(t.number, 3);
        ASSERT_TRUE(t.kind == VK_Teammate || t.kind == VK_Opponent);
        opponent += t.kind == VK_Opponent ? 1 : 0;
    }
    EXPECT_GT(opponent, draws / 4);
    EXPECT_LT(opponent, 3 * draws / 4);
    // Asking at MustSeeNow finds nothing, since both requests are WithoutTurn.
    EXPECT_EQ(vc.MostPrioritizedObject(MustSeeNow).kind, VK_None) << "no must-see request";
}

} // namespace
