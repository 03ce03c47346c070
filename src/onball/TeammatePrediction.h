#ifndef QUORVANE_ONBALL_TEAMMATEPREDICTION_H
#define QUORVANE_ONBALL_TEAMMATEPREDICTION_H

#include "geometry/Vector.h"
#include "positioning/Positioning.h"
#include "utility/ProviderSlot.h"

// What the on-ball decisions ask of the team behaviour: its positioning
// object (formation, fastest players, offside and pass-line tests), and
// about teammates where each one is taken to be, where he is heading and the
// point a pass should lead him to. The team behaviour implements it and
// start-up registers it. Until then the positioning object is one of its
// own, every teammate stays where the skills' team positioning takes him to
// be, and a pass meets him there at 1.4.
class TeammatePrediction {
public:
    // The arrival speed of a pass to a teammate who stands at his target.
    static constexpr float kStandingPassSpeed = 1.4f;

    virtual ~TeammatePrediction() = default;

    // The team's positioning object, whose per-cycle analysis the decision ran.
    virtual Positioning& TeamPositions();

    // Where teammate n is taken to be.
    virtual Vector GetTeammatePosition(int n);
    // Where teammate n is heading this cycle.
    virtual Vector GetTmPredictPos(int n);
    // The point a pass should lead teammate n to, and the ball speed there.
    virtual Vector GetSmartPassPoint(int n, float& speed);
};

// nullptr restores the answers given before the team behaviour is there.
inline void SetTeammatePrediction(TeammatePrediction* prediction)
{
    ProviderSlot<TeammatePrediction>::Set(prediction);
}
inline TeammatePrediction& TheTeammatePrediction()
{
    return ProviderSlot<TeammatePrediction>::Get();
}

#endif
