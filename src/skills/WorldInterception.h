#ifndef QUORVANE_SKILLS_WORLDINTERCEPTION_H
#define QUORVANE_SKILLS_WORLDINTERCEPTION_H

#include "worldmodel/InterceptionQueries.h"

// The interception's answers to the world model's look-ahead, for a world
// that is the agent's whole world model; any other world has nobody who
// reaches the ball.
class WorldInterception : public InterceptionQueries {
public:
    int FastestToBall(PositionInfo& world, bool mine) override;
    bool InterceptionResult(PositionInfo& world, bool mine, int n, int& cycles, Vector& point) override;
};

extern WorldInterception TheWorldInterception;

#endif
