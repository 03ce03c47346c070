/*
 * Tests a play-position object's checks of points for the ball: how clear a pass line is of
 * opponents, which point along a segment is free for a pass, and whether a point kept near the
 * ball survives an opponent who could steal or tackle it, their goalie included. Every case builds
 * a fresh Scene, adds opponents with a given confidence, and where needed sets their body angle,
 * velocity or tackling state, or shifts the whole scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "behaviour/PlayPosition.h"
#include "onball/OnBallServices.h"
#include "support/Providers.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l' in play on at (0, 0), the ball at my feet;
// opponents are placed per case.
struct Scene : PerceivedWorld {
    PlayPosition pos;

    Scene()
    {
        Now(100);
        m.CurrentPlayMode = PM_PlayOn;
        m.OwnEffort = 1;
        Me(Vector(0, 0), 100, 0);
        Place(m.Ball, Vector(0.5f, 0), 100);
    }

    // A null player fails the test but is still returned. Callers that set a member on the result
    // assume the slot is free.
    PlayerObject* Opponent(int n, const Vector& where, float conf = 1)
    {
        PlayerObject* p = m.GetNewPlayer('r', n);
        EXPECT_NE(p, nullptr);
        if (p != nullptr)
            Place(*p, where, 100, conf);
        return p;
    }
};

TEST(BallPointTest, PassLineClearAngleCountsOnlyOpponentsAlongTheSegment)
{
    {
        Scene s;
        s.Opponent(2, Vector(5, 1));
        // The opponent at (5, 1) is atan(1/5) ≈ 11.31° off the pass line along x.
        EXPECT_NEAR(s.pos.PassLineClearAngle(Vector(0, 0), Vector(10, 0)), 11.31f, 0.01f);
    }
    // Behind the kicker, or their goalie: neither counts.
    Scene s;
    s.Opponent(3, Vector(-5, 1));
    s.Opponent(1, Vector(5, 1));
    s.m.TheirGoalieNumber = 1;
    int who = -1;
    // With no opponent counted the angle is 360, and the who argument stays at -1.
    EXPECT_EQ(s.pos.PassLineClearAngle(Vector(0, 0), Vector(10, 0), &who), 360);
    EXPECT_EQ(who, -1);
}

TEST(BallPointTest, FindFreePassPointOnSegmentWalksFromTheStart)
{
    // Opponent 2 on the x axis halfway; opponent 3 crowds the far end.
    struct Case {
        const char* name;
        Vector start, end;
        float threshold, step;
        Vector point;
        float angle;
    } cases[] = {
        {"first point reaching the threshold", {10, 0}, {10, 10}, 20, 2, {10, 4}, 21.80f},
        {"none reaches: the clearest, not the last", {10, 0}, {10, 10}, 90, 2, {10, 4}, 21.80f},
        {"no clear angle anywhere: the start with 0", {10, 0}, {20, 0}, 10, 2, {10, 0}, 0},
        {"a segment of no length: the start alone", {10, 4}, {10, 4}, 90, 2, {10, 4}, 21.80f},
        {"a step of no length walks nothing more", {10, 4}, {10, 10}, 90, 0, {10, 4}, 21.80f},
        {"nor does a step backwards", {10, 4}, {10, 10}, 90, -2, {10, 4}, 21.80f},
    };
    // At (10, 4) the pass line is atan(4/10) ≈ 21.80° from opponent 2 on the x axis. Further
    // along, opponent 3 at (8, 9), about 48.37° out, narrows it to about 17.4° at (10, 6), so (10,
    // 4) stays the clearest point. Along the x axis opponent 2 blocks every point.
    for (const Case& c : cases) {
        Scene s;
        s.Opponent(2, Vector(5, 0));
        s.Opponent(3, Vector(8, 9));
        // The angle starts at -1, so a call that never wrote it would fail.
        float angle = -1;
        const Vector p = s.pos.FindFreePassPointOnSegment(Vector(0, 0), c.start, c.end, angle, c.threshold, c.step);
        EXPECT_NEAR(p.x, c.point.x, 0.001f) << c.name;
        EXPECT_NEAR(p.y, c.point.y, 0.001f) << c.name;
        EXPECT_NEAR(angle, c.angle, 0.01f) << c.name;
    }
}

// The point to keep the ball at is 1 m ahead of me.
TEST(BallPointTest, CheckWithoutTackleWeighsTheNearOpponents)
{
    struct Case {
        const char* name;
        Vector shift;  // moves me, the ball and the opponents together
        bool nearTackling;
        float nearConf;
        bool safe;
    } cases[] = {
        // The nearest, unsure of place, is harmless: outside their penalty
        // area that ends the walk before the quick one behind me.
        {"outside their area: stop at the nearest harmless", {0, 0}, false, 0.9f, true},
        {"inside their area: walk on to the quick one", {40, 0}, false, 0.9f, false},
        {"a sure near opponent is a threat", {0, 0}, false, 1, false},
        {"a tackling one is passed over", {0, 0}, true, 1, false},
    };
    for (const Case& c : cases) {
        Scene s;
        s.Me(c.shift, 100, 0);
        s.Place(s.m.Ball, c.shift + Vector(0.5f, 0), 100);
        // Opponent 2 is 1.5 m beyond the point. His confidence and tackling state vary by case.
        s.Opponent(2, c.shift + Vector(2.5f, 0), c.nearConf)->tackling = c.nearTackling ? 1 : 0;
        s.Opponent(3, c.shift + Vector(-1.5f, 0.5f));
        const Vector point = c.shift + Vector(1, 0);
        // Opponent 3, behind me, can still reach the point within one cycle, so he is the threat
        // the walk may reach.
        ASSERT_LE(s.m.EstimatedCyclesToSteal(3, point), 1) << c.name;
        EXPECT_EQ(s.pos.CheckWithoutTackle(point, 1, false, 1, 2), c.safe) << c.name;
    }

    // Only the tackling one near, the next far away: safe.
    Scene s;
    s.Opponent(2, Vector(2.5f, 0))->tackling = 1;
    s.Opponent(3, Vector(10, 0));
    EXPECT_TRUE(s.pos.CheckWithoutTackle(Vector(1, 0), 1, false, 1, 2));
}

TEST(BallPointTest, CheckWithoutTackleAllowsOneMoreCycleInModeZero)
{
    Scene s;
    // At (4.2, 0) he is 3.2 m past the point and needs 2 cycles to steal the ball.
    s.Opponent(2, Vector(4.2f, 0));
    ASSERT_EQ(s.m.EstimatedCyclesToSteal(2, Vector(1, 0)), 2);
    // Mode 0 gives him one cycle more, so his 2 cycles count as a steal. Modes 1 and 2 pass.
    EXPECT_FALSE(s.pos.CheckWithoutTackle(Vector(1, 0), 0, false, 1, 2));
    EXPECT_TRUE(s.pos.CheckWithoutTackle(Vector(1, 0), 1, false, 1, 2));
    EXPECT_TRUE(s.pos.CheckWithoutTackle(Vector(1, 0), 2, false, 1, 2));
}

// Before their goal: I am at (44, 0); their goalie 1 stands about 3 m from me.
TEST(BallPointTest, CheckWithoutTackleGivesTheirGoalieAReachByMode)
{
    struct Case {
        const char* name;
        Vector goalie;
        int mode;
        float stop;
        bool safe;
    } cases[] = {
        {"mode 3: the stop distance, short", {47, 0}, 3, 2, true},
        {"mode 3: the stop distance, long", {47, 0}, 3, 3.5f, false},
        {"mode 2: 1.05 catchable_area_l", {47, 0}, 2, 5, true},
        {"mode 0, in his goal: 2.5", {47, 0}, 0, 5, true},
        {"mode 0, out of his goal: 5", {44.5f, 2.95f}, 0, 5, false},
    };
    // Whether their goalie is out of his goal is the on-ball decisions' answer.
    ScopedProvider<OnBallQueries> onBall(TheOnBallServices);
    // The goalie is about 3 m from me. Mode 3 compares that with the stop distance, so 2 passes
    // and 3.5 fails. Mode 0 allows 2.5 m while he is in his goal and 5 m once he is out of it.
    for (const Case& c : cases) {
        Scene s;
        s.Me(Vector(44, 0), 100, 0);
        s.Place(s.m.Ball, Vector(44.5f, 0), 100);
        s.Opponent(1, c.goalie);
        s.m.TheirGoalieNumber = 1;
        TraceCapture trace;
        EXPECT_EQ(s.pos.CheckWithoutTackle(Vector(45, 0), c.mode, true, 1, c.stop), c.safe) << c.name;
        // The trace shows the goalie was taken with a full position confidence.
        EXPECT_TRUE(trace.Contains("CheckWithoutTackle: goalie pos_valid=1.00")) << c.name;
    }
}

TEST(BallPointTest, TackleOpportunityBoxes)
{
    struct Case {
        const char* name;
        Vector point;
        float bodyConf;
        Vector velocity;
        float conf;
        bool tackling;
        bool danger;
    } cases[] = {
        // He stands at (10, 0), body 90 when it counts.
        {"1 m ahead and 2 m aside: no side limit", {12, 1}, 1, {0, 0}, 1, false, true},
        {"body not sure: faces the point, 2.3 m needs the dash", {12.3f, 0}, 0.9f, {0, 0}, 1, false, true},
        {"body not sure: 2.5 m is beyond the dash", {12.5f, 0}, 0.9f, {0, 0}, 1, false, false},
        {"his drift counts", {12.5f, 0}, 0.9f, {0.5f, 0}, 1, false, true},
        {"beyond 3 m", {10, 3.1f}, 1, {0, 0}, 1, false, false},
        {"tackling already", {12, 1}, 1, {0, 0}, 1, true, false},
        {"place not sure enough", {12, 1}, 1, {0, 0}, 0.97f, false, false},
    };
    for (const Case& c : cases) {
        Scene s;
        // Body angle 90 faces +y, so the point (12, 1) lies 1 m ahead of him and 2 m to his side.
        PlayerObject* him = s.Opponent(4, Vector(10, 0), c.conf);
        him->body_ang = 90;
        him->body_conf = c.bodyConf;
        him->tackling = c.tackling ? 1 : 0;
        if (c.velocity != Vector(0, 0))
            s.Move(*him, c.velocity, 100);
        EXPECT_EQ(s.pos.CheckTackleOpportunity(c.point, false), c.danger) << c.name;
    }
    // Their goalie never tackles.
    Scene s;
    // With body confidence 0.9 he would be taken to face the point 1 m away, but as their goalie
    // he is left out.
    s.Opponent(1, Vector(10, 0))->body_conf = 0.9f;
    s.m.TheirGoalieNumber = 1;
    EXPECT_FALSE(s.pos.CheckTackleOpportunity(Vector(11, 0), false));
}

TEST(BallPointTest, IsBallPointSafeAlsoFearsATackle)
{
    // The point is 1.5 m ahead of me; one opponent, his body along +x.
    struct Case {
        const char* name;
        Vector opponent;  // (1000, 1000): nobody
        float conf;
        bool tackling;
        bool narrowView;
        bool withoutTackle, safe;
    } cases[] = {
        {"nobody near", {1000, 1000}, 1, false, false, true, true},
        {"he steals it", {3, 0.5f}, 1, false, false, false, false},
        // Too slow to steal the ball (he must turn first), near enough to tackle it.
        {"he tackles it", {1, 2.5f}, 1, false, false, true, false},
        {"he is tackling already", {1, 2.5f}, 1, true, false, true, true},
        {"his place not sure enough", {1, 2.5f}, 0.97f, false, false, true, true},
        {"sure enough for a normal view", {1, 2.5f}, 0.985f, false, false, true, false},
        {"not for a narrow one", {1, 2.5f}, 0.985f, false, true, true, true},
    };
    const Vector point(1.5f, 0);
    for (const Case& c : cases) {
        Scene s;
        // The view width changes the confidence a tackler's place needs: 0.985 is enough with a
        // normal view but not with a narrow one, and 0.97 is not enough with a normal view.
        s.m.CurrentViewWidth = c.narrowView ? VW_Narrow : VW_Normal;
        if (c.opponent.x < 1000) {
            PlayerObject* him = s.Opponent(4, c.opponent, c.conf);
            him->body_ang = 0;
            him->body_conf = 1;
            him->tackling = c.tackling ? 1 : 0;
            // Where the steal check should pass, this confirms he needs at least 2 cycles, so only
            // the tackle check can make the point unsafe.
            if (c.withoutTackle) {
                ASSERT_GE(s.m.EstimatedCyclesToSteal(4, point), 2) << c.name;
            }
        }
        EXPECT_EQ(s.pos.CheckWithoutTackle(point, 1, false, 1, 2), c.withoutTackle) << c.name;
        // IsBallPointSafe adds a tackle check to CheckWithoutTackle. At (1, 2.5), with his body
        // along +x, he passes the first check but fails the second.
        EXPECT_EQ(s.pos.IsBallPointSafe(point, 1, false, 1, 2), c.safe) << c.name;
    }
}

} // namespace
