#include <gtest/gtest.h>

#include "skills/ScanFace.h"
#include "skills/VisualDecisionWorld.h"
#include "support/TraceCapture.h"

namespace {

// I stand at the centre facing 0 with a straight neck, in a normal view
// (half view angle 45: a scan step is 2 x 45 - 2 = 88).
struct ScanFaceTest : ::testing::Test, VisualDecisionWorld {
    TraceCapture trace;

    ScanFaceTest() { SightDue(false); }

    // My speed sets the largest body turn: 180 / (1 + 5 x speed) + 1; 0 stands still.
    void MaxTurn(float most)
    {
        const float speed = most == 0 ? 0 : (180 / (most - 1) - 1) / 5;
        m.SetMyVelocity(Vector(speed, 0), m.CurrentTime);
        if (most != 0) {
            ASSERT_NEAR(m.MaxEffectiveTurn(), most, 1e-3);
        }
    }
    // A point in the direction `angle` from where I will be next cycle.
    Vector Ahead(float angle) const { return m.PredictOwnNextPosition() + VectorFromPolar(20, angle); }

    bool Turned() const { return Queued(*m.CurrentCommand) && m.CurrentCommand->type == CMD_turn; }
    bool NeckQueued() const { return Queued(m.NeckCommand); }
};

TEST_F(ScanFaceTest, FaceNeckSplitsTheTurnBetweenBodyAndNeck)
{
    struct Row {
        float angle;
        float maxTurn;  // 0: standing, the body turns as far as it likes
        float neckBefore;
        int result;
        bool bodyTurns;
        bool neckTurns;
        float neckAfter;  // relative to the body
        bool cutShort;
    } rows[] = {
        {120, 60, 0, 0, true, true, 60, false},
        {-120, 60, 0, 0, true, true, -60, false},
        {-170, 30, 0, 0, true, true, -90, true},
        {170, 30, 0, 0, true, true, 90, true},
        {40, 0, 0, 1, false, true, 40, false},     // the neck alone can face it
        {100, 0, 0, 0, true, false, 0, false},     // the body can, the neck stays straight
        {100, 0, 30, 0, true, true, 0, false},     // ... and is straightened
        {30.5f, 0, 30, 1, false, false, 30, false},  // already facing
    };
    for (const Row& r : rows) {
        MaxTurn(r.maxTurn);
        m.OwnNeckAngle = r.neckBefore;
        m.CurrentCommand->type = CMD_none;
        m.NeckCommand.type = CMD_none;
        trace.Clear();
        const Vector p = Ahead(r.angle);
        EXPECT_EQ(face_neck_to_point(p.x, p.y), r.result) << r.angle;
        EXPECT_EQ(Turned(), r.bodyTurns) << r.angle;
        EXPECT_EQ(NeckQueued(), r.neckTurns) << r.angle;
        if (r.neckTurns) {
            EXPECT_NEAR(r.neckBefore + m.NeckCommand.angle, r.neckAfter, 0.01) << r.angle;
        }
        EXPECT_EQ(trace.Contains("couldn't face all the way"), r.cutShort) << r.angle;
        EXPECT_TRUE(trace.Contains("facing neck to point")) << r.angle;
    }
}

TEST_F(ScanFaceTest, FaceBodyAndNeckAndBodyOnlyTurnWhatIsNeeded)
{
    Vector p = Ahead(0.5f);
    EXPECT_EQ(face_only_body_to_point(p.x, p.y), 1);
    EXPECT_FALSE(m.CurrentCommand->Valid());
    EXPECT_TRUE(trace.Contains("Already close enough"));

    p = Ahead(50);
    EXPECT_EQ(face_only_body_to_point(p.x, p.y), 0);
    EXPECT_TRUE(Turned());
    EXPECT_NEAR(m.CurrentCommand->angle, 50, 0.01);

    // Both: within one body turn the body faces it and the neck straightens.
    m.CurrentCommand->type = CMD_none;
    m.OwnNeckAngle = 20;
    EXPECT_EQ(face_neck_and_body_to_point(p.x, p.y), 0);
    EXPECT_TRUE(Turned());
    EXPECT_NEAR(m.NeckCommand.angle, -20, 0.01);
    EXPECT_TRUE(trace.Contains("Can get both neck and body there"));

    // Beyond one body turn it is the neck skill's split.
    m.CurrentCommand->type = CMD_none;
    m.NeckCommand.type = CMD_none;
    m.OwnNeckAngle = 0;
    MaxTurn(60);
    p = Ahead(120);
    EXPECT_EQ(face_neck_and_body_to_point(p.x, p.y), 0);
    EXPECT_NEAR(m.NeckCommand.angle, 60, 0.01);
}

TEST_F(ScanFaceTest, FaceOnlyNeckKeepsTheNeckInItsRange)
{
    m.OwnNeckAngle = 60;
    Vector p = Ahead(120);  // beyond the neck, but within its reach plus the half view
    face_only_neck_to_point(p.x, p.y);
    ASSERT_TRUE(NeckQueued());
    EXPECT_NEAR(m.OwnNeckAngle + m.NeckCommand.angle, 90, 0.01);
    EXPECT_FALSE(Turned());

    m.NeckCommand.type = CMD_none;
    p = Ahead(170);
    face_only_neck_to_point(p.x, p.y);
    EXPECT_FALSE(NeckQueued());
    EXPECT_TRUE(trace.Contains("with only neck (170.0)"));
}

TEST_F(ScanFaceTest, ScansTurnOneViewWidthOnlyWhenASightIsDue)
{
    EXPECT_EQ(scan_field_with_body(), 1);
    EXPECT_FALSE(m.CurrentCommand->Valid());
    scan_field_with_neck();
    EXPECT_FALSE(NeckQueued());
    EXPECT_TRUE(trace.Contains("scan_field_with_body (0)"));

    SightDue(true);
    EXPECT_EQ(scan_field_with_body(), 0);
    EXPECT_TRUE(Turned());
    EXPECT_NEAR(m.CurrentCommand->angle, 88, 0.01);

    struct Row {
        float neck;
        float after;
    } rows[] = {{0, 88}, {50, 90}, {88.9f, 90}, {89.5f, -90}, {90, -90}};
    for (const Row& r : rows) {
        m.OwnNeckAngle = r.neck;
        m.NeckCommand.type = CMD_none;
        scan_field_with_neck();
        ASSERT_TRUE(NeckQueued()) << r.neck;
        EXPECT_NEAR(r.neck + m.NeckCommand.angle, r.after, 0.01) << r.neck;
    }
}

TEST_F(ScanFaceTest, AnUnknownTargetIsScannedForInstead)
{
    SightDue(true);
    Opp(4, Ahead(30), 0.2f);  // below the validity threshold
    EXPECT_EQ(face_neck_to_opponent(4), 0);
    EXPECT_NEAR(m.CurrentCommand->angle, 88, 0.01) << "a body scan";
    m.CurrentCommand->type = CMD_none;
    EXPECT_EQ(face_neck_to_ball(), 0);
    EXPECT_NEAR(m.CurrentCommand->angle, 88, 0.01);
    face_only_neck_to_ball();
    EXPECT_NEAR(m.NeckCommand.angle, 88, 0.01) << "a neck scan";
    EXPECT_TRUE(trace.Contains("facing neck to opponent 4"));

    // Known, they are faced.
    m.CurrentCommand->type = CMD_none;
    m.NeckCommand.type = CMD_none;
    Mate(7, Ahead(-40));
    EXPECT_EQ(face_only_body_to_teammate(7), 0);
    EXPECT_NEAR(m.CurrentCommand->angle, -40, 0.1);
    m.CurrentCommand->type = CMD_none;
    BallAt(Ahead(25));
    face_only_neck_to_ball();
    EXPECT_NEAR(m.NeckCommand.angle, 25, 0.1);
}

TEST_F(ScanFaceTest, TheNeckAlreadyThereWithdrawsAnEarlierNeckTurn)
{
    m.turn_neck(30);
    ASSERT_TRUE(NeckQueued());
    turn_neck_to_angle(0);  // the neck is straight already
    EXPECT_FALSE(NeckQueued());

    m.OwnNeckAngle = 10;
    turn_neck_to_angle(-25);
    EXPECT_NEAR(m.NeckCommand.angle, -35, 0.01);
}

TEST_F(ScanFaceTest, TheOldScanKeepsAWideViewForAFarBallAndAlternatesSides)
{
    BallAt(Vector(40, 0));
    m.CurrentViewWidth = VW_Wide;
    scan_field();
    EXPECT_FALSE(m.ViewCommand.Valid()) << "a far ball wants the wide view it has";
    m.CurrentViewWidth = VW_Normal;
    scan_field();
    ASSERT_TRUE(m.ViewCommand.Valid());
    EXPECT_EQ(m.ViewCommand.view_width, VW_Wide);
    m.ViewCommand.type = CMD_none;

    // No sight due: no neck turn goes out, not even one queued before.
    m.turn_neck(20);
    scan_field();
    EXPECT_FALSE(NeckQueued());

    // With a sight due the neck goes 30 to one side of the ball, then the other.
    BallAt(Vector(20, 0));
    SightDue(true);
    scan_field();
    ASSERT_TRUE(NeckQueued());
    const float first = m.NeckCommand.angle;
    EXPECT_NEAR(std::abs(first), 30, 0.01);
    m.NeckCommand.type = CMD_none;
    scan_field();
    EXPECT_NEAR(m.NeckCommand.angle, -first, 0.01);
}

} // namespace
