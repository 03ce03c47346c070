#ifndef QUORVANE_WORLDMODEL_POSITIONINFO_H
#define QUORVANE_WORLDMODEL_POSITIONINFO_H

#include "worldmodel/PlayerInfo.h"

// Everything perceived: markers, lines, ball and players.
class PositionInfo : public PlayerInfo {
public:
    PositionInfo() = default;
    ~PositionInfo() override = default;

    // The perceived world's set-up once side and number are known.
    void Initialize();
    // Brings every object to the current cycle; once per new cycle before the decision.
    void UpdateWorldModel();

    void VerifyDash(float& power) override;
};

#endif
