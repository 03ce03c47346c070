#ifndef QUORVANE_ONBALL_ONBALLSERVICES_H
#define QUORVANE_ONBALL_ONBALLSERVICES_H

#include "skills/OnBallQueries.h"

// The on-ball decisions' answers to the skills, from the parts of the one
// decision maker.
class OnBallServices : public OnBallQueries {
public:
    float ShootProbability(int n, float sideFactor, const Vector& from) override;
    bool OpponentGoalieOutOfGoal(float s) const override;
    float MaxPassDistance() const override;
    Kick& SharedKick() override;
    float PassConfBetweenPoints(const Vector& from, const Vector& to, int& opponent) override;
};

extern OnBallServices TheOnBallServices;

// Their goalie is known, seen, and outside his goal zone for attack direction s.
bool IsOpponentGoalieOutOfGoal(float s);

#endif
