// SetPlay: the dispatch by play mode, the handlers before kick-off, at half time, at their kick-off and in the fault modes.
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "positioning/BeginPositions.h"
#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "skills/VisualDecision.h"
#include "utility/MyError.h"
#include "worldmodel/PlayMode.h"

namespace {

// Nearer to the begin position than this counts as there: the server puts
// me exactly there, the rest is my own estimate's noise.
constexpr float kAtBeginPosition = 2;

} // namespace

bool SetPlay::ExecuteSetPlay()
{
    const int mode = Mem->CurrentPlayMode;
    if (mode == PM_PlayOn) {
        ClearScenario();
        return false;
    }
    const auto start = startPositions.find(mode);
    CurrentStartPosition = start == startPositions.end() ? nullptr : start->second;
    const auto handler = handlers.find(mode);
    if (handler == handlers.end()) {
        MyError("Not know type of play mode");
        return false;
    }
    return (this->*(handler->second))();
}

bool SetPlay::BeforeKickOff()
{
    Memory& m = *Mem;
    if (m.DistanceTo(GetBeginPosition()) >= kAtBeginPosition) {
        MoveToBeginPosition();
    } else {
        m.turn(m.AngleTo(Vector(0, 0)));
        TheVisualControl.MakeVisualDecision();
    }
    return true;
}

bool SetPlay::HalfTime()
{
    MoveToBeginPosition();
    return true;
}

bool SetPlay::TheirKickOff()
{
    DefaultNeckAction();
    return true;
}

bool SetPlay::MyFaultMode()
{
    Mem->DebugLog(10, "We in my fault mode");
    return TheirSetPlay();
}

bool SetPlay::TheirFaultMode()
{
    Mem->DebugLog(10, "We in their fault mode");
    return MyFreeKick();
}
