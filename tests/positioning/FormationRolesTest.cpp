/*
 * Checks a play-position object's dribble-list and role answers before any formation file is read,
 * and the conversion from a player's position confidence to the cycles since he was seen. The
 * fixture resets the team objects before and after each test, because the dribble-list answer
 * outlives a single object.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "behaviour/PlayPosition.h"
#include "skills/SeenCycles.h"
#include "support/TeamObjects.h"
#include "support/TraceCapture.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

struct FormationRolesTest : ::testing::Test, PerceivedWorld {
    PlayPosition pos;

    void SetUp() override { ResetTeamObjects(); }
    void TearDown() override { ResetTeamObjects(); }

    void TheirName(const char* name) { std::snprintf(m.TheirTeamName, sizeof(m.TheirTeamName), "%s", name); }
};

TEST_F(FormationRolesTest, DribbleListByTheirNameInAnyCase)
{
    struct Case {
        const char* name;
        bool listed;
    } cases[] = {{"TsingHua", true}, {"team_OXSY", true}, {"Mersad2", true}, {"Oxs", false}, {"Quorvane", false}};
    for (const Case& c : cases) {
        // The cached answer is cleared by hand each round, or the first name would decide every
        // later case.
        Formations::DribbleListAnswer = -1;
        TheirName(c.name);
        EXPECT_EQ(pos.IsOpponentInDribbleList(), c.listed) << c.name;
    }
}

TEST_F(FormationRolesTest, DribbleListWaitsForTheNameThenKeepsItsAnswer)
{
    EXPECT_FALSE(pos.IsOpponentInDribbleList());  // no name heard yet
    TheirName("oxsy");
    EXPECT_TRUE(pos.IsOpponentInDribbleList());
    // Decided once: a later name, even in another object, changes nothing.
    TheirName("quorvane");
    EXPECT_TRUE(PlayPosition().IsOpponentInDribbleList());
}

TEST_F(FormationRolesTest, NoRolesUntilFormationsAreRead)
{
    EXPECT_EQ(pos.GetPlayerRole(1), 0);
    EXPECT_EQ(pos.GetMyRole(), 0);
    EXPECT_EQ(pos.GetMySide(), 0);
}

TEST(SeenCyclesTest, CyclesFromAConfidence)
{
    PerceivedWorld w;
    TraceCapture trace;
    EXPECT_EQ(NumOfCyclesThenILastSeeOfPlayer(1), 0);
    // 0.99³ × 0.995 is about three and a half decay steps of 0.99, which comes out as 3 whole
    // cycles.
    EXPECT_EQ(NumOfCyclesThenILastSeeOfPlayer(0.99f * 0.99f * 0.99f * 0.995f), 3);
    EXPECT_TRUE(trace.Lines().empty());
    // Confidences of 0 and above 1 each return 0 and each trace one warning, which gives the count
    // of 2.
    EXPECT_EQ(NumOfCyclesThenILastSeeOfPlayer(0), 0);
    EXPECT_EQ(NumOfCyclesThenILastSeeOfPlayer(1.2f), 0);
    EXPECT_EQ(trace.Count("wrong argument in NumOfCyclesThenILastSeeOfPlayer"), 2);
    // An unknown opponent: his confidence is 0.
    EXPECT_EQ(CyclesSincePlayerSeen(-3), 0);

    // A decay that never lowers a confidence tells no age, and divides by no zero.
    w.m.player_conf_decay = 1;
    EXPECT_EQ(NumOfCyclesThenILastSeeOfPlayer(0.5f), 0);
    // The decay goes back to 0.99, the value the earlier expectations used.
    w.m.player_conf_decay = 0.99f;
}

} // namespace
