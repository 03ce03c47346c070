/*
 * Makes one cycle's decision for a field player and passes the goalie on to GoalieBehavior. The
 * checks run in a fixed order, and the first that acts ends the cycle: tackle lock, a set-play
 * kick still in progress, goalie, unknown own position, off the pitch, unsure ball, set play, ball
 * leaving the pitch, on-ball actions and scenarios, low stamina, offside, then play without the
 * ball. TheMainDecisionState carries LastSetPlayTime and the off-pitch turning state between
 * cycles.
 */
#include "behaviour/MainDecision.h"

#include <cmath>

#include "behaviour/GoalieState.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/ScenarioManager.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "worldmodel/PlayMode.h"

MainDecisionState TheMainDecisionState;

namespace {

// Beside the pitch I run 30 m beyond the touch line, turning after every
// stretch of this many steps, until I am back on it.
constexpr float kTouchLineY = 34;
constexpr float kOffPitchTargetY = 64;
constexpr int kOffPitchStretch = 10;
constexpr float kSureBall = 0.7f;
constexpr float kTackleProbability = 0.75f;

bool OffThePitch(MainDecisionState& s)
{
    Memory& m = *Mem;
    if (m.PitchRect.IsInside(m.MyPos()) || m.BallKickable(0) || m.CurrentPlayMode != PM_PlayOn ||
        std::fabs(m.MyY()) <= kTouchLineY)
        return false;
    m.DebugLog(10, "I`m outside of field, so go to field");
    if (m.CurrentTime - s.OffPitchSignTime > kOffPitchStretch) {
        s.OffPitchSignTime = m.CurrentTime;
        s.OffPitchSign = -s.OffPitchSign;
    }
    ThePlayPosition.MoveToPos(Vector(m.MyX(), static_cast<float>(s.OffPitchSign) * kOffPitchTargetY), 5, 0, true);
    return true;
}

// The ball will leave the pitch before anyone can play it.
bool BallLeavesThePitch()
{
    const PlayPosition& team = ThePlayPosition;
    // The teammates' interception point lies off the pitch by the given margin, and the opponents
    // either cannot intercept or would also do so off the pitch.
    return team.FastestTeammateCanIntercept() && !Mem->InPitch(team.FastestTeammateInterceptPoint(), -2) &&
           (!team.FastestOpponentCanIntercept() || !Mem->InPitch(team.FastestOpponentInterceptPoint(), -3));
}

void RestWhileTheBallLeaves()
{
    Memory& m = *Mem;
    m.DebugLog(10, "Think that ball will be outside of field, so rest");
    const float p = m.GetTackleProb(m.BallAbsolutePosition(), m.MyPos(), m.MyBodyAng());
    // The tackle is tried only in our own half, with a sure ball, a probability above 0.75 and the
    // ball not kickable. The power's sign follows whether the body faces more than 90 degrees off
    // the x axis.
    if (m.MyX() < 0 && m.BallPositionValid() == 1 && p > kTackleProbability && !m.BallKickable(0)) {
        m.DebugLog(10, "Make tackle with probability %.2f", static_cast<double>(p));
        m.tackle(std::fabs(m.MyBodyAng()) > 90 ? -100 : 100);
        return;
    }
    ThePlayPosition.GoToHomePosition(Positioning::MyHome(), 0.3f * m.maxpower);
}

void TraceTheirGoalie()
{
    Memory& m = *Mem;
    const int goalie = m.TheirGoalieNumber;
    // This only writes to the log, and only past x 20 with a known goalie number.
    if (m.MyX() <= 20 || goalie == 0)
        return;
    const float conf = m.OpponentPositionValid(goalie);
    const Vector at = conf != 0 ? m.OpponentAbsolutePosition(goalie) : Vector(0, 0);
    m.DebugLog(10, "GOALIE NUMBER=%.0f (pos val=%.2f); pos=(%.2f;%.2f)", static_cast<double>(goalie),
               static_cast<double>(conf), static_cast<double>(at.x), static_cast<double>(at.y));
}

} // namespace

bool MainDecision()
{
    Memory& m = *Mem;
    MainDecisionState& s = TheMainDecisionState;

    // Where a plan starts: the teammate prediction first tries to start a scenario.
    ThePlayPosition.UpdateTmPredictPos();

    if (m.MyTackleExpires() > 0) {
        m.DebugLog(10, "NUM CYCLES TO STOP TACKLE: %d", m.MyTackleExpires());
        return false;
    }

    // A multi-kick a set play began goes on once play is on, but not across
    // a stopped-clock step.
    if (TheActions.KickInProgress() && s.LastSetPlayTime == m.CurrentTime - 1 && m.CurrentTime.stopped == 0) {
        m.DebugLog(10, "Kick in progress:: continue kick, that was started last set play (%.0f %.0f)",
                   static_cast<double>(s.LastSetPlayTime.cycle), static_cast<double>(s.LastSetPlayTime.stopped));
        TheActions.ContinueKick();
        // Restamping keeps the condition true next cycle, so the kick goes on until it ends.
        s.LastSetPlayTime = m.CurrentTime;
        return true;
    }

    // The goalie is handled before the position, off-pitch and ball checks, so none of them apply
    // to him.
    if (m.MyNumber == m.goalie_number) {
        GoalieBehavior(TheGoalieState);
        return true;
    }

    if (m.MyPosValid() == 0) {
        m.DebugLog(10, "I don't know my position, so I scan field");
        scan_field_with_body();
        return true;
    }

    if (OffThePitch(s))
        return false;

    if (m.BallPositionValid() < kSureBall) {
        m.DebugLog(10, "Ball position not valid.Scanning field");
        TheVisualControl.SearchBall(10, "Ball position not valid.Scanning field");
        return true;
    }

    if (TheSetPlay.ExecuteSetPlay()) {
        // This stamp is what allows a kick begun by the set play to continue next cycle.
        s.LastSetPlayTime = m.CurrentTime;
        return true;
    }

    if (BallLeavesThePitch()) {
        RestWhileTheBallLeaves();
        return false;
    }

    TraceTheirGoalie();

    // Kicks to myself come first, then ball handling, then scenarios.
    if (ContinueKickToMyself() || TheActions.HandleBall() != 0 || TheScenarioManager.WorkScenario())
        return false;

    if (m.MyStamina() < m.EffortDecStamina) {
        recover();
        return false;
    }

    // An opponent's line is only as sure as his position: allow a wider margin
    // for the ball's line and before the last third.
    const float margin = m.TheirOffsideLinePlayer == 0 || m.MyX() < 35 ? 1.0f : 0.5f;
    // For example, with the line at 30 and me at x 29.2 before x 35, the margin is 1, so 29.2 > 29
    // counts as offside.
    if (m.MyX() > m.TheirOffsideLineX - margin) {
        if (ThePlayPosition.FastestTeammate() == m.MyNumber) {
            m.DebugLog(10, "I am in offside but I can get ball! So go to it");
            get_ball();
        } else {
            m.DebugLog(10, "Mode: get on side");
            get_on_sides();
        }
        return false;
    }

    // The flag is cleared only on this path into positioning without the ball.
    m.kick_to_myself = false;
    return ThePlayPosition.PlayWithoutBall();
}
