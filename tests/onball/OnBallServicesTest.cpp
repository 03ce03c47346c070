/*
 * Checks IsOpponentGoalieOutOfGoal: true only for an identified, seen goalie standing outside a
 * zone before the goal that s selects.
 */
#include <gtest/gtest.h>

#include "onball/OnBallServices.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

TEST(OnBallQueries, TheirGoalieIsOutOfGoalOnlyWhenKnownSeenAndOutsideHisZone)
{
    struct Row {
        const char* what;
        int goalie;  // 0: not identified
        Vector at;
        float conf;
        float s;
        bool out;
    };
    // From the rows: (46, 9) and the corner (45, -9) are inside the zone, (44, 0) and (50, 9.5)
    // are outside. With s -1 the zone lies at x -46 instead.
    const Row rows[] = {
        {"in his zone", 1, {46, 9}, 1, 1, false},
        {"in front of it", 1, {44, 0}, 1, 1, true},
        {"beside it", 1, {50, 9.5f}, 1, 1, true},
        {"at the zone's corner", 1, {45, -9}, 1, 1, false},
        {"not identified", 0, {30, 0}, 1, 1, false},
        {"not seen", 1, {30, 0}, 0, 1, false},
        {"attacking the other way", 1, {-46, 0}, 1, -1, false},
        {"attacking the other way, out", 1, {46, 0}, 1, -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PerceivedWorld w;
        w.Now(50);
        w.m.TheirGoalieNumber = row.goalie;
        PlayerObject* g = w.m.GetNewPlayer('r', 1);
        ASSERT_NE(g, nullptr);
        PerceivedWorld::Place(*g, row.at, 50, row.conf);
        EXPECT_EQ(IsOpponentGoalieOutOfGoal(row.s), row.out);
    }
}

}  // namespace
