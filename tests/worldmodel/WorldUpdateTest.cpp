#include <gtest/gtest.h>

#include <string>

#include "support/TraceCapture.h"
#include "worldmodel/ParserTestSupport.h"

namespace {

// The whole road of a sight: the parser's intake, then the world update.
struct WorldUpdateTest : ParserFixture {
    void SeeAt(int cycle, const std::string& objects)
    {
        const std::string text = "(see " + std::to_string(cycle) + " " + objects + ")";
        Parse(*Mem, text.c_str());
    }
    void UpdateAt(int cycle)
    {
        m.CurrentTime = Time(cycle, 0);
        m.UpdateWorldModel();
        m.LastDecisionTime = m.CurrentTime;
    }
    void Localised(const Vector& at, int cycle, float body)
    {
        m.SetMyPosition(at, Time(cycle, 0));
        m.SetMyVelocity(Vector(0, 0), Time(cycle, 0));
        m.OwnBodyAngle = body;
    }
};

// Flag l t at 10 m straight ahead, the left line at -90: I face that line.
TEST_F(WorldUpdateTest, OneLineAndOneMarkerGivePositionAndDirection)
{
    struct Case {
        char side;
        Vector at;
        float body;
    } cases[] = {{'l', Vector(-42.5f, -34), 180}, {'r', Vector(42.5f, 34), 0}};
    int cycle = 10;
    for (const Case& c : cases) {
        SetUpPlayer(m, c.side, 2, "Alpha");
        StartPlaying(cycle);
        SeeAt(++cycle, "((f l t) 10 0) ((l l) 5 -90)");
        UpdateAt(cycle);
        EXPECT_NEAR(m.MyX(), c.at.x, 1e-3) << c.side;
        EXPECT_NEAR(m.MyY(), c.at.y, 1e-3) << c.side;
        EXPECT_NEAR(GetNormalizeAngleDeg(m.MyBodyAng() - c.body), 0, 1e-3) << c.side;
        EXPECT_FLOAT_EQ(m.MyPosValid(), 1);
        EXPECT_EQ(m.MyPositionTime(), Time(cycle, 0));
        cycle += 10;
    }
}

TEST_F(WorldUpdateTest, MyNeckAngleIsTakenOffTheLinesDirection)
{
    StartPlaying(10);
    m.OwnNeckAngle = 90;
    // The line t seen at -90: my neck faces it (-90), my body is turned 90 from that.
    SeeAt(11, "((f c t) 10 0) ((l t) 5 -90)");
    m.LastSense.neck = 90;
    m.SenseCounterTime = Time(11, 0);
    UpdateAt(11);
    EXPECT_NEAR(m.MyNeckGlobalAng(), -90, 1e-3);
    EXPECT_NEAR(GetNormalizeAngleDeg(m.MyBodyAng() - 180), 0, 1e-3);
    EXPECT_NEAR(m.MyX(), 0, 1e-3);
    EXPECT_NEAR(m.MyY(), -24, 1e-3);
}

TEST_F(WorldUpdateTest, MarkersWithoutALineLeaveMeToDeadReckoning)
{
    StartPlaying(10);
    Localised(Vector(-20, 5), 10, 30);
    SeeAt(11, "((f c) 20 0) ((f l t) 30 40)");
    ASSERT_EQ(m.SeenMarkerCount, 2);
    UpdateAt(11);
    EXPECT_NEAR(m.MyX(), -20, 1e-4);
    EXPECT_NEAR(m.MyY(), 5, 1e-4);
    EXPECT_FLOAT_EQ(m.MyBodyAng(), 30);
    EXPECT_EQ(m.MyPositionTime(), Time(11, 0));
    EXPECT_LT(m.MyPosValid(), 1) << "dead reckoning lowers the confidence";
    // The sight is used up: markers reset, lists emptied.
    EXPECT_EQ(m.SeenMarkerCount, 0);
    EXPECT_EQ(m.LocalizationMarker, No_Marker);
    EXPECT_EQ(m.Markers[Flag_C].seen, 0);
    EXPECT_EQ(m.NewSight, 0);
}

// A line seen at low quality has no distance, and no marker does: the line
// still gives my direction.
TEST_F(WorldUpdateTest, ALineWithoutAMarkerGivesMyDirectionOnly)
{
    StartPlaying(10);
    Localised(Vector(-20, 5), 10, 30);
    m.CurrentViewQuality = VQ_Low;
    SeeAt(11, "((f c) 0) ((l l) -90)");
    UpdateAt(11);
    EXPECT_NEAR(m.MyBodyAng(), 180, 1e-3);
    EXPECT_NEAR(m.MyX(), -20, 1e-4);
    EXPECT_NEAR(m.MyY(), 5, 1e-4);
}

// Standing past the bottom line at (-10, 34.5) and looking back in, as a
// kick-in taker does: the server measures the line against its inward
// normal, so its direction alone would put me half a turn off, mirrored
// through the marker.
TEST_F(WorldUpdateTest, ALineSeenFromOutsideTheFieldGivesMyTrueDirection)
{
    struct Case {
        const char* name;
        const char* sight;
        float neck;
    } cases[] = {
        // The centre flag straight ahead: the line's distance tells the sides apart.
        {"marker inside the field", "((f c) 35.9 0) ((l b) 0.5 74)", -73.8f},
        // A flag on the line itself fits both sides: what I knew (near the line, neck -25) decides.
        {"marker on the line", "((f c b) 10 17) ((l b) 1.5 20)", -20},
    };
    int cycle = 10;
    for (const Case& c : cases) {
        StartPlaying(cycle);
        Localised(Vector(-9.5f, 34.2f), cycle, -25);
        SeeAt(++cycle, c.sight);
        UpdateAt(cycle);
        EXPECT_NEAR(m.MyNeckGlobalAng(), c.neck, 1) << c.name;
        EXPECT_NEAR(m.MyX(), -10, 0.15) << c.name;
        EXPECT_NEAR(m.MyY(), 34.5f, 0.15) << c.name;
        cycle += 10;
    }
    // Inside the field the line's own direction stands, even against a
    // dead-reckoned neck half a turn away.
    StartPlaying(cycle);
    Localised(Vector(-10, 30), cycle, 90);
    SeeAt(++cycle, "((f c) 31.6 18) ((l t) 64 90)");
    UpdateAt(cycle);
    EXPECT_NEAR(m.MyNeckGlobalAng(), -90, 1);
    EXPECT_NEAR(m.MyX(), -10, 0.3);
    EXPECT_NEAR(m.MyY(), 30, 0.3);
}

TEST_F(WorldUpdateTest, OfTwoSightsBeforeAnUpdateOnlyTheSecondCounts)
{
    StartPlaying(10);
    Localised(Vector(-20, 5), 10, 30);
    SeeAt(11, "((f l t) 10 0) ((l l) 5 -90)");
    SeeAt(12, "((f c) 20 0)");
    UpdateAt(12);
    // The first sight's line is gone with it: nothing to localise from.
    EXPECT_FLOAT_EQ(m.MyBodyAng(), 30);
    EXPECT_NEAR(m.MyX(), -20, 1e-4);

    SeeAt(13, "((f l t) 10 0) ((l l) 5 -90)");
    SeeAt(14, "((f c) 10 0) ((l t) 5 -90)");
    UpdateAt(14);
    // Facing the top line (-90), the centre flag 10 m ahead.
    EXPECT_NEAR(m.MyX(), 0, 1e-3);
    EXPECT_NEAR(m.MyY(), 10, 1e-3);
}

// A sight that arrived after its cycle's update is used in the next one,
// and my own state is brought on from it to now.
TEST_F(WorldUpdateTest, ASightOfTheLastCycleIsUsedAndItsCorrectionKept)
{
    StartPlaying(10);
    Localised(Vector(-40, -30), 10, 180);
    SeeAt(11, "((f l t) 10 0) ((l l) 5 -90)");
    UpdateAt(12);
    EXPECT_NEAR(m.SightCorrection.x, -2.5f, 1e-3);
    EXPECT_NEAR(m.SightCorrection.y, -4, 1e-3);
    EXPECT_EQ(m.SightCorrectionTime, Time(11, 0));
    EXPECT_NEAR(m.MyX(), -42.5f, 1e-3);
    EXPECT_EQ(m.MyPositionTime(), Time(12, 0));
    EXPECT_EQ(m.MyStateTime(), Time(12, 0));
}

TEST_F(WorldUpdateTest, AStaleSightIsDroppedWithItsMarkersAndLine)
{
    StartPlaying(10);
    Localised(Vector(-20, 5), 10, 30);
    SeeAt(11, "((f l t) 10 0) ((l l) 5 -90)");
    TraceCapture capture;
    UpdateAt(14);
    EXPECT_TRUE(capture.Contains("last sight shouldn't be so out of date"));
    EXPECT_FLOAT_EQ(m.MyBodyAng(), 30);
    EXPECT_EQ(m.SeenLine, No_Line);
    EXPECT_EQ(m.SeenMarkerCount, 0);
    EXPECT_EQ(m.LocalizationMarker, No_Marker);

    // A later sight without a line cannot use the old one.
    SeeAt(15, "((f c) 20 0)");
    UpdateAt(15);
    EXPECT_FLOAT_EQ(m.MyBodyAng(), 30);
    EXPECT_NEAR(m.MyX(), -20, 1e-4);
}

TEST_F(WorldUpdateTest, TheBallAndPlayersOfASightArePlacedFromMyNewPosition)
{
    StartPlaying(10);
    SeeAt(11, "((b) 5 0 0 0) ((p \"Alpha\" 7) 10 0 0 0 0 0) ((p \"Beta\") 20 0) ((f l t) 10 0) ((l l) 5 -90)");
    UpdateAt(11);
    ASSERT_TRUE(m.BallPositionValid());
    EXPECT_NEAR(m.BallX(), -47.5f, 1e-3);
    EXPECT_NEAR(m.BallY(), -34, 1e-3);
    ASSERT_NE(m.MyPlayer(7), nullptr);
    EXPECT_NEAR(m.MyPlayer(7)->pos.x, -52.5f, 1e-3);
    ASSERT_EQ(m.OpponentCount, 1);
    EXPECT_NEAR(m.Opponents[0]->pos.x, -62.5f, 1e-3);
    EXPECT_EQ(m.Opponents[0]->unum, 0);
    EXPECT_EQ(m.UnknownPlayerCount, 0);
}

TEST_F(WorldUpdateTest, TheStatusReportOnlyAtAHighActionLogLevel)
{
    StartPlaying(10);
    SeeAt(11, "((b) 5 0) ((p \"Alpha\" 7) 10 0 0 0 0 0) ((f l t) 10 0) ((l l) 5 -90)");
    m.save_action_log_level = 175;
    TraceCapture capture;
    UpdateAt(11);
    EXPECT_TRUE(capture.Contains("My Pos: (-42.50, -34.00)\tangle: 180.00"));
    EXPECT_TRUE(capture.Contains("Ball Pos: ( -47.50, -34.00 )conf: 1.00\tVel: ( ??, ?? )"));
    EXPECT_TRUE(capture.Contains("Player pos known: team: _2____7____\topp: ___________"));
    EXPECT_TRUE(capture.Contains("Sight at 11.0: B_ team: ______7____\topp: ___________"));

    m.save_action_log_level = 174;
    capture.Clear();
    UpdateAt(12);
    EXPECT_FALSE(capture.Contains("My Pos:"));
}

} // namespace
