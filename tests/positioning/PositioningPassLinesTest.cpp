/*
 * Tests pass-line checks of PlayPosition on a PerceivedWorld scene: free lines, inverse goal
 * distances, pass confidence, opponent and goalie interception, and choosing an opponent to mark.
 * TestPosition overrides GetMyRole and FastestOpponent, so each case sets these by hand. Scene
 * fixes my own state, and Player() places the others. Each case builds a new Scene, places
 * players, then compares the returned value and the number written through the out argument with
 * the table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/PlayPosition.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// The positioning object with the formation's answers set by the test.
struct TestPosition : PlayPosition {
    // Starts as midfielder, which the tests without their own role rely on.
    int role = PR_Midfielder;
    // 0 stands for no fastest opponent; one case sets 9 so the man to mark is the one going for
    // the ball.
    int fastestOpponent = 0;
    int GetMyRole() const override { return role; }
    int FastestOpponent() const override { return fastestOpponent; }
};

// I am number 5 of side 'l' in play on at (0, 0), rested, the ball at my
// feet; players are placed per case.
struct Scene : PerceivedWorld {
    TestPosition pos;

    // Initialize comes first so the later settings are not reset. Then time 100, play on, full
    // stamina, effort and recovery 1, me at the origin facing +x, and the ball 0.5 m ahead.
    Scene()
    {
        m.ActionInfo::Initialize();
        Now(100);
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnStamina = m.stamina_max;
        m.OwnEffort = 1;
        m.OwnRecovery = 1;
        Me(Vector(0, 0), 100, 0);
        Place(m.Ball, Vector(0.5f, 0), 100);
    }

    // Standing still with a known velocity; body unknown unless given.
    PlayerObject& Player(char side, int n, const Vector& where, float conf = 1)
    {
        // An existing object for that side and number is reused; otherwise a new one is taken.
        PlayerObject* p = side == m.MySide ? m.MyPlayer(n) : m.TheirPlayer(n);
        if (p == nullptr)
            p = m.GetNewPlayer(side, n);
        EXPECT_NE(p, nullptr);
        Place(*p, where, 100, conf);
        // Zero velocity and body_conf 0 leave him standing with his facing unknown; cases that
        // need a body set it afterwards.
        Move(*p, Vector(0, 0), 100);
        p->body_conf = 0;
        return *p;
    }
    PlayerObject& Opponent(int n, const Vector& where, float conf = 1) { return Player('r', n, where, conf); }
    PlayerObject& Teammate(int n, const Vector& where, float conf = 1) { return Player('l', n, where, conf); }
};

TEST(PassLineTest, IsPassLineFreeByTheNarrowestOpponent)
{
    // The line runs from (0, 0) to (20, 0).
    struct Case {
        // who starts at -1, and every case expects 0 or an opponent number. So the call writes 0
        // when no opponent narrows the line. With two opponents, the smaller value, 0.4 from
        // number 3 at (5, 6), wins over 0.5 from number 2.
        const char* name;
        Vector first, second;  // (1000, 1000): nobody there
        float free;
        int opponent;
    } cases[] = {
        {"nobody", {1000, 1000}, {1000, 1000}, 1, 0},
        {"2.5 m off the middle", {10, 2.5f}, {1000, 1000}, 0.45f, 2},
        {"5 m off, 10 m before the receiver", {10, 5}, {1000, 1000}, 0.5f, 2},
        {"farther off than from the receiver", {5, 16}, {1000, 1000}, 1, 0},
        {"behind the kicker does not count", {-5, 1}, {1000, 1000}, 1, 0},
        {"beside the receiver, past the segment", {21, 1.2f}, {1000, 1000}, 0.45f, 2},
        {"level with the receiver, 4 m off", {20, 4}, {1000, 1000}, 1, 0},
        {"the narrower of two", {10, 5}, {5, 6}, 0.4f, 3},
    };
    for (const Case& c : cases) {
        Scene s;
        // An x of 1000 marks an empty slot, so that opponent is not placed.
        if (c.first.x < 1000)
            s.Opponent(2, c.first);
        if (c.second.x < 1000)
            s.Opponent(3, c.second);
        int who = -1;
        EXPECT_NEAR(s.pos.IsPassLineFree(Vector(0, 0), Vector(20, 0), &who), c.free, 0.001f) << c.name;
        EXPECT_EQ(who, c.opponent) << c.name;
    }
}

TEST(PassLineTest, InverseGoalDistancesStayFiniteAtTheGoal)
{
    // Both sides run, with PositionInfo initialized again so the goals follow the side. The
    // answers are expected in my own frame. 42.5 is 10 m from their goal line at 52.5, giving 0.1,
    // and (-52.5, 10) is 10 m from our goal, also 0.1.
    for (char side : {'l', 'r'}) {
        Scene s;
        s.m.MySide = side;
        s.m.TheirSide = side == 'l' ? 'r' : 'l';
        s.m.PositionInfo::Initialize();
        EXPECT_NEAR(s.pos.InvDistToTheirGoal(Vector(42.5f, 0)), 0.1f, 1e-5f) << side;
        EXPECT_NEAR(s.pos.InvDistToOurGoal(Vector(-52.5f, 10)), 0.1f, 1e-5f) << side;
        // At the goal itself the value must stay finite yet still grow: -52.5 gives more than -52.
        EXPECT_TRUE(std::isfinite(s.pos.InvDistToTheirGoal(Vector(52.5f, 0)))) << side;
        EXPECT_GT(s.pos.InvDistToOurGoal(Vector(-52.5f, 0)), s.pos.InvDistToOurGoal(Vector(-52, 0))) << side;
    }
}

// The ball leaves (0, 0) along +x at 2.0 toward (10, 0).
TEST(PassLineTest, PassDotConfByAngleThenInterception)
{
    // The ball starts at (0, 0) with velocity (2, 0) toward (10, 0). noted -1 means the call
    // leaves who untouched. The trace line appears only in the 0.49 case.
    struct Case {
        const char* name;
        Vector opponent;
        bool goalie;
        float conf;
        int noted;  // -1: left as it was
    } cases[] = {
        {"on the line: 0.49 before any interception", {5, 0.5f}, false, 0.49f, 2},
        {"their goalie on the line intercepts", {5, 0.5f}, true, 0, 2},
        {"wide of the line but quick enough", {4, 3}, false, 0, 2},
        {"far away", {5, 15}, false, 1, -1},
        {"gets it only beyond the target", {17, 3}, false, 1, -1},
    };
    for (const Case& c : cases) {
        Scene s;
        s.Opponent(2, c.opponent);
        if (c.goalie)
            s.m.TheirGoalieNumber = 2;
        int who = -1;
        TraceCapture trace;
        EXPECT_NEAR(s.pos.PassDotConf(Vector(0, 0), Vector(10, 0), Vector(2, 0), who), c.conf, 0.001f) << c.name;
        EXPECT_EQ(who, c.noted) << c.name;
        EXPECT_EQ(trace.Contains("Pass dot conf hack"), c.conf == 0.49f) << c.name;
    }
}

// Teammate 7 waits at (10, 0) for a ball from (0, 0).
TEST(PassLineTest, PassTmConfAtHisInterceptionPoint)
{
    // PassTmConf aims at teammate 7. A conf of 0 leaves him unplaced, giving 0 with who set to 0.
    // A perpendicular velocity (0, 2) never brings the ball to him, also 0. Opponent (5.5, 2) lies
    // at atan(2/5.5), about 20 degrees, giving 20/250 = 0.08. Opponent (4, 2.31) lies at about 30
    // degrees and intercepts, giving 0.
    struct Case {
        const char* name;
        float teammateConf;
        Vector velocity;
        Vector opponent;  // (1000, 1000): nobody
        float conf;
        int noted;
    } cases[] = {
        {"unknown teammate", 0, {2, 0}, {5, 0.5f}, 0, 0},
        {"a clear line", 1, {2, 0}, {1000, 1000}, 1, -1},
        {"the ball never comes near him", 1, {0, 2}, {1000, 1000}, 0, 0},
        {"an opponent 20 degrees off the line", 1, {2, 0}, {5.5f, 2}, 20 / 250.0f, 2},
        {"an opponent 30 degrees off who intercepts", 1, {2, 0}, {4, 2.31f}, 0, 2},
    };
    for (const Case& c : cases) {
        Scene s;
        if (c.teammateConf > 0)
            s.Teammate(7, Vector(10, 0), c.teammateConf);
        if (c.opponent.x < 1000)
            s.Opponent(2, c.opponent);
        int who = -1;
        EXPECT_NEAR(s.pos.PassTmConf(7, Vector(0, 0), c.velocity, who), c.conf, 0.002f) << c.name;
        EXPECT_EQ(who, c.noted) << c.name;
    }
}

TEST(PassLineTest, ABallThatDoesNotMove)
{
    Scene s;
    s.Teammate(7, Vector(30, 0));
    s.Opponent(2, Vector(2, 0));
    int who = -1;
    // Nobody can reach a still ball 30 m away; the opponent beside it can.
    EXPECT_EQ(s.pos.PassTmConf(7, Vector(0, 0), Vector(0, 0), who), 0);
    // With a still ball the opponent 2 m away counts as intercepting (1), while teammate 7 at 30 m
    // gets 0.
    EXPECT_EQ(s.pos.CanOpponentInterceptPass(2, Vector(0, 0), Vector(0, 10), Vector(0, 0)), 1);
}

TEST(PassLineTest, CanOpponentInterceptPassRefusesBadNumbers)
{
    Scene s;
    s.Opponent(2, Vector(5, 0.5f));
    // Uniform numbers out of range and number 3, who was never placed, all give 0.
    for (int n : {0, -1, 3, 12, 1000})
        EXPECT_EQ(s.pos.CanOpponentInterceptPass(n, Vector(0, 0), Vector(10, 0), Vector(2, 0)), 0) << n;
    EXPECT_EQ(s.pos.CanOpponentInterceptPass(2, Vector(0, 0), Vector(10, 0), Vector(2, 0)), 1);
}

// A still ball at (0, 0) and three cycles to get it: opponent 2 needs all
// three dashes, so a turn toward it first costs him the ball.
TEST(PassLineTest, CanOpponentInterceptPassTakesEachOpponentOncePerCycle)
{
    // Three cycles of lookahead. He stands 3.2 m behind the ball facing 180, away from it, and
    // with his body unknown he is expected to reach it.
    Scene s;
    s.m.max_int_lookahead = 3;
    PlayerObject& him = s.Opponent(2, Vector(-3.2f, 0));
    him.body_ang = 180;
    const Vector a(0, 0), b(10, 0), still(0, 0);
    ASSERT_EQ(s.pos.CanOpponentInterceptPass(2, a, b, still), 1);

    // His back to the ball is seen later in the same cycle: the state the
    // cycle began with still holds.
    him.body_conf = 1;
    EXPECT_EQ(s.pos.CanOpponentInterceptPass(2, a, b, still), 1);

    // A new cycle, with ball and player re-placed at 101, so the answer is worked out again with
    // his known back to the ball and becomes 0.
    s.Now(101);
    s.Place(s.m.Ball, Vector(0.5f, 0), 101);
    s.Place(him, him.pos, 101);
    EXPECT_EQ(s.pos.CanOpponentInterceptPass(2, a, b, still), 0);
    // A stopped clock is another moment.
    him.body_conf = 0;
    // Time(101, 1) differs from Time(101, 0), so his unknown body is looked at again and he
    // reaches it once more.
    s.m.CurrentTime = Time(101, 1);
    EXPECT_EQ(s.pos.CanOpponentInterceptPass(2, a, b, still), 1);
}

// Our goal is at (-52.5, 0). I stand at (-38, 0); opponent 9 at (-42, 6),
// 7.2 m from me and 2 m from teammate 3 at (-42, 4).
TEST(PassLineTest, CFFOIOPAFindsTheOpponentLeftToMe)
{
    struct Case {
        const char* name;
        int role;
        int playMode;
        Vector opponent;
        int fastest;
        bool teammateNear, teammateTackling, teammateGoalie, otherOpponent;
        int mark;
    } cases[] = {
        {"nobody else near him", PR_Defender, PM_PlayOn, {-42, 6}, 0, false, false, false, false, 9},
        {"a forward in play on marks nobody", PR_Forward, PM_PlayOn, {-42, 6}, 0, false, false, false, false, 0},
        {"a forward at their corner kick", PR_Forward, PM_TheirCornerKick, {-42, 6}, 0, false, false, false, false, 9},
        {"the fastest goes for the ball", PR_Defender, PM_PlayOn, {-42, 6}, 9, false, false, false, false, 0},
        {"too far from our goal for a defender", PR_Defender, PM_PlayOn, {-32, 6}, 0, false, false, false, false, 0},
        {"near enough for a midfielder", PR_Midfielder, PM_PlayOn, {-32, 6}, 0, false, false, false, false, 9},
        {"a nearer teammate takes him", PR_Defender, PM_PlayOn, {-42, 6}, 0, true, false, false, false, 0},
        {"a tackling teammate does not", PR_Defender, PM_PlayOn, {-42, 6}, 0, true, true, false, false, 9},
        {"nor does our goalie", PR_Defender, PM_PlayOn, {-42, 6}, 0, true, false, true, false, 9},
        {"nor one who has a nearer opponent", PR_Defender, PM_PlayOn, {-42, 6}, 0, true, false, false, true, 9},
    };
    for (const Case& c : cases) {
        Scene s;
        // The ball is at x -10, far from both of us, so nobody here is about to play it.
        s.Me(Vector(-38, 0), 100, 0);
        s.Place(s.m.Ball, Vector(-10, 0), 100);
        s.m.CurrentPlayMode = c.playMode;
        s.pos.role = c.role;
        s.pos.fastestOpponent = c.fastest;
        s.Opponent(9, c.opponent);
        if (c.teammateNear)
            s.Teammate(3, Vector(-42, 4)).tackling = c.teammateTackling ? 1 : 0;
        if (c.teammateGoalie)
            s.m.MyGoalieNumber = 3;
        if (c.otherOpponent)
            s.Opponent(10, Vector(-42, 3.5f));
        TraceCapture trace;
        EXPECT_EQ(s.pos.CFFOIOPA(), c.mark) << c.name;
        if (c.teammateNear && c.mark == 0) {
            EXPECT_TRUE(trace.Contains("CFFOIOPA:opp 9(conf 1.00) must mark by tm 3(conf 1.00)")) << c.name;
        }
    }

    // Me beyond x -20 and him beyond -30: not mine to mark.
    Scene s;
    s.Me(Vector(-15, 0), 100, 0);
    s.Opponent(9, Vector(-25, 6));
    EXPECT_EQ(s.pos.CFFOIOPA(), 0);
    s.Me(Vector(-25, 0), 100, 0);
    EXPECT_EQ(s.pos.CFFOIOPA(), 9);
}

// Their goalie 1 at (50, 0), the ball at the centre spot's +x side; his
// catch reaches 1.15 x 2 = 2.3 m.
TEST(PassLineTest, CanGoalieReachPointInOneCycle)
{
    // conf falls by 0.99 per cycle of age: two cycles still count, five do not. Drift of -0.5
    // brings him from 2.5 m away into reach of 47.5. Body 90 lets one dash reach y 2.8 forward or
    // back, but not 3. Body conf 0.97 is not enough to count on a dash.
    struct Case {
        const char* name;
        Vector point;
        float conf;
        float bodyConf;
        float body;
        Vector velocity;
        bool reach;
    } cases[] = {
        {"within his catch", {50, 2.2f}, 1, 0, 0, {0, 0}, true},
        {"seen two cycles ago", {50, 2.2f}, 0.99f * 0.99f, 0, 0, {0, 0}, true},
        {"seen five cycles ago", {50, 2.2f}, 0.99f * 0.99f * 0.99f * 0.99f * 0.99f, 0, 0, {0, 0}, false},
        {"his drift takes him there", {47.5f, 0}, 1, 0, 0, {-0.5f, 0}, true},
        {"one dash ahead", {50, 2.8f}, 1, 1, 90, {0, 0}, true},
        {"one dash back", {50, -2.8f}, 1, 1, 90, {0, 0}, true},
        {"beyond one dash", {50, 3}, 1, 1, 90, {0, 0}, false},
        {"body not sure enough to dash", {50, 2.8f}, 1, 0.97f, 90, {0, 0}, false},
        {"facing the ball's way he does not dash", {52.8f, 0}, 1, 1, 0, {0, 0}, false},
    };
    for (const Case& c : cases) {
        Scene s;
        PlayerObject& g = s.Opponent(1, Vector(50, 0), c.conf);
        // Velocity and body are set after Player(), which had zeroed body_conf.
        s.Move(g, c.velocity, 100);
        g.body_ang = c.body;
        g.body_conf = c.bodyConf;
        s.m.TheirGoalieNumber = 1;
        EXPECT_EQ(s.pos.CanGoalieReachPoint(c.point), c.reach) << c.name;
    }
    // Without a known goalie nobody reaches anything.
    Scene s;
    // TheirGoalieNumber is left unset here, which is why the point is out of reach.
    s.Opponent(1, Vector(50, 0));
    EXPECT_FALSE(s.pos.CanGoalieReachPoint(Vector(50, 1)));
}

} // namespace
