#include <gtest/gtest.h>

#include <cmath>

#include "support/RecordedTrace.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

const char* const kChanged = "Parametres of tackle was changed! Function GetTackleProb() must be changed";

// I am number 5 of side 'l' at the centre; the tackle parameters are the
// ones the box was made for.
struct TackleProb : ::testing::Test, PerceivedWorld {
    TraceCapture trace;

    void SetUp() override
    {
        Now(100);
        Me(Vector(0, 0), 100);
        m.tackle_dist = 2;
        m.tackle_back_dist = 0.5f;
        m.tackle_width = 1;
        m.tackle_exponent = 6;
    }

    PlayerObject& Opponent(int n, const Vector& at, float bodyConf, float body)
    {
        PlayerObject& p = *m.GetNewPlayer('r', n);
        Place(p, at, 100);
        p.body_ang = body;
        p.body_conf = bodyConf;
        p.body_time = Time(100, 0);
        return p;
    }
};

TEST_F(TackleProb, TheBoxInFrontOfTheBody)
{
    struct Case {
        Vector player;
        float body;
        Vector ball;
        float expected;
    };
    const Case cases[] = {
        {{0, 0}, 0, {1.5f, 0}, 1},       // the front edge counts
        {{0, 0}, 0, {1.6f, 0}, 0},
        {{0, 0}, 0, {-0.3f, 0}, 1},      // the back edge counts
        {{0, 0}, 0, {-0.31f, 0}, 0},
        {{0, 0}, 0, {0.5f, 0.57f}, 1},   // the side edge counts
        {{0, 0}, 0, {0.5f, -0.58f}, 0},
        {{10, 10}, 90, {10, 11.2f}, 1},  // turned: ahead is +y
        {{10, 10}, 90, {11.2f, 10}, 0},  // and +x is then to his side
        {{10, 10}, -135, {9, 9}, 1},
        {{0, 0}, 180, {1, 0}, 0},        // behind his back
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.GetTackleProb(c.ball, c.player, c.body), c.expected)
            << "ball (" << c.ball.x << ", " << c.ball.y << ") body " << c.body;
    EXPECT_FALSE(trace.Contains(kChanged));
}

TEST_F(TackleProb, OtherTackleParametersTakeTheServersFormula)
{
    // The option default 2.5 before the server's parameters arrive:
    // 1 - (1 / 2.5)^6.
    m.tackle_dist = 2.5f;
    EXPECT_NEAR(m.GetTackleProb(Vector(1, 0), Vector(0, 0), 0), 1 - std::pow(0.4, 6), 1e-5);
    EXPECT_EQ(m.GetTackleProb(Vector(3.1f, 0), Vector(0, 0), 0), 0);
    m.tackle_width = 0;
    EXPECT_EQ(m.GetTackleProb(Vector(1, 0), Vector(0, 0), 0), 0) << "no box, no division by zero";
}

TEST_F(TackleProb, TheRecordedServersParametersReachOnlyAhead)
{
    // The real server sends tackle_dist 2, tackle_back_dist 0, tackle_width
    // 1.25 and tackle_exponent 6: 1 - (x / 2)^6 - (y / 1.25)^6 ahead, and
    // nothing behind the body.
    for (const std::string& message : ServerMessages("v9-left2-kicker.txt"))
        if (message.rfind("(server_param", 0) == 0)
            m.ParseServerParamMessage(message.c_str());
    ASSERT_EQ(m.tackle_back_dist, 0);
    ASSERT_EQ(m.tackle_width, 1.25f);
    const struct {
        Vector ball;
        double expected;
    } cases[] = {
        {{1, 0}, 1 - std::pow(0.5, 6)},
        {{1.5f, 0.9f}, 1 - std::pow(0.75, 6) - std::pow(0.72, 6)},
        {{1.9f, 1.2f}, 0},  // beyond the edge: no negative probability
        {{-0.2f, 0}, 0},
        {{0, 0.5f}, 0},     // level with the body counts as behind it
    };
    for (const auto& c : cases)
        EXPECT_NEAR(m.GetTackleProb(c.ball, Vector(0, 0), 0), c.expected, 1e-5) << c.ball.x << " " << c.ball.y;
    EXPECT_NEAR(m.GetPlayerTackleProb('l', 5, Vector(1, 0)), 1 - std::pow(0.5, 6), 1e-5) << "my own test is the same";
    EXPECT_FALSE(trace.Contains(kChanged));
}

TEST_F(TackleProb, AnotherPlayersBoxIsWiderAndAssumesHeFacesTheBall)
{
    struct Case {
        float bodyConf;
        float body;  // his real body angle
        Vector ball;
        float expected;
    };
    // He stands at the origin, so that the offsets are exact.
    const Case cases[] = {
        {0.9f, 180, {1.6f, 0}, 1},    // not seen this cycle: taken to face the ball
        {0.9f, 0, {0, 1.6f}, 1},
        {0.9f, 90, {1.61f, 0}, 0},    // but no further than 1.6 m
        {1, 180, {1.6f, 0}, 0},       // seen turned away: the ball is behind him
        {1, 180, {-1.6f, 0}, 1},      // seen, and the ball is ahead of him
        {1, 0, {-0.4f, 0}, 1},        // 0.4 m behind is still his
        {1, 0, {0.5f, 0.65f}, 1},
        {1, 0, {0.5f, 0.7f}, 0},
        {0.9f, 0, {3.1f, 0}, 0},      // beyond 3 m
    };
    for (const Case& c : cases) {
        PerceivedWorld w;
        w.Now(100);
        w.Me(Vector(-20, 0), 100);
        PlayerObject& him = *w.m.GetNewPlayer('r', 9);
        Place(him, Vector(0, 0), 100);
        him.body_ang = c.body;
        him.body_conf = c.bodyConf;
        EXPECT_EQ(w.m.GetOpponentTackleProb(9, c.ball, true), c.expected)
            << "conf " << c.bodyConf << " body " << c.body << " ball (" << c.ball.x << ", " << c.ball.y << ")";
    }

    // His box has no parameter check; an unknown player is never a threat.
    m.tackle_dist = 2.5f;
    Opponent(9, Vector(10, 0), 0.9f, 0);
    EXPECT_EQ(m.GetOpponentTackleProb(9, Vector(11, 0)), 1);
    EXPECT_EQ(m.GetOpponentTackleProb(4, Vector(11, 0)), 0);
    m.TheirPlayer(9)->pos_conf = 0.3f;
    EXPECT_EQ(m.GetOpponentTackleProb(9, Vector(11, 0)), 0);
    EXPECT_FALSE(trace.Contains(kChanged));
}

} // namespace
