// The goalie: when he may catch, whether to wait a dash for it, the catch itself and his ball message.
#include "behaviour/GoalieState.h"

#include <cmath>

#include "coordination/SayMessageType.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"
#include "worldmodel/Command.h"


bool GoalieCanCatchNow(const GoalieState& state)
{
    const Memory& m = *Mem;
    // A catch is allowed only after more than catch_ban_cycle steps have passed since
    // last_catch_time, which GoalieCatch sets.
    return m.GoalieCanCatch() && m.CurrentTime - state.last_catch_time > m.catch_ban_cycle;
}

bool GoalieCatch(GoalieState& state)
{
    Memory& m = *Mem;
    const PositionInfo::CatchAim aim = m.AimCatchNow();
    // No command is sent when the aim fails, and false lets the caller try something else.
    if (!aim.reaches) {
        m.DebugLog(10, "GoalieCatch: the ball at %.0f lies outside the server's catch area",
                   static_cast<double>(m.BallAngleFromBody()));
        return false;
    }
    m.DebugLog(10, "Make catch!!!");
    m.goalie_catch(aim.direction);
    // The catch counts only if the current command is a catch valid at this Time; otherwise false,
    // and the ban time is left alone.
    if (!m.CurrentCommand->ValidAt(m.CurrentTime) || m.CurrentCommand->type != CMD_catch)
        return false;
    // The server's ban runs from every catch it receives, caught or not.
    state.last_catch_time = m.CurrentTime;
    return true;
}

bool TurnForCatch()
{
    Memory& m = *Mem;
    // Both positions are predicted one cycle ahead with no dash (power 0), so the turn aims at
    // where the ball will be.
    const Vector ball = m.PredictBallPosition(1);
    const Vector me = m.PredictOwnPositionAfterDashes(1, 0, 0);
    // If the ball will be beyond catchable_area_l, no turn can help, so nothing is sent.
    if (Vector::Distance(ball, me) > m.catchable_area_l)
        return false;
    const float turn = GetNormalizeAngleDeg((ball - me).Direction() - m.MyBodyAng());
    m.DebugLog(10, "Catch: the ball at %.0f is out of the server's catch range, turn %.0f first",
               static_cast<double>(m.BallAngleFromBody()), static_cast<double>(turn));
    m.turn(turn);
    return true;
}

CatchDash PlanCatchDash(const Vector& meet)
{
    const Memory& m = *Mem;
    CatchDash dash;
    dash.power = m.maxpower;
    // With the meet point more than 15 degrees off the body, it dashes backward at full power
    // instead of turning.
    if (std::fabs(GetNormalizeAngleDeg(m.AbsoluteAngleTo(meet) - m.MyBodyAng())) > 15)
        dash.power = -m.maxpower;
    dash.ballNext = m.PredictBallPosition(1);
    dash.before = m.BallDistance();
    const Vector meNext = m.PredictOwnPositionAfterDashes(1, dash.power, 0);
    dash.after = Vector::Distance(dash.ballNext, meNext);
    dash.catchableNext = m.AimCatch(dash.ballNext, meNext, m.MyBodyAng()).reaches;
    return dash;
}

bool CatchDash::Better() const
{
    const float reach = 0.8f * Mem->catchable_area_l;
    // For example, with catchable_area_l 2 the reach is 1.6, so a ball now at 2.1 and next at 1.2,
    // and catchable then, makes waiting a dash better.
    return before > reach && after < reach && catchableNext;
}

void GoalieSayBall(GoalieState& /*state*/)
{
    Memory& m = *Mem;
    // Nothing is said unless both the ball's position and its velocity have nonzero validity.
    if (m.BallPositionValid() == 0 || m.BallVelocityValid() == 0)
        return;
    m.SayMessageOfType(SMT_BallPosVel);
}
