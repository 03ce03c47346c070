/*
 * Checks TheMicroKicks' small kicks that move the ball beside me before a shot, clear or cross.
 * The target point lies 0.8 of my kickable area away, on the side away from an opponent. Each
 * CanMicro call either refuses with nothing pending, or queues a kick and marks TheActions' kick
 * as requested this cycle with its type, speed and direction. TheActions and TheVisualControl are
 * program-wide, so the fixture starts them over before each test and clears the visual requests
 * after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "onball/MicroKicks.h"
#include "onball/OnBallWorld.h"
#include "skills/VisualControl.h"
#include "support/TraceCapture.h"
#include "utility/NumericUtils.h"

namespace {

// The micro kicks work on the program's one decision maker.
struct MicroKickWorld : ::testing::Test {
    OnBallWorld w;
    Memory& m = w.m;
    TraceCapture trace;

    MicroKickWorld()
    {
        TheActions.SetGoalPosts();
        // Cycle -1 keeps Requested false until a micro kick stamps the current cycle.
        TheActions.kick_time = Time(-1, 0);
        TheVisualControl.ResetRequestState();
    }
    ~MicroKickWorld() override { TheVisualControl.ResetRequestState(); }

    // Their goalie is always number 1 here. A conf below 1 lets tests check how well he must be
    // seen.
    PlayerObject& Goalie(const Vector& at, float conf = 1)
    {
        m.TheirGoalieNumber = 1;
        PlayerObject& g = w.Opponent(1, at);
        g.pos_conf = conf;
        return g;
    }
    bool Kicked() const { return w.Queued(CMD_kick); }
    bool Requested() const { return TheActions.kick_time == m.CurrentTime; }
    float Reach() const { return 0.8f * m.MyKickableArea(); }
};

TEST_F(MicroKickWorld, MicroKickPointIsTheSideAwayFromTheOpponent)
{
    // Me standing at the origin: across the line to (10, 0) lie (0, -r) and (0, r).
    struct Row {
        const char* what;
        Vector opponent;
        float y;  // in units of r
    };
    // The point on the side away from the opponent is chosen. With him on the line both points are
    // as far, and (0, -r) is kept.
    const Row rows[] = {
        {"on the line: both as far, the first", {5, 0}, -1},
        {"below the line", {3, -2}, 1},
        {"above the line", {3, 2}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Vector p = TheMicroKicks.MicroKickPoint(row.opponent, Vector(10, 0));
        EXPECT_NEAR(p.x, 0, 1e-5);
        EXPECT_NEAR(p.y, row.y * Reach(), 1e-5);
    }
    // Drifting, the points are beside where I will be next cycle.
    w.MeAt(Vector(0, 0), 0, Vector(0.4f, 0));
    // Moving at 0.4 along x, the points centre on my position after one cycle without a dash. The
    // opponent at (5, 3) is above the line, so the point lies r below.
    const Vector next = m.PredictOwnPositionAfterDashes(1, 0, 0);
    const Vector p = TheMicroKicks.MicroKickPoint(Vector(5, 3), Vector(10, 0));
    EXPECT_NEAR(p.x, next.x, 1e-5);
    EXPECT_NEAR(p.y, next.y - Reach(), 1e-5);
}

// The goalie at conf 0.94 is not seen well enough: the call refuses before writing any trace or
// queueing a kick.
TEST_F(MicroKickWorld, AvoidingTheGoalieNeedsHimWellSeen)
{
    w.MeAt(Vector(38, 0));
    w.BallAtMyFeet();
    Goalie(Vector(44, -6), 0.94f);
    EXPECT_FALSE(TheMicroKicks.CanMicroAvoidGoalie(1));
    EXPECT_FALSE(w.Pending().Valid());
    EXPECT_FALSE(Requested());
    EXPECT_FALSE(trace.Contains("CanMicroAvoidGoalie"));
}

TEST_F(MicroKickWorld, AvoidingTheGoalieWhenTheShotFromBesideMeScores)
{
    w.MeAt(Vector(38, 0));
    w.BallAtMyFeet();
    Goalie(Vector(44, -6));
    // The micro kick is a fast kick whose speed equals the ball's distance to the micro point and
    // whose direction points at it, plus a look requested at opponent 1 in slot 0.
    ASSERT_TRUE(TheMicroKicks.CanMicroAvoidGoalie(1));
    const Vector p = TheMicroKicks.MicroKickPoint(Vector(44, -6), Vector(52.5f, 0));
    EXPECT_TRUE(trace.Contains("CanMicroAvoidGoalie: shoot from position"));
    EXPECT_TRUE(trace.Contains("CanMicroAvoidGoalie: so can execute micro kick"));
    EXPECT_TRUE(Kicked());
    EXPECT_EQ(TheActions.RequestedType(), KT_Fast);
    EXPECT_FLOAT_EQ(TheActions.RequestedSpeed(), Vector::Distance(p, m.BallAbsolutePosition()));
    EXPECT_FLOAT_EQ(TheActions.RequestedDirection(), m.AngleFromBallTo(p));
    EXPECT_TRUE(TheVisualControl.opponent_requests[0].requested) << "and a look at him";

    // Out of his goal while I am wide of it: no micro kick.
    OnBallWorld::ForgetShots();
    w.NextCycle();
    w.MeAt(Vector(38, 8));
    w.BallAtMyFeet();
    Goalie(Vector(44, 0));
    // The shot evaluations were forgotten before this scene. With me wide at y 8 and the goalie
    // out at (44, 0), the call refuses.
    EXPECT_FALSE(TheMicroKicks.CanMicroAvoidGoalie(1));
    EXPECT_FALSE(Requested());
}

TEST_F(MicroKickWorld, ClearingMicroKickNeedsTheBallAwayFromThePointUnlessAllowed)
{
    w.MeAt(Vector(-20, 0));
    w.Opponent(3, Vector(-17, 1.5f));
    const Vector p = TheMicroKicks.MicroKickPoint(Vector(-17, 1.5f), m.MyPos() + Vector(1, 0));
    // The ball sits 0.05 m from the micro point. Only allowNear lets the clear go ahead; otherwise
    // the call refuses with the close-to-target trace.
    w.Ball(p + Vector(0.05f, 0));
    for (const bool allowNear : {false, true}) {
        SCOPED_TRACE(allowNear);
        trace.Clear();
        EXPECT_EQ(TheMicroKicks.CanMicroClearBall(allowNear), allowNear);
        EXPECT_EQ(trace.Contains("CanMicroClearBall: ball is close totarget"), !allowNear);
        EXPECT_EQ(Kicked(), allowNear);
    }
    EXPECT_TRUE(trace.Contains("CanMicroClearBall: can execute micro kick"));

    // Nobody well seen near the ball: nothing to avoid.
    w.NextCycle();
    // Opponent 3 at conf 0.9 no longer counts, so nothing is left to kick away from, even with
    // allowNear.
    w.Opponent(3, Vector(-17, 1.5f)).pos_conf = 0.9f;
    EXPECT_FALSE(TheMicroKicks.CanMicroClearBall(true));
}

TEST_F(MicroKickWorld, CrossingMicroKickAvoidsWhoeverStandsInTheCrossesWay)
{
    struct Row {
        const char* what;
        bool goalie;       // their goalie at (44, 2.5) when set
        Vector a, b;       // opponents 3 and 4 (far away when not used)
        const char* avoided;  // the trace naming whom, nullptr: no micro kick
    };
    const Vector away(-40, -30);
    // Target (48, 6) from the ball at (38.5, 0). The trace names whom the kick goes round, the
    // goalie when he is known. Opponents behind the ball or beyond the target are not in the way,
    // and then no cross is tried.
    const Row rows[] = {
        {"their goalie near the line", true, away, away, "opponent goalie has dist"},
        {"the nearer of two, line and ball distance", false, {42, 1.5f}, {45, 1}, "closest opp to line is 3"},
        {"a tie keeps the lower number", false, {43, 2}, {43, 4}, "closest opp to line is 3"},
        {"nobody between the ball and the target", false, {30, 2}, {50, 6}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts with nobody seen, no goalie number and a new cycle.
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        m.TheirGoalieNumber = 0;
        w.NextCycle();
        w.MeAt(Vector(38, 0), 0);
        w.BallAtMyFeet();
        const Vector target(48, 6);
        if (row.goalie)
            Goalie(Vector(44, 2.5f));
        w.Opponent(3, row.a);
        w.Opponent(4, row.b);
        trace.Clear();
        const bool kicked = TheMicroKicks.CanMicroCrossBall(target);
        if (row.avoided == nullptr) {
            EXPECT_FALSE(kicked);
            EXPECT_FALSE(trace.Contains("CanMicroCrossBall: target="));
            continue;
        }
        EXPECT_TRUE(trace.Contains(row.avoided));
        EXPECT_TRUE(trace.Contains("CanMicroCrossBall: target=(48.00;6.00)"));
        // The return value matches the kick queued this cycle.
        EXPECT_EQ(kicked, Kicked());
    }

    // A shot that must be one fast kick now leaves no time for it.
    w.NextCycle();
    w.Opponent(4, m.BallAbsolutePosition() + Vector(0.3f, 1.0f));
    trace.Clear();
    EXPECT_FALSE(TheMicroKicks.CanMicroCrossBall(Vector(48, 6)));
    EXPECT_FALSE(trace.Contains("CanMicroCrossBall"));
}

TEST_F(MicroKickWorld, HardestShotGoesToTheCornerAwayFromTheGoalie)
{
    struct Row {
        const char* what;
        float myY;
        bool goalie;  // their goalie at (50.5, myY)
        float targetY;  // 0: no shot
    };
    // From (46, y) the shot aims at y ±6.5. With the goalie unknown, y 0 or 3 goes to +6.5 and y
    // -3 to -6.5. With him straight ahead both angles are equal and -6.5 is taken; only then is
    // the angles trace written.
    const Row rows[] = {
        {"goalie unknown, me at y 0", 0, false, 6.5f},
        {"goalie unknown, me at y -3", -3, false, -6.5f},
        {"goalie straight ahead, equal angles", 0, true, -6.5f},
        {"goalie unknown, me at y 3", 3, false, 6.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (PlayerObject& p : m.Players)
            p.pos_conf = 0;
        m.TheirGoalieNumber = 0;
        w.NextCycle();
        w.MeAt(Vector(46, row.myY), 0);
        // The ball in front of me, where the hard shot starts.
        w.Ball(m.MyPos() + Vector(0.1f + m.MyPlayerSize() + m.ball_size, 0));
        if (row.goalie)
            Goalie(Vector(50.5f, row.myY));
        trace.Clear();
        ASSERT_TRUE(TheMicroKicks.CanMicroHardestShoot(1));
        EXPECT_FLOAT_EQ(TheActions.RequestedSpeed(), 2 * m.ball_speed_max);
        EXPECT_EQ(TheActions.RequestedType(), KT_Fast);
        EXPECT_FLOAT_EQ(TheActions.RequestedDirection(), m.AngleFromBallTo(Vector(52.5f, row.targetY)));
        EXPECT_EQ(trace.Contains("shoot angels"), row.goalie);
    }
}

TEST_F(MicroKickWorld, HardestShotRefusedOrPreparedFirst)
{
    // The goalie straight ahead: too little angle either side.
    w.MeAt(Vector(38, 0), 0);
    w.Ball(m.MyPos() + Vector(0.1f + m.MyPlayerSize() + m.ball_size, 0));
    Goalie(Vector(50.5f, 0));
    EXPECT_FALSE(TheMicroKicks.CanMicroHardestShoot(1));
    EXPECT_TRUE(trace.Contains("can not shoot becouse ang diff is very little"));
    EXPECT_FALSE(Requested());

    // The goalie out of his goal and near the ball.
    w.NextCycle();
    // The goalie at (43, 2), out of his goal near the ball: refused before any trace.
    Goalie(Vector(43, 2));
    trace.Clear();
    EXPECT_FALSE(TheMicroKicks.CanMicroHardestShoot(1));
    EXPECT_FALSE(trace.Contains("CanMicroHardestShoot"));

    // The ball beside me while the goalie is well seen: first put it in front.
    w.NextCycle();
    w.MeAt(Vector(46, 0), 0);
    w.Ball(m.MyPos() + Vector(0, 0.6f));
    Goalie(Vector(51, 3));
    trace.Clear();
    EXPECT_TRUE(TheMicroKicks.CanMicroHardestShoot(1));
    EXPECT_TRUE(trace.Contains("CanMicroHardestShoot: can execute micro kick"));
    // The preparing kick aims at the spot in front of my next position and stays below speed 1.
    const Vector front = m.PredictOwnPositionAfterDashes(1, 0, 0) +
                         Vector(0.1f + m.MyPlayerSize() + m.ball_size, 0);
    EXPECT_FLOAT_EQ(TheActions.RequestedDirection(), m.AngleFromBallTo(front));
    EXPECT_LT(TheActions.RequestedSpeed(), 1.0f);
}

}  // namespace
