#ifndef QUORVANE_SKILLS_PLANNINGGUARD_H
#define QUORVANE_SKILLS_PLANNINGGUARD_H

#include "worldmodel/Command.h"
#include "worldmodel/PlayerInfo.h"

// Planning calls (a shot evaluation, a dribble target) may write a kick into
// the pending main command to predict the ball under it. While a query only
// asks, whatever was pending before must be what is pending after.
class PlanningGuard {
public:
    explicit PlanningGuard(PlayerInfo& world) : world_(world), saved_(*world.CurrentCommand) {}
    ~PlanningGuard() { *world_.CurrentCommand = saved_; }
    PlanningGuard(const PlanningGuard&) = delete;
    PlanningGuard& operator=(const PlanningGuard&) = delete;

private:
    PlayerInfo& world_;
    Command saved_;
};

#endif
