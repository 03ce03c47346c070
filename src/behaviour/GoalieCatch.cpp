// The goalie: when he may catch, whether to wait a dash for it, the catch itself and his ball message.
#include "behaviour/GoalieState.h"

#include <cmath>

#include "coordination/SayMessageType.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

bool GoalieCanCatchNow(const GoalieState& state)
{
    const Memory& m = *Mem;
    return m.GoalieCanCatch() && m.CurrentTime - state.last_catch_time > m.catch_ban_cycle;
}

void GoalieCatch(GoalieState& state)
{
    Memory& m = *Mem;
    m.DebugLog(10, "Make catch!!!");
    m.goalie_catch(m.BallAngleFromBody());
    // Stamped even when the command is refused: the server's ban runs from
    // the attempt.
    state.last_catch_time = m.CurrentTime;
}

CatchDash PlanCatchDash(const Vector& meet)
{
    const Memory& m = *Mem;
    CatchDash dash;
    dash.power = m.maxpower;
    if (std::fabs(GetNormalizeAngleDeg(m.AbsoluteAngleTo(meet) - m.MyBodyAng())) > 15)
        dash.power = -m.maxpower;
    dash.ballNext = m.PredictBallPosition(1);
    dash.before = m.BallDistance();
    dash.after = Vector::Distance(dash.ballNext, m.PredictOwnPositionAfterDashes(1, dash.power, 0));
    return dash;
}

bool CatchDash::Better() const
{
    const float reach = 0.8f * Mem->catchable_area_l;
    return before > reach && after < reach;
}

void GoalieSayBall(GoalieState& /*state*/)
{
    Memory& m = *Mem;
    if (m.BallPositionValid() == 0 || m.BallVelocityValid() == 0)
        return;
    m.SayMessageOfType(SMT_BallPosVel);
}
