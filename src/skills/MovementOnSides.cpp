// get_on_sides: an attacker waits on their offside line, out of offside.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/Movement.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"

namespace {

constexpr float kSideStepY = 32;
constexpr float kNearBall = 20;
constexpr float kDribbleRisk = 0.6f;

// Where the ball will be played from next: where the fastest teammate's
// dribble is expected to be stopped, else where it is now.
Vector NextBallPoint()
{
    Memory& m = *Mem;
    // With no teammate able to intercept, the ball is taken to be played from where it lies now.
    if (!TheTeamPositioning().FastestTeammateCanIntercept())
        return m.BallAbsolutePosition();
    const int fastest = TheTeamPositioning().FastestTeammate();
    return PredictDribbleStopPosition(fastest, SelectDribbleTargetForTeammate(fastest, true), kDribbleRisk, true);
}

} // namespace

void get_on_sides()
{
    Memory& m = *Mem;
    const float line = m.TheirOffsideLineX;
    TraceLog(10, "get_on_sides (%f)", static_cast<double>(line));
    TheVisualControl.RequestSeeBall(1, WithoutTurn, VW_Narrow);

    const Vector next = NextBallPoint();
    const Vector me = m.MyPos();
    const Vector ball = m.BallAbsolutePosition();
    const float active = m.offside_active_area_size;
    const bool nearBall = m.BallDistance() < kNearBall;

    if (TheTeamPositioning().TeammateFirstToBall() && std::fabs(me.y - ball.y) <= active && me.x - next.x < 2 + active
        && (2 * line - me.x) - ball.x > 2 + active) {
        TraceLog(10, "Try to avoid offside");
        // My x is kept, so the step is purely sideways toward the touchline on my side of the
        // ball.
        const Vector aside(me.x, me.y >= ball.y ? kSideStepY : -kSideStepY);
        TheTeamPositioning().MoveToPos(aside, nearBall ? 5 : 0, 0, true, TeamPositioning::kNoPower);
        return;
    }
    // The target is one metre short of their offside line, at my own y.
    const Vector onLine(line - 1, me.y);
    if (TheTeamPositioning().OpponentFirstToBall() && m.MyStamina() < 0.5f * m.stamina_max) {
        TraceLog(10, "We in defense or i too far from offside line, so move not fast");
        TheTeamPositioning().MoveToPos(onLine, 7, 0, false, 0.9f * m.MyStaminaIncMax());
        return;
    }
    // Otherwise the wide 30-degree tolerance avoids turning often, and near the ball a back
    // distance of 3 is allowed.
    TheTeamPositioning().MoveToPos(onLine, 30, nearBall ? 3 : 0, false, TeamPositioning::kNoPower);
}
