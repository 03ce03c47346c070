#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviour/PlayPosition.h"
#include "positioning/Offside.h"
#include "support/Providers.h"
#include "support/TeamObjects.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// A position confidence of a player seen `cycles` whole cycles ago.
float SeenAgo(int cycles)
{
    return static_cast<float>(std::pow(0.99, cycles + 0.5));
}

struct Placed {
    int number;
    float x;
    float conf;
};

// I am number 5 of side 'l' at (-10, 0), in play on; nobody is first to
// the ball yet.
struct Scene : PerceivedWorld {
    Scene()
    {
        ResetTeamObjects();
        Now(100);
        m.CurrentPlayMode = PM_PlayOn;
        Me(Vector(-10, 0), 100, 0);
    }
    ~Scene() { ResetTeamObjects(); }

    void Hold(char side, const std::vector<Placed>& players)
    {
        for (const Placed& p : players) {
            PlayerObject* o = m.GetNewPlayer(side, p.number);
            ASSERT_NE(o, nullptr);
            Place(*o, Vector(p.x, 3), 100, p.conf);
        }
    }
};

TEST(OffsideEstimateTest, TheirLineIsTheSecondHighestAgedOpponent)
{
    struct Case {
        const char* name;
        std::vector<Placed> opponents;
        int goalie;
        float ballX;
        float line;
        float conf;
        int player;
    } cases[] = {
        {"second highest", {{1, 40, 1}, {2, 30, 1}, {3, 20, 1}}, 0, 0, 30, 1, 2},
        {"ball beyond the line", {{1, 40, 1}, {2, 30, 1}}, 0, 35, 35, 1, 0},
        // 10 cycles unseen at 0.5 m each: 35 counts as 30, below opponent 3.
        {"unseen opponents step back", {{1, 50, 1}, {2, 35, SeenAgo(10)}, {3, 33, 1}}, 0, 0, 33, 1, 3},
        // Their goalie, 20 cycles unseen, keeps his 36; lowered he would be 26.
        {"their goalie is not moved", {{1, 36, SeenAgo(20)}, {2, 35, SeenAgo(10)}, {3, 33, 1}}, 1, 0, 33, 1, 3},
        // 50 cycles unseen would be 25 m; no more than 20 m counts.
        {"the step back stops at 20 m", {{1, 45, 1}, {4, 40, SeenAgo(50)}, {5, 10, 1}}, 0, 0, 20, SeenAgo(50), 4},
        {"in our half: raised to 0", {{1, -5, 1}, {2, -10, 1}}, 0, -20, 0, 1, 2},
    };
    for (const Case& c : cases) {
        Scene s;
        s.Hold('r', c.opponents);
        s.m.TheirGoalieNumber = c.goalie;
        s.Place(s.m.Ball, Vector(c.ballX, 0), 100);
        TraceCapture trace;
        Offside();
        EXPECT_NEAR(s.m.TheirOffsideLineX, c.line, 0.01f) << c.name;
        EXPECT_NEAR(s.m.TheirOffsideLineConf, c.conf, 0.001f) << c.name;
        EXPECT_EQ(s.m.TheirOffsideLinePlayer, c.player) << c.name;
        EXPECT_TRUE(trace.Contains("Offside: ")) << c.name;
    }
}

TEST(OffsideEstimateTest, OurLineIsTheSecondLowestWithOurGoalieKnown)
{
    struct Case {
        const char* name;
        std::vector<Placed> teammates;
        int goalie;
        float ballX;
        float line;
        int player;
    } cases[] = {
        {"goalie known: the one before him", {{1, -50, 1}, {2, -30, 1}, {3, -20, 1}}, 1, 0, -30, 2},
        {"goalie unknown: the rearmost", {{1, -50, 1}, {2, -30, 1}}, 0, 0, -50, 1},
        {"the ball further back", {{1, -50, 1}, {2, -30, 1}}, 1, -40, -40, 0},
        {"all in their half: lowered to 0", {{7, 20, 1}}, 0, 15, 0, 5},
        // Only the highest numbers held: every number counts, not the
        // first as many as there are records.
        {"high numbers count too", {{11, -40, 1}, {10, -20, 1}}, 0, 0, -40, 11},
    };
    for (const Case& c : cases) {
        Scene s;
        if (c.ballX > 0)
            s.Me(Vector(10, 0), 100, 0);
        s.Hold('l', c.teammates);
        s.m.MyGoalieNumber = c.goalie;
        s.Place(s.m.Ball, Vector(c.ballX, 0), 100);
        Offside();
        EXPECT_NEAR(s.m.OurOffsideLineX, c.line, 0.01f) << c.name;
        EXPECT_EQ(s.m.OurOffsideLinePlayer, c.player) << c.name;
    }
}

TEST(OffsideEstimateTest, AnUnknownBallLeavesTheLineToThePlayers)
{
    Scene s;
    s.Hold('r', {{1, 40, 1}, {2, 30, 1}});
    s.Place(s.m.Ball, Vector(45, 0), 100, 0);
    Offside();
    EXPECT_NEAR(s.m.TheirOffsideLineX, 30, 0.01f);
    EXPECT_EQ(s.m.TheirOffsideLinePlayer, 2);
}

// Beyond x 30 with our player first to the ball, an unseen opponent is
// taken to step back a metre per cycle, not half a metre.
TEST(OffsideEstimateTest, AttackingFirstToTheBallAgesTwiceAsFast)
{
    Scene s;
    s.m.ActionInfo::Initialize();
    s.m.OwnEffort = 1;
    s.Me(Vector(35, 0), 100, 0);
    s.Hold('r', {{1, 50, 1}, {2, 45, SeenAgo(10)}, {3, 38, 1}});
    s.Place(s.m.Ball, Vector(36, 0), 100);
    s.Move(s.m.Ball, Vector(0, 0), 100);
    ScopedProvider<TeamPositioning> team(ThePlayPosition);
    ThePlayPosition.Fastest();
    ASSERT_TRUE(ThePlayPosition.TeammateFirstToBall());
    Offside();
    // 45 less 10 m is below opponent 3; at half a metre per cycle it would be 40.
    EXPECT_NEAR(s.m.TheirOffsideLineX, 38, 0.01f);
    EXPECT_EQ(s.m.TheirOffsideLinePlayer, 3);
}

// I am at x -30 (24.9 m from our goal at y 5.2, outside our penalty area at
// y 21) or inside our area; an opponent at the distance given.
TEST(DangerSituationTest, AnOpponentWithinEightMetresNearOurGoal)
{
    struct Case {
        const char* name;
        Vector me;
        float opponentDistance;
        bool danger;
    } cases[] = {
        {"opponent at exactly 8 m in our area", {-45, 0}, 8, true},
        {"opponent at 8.1 m", {-45, 0}, 8.1f, false},
        {"24.9 m from our goal, opponent at 7 m", {-52.5f + 24.9f, 0}, 7, true},
        {"25 m from our goal", {-52.5f + 25, 0}, 7, false},
        {"in our area far from the goal centre", {-37, 20}, 7, true},
    };
    for (const Case& c : cases) {
        Scene s;
        s.Me(c.me, 100, 0);
        PlayerObject* o = s.m.GetNewPlayer('r', 9);
        ASSERT_NE(o, nullptr);
        s.Place(*o, c.me + Vector(0, c.opponentDistance), 100);
        EXPECT_EQ(IsDangerSituation(), c.danger) << c.name;
    }
}

} // namespace
