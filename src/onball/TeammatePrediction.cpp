#include "onball/TeammatePrediction.h"

#include "skills/TeamPositioning.h"

Vector TeammatePrediction::GetTeammatePosition(int n)
{
    return TheTeamPositioning().GetTeammatePosition(n);
}

Vector TeammatePrediction::GetTmPredictPos(int n)
{
    return TheTeamPositioning().GetTeammatePosition(n);
}

Vector TeammatePrediction::GetSmartPassPoint(int n, float& speed)
{
    speed = kStandingPassSpeed;
    return TheTeamPositioning().GetTeammatePosition(n);
}
