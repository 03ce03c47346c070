/*
 * Checks that building a WholeTeam registers the team's objects as the providers each lower layer
 * looks up, and that leaving its scope brings the defaults back. Inside the scope, each accessor
 * returns the team object seen through the interface it serves. Afterwards the accessors differ
 * from those objects, and the defaults give fixed neutral answers.
 */
#include <gtest/gtest.h>

#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "behaviour/SetPlay.h"
#include "onball/ThroughPassState.h"
#include "onball/OnBallServices.h"
#include "onball/TeammatePrediction.h"
#include "runtime/FormationQueries.h"
#include "skills/OnBallQueries.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "support/Providers.h"
#include "worldmodel/SetPlayEvents.h"
#include "worldmodel/VisionEvents.h"

namespace {

// Start-up puts the team behind every lower layer; without it each layer
// answers as a team that knows nothing yet.
TEST(TeamProviders, StartUpRegistersEveryProviderAndTheNeutralAnswersComeBack)
{
    {
        // The registration lasts as long as this object: built here, it points the providers at
        // the team, and destroyed at the closing brace it lets them go.
        WholeTeam team;
        // Comparing through static_cast adjusts each pointer to its base subobject; with several
        // bases, the object's own address need not equal the interface's address.
        EXPECT_EQ(&TheTeamPositioning(), static_cast<TeamPositioning*>(&ThePlayPosition));
        EXPECT_EQ(&TheFormationQueries(), static_cast<FormationQueries*>(&ThePlayPosition));
        EXPECT_EQ(&TheTeammatePrediction(), static_cast<TeammatePrediction*>(&ThePlayPosition));
        EXPECT_EQ(&TheTeammatePrediction().TeamPositions(), static_cast<Positioning*>(&ThePlayPosition));
        EXPECT_EQ(&TheOnBallQueries(), static_cast<OnBallQueries*>(&TheOnBallServices));
        EXPECT_EQ(&TheSetPlayEvents(), static_cast<SetPlayEvents*>(&TheSetPlay));
        EXPECT_EQ(&TheVisionEvents(), static_cast<VisionEvents*>(&TheVisualControl));
        EXPECT_EQ(&TheTeamPlayMessages(), static_cast<TeamPlayMessages*>(&ThePlayPosition));
        EXPECT_EQ(&TheThroughPassMessages(), static_cast<ThroughPassMessages*>(&TheThroughPassState));
        EXPECT_EQ(&TheScenarioMessages(), static_cast<ScenarioMessages*>(&TheScenarioManager));
        EXPECT_EQ(&TheOnBallScenario(), static_cast<OnBallScenario*>(&TheScenarioManager));
        // The registered on-ball services report a 25 m pass limit; the default reports 0, as
        // checked below.
        EXPECT_FLOAT_EQ(TheOnBallQueries().MaxPassDistance(), 25);
    }
    EXPECT_NE(&TheTeamPositioning(), static_cast<TeamPositioning*>(&ThePlayPosition));
    EXPECT_NE(&TheTeamPlayMessages(), static_cast<TeamPlayMessages*>(&ThePlayPosition));
    EXPECT_NE(&TheTeammatePrediction(), static_cast<TeammatePrediction*>(&ThePlayPosition));
    EXPECT_NE(&TheOnBallScenario(), static_cast<OnBallScenario*>(&TheScenarioManager));
    // After release the defaults answer role 8, fastest teammate 0, no move, no safe point and an
    // empty label.
    EXPECT_EQ(TheTeamPositioning().GetMyRole(), 8);
    EXPECT_EQ(TheTeamPositioning().FastestTeammate(), 0);
    EXPECT_FALSE(TheTeamPositioning().MoveToPos(Vector(10, 0), 5, 0, false, TeamPositioning::kNoPower));
    EXPECT_FALSE(TheTeamPositioning().IsBallPointSafe(Vector(10, 0), 0, false, 1, 0));
    EXPECT_FLOAT_EQ(TheOnBallQueries().MaxPassDistance(), 0);
    EXPECT_STREQ(TheFormationQueries().MyPlayerLabel(), "");
}

} // namespace
