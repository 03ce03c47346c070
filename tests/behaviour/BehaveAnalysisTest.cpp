#include <gtest/gtest.h>

#include "behaviour/Behave.h"
#include "behaviour/PlayPosition.h"
#include "worldmodel/PerceivedWorldFixture.h"

namespace {

// The decision runs the fastest-player estimate and the offside lines before
// anything else, and only with my position and the ball known.
TEST(BehaveAnalysisTest, TeamAnalysisRunsOnlyWithMeAndTheBallKnown)
{
    PerceivedWorld w('l', 5);
    ThePlayPosition = PlayPosition();
    w.m.ActionInfo::Initialize();
    w.m.OwnEffort = 1;
    w.m.CurrentPlayMode = PM_PlayOn;
    w.Now(100);
    w.Me(Vector(-10, 0), 100);
    PerceivedWorld::Place(*w.m.GetNewPlayer('r', 2), Vector(30, 0), 100);
    PerceivedWorld::Place(*w.m.GetNewPlayer('r', 3), Vector(20, 0), 100);
    w.m.TheirOffsideLinePlayer = -1;

    PerceivedWorld::Place(w.m.Ball, Vector(-9, 0), 100, 0);  // not known
    behave();
    EXPECT_EQ(w.m.TheirOffsideLinePlayer, -1);

    PerceivedWorld::Place(w.m.Ball, Vector(-9, 0), 100);
    PerceivedWorld::Move(w.m.Ball, Vector(0, 0), 100);
    behave();
    EXPECT_EQ(w.m.TheirOffsideLinePlayer, 3);
    EXPECT_NEAR(w.m.TheirOffsideLineX, 20, 0.01f);
    EXPECT_EQ(ThePlayPosition.FastestTeammate(), 5);
    ThePlayPosition = PlayPosition();
}

} // namespace
