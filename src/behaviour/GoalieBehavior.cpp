// The goalie's decisions: the cycle in and out of play, and in a shoot-out penalty.
#include <cmath>

#include "behaviour/GoalieGeometry.h"
#include "behaviour/GoalieKickOff.h"
#include "behaviour/GoalieState.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "positioning/FormationData.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

namespace {

constexpr float kOwnGoal = 1;

void DefendOwnGoalLine(GoalieState& state)
{
    DefendGoalLine(state, GetDefndDist(state, Mem->BallAbsolutePosition()), kOwnGoal);
}

// Catch now, or dash once when the shot comes nearer to my hands next cycle.
// A catch the server cannot execute now is never sent: a ball within
// kicking reach is left to the clear (false), else I turn so that the next
// cycle's catch is one it can (false when even that would not do).
bool CatchStep(GoalieState& state, float goalSign, int opponent, bool penalty)
{
    Memory& m = *Mem;
    if (!m.AimCatchNow().reaches)
        return !m.BallKickable(0) && TurnForCatch();
    if (m.BallVelocityValid() < 0.9f || !IsShoot(state, goalSign) ||
        (opponent != 0 && m.OpponentDistanceTo(opponent, m.PredictBallPosition(1)) < 3)) {
        return GoalieCatch(state);
    }
    const CatchDash dash = PlanCatchDash(GetShootInterceptPoint(state, goalSign));
    const float goalX = m.pitch_length / 2 - 0.5f;
    const bool inFront = goalSign > 0 ? dash.ballNext.x > -goalX : dash.ballNext.x < goalX;
    if (dash.Better() && inFront) {
        m.DebugLog(10, "Catch will be better in next cycle");
        m.dash(dash.power);
        return true;
    }
    if (penalty)
        m.DebugLog(10, "Second call catch(dist befor=%.2f; after=%.2f)", static_cast<double>(dash.before),
                   static_cast<double>(dash.after));
    else
        m.DebugLog(10, "Second call catch");
    return GoalieCatch(state);
}

void ClearAtMyFeet()
{
    Mem->DebugLog(10, "Ball is kickable, so clear ball");
    TheActions.ClearByType(true);
}

// Out of play: to the kick-off place, the free kick after our catch, else
// keep the line.
void OutOfPlay(GoalieState& state)
{
    Memory& m = *Mem;
    switch (m.CurrentPlayMode) {
    case PM_BeforeKickOff: m.move(-48, 0); return;
    case PM_MyGoalieCatch: return;  // GoalieKickOff has acted
    case PM_MyGoalKick:
        // A defender takes it; a tired goalie rests meanwhile.
        if (TheSetPlay.Recovery()) {
            scan_field_with_body();
            return;
        }
        break;
    default: break;
    }
    DefendOwnGoalLine(state);
    GoalieScan(state);
}

void PlayOn(GoalieState& state)
{
    Memory& m = *Mem;
    const PlayPosition& team = ThePlayPosition;
    const int opponent = m.ClosestOpponentToBall();
    if (GoalieCanCatchNow(state) && CatchStep(state, kOwnGoal, opponent, false)) {
        // caught, or on the way to a catch
    } else if (m.BallKickable(0)) {
        ClearAtMyFeet();
    } else if (m.BallVelocityValid() == 0) {
        m.DebugLog(10, "Ball velocity not valid, so just guard line");
        DefendOwnGoalLine(state);
    } else {
        const int fastest = team.FastestOpponent();
        const bool canIntercept = CanIntercept(state);
        if (canIntercept && team.FastestTeammateInterceptPoint().x > m.MyX() + 3 &&
            (fastest == 0 || m.OpponentPositionValid(fastest) > 0.97f)) {
            m.DebugLog(10, "I`m fastest in first check, so go to ball");
            get_ball();
        } else if (IsShoot(state, kOwnGoal)) {
            const Vector meet = GetShootInterceptPoint(state, kOwnGoal);
            m.DebugLog(10, "Shoot to point (%.2f,%.2f)", static_cast<double>(meet.x), static_cast<double>(meet.y));
            GoToKeeperLinePoint(state, meet);
        } else if (canIntercept) {
            m.DebugLog(10, "I`m fastest, so go to ball");
            get_ball();
        } else {
            m.DebugLog(10, "Need defend goal line");
            DefendOwnGoalLine(state);
        }
    }

    m.DebugLog(10, "Goalie - scanning");
    GoalieScan(state);
    GoalieSayBall(state);

    // An unsure ball velocity: hear the midfielder on the ball's wing.
    if (m.BallVelocityValid() < 1) {
        const int wing = team.FirstWithRole(PR_Midfielder, m.BallFlank());
        m.DebugLog(10, "Try liset %.0f tm (wing midfielder)", static_cast<double>(wing));
        if (wing != 0)
            m.attentionto(wing);
    }
}

} // namespace

void GoalieBehavior(GoalieState& state)
{
    GoalieKickOff(state);
    if (Mem->CurrentPlayMode != PM_PlayOn)
        OutOfPlay(state);
    else
        PlayOn(state);
}

void PenaltyBehavior(GoalieState& state, float d, float goalSign)
{
    Memory& m = *Mem;
    const int opponent = m.ClosestOpponentToBall();
    if (m.GetBall().is_catchable() != 0 && CatchStep(state, goalSign, opponent, true)) {
        // caught, or on the way to a catch
    } else if (m.BallKickable(0)) {
        ClearAtMyFeet();
    } else if (m.BallVelocityValid() == 0) {
        m.DebugLog(10, "PenaltyBehavior:Ball velocity not valid, so just guard line");
        DefendGoalLine(state, d, goalSign);
    } else if (IsShoot(state, goalSign)) {
        m.DebugLog(10, "PenaltyBehavior:was shoot");
        if (m.MyInterceptionValid()) {
            get_ball();
        } else {
            const Vector meet = GetSimpleInterceptionPoint(state);
            m.DebugLog(10, "Can not go intercept, so just go simple intercept");
            ThePlayPosition.MoveToPos(meet, 15, 20, true);
        }
    } else if (CanIntercept(state)) {
        m.DebugLog(10, "PenaltyBehavior:I`m fastest, so go to ball");
        get_ball();
    } else {
        m.DebugLog(10, "PenaltyBehavior:Need defend goal line");
        DefendGoalLine(state, d, goalSign);
    }
    m.DebugLog(10, "Goalie - scanning");
    GoalieScan(state);
}
