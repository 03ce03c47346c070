#ifndef QUORVANE_SKILLS_PLANNINGGUARD_H
#define QUORVANE_SKILLS_PLANNINGGUARD_H

#include "skills/Kick.h"
#include "worldmodel/Command.h"
#include "worldmodel/PlayerInfo.h"

// Planning calls (a shot evaluation, a dribble target) may write a kick into
// the pending main command to predict the ball under it. While a query only
// asks, whatever was pending before must be what is pending after; with a
// kick state, its remembered request too, so that a continued kick and the
// kick-in-progress test see the kick really made.
class PlanningGuard {
public:
    explicit PlanningGuard(PlayerInfo& world) : world_(world), saved_(*world.CurrentCommand) {}
    PlanningGuard(PlayerInfo& world, Kick& kick)
        : world_(world), saved_(*world.CurrentCommand), kick_(&kick), savedKick_(kick)
    {
    }
    ~PlanningGuard()
    {
        *world_.CurrentCommand = saved_;
        if (kick_ != nullptr)
            *kick_ = savedKick_;
    }
    PlanningGuard(const PlanningGuard&) = delete;
    PlanningGuard& operator=(const PlanningGuard&) = delete;

private:
    PlayerInfo& world_;
    Command saved_;
    Kick* kick_ = nullptr;
    Kick savedKick_;
};

#endif
