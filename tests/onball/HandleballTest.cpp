/*
 * Exercises Handleball's ball-handling decision. It covers the numbered field areas and their
 * mirroring to the ball's wing, and whether HandleBall acts at all. It checks how being covered
 * ends in a shot, a pass or a one-kick clear, the shot thresholds, and the per-area picks that
 * FillPassTables draws from the pass lists. Most tests share a fixture whose OnBallWorld puts me
 * at the origin with the ball at my feet, and whose TraceCapture gathers the decision's trace
 * lines. The checks therefore read the return value, the command queued this cycle and the trace
 * text together.
 */
#include <gtest/gtest.h>

#include "onball/OnBallWorld.h"
#include "support/TraceCapture.h"

namespace {

struct HandleballWorld : ::testing::Test {
    OnBallWorld w;
    Memory& m = w.m;
    Handleball& h = w.actions;
    TraceCapture trace;

    bool Kicked() const { return w.Queued(CMD_kick); }
};

TEST_F(HandleballWorld, FieldAreasOfTheDefaultPitch)
{
    struct Row {
        float left, right, top, bottom;
    };
    // Row k-1 holds area k, as Area counts from 1. Areas 7 and 9 overlap where x is 31 to 36 and y
    // is 0 to 20.16, and the next test settles which one answers there.
    const Row rows[FieldAreas::kAreas] = {
        {-52.5f, 0, -34, -20.16f},  {0, 36, -34, -20.16f},   {36, 52.5f, -34, -20.16f}, {-52.5f, -36, -20.16f, 20.16f},
        {-36, 0, -20.16f, 0},       {0, 31, -20.16f, 0},     {31, 52.5f, -20.16f, 20.16f}, {-36, 0, 0, 20.16f},
        {0, 36, 0, 20.16f},         {-52.5f, 0, 20.16f, 34}, {0, 36, 20.16f, 34},      {36, 52.5f, 20.16f, 34},
    };
    for (int k = 1; k <= FieldAreas::kAreas; ++k) {
        SCOPED_TRACE(k);
        const Rectangle& r = h.Areas.Area(k);
        EXPECT_FLOAT_EQ(r.left, rows[k - 1].left);
        EXPECT_FLOAT_EQ(r.right, rows[k - 1].right);
        EXPECT_FLOAT_EQ(r.top, rows[k - 1].top);
        EXPECT_FLOAT_EQ(r.bottom, rows[k - 1].bottom);
    }
}

TEST_F(HandleballWorld, BallRegionMirrorsTheAreasToTheBallsWing)
{
    struct Row {
        const char* what;
        Vector ball;
        int region;
        bool mirrored;
        Vector point;  // looked up under the ball's mirroring
        int area;
    };
    // GetBallRegion answers the ball's area and also sets Areas.Mirrored from the sign of the
    // ball's y alone, even for a ball off the pitch at y 34.5, whose region is -1. Lookup then
    // flips each point's y while the flag is set. Worked row: ball (20, 10) is looked up as (20,
    // -10), inside area 6 (x 0 to 31, y -20.16 to 0), so 6; with the flag kept, Lookup(20, -10)
    // becomes (20, 10), which is area 9.
    const Row rows[] = {
        {"ball on the positive wing", {20, 10}, 6, true, {20, -10}, 9},
        {"the same point as the ball", {20, 10}, 6, true, {20, 10}, 6},
        {"ball on the middle line", {10, 0}, 6, false, {10, 0}, 6},
        {"ball on the negative wing", {20, -10}, 6, false, {33, 10}, 7},
        {"the half-way line belongs to our half", {0, -10}, 5, false, {0, -25}, 1},
        {"area 12 is never answered", {20, -10}, 6, false, {40, 30}, -1},
        {"ball beyond their goal line", {53, 0}, -1, false, {10, -10}, 6},
        {"ball beyond a touch line", {10, -34.5f}, -1, false, {10, -10}, 6},
        {"ball beyond the other touch line", {10, 34.5f}, -1, true, {10, 10}, 6},
    };
    // Points on shared edges: y 0 answers area 6, not 9, and x 0 answers area 5, not 6.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(h.GetBallRegion(row.ball), row.region);
        EXPECT_EQ(h.Areas.Mirrored, row.mirrored);
        EXPECT_EQ(h.Areas.Lookup(row.point), row.area);
    }
    // With mirroring cleared by hand, (33, 10) lies in both area 7 and area 9; the answer 7 shows
    // the order in which Lookup tests them.
    h.Areas.Mirrored = false;
    EXPECT_EQ(h.Areas.Lookup(Vector(33, 10)), 7) << "area 7 is tested before area 9";
}

// With the ball 1.2 m away, HandleBall returns 0, queues no command this cycle and leaves Dribbler
// unset.
TEST_F(HandleballWorld, NothingToDoWithoutTheBall)
{
    w.BallAtMyFeet(Vector(1.2f, 0));
    EXPECT_EQ(h.HandleBall(), 0);
    EXPECT_FALSE(w.Pending().ValidAt(m.CurrentTime));
    EXPECT_EQ(h.Dribbler, nullptr);
}

// Me at x 52.4 puts the ball at x 52.9, beyond their goal line at 52.5. The region is -1, so
// HandleBall takes the clear-ball path and still returns 1.
TEST_F(HandleballWorld, BallOutsideEveryAreaIsCleared)
{
    w.MeAt(Vector(52.4f, 0));
    w.BallAtMyFeet(Vector(0.5f, 0));
    EXPECT_EQ(h.HandleBall(), 1);
    EXPECT_TRUE(trace.Contains("Ball region -1"));
    EXPECT_TRUE(trace.Contains("ball region is -1, that's why complex hadleball's impossible, call clear ball"));
    EXPECT_TRUE(trace.Contains("ClearBall::goal clear at global angle"));
    EXPECT_NE(h.Dribbler, nullptr) << "kept from the first call";
}

TEST(Handleball, CoveredByWhoeverHoldsTheBallWithMeOrATackleInOurPenaltyArea)
{
    enum Who { Opponent, Unknown };
    struct Row {
        const char* what;
        Vector me;
        Who who;
        Vector offset;  // from the ball
        float conf;
        bool covered;
    };
    const Row rows[] = {
        {"an opponent seen this cycle on the ball", {-20, 0}, Opponent, {0.4f, 0.4f}, 1, true},
        {"an opponent on the ball, seen a cycle ago", {-20, 0}, Opponent, {0.4f, 0.4f}, 0.99f, false},
        {"somebody of unknown team on the ball", {-20, 0}, Unknown, {0.4f, 0.4f}, 1, true},
        {"a tackle in reach in our penalty area", {-45, 0}, Opponent, {1.5f, 0}, 1, true},
        {"a tackle in reach elsewhere", {-20, 0}, Opponent, {1.5f, 0}, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new world per row, so no player placed in an earlier row is still seen near the ball.
        OnBallWorld w;
        TraceCapture trace;
        w.MeAt(row.me);
        w.BallAtMyFeet();
        const Vector at = w.m.BallAbsolutePosition() + row.offset;
        if (row.who == Opponent)
            w.Opponent(3, at).pos_conf = row.conf;
        else
            OnBallWorld::Place(*w.m.GetNewPlayer('?', 0), at, w.m.CurrentTime.cycle, row.conf);
        EXPECT_EQ(w.actions.HandleBall(), 1);
        EXPECT_EQ(trace.Contains("i am covered, clear at one kick"), row.covered);
    }
}

// Covered in their penalty area with no goalie number set: no goalie check and no cross. The
// result is a fast kick at twice ball_speed_max aimed straight at (52.5, 0).
TEST_F(HandleballWorld, CoveredInTheirPenaltyAreaWithTheirGoalieUnknownShootsHard)
{
    w.MeAt(Vector(45, 8));
    w.BallAtMyFeet();
    w.Opponent(3, m.BallAbsolutePosition() + Vector(0.4f, 0.4f));
    EXPECT_EQ(h.HandleBall(), 1);
    EXPECT_TRUE(trace.Contains("shoot when i am covered"));
    EXPECT_FALSE(trace.Contains("opponent goalie cover goal"));
    EXPECT_FALSE(trace.Contains("making cross"));
    EXPECT_EQ(h.RequestedType(), KT_Fast);
    EXPECT_FLOAT_EQ(h.RequestedSpeed(), 2 * m.ball_speed_max);
    EXPECT_NEAR(h.RequestedDirection(), (Vector(52.5f, 0) - m.MyPos()).Direction(), 1e-3);
}

// Their goalie himself covers me at (48, 6). The goalie-covers-goal branch is entered, but with no
// teammate placed there is no cross, so it still ends in the covered shot.
TEST_F(HandleballWorld, CoveredByTheirGoalieWithNoCrossTargetStillShoots)
{
    w.MeAt(Vector(48, 6));
    w.BallAtMyFeet();
    m.TheirGoalieNumber = 1;
    w.Opponent(1, m.BallAbsolutePosition() + Vector(0.4f, -0.4f));
    EXPECT_EQ(h.HandleBall(), 1);
    EXPECT_TRUE(trace.Contains("opponent goalie cover goal"));
    EXPECT_TRUE(trace.Contains("shoot when i am covered"));
}

// Ball at (52.5, 9.5) and goalie at (52.1, 9.1), beside me on the goal line: he covers me, yet the
// goalie-covers-goal branch is skipped.
TEST_F(HandleballWorld, CoveredOnTheirGoalLineTheShotAlongItIsNotCoveredByTheGoalie)
{
    w.MeAt(Vector(52.5f, 10));
    w.BallAtMyFeet(Vector(0, -0.5f));
    m.TheirGoalieNumber = 1;
    w.Opponent(1, m.BallAbsolutePosition() + Vector(-0.4f, -0.4f));
    // My shot goes along the goal line, at -90 degrees, past him.
    ASSERT_FLOAT_EQ(h.GetMyShootDirection(), -90);
    EXPECT_EQ(h.HandleBall(), 1);
    EXPECT_FALSE(trace.Contains("opponent goalie cover goal"));
    EXPECT_TRUE(trace.Contains("shoot when i am covered"));
}

// A covered player passes only when x is strictly greater than -30. At -30 the same scene, with
// teammate 7 ten metres ahead and pass options present, ends in the one-kick clear.
TEST(Handleball, CoveredElsewherePassesOnlyAheadOfMinus30)
{
    for (float x : {-30.0f, -29.9f}) {
        SCOPED_TRACE(x);
        const bool pass = x > -30;
        OnBallWorld w;
        TraceCapture trace;
        w.MeAt(Vector(x, 10));
        w.BallAtMyFeet();
        w.Mate(7, Vector(x + 10, 10));
        // Somebody of unknown team on the ball.
        OnBallWorld::Place(*w.m.GetNewPlayer('?', 0), w.m.BallAbsolutePosition() + Vector(0.3f, 0.3f),
                           w.m.CurrentTime.cycle);
        EXPECT_EQ(w.actions.HandleBall(), 1);
        EXPECT_TRUE(trace.Contains("My congestion"));
        ASSERT_NE(w.actions.MostConfidentOption, nullptr);
        EXPECT_EQ(trace.Contains("pass when i am covered"), pass);
        EXPECT_EQ(trace.Contains("i am covered, clear at one kick"), !pass);
    }
}

TEST_F(HandleballWorld, BallKickableForATeammateTooIsLeftToTheOneItSuits)
{
    struct Row {
        const char* what;
        int mate;
        Vector at;
        int offsidePlayer;
        int answer;
    };
    const Row rows[] = {
        {"his number is greater", 7, {0.6f, 0.9f}, 0, 0},
        {"his number is smaller, he stands level", 3, {0.1f, 0.9f}, 0, 1},
        {"his number is smaller, he stands ahead", 3, {0.6f, 0.9f}, 0, 0},
        {"ahead, but an opponent sets their line", 3, {0.6f, 0.9f}, 4, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        w.Mate(row.mate, row.at);
        m.TheirOffsideLinePlayer = row.offsidePlayer;
        trace.Clear();
        EXPECT_EQ(h.HandleBall(), row.answer);
        EXPECT_EQ(trace.Contains("so do not kick ball"), row.answer == 0);
    }
}

// At 1.06 m the ball may lie just beyond reach, so HandleBall queues an extra dash and still
// returns 1.
TEST_F(HandleballWorld, BallAtTheEdgeOfMyReachGetsOneMoreDash)
{
    w.BallAtMyFeet(Vector(1.06f, 0));
    EXPECT_EQ(h.HandleBall(), 1);
    EXPECT_TRUE(trace.Contains("May be ball not kickable, so make addition dash"));
    EXPECT_TRUE(w.Queued(CMD_dash));
}

// Velocity confidence 0 makes the handling kick the ball to a stop and return 1.
TEST_F(HandleballWorld, BallOfUnknownVelocityIsStopped)
{
    m.Ball.vel_conf = 0;
    EXPECT_EQ(h.HandleBall(), 1);
    EXPECT_TRUE(trace.Contains("ball velocity is not valid, stopping it"));
    EXPECT_TRUE(Kicked());
}

TEST(Handleball, ShotThresholdsOfTheDecisionOrder)
{
    struct Row {
        float x;
        float probability;
        bool shoot;
    };
    // ShotWorthTaking needs a probability above 0.85 up to x 42, and above 0.55 beyond it; both
    // bounds are strict. So 0.85 at x 42 and 0.55 at x 42.01 are refused, 0.86 and 0.56 are taken,
    // and x -10 with 0.9 passes the first rule.
    const Row rows[] = {
        {45, 0.7f, true}, {40, 0.7f, false}, {42, 0.85f, false}, {42, 0.86f, true},
        {42.01f, 0.55f, false}, {42.01f, 0.56f, true}, {-10, 0.9f, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Handleball::ShotWorthTaking(row.x, row.probability), row.shoot) << row.x << " " << row.probability;
}

// My shot from the ball at their goal: taken from 0.55 on.
TEST_F(HandleballWorld, CanShootFromTheShotThresholdOn)
{
    // CanShoot takes my record in records[MyNumber - 1] when its time is this cycle and, unlike
    // ShotWorthTaking, accepts the threshold itself.
    ASSERT_FLOAT_EQ(h.GetShootConfThreshold(), 0.55f);
    const struct Row {
        float probability;
        bool shoots;
    } rows[] = {{0.5499f, false}, {0.55f, true}, {0.9f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.probability);
        // This cycle's evaluation of my shot from the ball.
        ShootInfo& mine = h.records[m.MyNumber - 1];
        mine.player = m.MyNumber;
        mine.time = m.CurrentTime;
        mine.probability = row.probability;
        EXPECT_EQ(h.CanShoot(), row.shoots);
    }

    // Evaluated afresh: near their empty goal, and near ours, which is not the one aimed at.
    for (const float x : {48.0f, -48.0f}) {
        SCOPED_TRACE(x);
        w.NextCycle();
        w.MeAt(Vector(x, 0));
        w.BallAtMyFeet();
        EXPECT_EQ(h.CanShoot(), x > 0);
    }
}

TEST_F(HandleballWorld, NoForwardOptionNoPick)
{
    h.FillPassTables();
    EXPECT_EQ(h.BestShooterOption, nullptr);
    EXPECT_EQ(h.MostConfidentOption, nullptr);
    for (int k = 1; k <= FieldAreas::kAreas; ++k) {
        EXPECT_EQ(h.Pick(k).BestConf, nullptr);
        EXPECT_EQ(h.Pick(k).BestPrio, nullptr);
        EXPECT_EQ(h.Pick(k).BestBackConf, nullptr);
    }
}

TEST_F(HandleballWorld, PicksAreTheBestOptionsOfEachAreaInTheCurrentLists)
{
    w.MeAt(Vector(10, -5));
    w.BallAtMyFeet();
    // Sets the mirroring the areas are read under; the ball at y -5 leaves it off, and the
    // expected picks below use the same Lookup.
    h.GetBallRegion(m.BallAbsolutePosition());
    w.Mate(7, Vector(20, -10));
    w.Mate(8, Vector(20, 8));
    w.Mate(9, Vector(3, -8));
    w.Opponent(2, Vector(18, 12));

    // The second round, a cycle later with teammate 8 moved, checks that the picks are rebuilt
    // from that cycle's lists.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.FillPassTables();
        ASSERT_FALSE(h.ForwardOptions.empty());
        ASSERT_FALSE(h.BackwardOptions.empty());
        const PassOption* begin = h.ForwardOptions.data();
        const PassOption* end = begin + h.ForwardOptions.size();
        int picked = 0;
        for (int k = 1; k <= FieldAreas::kAreas; ++k) {
            SCOPED_TRACE(k);
            const PassOption* conf = nullptr;
            const PassOption* prio = nullptr;
            // Expected picks per area are the highest confidence and the highest priority among
            // forward options landing there. The strict comparison keeps the earlier option on a
            // tie.
            for (const PassOption& o : h.ForwardOptions) {
                if (h.Areas.Lookup(o.ReceivePoint()) != k)
                    continue;
                if (conf == nullptr || o.Confidence() > conf->Confidence())
                    conf = &o;
                if (prio == nullptr || o.Priority() > prio->Priority())
                    prio = &o;
            }
            EXPECT_EQ(h.Pick(k).BestConf, conf);
            EXPECT_EQ(h.Pick(k).BestPrio, prio);
            if (conf != nullptr) {
                ++picked;
                // Picks are pointers into ForwardOptions' own storage, not copies.
                EXPECT_TRUE(conf >= begin && conf < end);
            }
        }
        EXPECT_GE(picked, 2) << "passes land in more than one area";
        int backPicked = 0;
        for (int k = 1; k <= FieldAreas::kAreas; ++k)
            backPicked += h.Pick(k).BestBackConf != nullptr ? 1 : 0;
        EXPECT_GE(backPicked, 1);
        ASSERT_NE(h.MostConfidentOption, nullptr);
        EXPECT_TRUE(h.MostConfidentOption >= begin && h.MostConfidentOption < end);

        // The next cycle, the world has moved on.
        w.NextCycle();
        w.Mate(8, Vector(25, 2));
    }
}

// Init works on the program-wide TheActions, not on a world's own: power table, areas, goal posts,
// and the shared services whose kick is TheActions' Kick part.
TEST(Actions, InitSetsUpTheOneDecisionMaker)
{
    InterceptWorld w;
    ASSERT_TRUE(Actions::Init());
    EXPECT_FLOAT_EQ(TheActions.PowerTable[1], w.m.ball_decay);
    EXPECT_FLOAT_EQ(TheActions.Areas.Area(7).left, 31);
    EXPECT_FLOAT_EQ(TheActions.post1.x, 52.5f);
    EXPECT_LT(TheActions.post1.y, 0);
    EXPECT_GT(TheActions.post2.y, 0);
    EXPECT_EQ(&TheOnBallServices.SharedKick(), static_cast<Kick*>(&TheActions));
    EXPECT_EQ(TheOnBallServices.MaxPassDistance(), 25.0f);
    EXPECT_EQ(TheOnBallServices.ShootProbability(7, 1, Vector(40, 0)), 0.0f);
}

}  // namespace
