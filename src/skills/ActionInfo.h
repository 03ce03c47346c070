#ifndef QUORVANE_SKILLS_ACTIONINFO_H
#define QUORVANE_SKILLS_ACTIONINFO_H

#include "worldmodel/PositionInfo.h"

// Interception results for every player.
class ActionInfo : public PositionInfo {
public:
    ActionInfo() = default;
    ~ActionInfo() override = default;

    // The interception records and tables.
    void Initialize();
};

#endif
