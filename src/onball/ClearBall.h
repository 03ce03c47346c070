#ifndef QUORVANE_ONBALL_CLEARBALL_H
#define QUORVANE_ONBALL_CLEARBALL_H

#include "geometry/Vector.h"
#include "skills/Kick.h"

// The sector a clear is aimed into, by where the ball is.
enum ClearType : int {
    CT_Defense = 0,
    CT_Midfield = 1,
    CT_Offense = 2,
    CT_Goal = 3,
};

struct ClearAngleChoice {
    float angle = 0;  // global degrees
    int type = CT_Defense;
};

// The clear part of the on-ball decision: when nothing better is possible
// the ball is kicked hard into the freest direction of its sector, after
// the gentler ways out when there is time for them.
class ClearBall : public virtual Kick {
public:
    ClearBall() = default;

    // forced: I am covered and must get rid of the ball at once, in one
    // kick. True when a kick was queued.
    bool ClearByType(bool forced);
    ClearAngleChoice FindClearAngle();

    // The freest direction of each sector, from my position.
    float DefenseClearAngle();
    float MidfieldClearAngle();
    float GoalClearAngle();
    float OffenseClearAngle();

    // The last clear's trace text.
    const char* LastMessage() const { return message; }

private:
    // The direction to the freest point of the chord between the points at
    // distance `reach` toward the two targets.
    float SectorClearAngle(const char* sector, const Vector& target1, const Vector& target2, float reach,
                           bool traceReach);
    // A midfielder's or forward's short kick past the nearest opponent of
    // the line 5 m ahead of the ball along my body; the point when it may go.
    bool CanKickForward(Vector& point) const;
    void WriteMessage(int type, float angle);

    char message[80] = {};
};

#endif
