// The goalie: when he may catch, the catch itself and his ball message.
#include "behaviour/GoalieState.h"
#include "coordination/SayCursor.h"
#include "coordination/SayMessageType.h"
#include "runtime/Memory.h"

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

void GoalieSayBall(GoalieState& /*state*/)
{
    Memory& m = *Mem;
    if (m.BallPositionValid() == 0 || m.BallVelocityValid() == 0)
        return;
    char message[Communicate::kSayMessageRoom] = {};
    SayCursor cursor(message);
    cursor << SMT_BallPosVel;
    m.EncodeBallPosition(cursor);
    m.EncodeBallVelocity(cursor);
    m.QueueSayMessage(message);
}
