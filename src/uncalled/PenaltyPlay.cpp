// Experiments: the penalty taker with his look, and the trace of the pass confidences to each teammate.
#include <cmath>

#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "geometry/Intersections.h"
#include "onball/Actions.h"
#include "onball/MicroKicks.h"
#include "onball/OnBallServices.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "uncalled/Experiments.h"
#include "utility/NumericUtils.h"
#include "worldmodel/PlayMode.h"

// Process-wide experiment state. Its penaltyDribble is built on the first dribbling call of
// PenaltyPlay and is reused on every later call, so its settings carry over between cycles.
ExperimentState TheExperimentState;

namespace {

// Goal selector handed to the shoot, goalie-out and dribble calls below.
constexpr float kTheirGoal = 1;
// Ball confidence at or above which PenaltyPlayLook turns the neck to the goalie instead of the
// ball.
constexpr float kSureBall = 0.95f;

} // namespace

// Takes one penalty step and answers true once a command is chosen. It answers false only when the
// player or the ball is not localised, after a scan. The checks run in order: localisation, a
// non-playing mode, getting the ball, a kick under way, a confident shot, a dribble to (52,0), a
// dance with the goalie out, and last a shot at the safer post.
bool PenaltyPlay()
{
    Memory& m = *Mem;
    if (m.MyPosValid() == 0 || m.BallPositionValid() == 0) {
        scan_field_with_body();
        m.DebugLog(10, "PenaltyPlay:find ball or myself");
        DefaultNeckAction();
        return false;
    }
    // Outside play-on and the own kick-off, the player only moves to (-10,0).
    if (m.CurrentPlayMode != PM_PlayOn && m.CurrentPlayMode != PM_MyKickOff) {
        m.move(-10, 0);
        return true;
    }
    const int goalie = m.TheirGoalieNumber;
    // Confidence stays 0 when the goalie number is unknown (0), which also skips the position
    // trace.
    const float goalieConf = goalie != 0 ? m.OpponentPositionValid(goalie) : 0;
    m.DebugLog(10, "PenaltyPlay: goalie %.0f; conf = %.2f", AsDouble(static_cast<float>(goalie)), AsDouble(goalieConf));
    if (goalieConf > 0) {
        const Vector at = m.OpponentAbsolutePosition(goalie);
        m.DebugLog(10, "PenaltyPlay: his pos (%.2f;%.2f)", AsDouble(at.x), AsDouble(at.y));
    }
    if (!m.BallKickable()) {
        m.DebugLog(10, "PenaltyPlay: ball not kickable -> get_ball");
        get_ball();
        return true;
    }
    // A kick sequence already under way is continued before anything new is chosen.
    if (ContinueKickToMyself())
        return true;
    // Taken before the shot test, but used only to set the dribble risk and to allow the dance.
    const bool out = IsOpponentGoalieOutOfGoal(kTheirGoal);
    if (TheActions.GetMyShootProbability(kTheirGoal, ShootSkills::Shoot::kUsualStart) >
        TheActions.GetShootConfThreshold()) {
        m.DebugLog(10, "PenaltyPlay:shooting with great conf");
        TheActions.shoot();
        return true;
    }
    ExperimentState& s = TheExperimentState;
    // Built once with the chosen dribble target and 0.5. Target and angle limit are set again on
    // every call.
    if (!s.penaltyDribble)
        s.penaltyDribble.emplace(SelectMyDribbleTarget(), 0.5f);
    Dribble& dribble = *s.penaltyDribble;
    dribble.SetTarget(Vector(52, 0));
    // Allows 30 degrees past x = 30 and 10 before it; at x = 25, for example, the limit is 10.
    dribble.SetAngleLimit(m.MyX() > 30 ? 30 : 10);
    if (out)
        dribble.SetRisk(0.2f);
    if (dribble.GoBaby(0, kTheirGoal)) {
        m.DebugLog(10, "PenaltyPlay:with dribble go to pos (52.0,0.0)");
        return true;
    }
    // Second chance with the wider limit of 30 and, with the goalie out, a risk of 0.8 for the
    // dance.
    dribble.SetAngleLimit(30);
    if (out) {
        dribble.SetRisk(0.8f);
        if (dribble.DribbleDance(kTheirGoal)) {
            m.DebugLog(10, "PenaltyPlay:try dribble dance");
            return true;
        }
    }
    m.DebugLog(10, "PenaltyPlay: nothing to do : shoot at end");
    // Fallback: a shot at x 52.5 with 90% of the maximum ball speed.
    PenaltyShootToSaferPost(52.5f, 0.9f * m.ball_speed_max, "PenaltyPlay");
    return true;
}

// Picks the view width and sends a change only when it differs. It turns the neck to the goalie
// when the ball is sure (at least 0.95) and the goalie is known and seen, and to the ball
// otherwise.
void PenaltyPlayLook()
{
    Memory& m = *Mem;
    const ViewWidth width = ChooseViewWidth();
    if (width != m.CurrentViewWidth)
        m.change_view_width(width);
    const int goalie = m.TheirGoalieNumber;
    if (m.BallPositionValid() >= kSureBall && goalie != 0 && m.OpponentPositionValid(goalie) != 0)
        face_only_neck_to_opponent(goalie);
    else
        face_only_neck_to_ball();
}

// Trace-only survey that sends no command. For each other teammate with a valid position, it logs
// the pass confidence, the opponent named, and the cycles each side needs. It ends with my own
// confidence.
void PassInf()
{
    Memory& m = *Mem;
    Positioning& team = ThePlayPosition;
    const Vector ball = m.BallAbsolutePosition();
    for (int n = 1; n <= Formations::kTeamSize; ++n) {
        if (n == m.MyNumber || m.TeammatePositionValid(n) == 0)
            continue;
        const Vector at = team.GetTeammatePosition(n);
        // Initial ball speed that brings the ball to the teammate at the standing pass speed; the
        // velocity points from ball to teammate.
        const float speed = m.InitialBallSpeedToPoint(at, TeammatePrediction::kStandingPassSpeed);
        const Vector velocity = VectorFromPolar(speed, (at - ball).Direction());
        int opponent = 0;
        // PassTmConf fills opponent with the opponent it reports, or 0 when there is none.
        const float conf = team.PassTmConf(n, ball, velocity, opponent);
        const float opponentConf = opponent != 0 ? m.OpponentPositionValid(opponent) : 0;
        // Angle between the pass line and the line to that opponent; 0 without an opponent.
        const float angle =
            opponent != 0 ? AngleDiff((at - ball).Direction(), (m.OpponentAbsolutePosition(opponent) - ball).Direction())
                          : 0;
        m.DebugLog(10, "PassInf: conf=%.2f;opp=%.0f (opp conf %.2f;ang_dif %.2f);vel=%.2f", AsDouble(conf),
                   AsDouble(static_cast<float>(opponent)), AsDouble(opponentConf), AsDouble(angle), AsDouble(speed));
        m.DebugLog(10, "Calc cycles: %.0f", AsDouble(m.BallCyclesToDistance(Vector::Distance(ball, at), speed)));
        const InterceptInfo reach = m.ActiveCanGetThere(m.maxpower, m.max_int_lookahead, ball, velocity, m.MySide, n, at,
                                                        Vector(0, 0), 0, false, false);
        // True only when an interception exists and lies between the ball and the target.
        const bool between = ActionInfo::IsResultStatus(reach.status) && InBetween(reach.pos, ball, at);
        m.DebugLog(10, "Is intercept point between: %d", between ? 1 : 0);
        // Rough opponent time: distance to the target over the maximum player speed. 1000 stands
        // for no opponent, as it does for no teammate interception.
        const float opponentCycles =
            opponent != 0 ? static_cast<float>(m.OpponentDistanceTo(opponent, at) / m.player_speed_max) : 1000.0f;
        const float mateCycles = ActionInfo::IsResultStatus(reach.status) ? static_cast<float>(reach.numCyc) : 1000.0f;
        m.DebugLog(10, "Cycles: opponent %.0f; teammate %.0f", AsDouble(opponentCycles), AsDouble(mateCycles));
    }
    int opponent = 0;
    // My own confidence uses the current ball velocity, or zero when that velocity is not known.
    const float mine = team.PassTmConf(m.MyNumber, ball, m.BallVelocityValid() != 0 ? m.BallAbsoluteVelocity() : Vector(0, 0),
                                       opponent);
    m.DebugLog(10, "My conf: %.2f;opp=%.0f", AsDouble(mine), AsDouble(static_cast<float>(opponent)));
}
