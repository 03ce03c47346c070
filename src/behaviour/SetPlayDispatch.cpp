// SetPlay: the dispatch by play mode and the handlers before kick-off, at half time and at our goalie's free kick.
#include <cmath>

#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "positioning/BeginPositions.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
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

// Our restart with the ball at my feet, until our own set-play kicks are in:
// one kick, to the surest teammate a single kick reaches, else a clear. The
// referee calls a second touch before anyone else's a foul, so no dribble
// and no kick spread over cycles.
bool KickOnceAtOurRestart()
{
    Memory& m = *Mem;
    if (!m.BallKickable())
        return false;
    TheActions.FillPassTables();
    if (const PassOption* pass = TheActions.MostConfidentOption) {
        m.DebugLog(10, "SetPlay: our restart, one kick to tm %d", pass->Receiver());
        TheActions.SmartKickToGlobalAngle(pass->Speed(), m.AbsoluteAngleTo(pass->ReceivePoint()), KT_Fast);
    } else {
        m.DebugLog(10, "SetPlay: our restart, nobody to pass to: clear");
        TheActions.ClearByType(true);
    }
    return true;
}

} // namespace

bool SetPlay::ExecuteSetPlay()
{
    // The least dispatch until the set plays land: the modes in which
    // players may move to their places, and the kick at our restarts; the
    // rest is left to the main decision.
    switch (Mem->CurrentPlayMode) {
    case PM_PlayOn: ClearScenario(); return false;
    case PM_BeforeKickOff: return BeforeKickOff();
    case PM_HalfTime: return HalfTime();
    case PM_MyKickOff:
    case PM_MyKickIn:
    case PM_MyCornerKick:
    case PM_MyGoalKick:
    case PM_MyFreeKick:
    case PM_TheirOffside:
    case PM_TheirBackPass:
    case PM_TheirFreeKickFault:
    case PM_TheirCatchFault: return KickOnceAtOurRestart();
    case PM_MyGoalieCatch: return MyGoalieFreeKick();
    default: return false;
    }
}

bool SetPlay::MyGoalieFreeKick()
{
    // The field players' least part: to the start position for it, never to
    // the ball, which only the goalie kicks.
    Memory& m = *Mem;
    const Vector target = GetMyGoalieFreeKickPosition(m.MyNumber);
    if (go_to_point(target.x, target.y, 1, m.maxpower, DM_Never, false) == 1)
        face_only_body_to_ball();
    TheVisualControl.MakeVisualDecision();
    return true;
}

bool SetPlay::BeforeKickOff()
{
    return ToBeginPosition();
}

bool SetPlay::HalfTime()
{
    return ToBeginPosition();
}
