// Experiments: the through pass, the interception timing, the dribble count, the walk home, the tackle trials, clearing, lining up and the scenarios.
#include <cmath>

#include "uncalled/Experiments.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "behaviour/ScenarioManager.h"
#include "onball/Actions.h"
#include "onball/ThroughPassState.h"
#include "positioning/Offside.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

namespace {

// With 20 trials, tackleTrial runs 0..19, the direction steps 18 degrees from 0 to 342 and the
// spot's distance from 0.5 to 2.4 m.
constexpr int kTackleTrials = 20;
constexpr float kTacklePower = 50;
// Nearer than this to the trial's spot counts as there.
constexpr float kAtSpot = 0.2f;

bool IAmGoalie()
{
    return Mem->MyNumber == Mem->goalie_number;
}

// The common start of the experiments: without my position or the ball a
// scan, out of play the set plays. True when the cycle is done.
bool ScanOrSetPlay()
{
    Memory& m = *Mem;
    if (m.MyPosValid() == 0 || m.BallPositionValid() == 0) {
        scan_field_with_body();
        return true;
    }
    // Returns the set play's answer, so a handled set play ends the cycle for the caller.
    return TheSetPlay.ExecuteSetPlay();
}

bool IAmFastest()
{
    return ThePlayPosition.FastestTeammate() == Mem->MyNumber;
}

} // namespace

void ThroughPassExperiment()
{
    Memory& m = *Mem;
    if (IAmGoalie())
        return;
    // Offside and predicted teammate positions are updated before the scan check, so they run
    // every cycle for every non-goalie.
    Offside();
    ThePlayPosition.UpdateTmPredictPos();
    if (ScanOrSetPlay())
        return;
    if (m.MySide != 'l') {
        face_neck_and_body_to_ball();
        return;
    }
    ThroughPassState& through = TheThroughPassState;
    // Number 2 with the ball first continues a through pass already under way, else tries to begin
    // one, and only when both fail watches the ball.
    if (m.MyNumber == 2 && m.BallKickable()) {
        if (!through.KickInThroughPass() && !through.BeginThroughPass())
            face_neck_and_body_to_ball();
        return;
    }
    if (m.MyNumber == 3 && through.GoInThroughPass())
        return;
    if (IAmFastest())
        get_ball();
    else
        face_neck_and_body_to_ball();
}

void TestActiveCanGetThere(const Vector& point, const Vector& ballPosition, const Vector& ballVelocity)
{
    Memory& m = *Mem;
    if (m.DistanceTo(point) > 1) {
        go_to_point(point.x, point.y, 1, m.maxpower, DM_Never, false);
        return;
    }
    // The same ball and my own state go to both ActiveCanGetThere and GetInterceptionPoints, so
    // their logged results can be compared; only the root count of the second is logged.
    const InterceptInfo reach =
        m.ActiveCanGetThere(m.maxpower, m.max_int_lookahead, ballPosition, ballVelocity, m.MySide, m.MyNumber,
                            m.MyPos(), m.MyVel(), m.MyBodyAng(), true, true);
    m.DebugLog(10, "ActiveCanGetThere: pos of intercept (%.6f,%.6f); cycles=%.0f", AsDouble(reach.pos.x),
               AsDouble(reach.pos.y), AsDouble(static_cast<float>(reach.numCyc)));
    InterceptProblem problem;
    problem.ballPos = ballPosition;
    problem.ballVel = ballVelocity;
    problem.myPos = m.MyPos();
    problem.myVel = m.MyVel();
    problem.myBodyAng = m.MyBodyAng();
    problem.myStamina = m.MyStamina();
    problem.myEffort = m.MyEffort();
    problem.myRecovery = m.MyRecovery();
    InterceptInfo roots[4];
    const int count = m.GetInterceptionPoints(m.maxpower, roots, problem);
    m.DebugLog(10, "Number of roots:%.0f", AsDouble(static_cast<float>(count)));
}

void TEST_DRIBBLE()
{
    Memory& m = *Mem;
    ExperimentState& s = TheExperimentState;
    if (m.MySide != 'l') {
        if (m.BallKickable())
            clear_ball();
        return;
    }
    if (!m.BallKickable()) {
        get_ball();
        return;
    }
    const Vector goal(52.5f, 0);
    // The first kickable cycle creates the dribble and snapshots the command counters, so the
    // ratio counts only commands since then. Example: 30 dashes and 10 kicks log 3.00.
    if (!s.testDribble) {
        s.testDribble.emplace(goal, 0.5f);
        s.dashesBefore = m.DashesSent;
        s.kicksBefore = m.KicksSent;
    }
    s.testDribble->SetTarget(goal);
    s.testDribble->GoBaby(0, 1);
    const int dashes = m.DashesSent - s.dashesBefore;
    const int kicks = m.KicksSent - s.kicksBefore;
    // With no kicks yet the ratio is logged as 0 rather than divided by zero.
    m.DebugLog(10, "TEST_DRIBBLE: dash/kick=%.2f (dash=%.0f; kick=%.0f)",
               AsDouble(kicks > 0 ? static_cast<float>(dashes) / static_cast<float>(kicks) : 0.0f),
               AsDouble(static_cast<float>(dashes)), AsDouble(static_cast<float>(kicks)));
}

void HomePositionExperiment()
{
    Memory& m = *Mem;
    if (m.MyNumber == 1)
        return;
    ExperimentState& s = TheExperimentState;
    // The formation is built on the first call and kept in the shared state for every later cycle.
    if (!s.homeFormation)
        s.homeFormation.emplace();
    const Vector home = s.homeFormation->GetHomePosition(m.MyNumber);
    go_to_point(home.x, home.y, 1, 100, DM_Never, false);
}

void TackleExperiment()
{
    Memory& m = *Mem;
    // While a tackle is in progress no command is issued.
    if (m.MyTackling()) {
        m.DebugLog(10, "I`m tackling, so wait");
        return;
    }
    if (m.MyPosValid() == 0 || m.BallPositionValid() == 0) {
        scan_field_with_body();
        return;
    }
    ExperimentState& s = TheExperimentState;
    const int k = s.tackleTrial;
    const float direction = 18.0f * static_cast<float>(k);
    const Vector ball = m.BallAbsolutePosition();
    // Example: trial k = 5 gives direction 90 and a spot 1.0 m from the ball, opposite that
    // direction, so facing 90 degrees from the spot faces the ball.
    const Vector spot = ball - VectorFromPolar(0.5f + 0.1f * static_cast<float>(k), direction);
    if (m.DistanceTo(spot) > kAtSpot) {
        go_to_point(spot.x, spot.y, kAtSpot, m.maxpower, DM_Never, false);
        return;
    }
    // The tackle waits until my body is within 1 degree of the trial's direction; each turn uses
    // the normalized difference.
    if (std::fabs(GetNormalizeAngleDeg(direction - m.MyBodyAng())) > 1) {
        m.turn(GetNormalizeAngleDeg(direction - m.MyBodyAng()));
        return;
    }
    m.DebugLog(10, "Tackel with probability %.4f (num=%.0f)", AsDouble(m.GetTackleProb(ball, m.MyPos(), m.MyBodyAng())),
               AsDouble(static_cast<float>(k)));
    m.tackle(kTacklePower);
    // The trial advances only after a tackle is sent, wrapping from 19 back to 0.
    s.tackleTrial = (k + 1) % kTackleTrials;
}

void ClearingExperiment()
{
    Memory& m = *Mem;
    if (IAmGoalie() || ScanOrSetPlay())
        return;
    if (m.BallKickable())
        clear_ball();
    else
        face_neck_and_body_to_ball();
}

void LineUpExperiment()
{
    Memory& m = *Mem;
    if (IAmGoalie())
        return;
    if (m.BallKickable()) {
        clear_ball();
        return;
    }
    // Players stand 5 m apart on the line y = -15; number 4, for example, goes to (-10, -15).
    const Vector place(5.0f * static_cast<float>(m.MyNumber) - 30, -15);
    if (!ThePlayPosition.MoveToPos(place, 30, 3, true))
        m.DebugLog(10, "Already at target pos");
}

void ScenarioExperiment()
{
    Memory& m = *Mem;
    if (IAmGoalie())
        return;
    ThePlayPosition.UpdateTmPredictPos();
    if (ScanOrSetPlay())
        return;
    if (m.MySide != 'l') {
        ThePlayPosition.DefenseBehavior();
        return;
    }
    // A kick to myself already under way takes the whole cycle.
    if (ContinueKickToMyself())
        return;
    if (!TheScenarioManager.WorkScenario() && m.BallKickable())
        stop_ball();
    // Only the fastest teammate uses the default vision and neck choice; everyone else scans.
    if (!IAmFastest())
        scan_field();
    else
        DefaultNeckAction();
}
