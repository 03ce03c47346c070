/*
 * Checks how VisualControl records look requests: priorities from confidence, the per-cycle slots
 * for teammates, opponents and the ball, and tags. It also covers position requests that merge
 * with queued ones and snap to tracked positions, and the end-of-cycle reset. Slots are indexed by
 * player number minus one, so opponent 3 is opponent_requests[2]. Within a cycle, a request
 * replaces the slot's one only at equal or higher priority.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "skills/VisionWorldFixture.h"
#include "support/TraceCapture.h"

namespace {

struct VisualRequestsTest : ::testing::Test, VisionWorld {
    TraceCapture trace;
};

TEST_F(VisualRequestsTest, PrioritiesMeasureTheConfidenceShortfall)
{
    Mate(7, Vector(10, 0), 0.9f);
    Opp(3, Vector(20, 0), 1);
    BallAt(Vector(5, 0), 1);
    // The per-cycle factor 0.99 raised to the five cycles of the second row, about 0.951.
    const float d5 = std::pow(0.99f, 5);

    // The rows fit priority = decayed need + 1.1 - current confidence, with players and positions
    // decaying by 0.99 a cycle and the ball by 0.9. Teammate 7 at 0.9 over 5 cycles gives 0.951 +
    // 0.2. Over 70 cycles the need, 0.495, falls below min_conf and drops out, leaving 0.2. An
    // untracked position counts as confidence 0, giving 1 + 1.1 = 2.1. Unknown players give 0.
    struct Row {
        const char* what;
        float got;
        float want;
    } rows[] = {
        {"player seen now, within 0 cycles", vc.PlayerSeePriority(0, 'r', 3), 1.1f},
        {"player at 0.9 within 5 cycles", vc.PlayerSeePriority(5, 'l', 7), d5 + 1.1f - 0.9f},
        // 0.99^70 = 0.495 is below min_conf: nothing more is needed.
        {"player, need below min_conf", vc.PlayerSeePriority(70, 'l', 7), 1.1f - 0.9f},
        {"negative cycles divide", vc.PlayerSeePriority(-1, 'r', 3), 1 / 0.99f + 0.1f},
        {"unknown player", vc.PlayerSeePriority(0, 'r', 9), 0},
        {"side of nobody", vc.PlayerSeePriority(0, '?', 3), 0},
        {"ball seen now, within 0 cycles", vc.BallSeePriority(0), 1.1f},
        {"ball within 2 cycles", vc.BallSeePriority(2), 0.81f + 0.1f},
        {"position never tracked", vc.PositionSeePriority(0, 30, 30), 2.1f},
        {"position, need below the lost level", vc.PositionSeePriority(70, 30, 30), 1.1f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.got, r.want, 1e-5) << r.what;

    // A ball at confidence 0.2 counts as unknown, and a tracked value of 0.8 within 1 m cuts the
    // position's priority to 2.1 - 0.8 = 1.3.
    Place(m.Ball, Vector(5, 0), 100, 0.2f);
    EXPECT_EQ(vc.BallSeePriority(0), 0) << "unknown ball";
    vc.tracked_positions.push_back({Vector(30, 30), 0.8f});
    EXPECT_NEAR(vc.PositionSeePriority(0, 30.5f, 30), 2.1f - 0.8f, 1e-5) << "tracked within 1 m";
}

TEST_F(VisualRequestsTest, TheHigherRequestOfACycleWinsAndATieTakesTheLater)
{
    Opp(3, Vector(20, 0), 0.9f);
    // Opponent 3 at 0.9 over 0 cycles gives 1 + 1.1 - 0.9 = 1.2.
    vc.RequestSeeOpponent(3, 0, WithTurn, VW_Wide);
    const float high = vc.opponent_requests[2].priority;

    // Over 10 cycles the need is 0.99^10, about 0.904, giving about 1.104, which is below 1.2.
    vc.RequestSeeOpponent(3, 10, WithoutTurn, VW_Narrow);  // lower: ignored
    EXPECT_EQ(vc.opponent_requests[2].priority, high);
    EXPECT_EQ(vc.opponent_requests[2].type, WithTurn);
    EXPECT_EQ(vc.opponent_requests[2].width, VW_Wide);

    vc.RequestSeeOpponent(3, 0, WithoutTurn, VW_Narrow);  // equal: replaces
    EXPECT_EQ(vc.opponent_requests[2].type, WithoutTurn);
    EXPECT_EQ(vc.opponent_requests[2].width, VW_Narrow);
    EXPECT_TRUE(vc.opponent_requests[2].requested);
    EXPECT_TRUE(vc.other_requested);
    // Neither WithTurn nor WithoutTurn requests set must_see_requested.
    EXPECT_FALSE(vc.must_see_requested);

    vc.RequestSeeBall(0, MustSeeNow);
    // An unknown ball is not recorded, even as MustSeeNow.
    EXPECT_FALSE(vc.ball_request.requested) << "unknown ball";
    BallAt(Vector(3, 3));
    vc.RequestSeeBall(0, MustSeeNow);
    EXPECT_TRUE(vc.ball_request.requested);
    EXPECT_NEAR(vc.ball_request.priority, 1.1f, 1e-6) << "known well enough: dropped when served";
    EXPECT_TRUE(vc.must_see_requested);
}

TEST_F(VisualRequestsTest, RequestsNamingNoHeldPlayerTouchNoSlot)
{
    Opp(11, Vector(10, 10));
    // reports counts the trace lines "no player number". Only -1, -30 and 12 give one; 0, an
    // unheld opponent and my own number 5 are dropped silently.
    struct Row {
        const char* what;
        bool teammate;
        int n;
        int reports;
    } rows[] = {
        {"number 0", false, 0, 0},      {"unknown opponent", false, 4, 0}, {"my own number", true, 5, 0},
        {"opponent 12", false, 12, 1},  {"opponent -1", false, -1, 1},     {"teammate 12", true, 12, 1},
        {"teammate -30", true, -30, 1},
    };
    for (const Row& r : rows) {
        trace.Clear();
        if (r.teammate)
            vc.RequestSeeTeammate(r.n, 0, MustSeeNow);
        else
            vc.RequestSeeOpponent(r.n, 0, MustSeeNow);
        EXPECT_EQ(trace.Count("no player number"), r.reports) << r.what;
    }
    for (int i = 0; i < VisualControl::kSlots; ++i) {
        EXPECT_FALSE(vc.teammate_requests[i].requested) << i;
        EXPECT_FALSE(vc.opponent_requests[i].requested) << i;
    }
    EXPECT_FALSE(vc.must_see_requested);

    vc.RequestSeeOpponent(11, 0, MustSeeNow);  // the last slot is in range
    EXPECT_TRUE(vc.opponent_requests[10].requested);
}

TEST_F(VisualRequestsTest, ATagIsRememberedUntilItsRequestIsServedOrExpires)
{
    Opp(3, Vector(20, 0), 0.95f);
    // Tag 9 with 4 cycles remembers the kind, the number, the confidence now, 0.99^4 as the
    // deadline confidence and 4 as the lifetime.
    vc.RequestSeeOpponent(3, 4, WithoutTurn, VW_Unknown, 9);
    ASSERT_EQ(vc.tagged_requests.size(), 1u);
    const TaggedRequest& t = vc.tagged_requests[0];
    EXPECT_EQ(t.kind, VK_Opponent);
    EXPECT_EQ(t.number, 3);
    EXPECT_FLOAT_EQ(t.confidence, 0.95f);
    EXPECT_FLOAT_EQ(t.deadline_confidence, std::pow(0.99f, 4));
    EXPECT_EQ(t.lifetime, 4);
    EXPECT_TRUE(vc.opponent_requests[2].fresh);
    EXPECT_TRUE(vc.IsTagQueued(9));
    EXPECT_FALSE(vc.IsTagQueued(-1));

    BallAt(Vector(4, 0));
    // A request whose tag is already remembered is queued as not fresh and adds no tag entry, even
    // for another object.
    vc.RequestSeeBall(1, WithoutTurn, VW_Unknown, 9);  // same tag, another object
    EXPECT_FALSE(vc.ball_request.fresh);
    EXPECT_EQ(vc.tagged_requests.size(), 1u);

    // Without a tag, which is the default, nothing is remembered and the slot stays fresh.
    vc.RequestSeeOpponent(3, 4);  // no tag: always fresh, never remembered
    EXPECT_TRUE(vc.opponent_requests[2].fresh);
    EXPECT_EQ(vc.tagged_requests.size(), 1u);
}

TEST_F(VisualRequestsTest, PositionRequestsMergeSnapAndTrack)
{
    // Untracked and over 0 cycles: 1 + 1.1 - 0 = 2.1. The position also starts to be tracked, with
    // value 0.
    vc.RequestSeePosition(10, 10, 0, -1, WithoutTurn, VW_Normal);  // priority 2.1
    ASSERT_EQ(vc.position_requests.size(), 1u);
    ASSERT_EQ(vc.tracked_positions.size(), 1u);
    EXPECT_EQ(vc.tracked_positions[0].position, Vector(10, 10));
    EXPECT_EQ(vc.tracked_positions[0].value, 0);

    // Within 1 m and lower: the queued one stays as it is.
    vc.other_requested = false;
    // 0.5 m away over 20 cycles gives about 0.818 + 1.1 = 1.918, below 2.1, so nothing changes.
    vc.RequestSeePosition(10.5f, 10, 20, -1, WithTurn, VW_Wide);
    EXPECT_EQ(vc.position_requests.size(), 1u);
    EXPECT_EQ(vc.position_requests[0].type, WithoutTurn);

    // Within 1 m and higher: it overwrites the queued one and sets no flag.
    vc.position_requests[0].priority = 1.5f;
    // 2.1 beats the lowered 1.5, so the merge takes over position, priority, type and width.
    vc.RequestSeePosition(10.5f, 10, 0, -1, MustSeeNow, VW_Wide);
    ASSERT_EQ(vc.position_requests.size(), 1u);
    EXPECT_EQ(vc.position_requests[0].position, Vector(10.5f, 10));
    EXPECT_NEAR(vc.position_requests[0].priority, 2.1f, 1e-6);
    EXPECT_EQ(vc.position_requests[0].type, MustSeeNow);
    EXPECT_EQ(vc.position_requests[0].width, VW_Wide);
    EXPECT_FALSE(vc.must_see_requested);
    EXPECT_FALSE(vc.other_requested);

    // A new request near a tracked position takes its place and its value.
    vc.position_requests.clear();
    vc.tracked_positions[0].value = 0.7f;
    // (10.6, 10.3) is about 0.67 m from the tracked (10, 10), so the request snaps to it, takes
    // its value 0.7 as attention and is queued anew, setting other_requested.
    vc.RequestSeePosition(10.6f, 10.3f, 0, -1, WithTurn, VW_Normal);
    ASSERT_EQ(vc.position_requests.size(), 1u);
    EXPECT_EQ(vc.position_requests[0].position, Vector(10, 10));
    EXPECT_FLOAT_EQ(vc.position_requests[0].attention, 0.7f);
    EXPECT_EQ(vc.tracked_positions.size(), 1u);
    EXPECT_TRUE(vc.other_requested);
}

TEST_F(VisualRequestsTest, ARepeatOfALiveTagIsQueuedStaleAndNeverMerged)
{
    vc.RequestSeePosition(-20, 5, 5, 15, WithoutTurn, VW_Narrow);
    ASSERT_EQ(vc.tagged_requests.size(), 1u);
    EXPECT_EQ(vc.tagged_requests[0].kind, VK_Position);
    EXPECT_EQ(vc.tagged_requests[0].position, Vector(-20, 5));
    EXPECT_FLOAT_EQ(vc.tagged_requests[0].deadline_confidence, std::pow(0.99f, 5));

    vc.other_requested = false;
    // Tag 15 is still remembered, so the repeat is queued as a second, stale entry instead of
    // merging with the identical first one.
    vc.RequestSeePosition(-20, 5, 5, 15, WithoutTurn, VW_Narrow);
    ASSERT_EQ(vc.position_requests.size(), 2u);
    EXPECT_TRUE(vc.position_requests[0].fresh);
    EXPECT_FALSE(vc.position_requests[1].fresh);
    EXPECT_TRUE(vc.other_requested);
    EXPECT_EQ(vc.tagged_requests.size(), 1u);
    EXPECT_EQ(vc.tracked_positions.size(), 1u);
}

TEST_F(VisualRequestsTest, TheEndOfACycleClearsRequestsAfterTheirSnapshots)
{
    Mate(7, Vector(10, 0), 0.8f);
    Opp(2, Vector(20, 0), 0.6f);
    BallAt(Vector(3, 4), 0.9f);
    vc.RequestSeeTeammate(7, 0, MustSeeNow);
    vc.RequestSeeOpponent(2, 0);
    vc.RequestSeeBall(0);
    vc.RequestSeePosition(1, 1, 0);
    vc.tracked_positions[0].value = 1;  // tracked positions outlive the cycle
    vc.chosen_width = VW_Wide;
    vc.chosen_half_angle = 90;
    vc.pending_turn = 20;
    vc.next_body_angle = 20;
    vc.consider_body_turn = true;
    vc.search_direction = -1;
    vc.candidates.push_back({});

    // The reset clears the flags, queued requests, candidates, and the chosen width, angle and
    // turns. It sets search_direction to 1 and keeps tracked positions. Each slot keeps a snapshot
    // of its object's confidence, 0 for the unheld opponent 6, and the ball keeps its last
    // position.
    vc.ResetRequestState();
    EXPECT_FALSE(vc.teammate_requests[6].requested);
    EXPECT_FALSE(vc.opponent_requests[1].requested);
    EXPECT_FALSE(vc.ball_request.requested);
    EXPECT_FLOAT_EQ(vc.teammate_requests[6].conf_snapshot, 0.8f);
    EXPECT_FLOAT_EQ(vc.opponent_requests[1].conf_snapshot, 0.6f);
    EXPECT_EQ(vc.opponent_requests[5].conf_snapshot, 0);
    EXPECT_FLOAT_EQ(vc.ball_request.conf_snapshot, 0.9f);
    EXPECT_TRUE(vc.ball_request.last_known);
    EXPECT_EQ(vc.ball_request.last_position, Vector(3, 4));
    EXPECT_TRUE(vc.position_requests.empty());
    EXPECT_TRUE(vc.candidates.empty());
    EXPECT_EQ(vc.tracked_positions.size(), 1u);
    EXPECT_FALSE(vc.must_see_requested || vc.other_requested);
    EXPECT_EQ(vc.chosen_width, VW_Unknown);
    EXPECT_EQ(vc.chosen_half_angle, 0);
    EXPECT_EQ(vc.pending_turn, 0);
    EXPECT_EQ(vc.next_body_angle, 0);
    EXPECT_FALSE(vc.consider_body_turn);
    EXPECT_EQ(vc.search_direction, 1);
}

} // namespace
