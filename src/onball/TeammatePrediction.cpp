#include "onball/TeammatePrediction.h"

#include "skills/TeamPositioning.h"

namespace {

// A positioning object of the on-ball decisions' own, for when no team is
// registered: teammates are where the skills' team positioning puts them.
class LeastPositions : public Positioning {
public:
    Vector GetTeammatePosition(int n) override { return TheTeamPositioning().GetTeammatePosition(n); }
};

} // namespace

Positioning& TeammatePrediction::TeamPositions()
{
    static LeastPositions positions;
    return positions;
}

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
