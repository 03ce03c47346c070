/*
 * Turns a scenario player type into formation bit masks. Roles are ORed as given. Lane codes map
 * to lane bits, and the two wing codes are settled on each call from the ball's y. Example: at y =
 * 5 the wing with the ball is right; at y = 0 it is left; with the ball unknown it is all lanes.
 */
#include "behaviour/ScenarioPlayerType.h"

#include "behaviour/ScenarioWorld.h"
#include "positioning/FormationData.h"

int PlayerTypeRoleMask(const ScenarioPlayerType& type)
{
    int mask = 0;
    for (const int role : type.roles)
        mask |= role;
    return mask;
}

int PlayerTypeSideMask(const ScenarioWorld& world, const ScenarioPlayerType& type)
{
    const PositionInfo& w = world.World();
    const bool ballKnown = w.BallPositionValid() != 0;
    const bool ballRight = ballKnown && w.BallY() > 0;
    int mask = 0;
    for (const int side : type.sides) {
        switch (side) {
        case ScenarioPlayerType::kCenter:
            mask |= PS_Centre;
            break;
        case ScenarioPlayerType::kLeft:
            mask |= PS_Left;
            break;
        case ScenarioPlayerType::kRight:
            mask |= PS_Right;
            break;
        case ScenarioPlayerType::kWingWithBall:
            mask |= !ballKnown ? PS_All : ballRight ? PS_Right : PS_Left;
            break;
        case ScenarioPlayerType::kWingWithoutBall:
            mask |= !ballKnown ? PS_All : ballRight ? PS_Left : PS_Right;
            break;
        default:
            mask |= PS_All;
            break;
        }
    }
    return mask;
}
