#include <gtest/gtest.h>

#include <cmath>

#include "skills/DribbleWorld.h"
#include "skills/TeamPositioning.h"

namespace {

using DribbleObject = DribbleWorld;

TEST_F(DribbleObject, ConstructionAndSettersKeepAngleTargetAndSafetyTogether)
{
    Dribble d(Vector(10, 0), 0.5f);
    EXPECT_FLOAT_EQ(d.target_angle, 0);
    EXPECT_FLOAT_EQ(d.angle_limit, 30);
    EXPECT_FLOAT_EQ(d.safety_distance, 5);
    EXPECT_FLOAT_EQ(d.close_radius, m.MyPlayerSize() + 0.1f);
    EXPECT_FLOAT_EQ(d.mid_radius, 0.77f * (m.MyPlayerSize() + m.MyKickableMargin()));
    EXPECT_FLOAT_EQ(d.reliable_kick_area, 0.855f * m.MyKickableArea());
    for (bool ignored : d.ignore_opponent)
        EXPECT_FALSE(ignored);

    EXPECT_FLOAT_EQ(d.SetRisk(0.8f), 0.5f);
    EXPECT_NEAR(d.safety_distance, 2, 1e-5);
    EXPECT_FLOAT_EQ(d.SetAngleLimit(20), 30);

    const Vector old = d.SetTarget(Vector(0, 10));
    EXPECT_FLOAT_EQ(old.x, 10);
    EXPECT_FLOAT_EQ(d.TargetAngle(), 90);

    // An angle puts the target where the ray leaves the field.
    EXPECT_FLOAT_EQ(d.SetTargetAngle(0), 90);
    EXPECT_NEAR(d.target.x, 52.5f, 1e-3);
    EXPECT_NEAR(d.target.y, 0, 1e-3);
    const Dribble byAngle(-90.0f, 0.6f);
    EXPECT_NEAR(byAngle.target.y, -34, 1e-3);
    EXPECT_NEAR(byAngle.target_angle, -90, 1e-3);
}

TEST_F(DribbleObject, PlayerBehindNeedsHisFootPointMoreThanThreeMetresBack)
{
    const Dribble d(Vector(10, 0), 0.5f);
    const struct {
        Vector at;
        bool behind;
    } cases[] = {
        {Vector(-4, 0), true},    // straight behind, foot 4 m back
        {Vector(-2, 0), false},   // too near to be past me
        {Vector(-4, 3), true},
        {Vector(4, 0), false},    // ahead
        {Vector(0, 4), false},    // beside me: the foot is at my place
        {Vector(-2.5f, 6), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d.IsPlayerBehind(c.at, 3, 0), c.behind) << c.at;
    Opponent(4, Vector(-4, 0));
    EXPECT_TRUE(d.IsOpponentBehind(4, 3));
    EXPECT_TRUE(trace.Contains("is behind us"));
}

TEST_F(DribbleObject, CollectionFillsAtMostFiveRecordsAndCountsTheSixth)
{
    CloseOpponent records[kCloseOpponentRoom + 1];
    records[kCloseOpponentRoom].number = 99;  // must stay untouched
    for (int n = 1; n <= 6; ++n)
        Opponent(n, Vector(static_cast<float>(n), 1), n == 2, 45, Vector(0.1f, 0));
    Opponent(7, Vector(20, 0));  // too far
    EXPECT_EQ(CollectCloseOpponents(records, 7), 6);
    EXPECT_EQ(records[kCloseOpponentRoom].number, 99);
    for (int i = 0; i < kCloseOpponentRoom; ++i)
        EXPECT_EQ(records[i].number, i + 1);
    EXPECT_FLOAT_EQ(records[1].body, 45);
    EXPECT_GT(records[1].body_conf, 0);
    EXPECT_FLOAT_EQ(records[0].body_conf, 0);
    EXPECT_FLOAT_EQ(records[0].vel.x, 0.1f);

    // A stale velocity is no velocity; five players answer five.
    m.TheirPlayer(6)->pos_conf = 0;
    m.TheirPlayer(1)->vel_conf = 0;
    EXPECT_EQ(CollectCloseOpponents(records, 7), 5);
    EXPECT_FLOAT_EQ(records[0].vel.x, 0);
    EXPECT_EQ(CollectCloseOpponents(records, 2.5f), 2);
}

using DribbleTarget = DribbleWorld;

TEST_F(DribbleTarget, OutsideMidfieldTheTargetFollowsTheTable)
{
    const struct {
        Vector me;
        float body;  // 777: not known
        Vector expected;
    } cases[] = {
        {Vector(35, 3), 0, Vector(48.5f, 3)},   // straight on along the body ray
        {Vector(35, 3), 777, Vector(48, 0)},    // body unknown, inside the goal width
        {Vector(40, -5), 180, Vector(48, 0)},   // the body ray leads back: goal middle
        {Vector(46, 15), 90, Vector(47, 0)},    // at the goal-area line already
        // Beside the goal: toward the free end of the lane (47, 17.16),
        // carried on to the field's end and cut back to x = 48.
        {Vector(40, 15), 0, Vector(48, 15 + 12.5f * 2.16f / 7)},
    };
    for (const auto& c : cases) {
        w.MeAt(c.me, c.body == 777 ? 0 : c.body);
        BallAt(Vector(0.5f, 0));
        const Vector t = SelectDribbleTarget(c.me, c.body, true, 1);
        EXPECT_NEAR(t.x, c.expected.x, 1e-3) << c.me << " body " << c.body;
        EXPECT_NEAR(t.y, c.expected.y, 1e-3) << c.me << " body " << c.body;
    }
}

TEST_F(DribbleTarget, ACloseOpponentOnTheTurnSideKeepsTheBodyDirection)
{
    w.MeAt(Vector(35, 12), 0);
    BallAt(Vector(0.5f, 0));
    // The goal side lies up and ahead; he stands there: turning would bring
    // the ball nearer to him.
    Opponent(3, Vector(37, 14));
    EXPECT_NEAR(SelectDribbleTarget(Vector(35, 12), 0, true, 1).x, 48.5f, 1e-3);
    EXPECT_TRUE(trace.Contains("so avoid turn"));

    // Behind me on the other side: the turn stands.
    NoOpponents();
    Opponent(3, Vector(33, 10));
    trace.Clear();
    const Vector turned = SelectDribbleTarget(Vector(35, 12), 0, true, 1);
    EXPECT_TRUE(trace.Contains("so not avoid turn"));
    EXPECT_GT(turned.y, 12);
}

TEST_F(DribbleTarget, MidfieldKeepsTheLastLaneForUnderTenCyclesWhileTheBodyFollowsIt)
{
    // Two opponents far ahead make the midfield case; the lane straight on is free.
    w.Now(5000);
    w.MeAt(Vector(0, 0), 0);
    BallAt(Vector(0.5f, 0));
    Opponent(1, Vector(15, 0.2f));
    Opponent(2, Vector(20, -0.2f));
    const Vector first = SelectDribbleTarget(Vector(0, 0), 0, true, 1);
    EXPECT_NEAR(first.x, 52.5f, 1e-2);
    EXPECT_NEAR(first.y, 0, 1e-2);

    // Now one blocks the straight lane: the new lane would be about 35 degrees up.
    Opponent(3, Vector(5, 0));
    const struct {
        int later;
        float body;
        bool kept;
    } cases[] = {
        {1, 0, true}, {9, 20, true}, {10, 0, false}, {3, 40, false}, {3, 777, false},
    };
    for (const auto& c : cases) {
        w.Now(5000);
        SelectDribbleTarget(Vector(0, 0), 0, false, 1);  // the straight lane again as the last choice
        m.TheirPlayer(3)->pos_conf = 1;
        w.Now(5000 + c.later);
        for (int n = 1; n <= 3; ++n)
            m.TheirPlayer(n)->pos_time = m.CurrentTime;
        m.SetMyPosition(m.OwnPos, m.CurrentTime);
        const Vector t = SelectDribbleTarget(Vector(0, 0), c.body, false, 1);
        EXPECT_EQ(std::fabs(t.y) < 1e-2f, c.kept) << "after " << c.later << " body " << c.body << " -> " << t;
        m.TheirPlayer(3)->pos_conf = 0;
    }
}

TEST_F(DribbleTarget, ForATeammateWithoutPositionTheAnswerIsNeutralWithAReport)
{
    const Vector t = SelectDribbleTargetForTeammate(7, false);
    EXPECT_FLOAT_EQ(t.x, 0);
    EXPECT_FLOAT_EQ(t.y, 0);
    EXPECT_TRUE(trace.Contains("SelectDribbleTargetForTeammate::Wrong 7 teammate"));
    SelectDribbleTargetForTeammate(0, false);
    EXPECT_TRUE(trace.Contains("SelectDribbleTargetForTeammate::Wrong 0 teammate"));

    // The close interception asks for my own target.
    w.MeAt(Vector(35, 3), 0);
    BallAt(Vector(0.5f, 0));
    const Vector mine = SelectMyDribbleTarget();
    EXPECT_NEAR(mine.x, 48.5f, 1e-3);
    EXPECT_NEAR(mine.y, 3, 1e-3);
}

using DribbleStopPrediction = DribbleWorld;

TEST_F(DribbleStopPrediction, StopsAtOnceOnTheLineOrNearAnOpponentAndRunsAtMostTenCycles)
{
    int cycles = -1;
    // One metre from the touch line, heading straight at it.
    w.MeAt(Vector(0, 33), 90);
    BallAt(Vector(0.5f, 0));
    Vector stop = PredictDribbleStopPosition(m.MyNumber, Vector(0, 40), 0.6f, true, &cycles);
    EXPECT_EQ(cycles, 0);
    EXPECT_LT(Vector::Distance(stop, m.OwnPos), 1);
    EXPECT_TRUE(trace.Contains("may lost ball outside of field"));

    // Nobody near: ten cycles of running toward the target.
    w.NextCycle();
    w.MeAt(Vector(0, 0), 0);
    BallAt(Vector(0.5f, 0));
    stop = PredictDribbleStopPosition(m.MyNumber, Vector(40, 0), 0.6f, false, &cycles);
    EXPECT_EQ(cycles, 10);
    EXPECT_GT(stop.x, 5);
    EXPECT_LT(stop.x, 10 * m.MySpeedMax() + 1e-3);

    // An opponent at the start stops an aggressive dribble there.
    w.NextCycle();
    Opponent(2, Vector(1, 0.3f));
    stop = PredictDribbleStopPosition(m.MyNumber, Vector(40, 0), 0.6f, true, &cycles);
    EXPECT_EQ(cycles, 0);
    EXPECT_TRUE(trace.Contains("will stop agressive dribble"));

    // One farther ahead meets the dribble on its way.
    w.NextCycle();
    NoOpponents();
    Opponent(2, Vector(6, 0));
    stop = PredictDribbleStopPosition(m.MyNumber, Vector(40, 0), 0.6f, true, &cycles);
    EXPECT_GE(cycles, 0);
    EXPECT_LT(cycles, 10);
    EXPECT_LT(stop.x, 6);
    // No place for the cycles is fine.
    PredictDribbleStopPosition(m.MyNumber, Vector(40, 0), 0.6f, false);
}

}  // namespace
