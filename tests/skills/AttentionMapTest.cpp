/*
 * Tests VisualControl's attention map, a table of one weight per whole degree. A sight sets every
 * entry inside the view cone around the neck direction to 1, and each later update multiplies all
 * entries by 0.93; an entry that falls below 0.5 reads 0. The tests drive UpdateAttentionMap with
 * a time and a flag for whether a new sight arrived. They read entries directly or through
 * AttentionAt, which wraps any finite angle onto an entry. The same updates age the tracked
 * positions and tagged requests, which are checked too, and a replay runs the real player over a
 * recorded game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "runtime/ReplayDriver.h"

#include "skills/VisionWorldFixture.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"

namespace {

// Combines gtest with VisionWorld, whose vc and m the tests change. trace collects the trace lines
// that AttentionAt writes.
struct AttentionMapTest : ::testing::Test, VisionWorld {
    TraceCapture trace;
};

TEST_F(AttentionMapTest, ASightMarksTheConeAndTheMarkDecaysAwayAtTheTenthUpdate)
{
    // Entry 44 lies just outside the 43.5 degree cone and entry 200 lies far outside it, so both
    // show decay alone and no marking.
    vc.attention[44] = 0.8f;
    vc.attention[200] = 0.6f;
    vc.UpdateAttentionMap(100, 0, true);  // normal view, neck at 0: h - 1.5 = 43.5

    for (int d = 0; d < 360; ++d) {
        // Whole-degree cells within 43.5 of 0 are 0..43 and, wrapping, 360 - 43 = 317..359.
        const bool inView = d <= 43 || d >= 317;
        if (inView) {
            EXPECT_EQ(vc.attention[d], 1) << d;
        } else if (d != 44 && d != 200) {
            EXPECT_EQ(vc.attention[d], 0) << d;
        }
    }
    EXPECT_FLOAT_EQ(vc.attention[44], 0.8f * 0.93f) << "just outside: only decayed";
    EXPECT_FLOAT_EQ(vc.attention[200], 0.6f * 0.93f);
    EXPECT_EQ(vc.last_map_update, Time(100, 0));

    // From 1, the marks decay to 0.93^k; the tenth update gives 0.484, below 0.5, so it reads
    // exactly 0.
    for (int k = 1; k <= 10; ++k) {
        vc.UpdateAttentionMap(100 + k, 0, false);
        const float want = k < 10 ? std::pow(0.93f, k) : 0;  // 0.93^9 = 0.52, 0.93^10 = 0.48
        EXPECT_NEAR(vc.AttentionAt(0), want, 1e-5) << k;
        EXPECT_NEAR(vc.AttentionAt(-43), want, 1e-5) << k;
    }
    // 0.6 x 0.93^3 = 0.483 fell below 0.5 at the third update.
    EXPECT_EQ(vc.attention[200], 0) << "below 0.5 reads 0";
}

TEST_F(AttentionMapTest, MissedCyclesDecayTheMapAllAtOnce)
{
    vc.UpdateAttentionMap(100, 0, true);
    // Three time units since the last update give three factors at once: 0.93^3.
    vc.UpdateAttentionMap(103, 0, false);
    EXPECT_NEAR(vc.AttentionAt(10), std::pow(0.93f, 3), 1e-5);
    // Time standing still still decays by one update's worth.
    vc.UpdateAttentionMap(103, 0, false);
    EXPECT_NEAR(vc.AttentionAt(10), std::pow(0.93f, 4), 1e-5);
}

TEST_F(AttentionMapTest, NegativeDirectionsWrapIntoTheUpperHalf)
{
    // A narrow view shrinks the half cone to 21 degrees.
    m.CurrentViewWidth = VW_Narrow;  // h - 1.5 = 21
    m.OwnBodyAngle = -60;
    // Body plus neck gives -100; -100 + 360 = 260 is the entry.
    m.OwnNeckAngle = -40;  // neck at -100, entry 260
    vc.UpdateAttentionMap(100, 0, true);
    struct Row {
        float angle;
        float want;
    } rows[] = {{-100, 1}, {260, 1}, {-121, 1}, {-122, 0}, {-79, 1}, {-78, 0}, {0, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(vc.AttentionAt(r.angle), r.want) << r.angle;
    // -121 and -79 land in entries 239 and 281; 238 is one degree past the edge.
    EXPECT_EQ(vc.attention[239], 1);
    EXPECT_EQ(vc.attention[281], 1);
    EXPECT_EQ(vc.attention[238], 0);
}

TEST_F(AttentionMapTest, LookupReadsTheEntryOfTheWholeDegree)
{
    // Entry d holds d / 1000, so the value read names the entry it came from.
    for (int d = 0; d < 360; ++d)
        vc.attention[d] = static_cast<float>(d) / 1000;
    struct Row {
        float angle;
        int entry;
    } rows[] = {
        {-90, 270},  {180, 180}, {-180, 180}, {540, 180},   {0.99f, 0}, {359.5f, 359},
        {-0.5f, 359}, {-179.5f, 180}, {-1e-7f, 0},  // wraps onto 360, which is 0
    };
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(vc.AttentionAt(r.angle), static_cast<float>(r.entry) / 1000) << r.angle;

    // A non-finite angle returns 0 and writes exactly one trace line; the trace is cleared per
    // value so each count stands alone.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float a : bad) {
        trace.Clear();
        EXPECT_EQ(vc.AttentionAt(a), 0) << a;
        EXPECT_EQ(trace.Count("AttentionAt: the angle is not a number"), 1) << a;
    }
}

// With an unknown view width an update changes nothing: entries keep their values, last_map_update
// stays -1, and tracked positions and tags do not age.
TEST_F(AttentionMapTest, NothingChangesWhileTheViewWidthIsUnknown)
{
    m.CurrentViewWidth = VW_Unknown;
    vc.attention[10] = 0.9f;
    vc.RequestSeePosition(10, 0, 3, 7);
    vc.UpdateAttentionMap(100, 0, true);
    EXPECT_EQ(vc.attention[10], 0.9f);
    EXPECT_EQ(vc.attention[0], 0);
    EXPECT_EQ(vc.last_map_update, -1);
    EXPECT_EQ(vc.tracked_positions[0].value, 0);
    EXPECT_EQ(vc.tagged_requests[0].age, 0);
}

TEST_F(AttentionMapTest, TrackedPositionsAndTagsAgeWithTheMap)
{
    // The last argument is the tag; -1 queues no tagged request, hence one tagged request out of
    // three positions.
    vc.RequestSeePosition(10, 0, 3, 7);   // ahead, in view
    vc.RequestSeePosition(-10, 0, 3, -1);  // behind me
    vc.RequestSeePosition(0, 10, 3, -1);   // at 90: outside a normal view
    ASSERT_EQ(vc.tracked_positions.size(), 3u);
    ASSERT_EQ(vc.tagged_requests.size(), 1u);

    // The sight drops the positions outside the cone; the seen one and its tag are set to 1, and
    // the tag's age counts this update.
    vc.UpdateAttentionMap(100, 0, true);
    ASSERT_EQ(vc.tracked_positions.size(), 1u) << "unseen positions go at a sight";
    EXPECT_EQ(vc.tracked_positions[0].position, Vector(10, 0));
    EXPECT_EQ(vc.tracked_positions[0].value, 1);
    EXPECT_EQ(vc.tagged_requests[0].confidence, 1);
    EXPECT_EQ(vc.tagged_requests[0].age, 1);
    EXPECT_EQ(vc.last_tracked_update, Time(100, 0));

    vc.UpdateAttentionMap(101, 0, false);
    vc.UpdateAttentionMap(102, 0, false);
    // Tracked positions decay by 0.99 per update: 0.99^2 = 0.9801.
    EXPECT_NEAR(vc.PositionAttention(10, 0), 0.9801f, 1e-5);
    EXPECT_EQ(vc.tagged_requests.size(), 1u) << "only a sight removes";
    EXPECT_EQ(vc.tagged_requests[0].age, 3);
    EXPECT_TRUE(vc.IsTagQueued(7));

    m.OwnNeckAngle = 90;  // the next sight looks away
    // Looking away, the position goes unseen at this sight and decays once more to 0.99^3, while
    // its tag leaves the queue.
    vc.UpdateAttentionMap(103, 0, true);
    EXPECT_NEAR(vc.PositionAttention(10, 0), 0.970299f, 1e-5);
    EXPECT_FALSE(vc.IsTagQueued(7)) << "its cycles are used up";

    // Unseen at a sight below 0.5: the position is forgotten.
    vc.tracked_positions[0].value = 0.5f;
    // 0.5 x 0.99 = 0.495 is below 0.5 at an unseen sight, so the position is removed and
    // last_tracked_update returns to -1.
    vc.UpdateAttentionMap(104, 0, true);
    EXPECT_TRUE(vc.tracked_positions.empty());
    EXPECT_EQ(vc.last_tracked_update, -1);
}

TEST_F(AttentionMapTest, TagsOfObjectsGoWhenTheirConfidenceFallsShort)
{
    PlayerObject& him = Opp(3, Vector(20, 0), 0.95f);
    BallAt(Vector(5, 0));
    vc.RequestSeeOpponent(3, 10, WithoutTurn, VW_Unknown, 1);  // deadline 0.99^10 = 0.904
    vc.RequestSeeBall(0, WithoutTurn, VW_Unknown, 2);          // deadline 1, lifetime 0
    Mate(8, Vector(-5, 0), 0.99f);
    vc.RequestSeeTeammate(8, 30, WithoutTurn, VW_Unknown, 3);  // deadline 0.74
    ASSERT_EQ(vc.tagged_requests.size(), 3u);

    him.pos_conf = 0.9f;
    vc.UpdateAttentionMap(100, 0, true);
    ASSERT_EQ(vc.tagged_requests.size(), 1u);
    EXPECT_EQ(vc.tagged_requests[0].tag, 3);
    // Only the teammate's tag remains, holding his confidence of 0.99, which is above its 0.74
    // deadline.
    EXPECT_FLOAT_EQ(vc.tagged_requests[0].confidence, 0.99f);
}

} // namespace

namespace {

// The real player's world updates over a recorded game: after each one that
// used a new sight, the neck's direction and every direction toward a ball
// seen in that sight well inside the cone read 1; between sights they fade.
TEST(AttentionMapReplayTest, EverySightOfARecordedGameMarksWhereTheNeckLooked)
{
    const std::string kShippedFormation = std::string(QV_TEST_DATA) + "/../../team/formations.conf";
    // Resets the global control so that no earlier test's map reaches the replay.
    TheVisualControl = VisualControl();
    WholeTeam team;
    std::string error;

    Time lastSight(-1, 0);
    int sights = 0;
    int between = 0;
    int balls = 0;
    // The decision acts, the recorded client's own commands keep the
    // own-motion model on the recorded sights, and its first decision reads
    // the team's formation file.
    ASSERT_TRUE(ReplayTraceFile(std::string(QV_TEST_DATA) + "/server-traces/v9-left2-kicker.txt",
                                {"-formation_conf", kShippedFormation},
                                [&](const Memory& w, const std::vector<std::string>&, const ReplayDriver&) {
                                    const VisualControl& vc = TheVisualControl;
                                    const float neck = w.MyNeckGlobalAng();
                                    // A world update uses a new sight only when the sight time has
                                    // changed and is at most one cycle old.
                                    const bool used =
                                        w.LastSightTime != lastSight && !(w.LastSightTime < w.CurrentTime - 1);
                                    lastSight = w.LastSightTime;
                                    // The 43.5 degree cone holds only for a normal view, and
                                    // angles need a known own position.
                                    if (w.CurrentViewWidth != VW_Normal || w.MyPosValid() == 0)
                                        return;
                                    if (!used) {
                                        ++between;
                                        // Between sights the neck's entry has already decayed at
                                        // least once.
                                        EXPECT_LT(vc.AttentionAt(neck), 1) << w.CurrentTime.cycle;
                                        return;
                                    }
                                    ++sights;
                                    EXPECT_EQ(vc.AttentionAt(neck), 1) << w.CurrentTime.cycle;
                                    // Whole-degree cells, marked up to 43.5 degrees off the neck.
                                    EXPECT_EQ(vc.AttentionAt(neck + 42), 1) << w.CurrentTime.cycle;
                                    EXPECT_EQ(vc.AttentionAt(neck - 42), 1) << w.CurrentTime.cycle;
                                    const BallObject& ball = w.Ball;
                                    // The check is limited to 42 degrees so that the ball's entry
                                    // lies wholly within the marked cells.
                                    if (ball.dir_time == w.LastSightTime && std::fabs(ball.seen_dir) <= 42) {
                                        ++balls;
                                        EXPECT_EQ(vc.AttentionAt(neck + ball.seen_dir), 1) << w.CurrentTime.cycle;
                                    }
                                },
                                error))
        << error;
    // Minimum counts prove the replay reached each branch often enough for the checks to mean
    // something.
    EXPECT_GT(sights, 30);
    EXPECT_GT(between, 10);
    EXPECT_GT(balls, 10);
}

} // namespace
