/*
 * Checks the world model's convenience queries for a player at the centre facing +x, with the
 * ball, the pitch markers and the offside line placed by hand. Ball queries depend on the
 * confidence reaching the ball's min_valid threshold; below it they report a trace message and
 * fall back to a stored or neutral value. Marker queries take a marker number and, for side 'r',
 * give the mirrored position. The offside queries combine TheirOffsideLineX with the use_offside
 * option.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// I am number 5 of side 'l' at the centre, facing +x.
struct WorldConveniencesTest : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    void SetUp() override
    {
        Now(100);
        Me(Vector(0, 0), 100);
    }
    void BallAt(const Vector& at, float conf = 1) { Place(m.Ball, at, 100, conf); }
};

TEST_F(WorldConveniencesTest, TheBallIsValidAtItsThreshold)
{
    // min_valid is 0.5 here, and reaching it exactly is enough: validity comes back as 0.5, and
    // the distance to (3, 4) is 5.
    BallAt(Vector(3, 4), m.Ball.min_valid);
    EXPECT_FLOAT_EQ(m.BallPositionValid(), 0.5f);
    EXPECT_FLOAT_EQ(m.BallDistance(), 5);
    EXPECT_FALSE(trace.Contains("MyError"));

    // Just under the threshold, the position queries report and differ in what they return: BallX
    // still gives the stored 3, but BallDistance gives 0.
    BallAt(Vector(3, 4), 0.49f);
    EXPECT_FLOAT_EQ(m.BallPositionValid(), 0);
    EXPECT_FLOAT_EQ(m.BallX(), 3) << "the stored value, after a report";
    EXPECT_TRUE(trace.Contains("can't get_abs_pos 1"));
    EXPECT_FLOAT_EQ(m.BallDistance(), 0);
    EXPECT_TRUE(trace.Contains("Can't get_dist 1"));
}

TEST_F(WorldConveniencesTest, BallMotionAndPrediction)
{
    BallAt(Vector(10, 0));
    // The measured speed stays 3, but the prediction caps it at 2.7 and then decays it by 0.94 a
    // cycle, so after two cycles y is 2.7 + 2.538.
    Move(m.Ball, Vector(0, 3), 100);  // beyond ball_speed_max 2.7
    EXPECT_FLOAT_EQ(m.BallSpeed(), 3);
    EXPECT_FLOAT_EQ(m.BallHeading(), 90);
    EXPECT_TRUE(m.BallMoving());
    EXPECT_EQ(m.PredictBallPosition(0), Vector(10, 0));
    const Vector after2 = m.PredictBallPosition(2);
    EXPECT_NEAR(after2.x, 10, 1e-4);
    EXPECT_NEAR(after2.y, 2.7f + 2.7f * 0.94f, 1e-4);

    // A velocity that is not valid counts as none.
    m.Ball.vel_conf = 0.1f;
    EXPECT_FALSE(m.BallMoving());
    EXPECT_EQ(m.PredictBallPosition(5), Vector(10, 0));

    // With no position confidence at all, the prediction has nothing to start from and says so in
    // the trace.
    m.Ball.pos_conf = 0;
    m.PredictBallPosition(1);
    EXPECT_TRUE(trace.Contains("Can't estimate future if don't know present"));
}

TEST_F(WorldConveniencesTest, AngleFromBallToDoesNotDependOnMyPosition)
{
    BallAt(Vector(10, 0));
    for (const Vector& me : {Vector(0, 0), Vector(-30, 20), Vector(9, -1)}) {
        Me(me, 100);
        EXPECT_NEAR(m.AngleFromBallTo(Vector(10, 10)), 90, 1e-3) << me.x;
    }
    // The angle is measured relative to my body, so turning to 90 brings the ball-to-target
    // direction of 90 down to 0, whatever my position.
    m.OwnBodyAngle = 90;
    EXPECT_NEAR(m.AngleFromBallTo(Vector(10, 10)), 0, 1e-3);
}

TEST_F(WorldConveniencesTest, BallFlank)
{
    struct Case {
        float y;
        int flank;
    } cases[] = {{0, 1}, {-20, 1}, {0.1f, 4}, {30, 4}};
    for (const Case& c : cases) {
        BallAt(Vector(5, c.y));
        EXPECT_EQ(m.BallFlank(), c.flank) << c.y;
    }
    EXPECT_FALSE(trace.Contains("not know ball pos"));
    // An unknown ball falls back to flank 4 and leaves a report.
    BallAt(Vector(5, 3), 0);
    EXPECT_EQ(m.BallFlank(), 4);
    EXPECT_TRUE(trace.Contains("not know ball pos"));
}

TEST_F(WorldConveniencesTest, TheGoalieCatchesOnlyInPlayAndInHisArea)
{
    m.goalie = 1;
    Me(Vector(-48, 0), 100);
    BallAt(Vector(-47, 0.5f));
    struct Case {
        int mode;
        bool canCatch;
    } modes[] = {{PM_PlayOn, true}, {PM_TheirPenaltyTaken, true}, {PM_BeforeKickOff, false}, {PM_MyFreeKick, false}};
    for (const Case& c : modes) {
        m.CurrentPlayMode = c.mode;
        EXPECT_EQ(m.GoalieCanCatch(), c.canCatch) << c.mode;
    }
    m.CurrentPlayMode = PM_PlayOn;
    // Each failed condition is checked on its own: the ball 3 m away, the ball outside the penalty
    // area, and then a player who is not the goalie.
    BallAt(Vector(-45, 0));  // 3 m away
    EXPECT_FALSE(m.GoalieCanCatch());
    Me(Vector(-30, 0), 100);  // outside the penalty area
    BallAt(Vector(-30.5f, 0));
    EXPECT_FALSE(m.GoalieCanCatch());
    Me(Vector(-48, 0), 100);
    BallAt(Vector(-47, 0.5f));
    m.goalie = 0;
    EXPECT_FALSE(m.GoalieCanCatch());
}

TEST_F(WorldConveniencesTest, MarkersByNumber)
{
    EXPECT_EQ(m.MarkerAbsolutePosition(Flag_LT), Vector(-52.5f, -34));
    EXPECT_FLOAT_EQ(m.MarkerX(Goal_R), 52.5f);
    Me(Vector(-52.5f, -24), 100, 90);
    EXPECT_FLOAT_EQ(m.MarkerDistance(Flag_LT), 10);
    EXPECT_NEAR(std::fabs(m.MarkerAngleFromNeck(Flag_LT)), 180, 1e-3);
    EXPECT_FALSE(trace.Contains("MyError"));

    // No_Marker and worse name no marker: a report and a neutral answer.
    for (int bad : {static_cast<int>(No_Marker), -1, 1000}) {
        trace.Clear();
        EXPECT_EQ(m.MarkerAbsolutePosition(bad), Vector(0, 0));
        EXPECT_FLOAT_EQ(m.MarkerDistance(bad), 0);
        EXPECT_FLOAT_EQ(m.MarkerAngleFromNeck(bad), 0);
        // Each of the three queries reports once per bad number, so the trace is cleared before
        // every number.
        EXPECT_EQ(trace.Count("no marker"), 3) << bad;
    }

    PerceivedWorld right('r', 3);
    EXPECT_EQ(right.m.MarkerAbsolutePosition(Flag_LT), Vector(52.5f, 34)) << "mirrored for side 'r'";
    // The second world may have redirected the global Mem; this points it back at this fixture's
    // model.
    Mem = &m;
}

TEST_F(WorldConveniencesTest, OffsideConveniences)
{
    m.TheirOffsideLineX = 25;
    // The target is held 1 m short of the line by default, so 25 becomes 24, or 3 m short when
    // asked, giving 22. A target already behind a line at 40 is left alone.
    EXPECT_FLOAT_EQ(m.LimitToOffsideLine(30), 24);
    EXPECT_FLOAT_EQ(m.LimitToOffsideLine(30, 3), 22);
    m.TheirOffsideLineX = 40;
    EXPECT_FLOAT_EQ(m.LimitToOffsideLine(30), 30);

    Me(Vector(45, 0), 100);
    EXPECT_FALSE(m.AmIOffside()) << "offside is off by default";
    EXPECT_FALSE(m.IsOffsidePosition(Vector(45, 0), 'l'));
    m.use_offside = 1;
    EXPECT_TRUE(m.AmIOffside());
    EXPECT_TRUE(m.IsOffsidePosition(Vector(45, 0), 'l'));
    EXPECT_FALSE(m.IsOffsidePosition(Vector(35, 0), 'l'));
    // A side that is neither 'l' nor 'r' cannot be judged, so it counts as not offside and leaves
    // a report.
    EXPECT_FALSE(m.IsOffsidePosition(Vector(45, 0), '?'));
    EXPECT_TRUE(trace.Contains("Can't tell offside if don't know the player's team"));

    EXPECT_EQ(m.TeamSideChar(true), 'l');
    EXPECT_EQ(m.TeamSideChar(false), 'r');
}

} // namespace
