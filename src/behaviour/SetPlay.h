#ifndef QUORVANE_BEHAVIOUR_SETPLAY_H
#define QUORVANE_BEHAVIOUR_SETPLAY_H

#include "positioning/Positioning.h"
#include "worldmodel/SetPlayEvents.h"

// The set plays and the penalty shoot-out.
class SetPlay : public Positioning, public SetPlayEvents {
public:
    // The estimate of where teammates are is kept by the positioning object.
    Vector GetTeammatePosition(int /*n*/) override { return Vector(0, 0); }

    // The handler of the current play mode; true when it acted. In play on
    // it only drops the chosen scenario.
    bool ExecuteSetPlay();
    // Before kick-off (also after a goal) and at half time: to my begin position.
    bool BeforeKickOff();
    bool HalfTime();
    // Our goalie's free kick after his catch, for the field players.
    bool MyGoalieFreeKick();
    bool InPenaltyMode() const { return PenaltyMode; }

    // The referee starts the shoot-out at the goal of this side letter.
    void StartPenaltyMode(char side) override;
    // The play mode changed: a chosen set-play scenario no longer applies.
    void ClearScenario() override;

    bool PenaltyMode = false;
    // x sign of the goal in use: -1 our own goal, +1 theirs.
    int PenaltySign = 1;
    int OurPenaltyKicks = 0;
    int TheirPenaltyKicks = 0;
    bool ScenarioIsChosen = false;
    // The world model's own and opponents' penalty areas are exchanged.
    bool PenaltyAreasExchanged = false;
};

extern SetPlay TheSetPlay;

#endif
