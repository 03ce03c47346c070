#ifndef QUORVANE_SKILLS_ONBALLQUERIES_H
#define QUORVANE_SKILLS_ONBALLQUERIES_H

#include "geometry/Vector.h"
#include "utility/ProviderSlot.h"

class Kick;

// What the skills ask of the on-ball decisions. The on-ball decisions
// implement it and start-up registers it; until then no shot scores, their
// goalie stays in his goal, no pass is long enough to look for, no opponent
// stands in a pass line, and the skills keep a kick state of their own.
class OnBallQueries {
public:
    virtual ~OnBallQueries() = default;

    // The chance (0..1) that a shot by teammate n from the point scores; the
    // side factor is the x sign of the goal attacked.
    virtual float ShootProbability(int n, float sideFactor, const Vector& from);
    // Their goalie is known, seen, and outside his goal zone for attack direction s.
    virtual bool OpponentGoalieOutOfGoal(float s) const;
    // The longest pass the pass evaluation considers.
    virtual float MaxPassDistance() const;
    // The confidence (0..1) of a pass along the line; opponent receives the
    // most dangerous opponent on it, 0 when none (and the answer is 1).
    virtual float PassConfBetweenPoints(const Vector& from, const Vector& to, int& opponent);
    // The kick-skills state of the on-ball decision maker: the set plays, the
    // goalie, the scenarios and every kick outside a dribble use it.
    virtual Kick& SharedKick();
};

// nullptr restores the answers given before the on-ball decisions are there.
inline void SetOnBallQueries(OnBallQueries* queries)
{
    ProviderSlot<OnBallQueries>::Set(queries);
}
inline OnBallQueries& TheOnBallQueries()
{
    return ProviderSlot<OnBallQueries>::Get();
}

#endif
