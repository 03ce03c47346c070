// SetPlay: the dispatch by play mode and the handlers before kick-off and at half time.
#include <cmath>

#include "behaviour/SetPlay.h"
#include "positioning/BeginPositions.h"
#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "worldmodel/PlayMode.h"

namespace {

// Nearer to the begin position than this counts as there: the server puts
// me exactly there, the rest is my own estimate's noise.
constexpr float kAtBeginPosition = 2;

// To the begin position once; then face the centre spot and look around.
bool ToBeginPosition()
{
    if (Mem->DistanceTo(GetBeginPosition()) >= kAtBeginPosition) {
        MoveToBeginPosition();
    } else {
        Mem->turn(Mem->AngleTo(Vector(0, 0)));
        TheVisualControl.MakeVisualDecision();
    }
    return true;
}

} // namespace

bool SetPlay::ExecuteSetPlay()
{
    // The least dispatch until the set plays land: only the modes in which
    // players may move to their places have a handler.
    switch (Mem->CurrentPlayMode) {
    case PM_PlayOn: ClearScenario(); return false;
    case PM_BeforeKickOff: return BeforeKickOff();
    case PM_HalfTime: return HalfTime();
    default: return false;
    }
}

bool SetPlay::BeforeKickOff()
{
    return ToBeginPosition();
}

bool SetPlay::HalfTime()
{
    return ToBeginPosition();
}
