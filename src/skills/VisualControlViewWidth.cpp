// VisualControl: how wide to look this cycle: narrow while the ball is at my feet or about
// to be, wider the farther away it is.
#include "runtime/Memory.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "skills/VisualDecision.h"
#include "utility/MyError.h"

namespace {

constexpr int kWidthLevel = 40;
// Beyond this many cycles their fastest player is no threat to a kick.
constexpr int kOpponentFarCycles = 3;
constexpr float kDangerousTackle = 0.7f;
constexpr float kCloseBall = 6;
constexpr float kTeammateBallNear = 10;

// Something near the ball could take it while I kick: stay narrow.
bool KickUnderThreat()
{
    const int o = Mem->ClosestOpponent();
    const Vector ball = Mem->BallAbsolutePosition();
    if (o != 0 && Mem->OpponentPositionValid(o) == 1 && Mem->BallKickableForOpponent(o, 0))
        return true;
    if (Mem->NumTeamlessPlayers() > 0 &&
        Vector::Distance(Mem->ClosestTeamlessPlayerPosition(), ball) <= Mem->kickable_area)
        return true;
    const float tackle = o != 0 ? Mem->GetOpponentTackleProb(Mem->ClosestOpponentToBall(), ball, true) : 0;
    return tackle > kDangerousTackle && Mem->InOwnPenaltyArea(Mem->MyPos());
}

// The pending kick sends the ball out of my reach.
bool KickSendsBallAway()
{
    const Command& kick = *Mem->CurrentCommand;
    Vector v = Mem->BallAbsoluteVelocity() +
               VectorFromPolar(Mem->BallKickRate() * kick.power, Mem->MyBodyAng() + kick.angle);
    if (v.Length() > Mem->ball_speed_max)
        v = v.ScaledToLength(Mem->ball_speed_max);
    const Vector ball = Mem->BallAbsolutePosition() + v;
    return Vector::Distance(ball, Mem->MyPos() + Mem->MyVel()) > Mem->MyKickableArea();
}

} // namespace

ViewWidth ChooseViewWidth()
{
    if (Mem->CurrentPlayMode == PM_BeforeKickOff)
        return VW_Wide;

    const bool kickable = Mem->BallKickable(0);
    const int theirs = TheTeamPositioning().FastestOpponent();
    if (kickable && Mem->CurrentCommand->type == CMD_kick &&
        (theirs == 0 || TheTeamPositioning().FastestOpponentCycles() > kOpponentFarCycles) && !KickUnderThreat() &&
        KickSendsBallAway()) {
        TraceLog(kWidthLevel, "visual control:After kick ball will leave me, opponents are not so danger, VW_Normal");
        return VW_Normal;
    }
    if (kickable) {
        TraceLog(kWidthLevel, "visual control:Ball is kickable, VW_Narrow");
        return VW_Narrow;
    }

    const int f = TheTeamPositioning().FastestTeammate();
    if ((f == Mem->MyNumber && TheTeamPositioning().FastestTeammateCycles() <= 2) ||
        (f != 0 && Mem->BallKickableForTeammate(f, 0) && Mem->BallDistance() < kTeammateBallNear)) {
        TraceLog(kWidthLevel,
                 "visual control:will have ball in 2 or less cycles (or tm control ball close to us), VW_Narrow");
        return VW_Narrow;
    }

    const float d = Mem->DistanceTo(Mem->PredictBallPositionWithPendingKick(1));
    if (d >= Mem->dist_to_wide_view) {
        TraceLog(kWidthLevel, "visual control:Ball is far away, VW_Wide");
        return VW_Wide;
    }
    if (d >= kCloseBall) {
        TraceLog(kWidthLevel, "visual control:Ball is more than 6 meters, VW_Normal");
        return VW_Normal;
    }
    TraceLog(kWidthLevel, "visual control:Ball is close, but not gonna interecpt VW_Narrow");
    return VW_Narrow;
}

void VisualControl::QueueViewWidth(int width)
{
    Command& pending = Mem->ViewCommand;
    if (width == Mem->CurrentViewWidth) {
        // A width chosen earlier this cycle and given up since must not go out.
        if (pending.ValidAt(Mem->CurrentTime) && pending.view_quality == Mem->CurrentViewQuality)
            pending.type = CMD_none;
        return;
    }
    Mem->change_view(Mem->CurrentViewQuality, width);
}
