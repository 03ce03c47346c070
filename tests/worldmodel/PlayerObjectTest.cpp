/*
 * Tests how one PlayerObject ages what it was told. Tackling and pointing wear off after fixed
 * numbers of cycles, facing from a sight keeps the confidence of his position, and a player
 * missing from a sight is forgotten only when close. RunTo moves the clock forward and updates him
 * without sights while keeping me localised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

struct PlayerObjectTest : ::testing::Test, PerceivedWorld {
    PlayerObject* him = nullptr;

    void SetUp() override
    {
        Now(100);
        Me(Vector(0, 0), 100);
        him = m.GetNewPlayer('r', 7);
        ASSERT_NE(him, nullptr);
        Place(*him, Vector(10, 0), 100);
    }

    // Updates without sights up to `cycle`, keeping his position known.
    void RunTo(int cycle)
    {
        NoSight();
        for (int c = m.CurrentTime.cycle + 1; c <= cycle; ++c) {
            Now(c);
            Me(Vector(0, 0), c);
            him->update(Time(c, 0));
        }
    }
};

TEST_F(PlayerObjectTest, TacklingLastsTheServersTackleCycles)
{
    him->set_seen_tackling(Time(100, 0));
    // Seen tackling at 100, he still counts as tackling at 110 and no longer at 111, when
    // tackle_conf falls to 0.
    RunTo(110);
    EXPECT_TRUE(him->is_tackling());
    RunTo(111);
    EXPECT_FALSE(him->is_tackling());
    EXPECT_EQ(him->tackle_conf, 0);
}

TEST_F(PlayerObjectTest, PointingLastsItsDurationWithDecayingConfidence)
{
    him->set_seen_pointing(45, Time(100, 0));
    RunTo(120);
    EXPECT_TRUE(him->pointing_valid());
    // Twenty updates without a sight leave 0.99^20 of the confidence.
    EXPECT_NEAR(him->pointing_conf, std::pow(0.99, 20), 1e-4);
    RunTo(121);
    EXPECT_FALSE(him->pointing_valid());
    EXPECT_EQ(him->pointing_dir, 0);
}

TEST_F(PlayerObjectTest, FacingFromASightDecaysWithHisPosition)
{
    m.OwnNeckAngle = 30;
    Sight(100);
    him->set_seen_polar(10, -30, Time(100, 0));
    him->set_seen_face(20, 40, Time(100, 0));
    him->update(Time(100, 0));
    // My neck's global direction is 0 + 30, and the face angles add to it: body 50, neck 70, and
    // his neck relative to his own body 20.
    EXPECT_FLOAT_EQ(him->body_ang, 50);
    EXPECT_FLOAT_EQ(him->neck_ang, 70);
    EXPECT_FLOAT_EQ(him->get_own_neck_ang(), 20);

    RunTo(110);
    // 0.904 is 0.99^10, after ten cycles without a sight.
    EXPECT_NEAR(him->body_ang_valid(), 0.904f, 1e-3);
    EXPECT_NEAR(him->neck_ang_valid(), 0.904f, 1e-3);
    EXPECT_FLOAT_EQ(him->body_conf, him->pos_conf);
}

TEST_F(PlayerObjectTest, AMissingPlayerIsForgottenOnlyWithinSeeDistance)
{
    // Straight ahead of my neck, inside the narrowed normal cone.
    struct Case {
        float distance;
        bool forgotten;
    };
    for (const Case& c : {Case{15, true}, Case{25, false}}) {
        // Last seen at 99, then a sight at 100 that lacks him: at 15 m his position is cleared, at
        // 25 m it is kept.
        Place(*him, Vector(c.distance, 0), 99);
        Sight(100);
        him->update(Time(100, 0));
        EXPECT_EQ(him->pos_conf == 0, c.forgotten) << c.distance;
    }
}

TEST_F(PlayerObjectTest, PlayersCannotBeKicked)
{
    TraceCapture trace;
    const Vector before = him->vel;
    // A kick on a player only reports; his velocity stays as it was.
    him->update_kick(Time(100, 0));
    EXPECT_TRUE(trace.Contains("Can't kick players 100"));
    EXPECT_EQ(him->vel, before);
}

} // namespace
