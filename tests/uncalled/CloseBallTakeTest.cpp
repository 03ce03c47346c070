#include <gtest/gtest.h>

#include <string>

#include "behaviour/DefenseScene.h"
#include "support/TraceCapture.h"
#include "uncalled/CloseBallTake.h"

namespace {

// Opponent 9 holds the still ball at (-5, 20), his body unseen; D, 5 m
// goal-side of him, is (-10, 20). His one-cycle dash toward D goes straight
// at our goal line (180 degrees), not along the direction of the point D
// from the pitch centre (117 degrees): the ball beside his way to our goal
// stays within his reach (no cycle lost), the ball off to the other side
// does not (one cycle lost). I stand 0.9 m short of my stop point (-5.6, 20).
TEST(CloseBallTakeTest, HisDashGoesFromHimTowardOurGoalLine)
{
    const struct Case {
        Vector ball;
        const char* cycles;
    } cases[] = {
        {{-5, 19.3f}, "opp cyc=0; my cyc=0"},
        {{-4.8f, 20.8f}, "opp cyc=1; my cyc=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycles);
        DefenseScene s(4, Vector(-6.5f, 20));
        s.Ball(c.ball);
        s.Opponent(9, Vector(-5, 20));
        s.Race(4, 5, c.ball, 9, 0, c.ball);
        TraceCapture trace;
        EXPECT_TRUE(CloseBallTake(s.team));
        EXPECT_TRUE(trace.Contains(std::string("CloseBallTake: ") + c.cycles + "; go to stop pos"));
        EXPECT_EQ(s.QueuedType(), CMD_dash);
    }
}

} // namespace
