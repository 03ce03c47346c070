#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "uncalled/OlderPass.h"
#include "onball/RoleTeammates.h"
#include "support/TraceCapture.h"

namespace {

// Role codes for RoleWorld::Role: in these tests 8 may receive, 4 may not, and 16 is led ahead
// when passed to.
constexpr int kMidfielder = 8;
constexpr int kForward = 16;

// I am number 5 at the origin with the ball at my feet; every teammate
// the test places is a midfielder unless it says otherwise.
struct OlderPassWorld : ::testing::Test {
    RoleWorld w;
    Memory& m = w.m;
    OlderPass older;
    TraceCapture trace;

    OlderPassWorld()
    {
        // Every teammate may receive unless a test gives him another role.
        for (int n = 1; n <= 11; ++n)
            w.Role(n, kMidfielder);
    }
    // PassDirections promises no order, so results are compared sorted.
    static std::vector<float> Sorted(const float* d, int n)
    {
        std::vector<float> v(d, d + n);
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(OlderPassWorld, DirectionsAreFilledBesideAndBetweenTheTeammates)
{
    using V = std::vector<float>;
    const struct {
        const char* what;
        V to;
        V directions;
    } cases[] = {
        {"one", {10}, {-35, -20, -5, 10, 25, 40, 55}},
        {"a gap of 20: its middle", {0, 20}, {-45, -30, -15, 0, 10, 20, 35, 50, 65}},
        {"a gap of 8: nothing", {0, 8}, {-45, -30, -15, 0, 8, 23, 38, 53}},
        {"a gap of 50: quarters", {0, 50}, {-45, -30, -15, 0, 12.5f, 25, 37.5f, 50, 65, 80, 95}},
        {"a gap of 130: 15, 30 and 45 in from each end", {-65, 65},
         {-110, -95, -80, -65, -50, -35, -20, 20, 35, 50, 65, 80, 95, 110}},
        {"behind me is left out", {150, 10}, {-35, -20, -5, 10, 25, 40, 55}},
    };
    for (const auto& c : cases) {
        // kMaxDirections sizes the buffer PassDirections fills.
        float out[OlderPass::kMaxDirections];
        const int n = OlderPass::PassDirections(c.to.data(), static_cast<int>(c.to.size()), out);
        EXPECT_EQ(Sorted(out, n), c.directions) << c.what;
    }
    float out[OlderPass::kMaxDirections];
    // Both teammates count as behind, so no direction is left and a trace line says so.
    const float back[] = {120, -150};
    EXPECT_EQ(OlderPass::PassDirections(back, 2, out), 0);
    EXPECT_TRUE(trace.Contains("Pass::no pass angles"));
}

// Along the x axis from the ball at (0.5, 0): a teammate 2 m off the ray at
// x 10.5 and an opponent on it at x 20.5 meet between, 4.8 m beyond the
// teammate's foot point; the ray ends at the longest pass.
TEST_F(OlderPassWorld, EachPlayerAheadGetsTheStretchHeReachesFirst)
{
    w.Mate(7, Vector(10.5f, 2));
    w.Opponent(3, Vector(20.5f, 0));
    // This opponent is behind the ball, so he gets no stretch and the count stays 2.
    w.Opponent(4, Vector(-5, 0));
    // 22 slots hold both full teams.
    OlderPass::Stretch s[22];
    ASSERT_EQ(older.RayStretches(0, s, 22), 2);
    EXPECT_EQ(s[0].side, 'l');
    EXPECT_EQ(s[0].n, 7);
    EXPECT_FLOAT_EQ(s[0].from, 0);
    EXPECT_NEAR(s[0].to, 14.8f, 1e-4);
    EXPECT_EQ(s[1].n, 3);
    EXPECT_NEAR(s[1].from, 14.8f, 1e-4);
    EXPECT_FLOAT_EQ(s[1].to, older.longestPass);
    // Toward the touch line the ray ends where it leaves the pitch.
    RoleWorld side;
    side.Mate(8, Vector(0.5f, 10));
    OlderPass far;
    // The touch line is 34 m from the ball along 90 degrees, so with a 40 m pass the pitch edge,
    // not the pass length, ends the ray.
    far.longestPass = 40;
    ASSERT_EQ(far.RayStretches(90, s, 22), 1);
    EXPECT_EQ(s[0].n, 8);
    EXPECT_NEAR(s[0].to, 34, 1e-4);
}

TEST_F(OlderPassWorld, OneOptionPerTeammateForTheOnesWhoMayReceive)
{
    const struct {
        const char* what;
        int n;
        Vector at;
        float conf;
        int role;
        bool candidate;
    } cases[] = {
        {"a midfielder near", 7, {10, 5}, 1, kMidfielder, true},
        {"nobody", 0, {10, 5}, 1, kMidfielder, false},
        {"not sure where", 7, {10, 5}, 0.9f, kMidfielder, false},
        {"too far", 7, {26, 0}, 1, kMidfielder, false},
        {"a defender", 7, {10, 5}, 1, 4, false},
        {"in our penalty area", 7, {-40, 0}, 1, kForward, false},
    };
    for (const auto& c : cases) {
        RoleWorld world;
        world.Role(7, c.role);
        // Moving me to (-30, 0) puts the receiver at (-40, 0) 10 m away, so only the penalty area
        // rules him out, not the distance.
        if (c.at.x < -30)
            world.MeAt(Vector(-30, 0));
        world.Mate(7, c.at).pos_conf = c.conf;
        OlderPass o;
        const PassOption* option = o.TeammateOption(c.n);
        EXPECT_EQ(option != nullptr, c.candidate) << c.what;
        if (option == nullptr)
            continue;
        EXPECT_EQ(option->Receiver(), 7);
        EXPECT_TRUE(option->IsValidNow());
        EXPECT_LE(option->Speed(), 0.9f * world.m.ball_speed_max + 1e-5f);
        // The second ask for the same teammate returns the option kept from the first.
        EXPECT_EQ(o.TeammateOption(7), option) << "kept for the cycle";
        // Asked for, the kick goes at the ball's top speed.
        OlderPass hard;
        EXPECT_FLOAT_EQ(hard.TeammateOption(7, true)->Speed(), world.m.ball_speed_max);
    }
}

TEST_F(OlderPassWorld, TheChoiceIsTheSureReceiverFarthestUpField)
{
    w.Mate(7, Vector(8, 3));
    w.Mate(9, Vector(15, -4));
    w.Mate(6, Vector(-6, 2));
    // Number 9 at x 15 beats 7 at x 8 and 6 behind me.
    EXPECT_EQ(older.ChooseForwardTeammate(), 9);
    // Nobody sure enough: nobody.
    older.minOptionConf = 1.1f;
    // The kept options are dropped so they are built again under the raised limit, which no
    // confidence reaches.
    older.options = {};
    EXPECT_EQ(older.ChooseForwardTeammate(), 0);
}

TEST_F(OlderPassWorld, TheKickLeavesThePassVelocityForItsNotice)
{
    w.Mate(7, Vector(8, 0));
    const PassOption* option = older.TeammateOption(7);
    ASSERT_NE(option, nullptr);
    const int result = older.ExecuteOption(*option);
    EXPECT_TRUE(w.Queued(CMD_kick));
    EXPECT_TRUE(trace.Contains("Pass to tm 7"));
    // The mate is on the x axis, so a final kick leaves the pass speed in PassVelocity.x; any
    // other result leaves it zero.
    if (result == KR_Final)
        EXPECT_NEAR(m.PassVelocity.x, option->Speed(), 1e-4);
    else
        EXPECT_EQ(m.PassVelocity, Vector(0, 0));
}

TEST_F(OlderPassWorld, RayOptionsAreKeptOnTheTeammatesStretchesAndScored)
{
    w.Mate(7, Vector(12, 0));
    ASSERT_GT(older.EvaluateRays(), 0);
    for (const PassOption& o : older.RayOptions) {
        EXPECT_EQ(o.Receiver(), 7);
        EXPECT_GE(m.DistanceTo(o.ReceivePoint()), 4);
        EXPECT_LE(o.Speed(), 2.4f);
        EXPECT_GT(o.Confidence(), older.minOptionConf);
        const float score = older.OptionScore(o);
        EXPECT_GE(score, 0);
        EXPECT_LE(score, 1);
    }
    ASSERT_NE(older.BestRayOption(), nullptr);

    // An opponent beside the receive point costs score.
    PassOption free;
    // The same option is scored before and after an opponent stands about 1.4 m from its receive
    // point.
    free.Set(7, 5, 0.9f, Vector(12, 0), 1.5f, 0, 1000, 0.5f);
    const float before = older.OptionScore(free);
    w.Opponent(3, Vector(13, 1));
    EXPECT_LT(older.OptionScore(free), before);

    // A forward is best led 30 degrees ahead of where he stands.
    w.Role(7, kForward);
    // Opponent 3 is moved far off so that he weighs on none of the led options below.
    w.Opponent(3, Vector(-40, 30));
    const Vector ball = m.BallAbsolutePosition();
    // Each option lies 20 m from the ball at the given angle; 30 degrees scores above both 0 and
    // 50.
    const auto led = [&](float angle) {
        PassOption o;
        o.Set(7, 5, 0.9f, ball + VectorFromPolar(20, angle), 1.5f, 0, 1000, 0.5f);
        return older.OptionScore(o);
    };
    EXPECT_GT(led(30), led(0));
    EXPECT_GT(led(30), led(50));

    EXPECT_EQ(older.GridCell(Vector(-52, -33)), 0);
    EXPECT_EQ(older.GridCell(Vector(52, 33)), OlderPass::kRows * OlderPass::kColumns - 1);
    // The centre falls in row 2, column 2, counting from 0 with rows kColumns cells long.
    EXPECT_EQ(older.GridCell(Vector(0, 0)), 2 * OlderPass::kColumns + 2);
}

TEST_F(OlderPassWorld, TheReceiverMustBeSeenWithinTheCyclesAsked)
{
    older.SetReceiverSeenWithin(1);
    // Seen within 1 cycle needs confidence above 1, plus a 0.0001 margin.
    EXPECT_NEAR(older.minReceiverConf, 1.0001f, 1e-6);
    older.SetReceiverSeenWithin(3);
    // Within 3 cycles: 0.93 squared is 0.8649, plus 0.0001 gives 0.865.
    EXPECT_NEAR(older.minReceiverConf, 0.93f * 0.93f + 0.0001f, 1e-6);
}

TEST_F(OlderPassWorld, ThePassPracticeKicksNothingAndOthersMindTheBall)
{
    // Number 1 with the ball only weighs passes.
    m.MyNumber = 1;
    w.Mate(7, Vector(10, 0));
    PassPractice();
    EXPECT_EQ(m.CurrentCommand->ValidAt(m.CurrentTime), false);
    // Another player with a rolling ball at his feet stops it.
    m.MyNumber = 5;
    w.Mate(1, Vector(-10, 0));
    // The ball lies 0.5 m ahead of me, rolling at 0.3 along x.
    w.Ball(m.MyPos() + Vector(0.5f, 0), Vector(0.3f, 0));
    PassPractice();
    EXPECT_TRUE(trace.Contains("ball pos ("));
    EXPECT_TRUE(w.Queued(CMD_kick));
    // On the right side nobody minds the ball.
    m.MySide = 'r';
    m.TheirSide = 'l';
    // The queued kick is cleared so that only a new one would count.
    m.CurrentCommand->type = CMD_none;
    PassPractice();
    EXPECT_FALSE(w.Queued(CMD_kick));
}

} // namespace
