#ifndef QUORVANE_COORDINATION_SCENARIOMANAGER_H
#define QUORVANE_COORDINATION_SCENARIOMANAGER_H

#include "coordination/ScenarioMessages.h"
#include "geometry/Vector.h"

// The engine that runs the scenario file's plans as a team. It answers the
// team messages through ScenarioMessages, whose neutral answers it keeps
// for now: no scenario is loaded, none starts or runs.
class ScenarioManager : public ScenarioMessages {
public:
    ScenarioManager() = default;
    ~ScenarioManager() override = default;

    // Once per cycle in play on: 1 when a scenario started or keeps running.
    int TryStartScenario();
    // True when my action in the running scenario was issued this cycle.
    bool WorkScenario();
    // Where the running scenario sends teammate n; false when nowhere.
    bool ScenarioTargetForPlayer(int n, Vector& point, float& angleTolerance) const;
};

// The one engine, from start-up to exit.
extern ScenarioManager TheScenarioManager;

#endif
