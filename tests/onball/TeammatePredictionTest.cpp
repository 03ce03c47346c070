/*
 * Checks that TeammatePrediction, with only a TeamPositioning provider installed, answers the
 * current, predicted and pass-point position queries with the provider's position and reports a
 * pass speed of 1.4.
 */
#include <gtest/gtest.h>

#include "onball/TeammatePrediction.h"
#include "support/Providers.h"

namespace {

// Teammate n stands at (n, -n).
struct NumberedPositions : TeamPositioning {
    Vector GetTeammatePosition(int n) override { return Vector(static_cast<float>(n), static_cast<float>(-n)); }
};

TEST(TeammatePrediction, WithoutTheTeamBehaviourTeammatesStayWhereTheTeamPositioningTakesThem)
{
    NumberedPositions positions;
    ScopedProvider<TeamPositioning> scoped(positions);
    TeammatePrediction& team = TheTeammatePrediction();
    EXPECT_EQ(team.GetTeammatePosition(3), Vector(3, -3));
    EXPECT_EQ(team.GetTmPredictPos(4), Vector(4, -4));
    float speed = 0;
    EXPECT_EQ(team.GetSmartPassPoint(6, speed), Vector(6, -6));
    EXPECT_FLOAT_EQ(speed, 1.4f);
}

}  // namespace
