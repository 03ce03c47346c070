// SetPlay: the taken modes of the penalty shoot-out: our taker's kick or dribble, and our goalie against theirs.
#include <algorithm>
#include <cmath>

#include "behaviour/GoalieGeometry.h"
#include "behaviour/GoalieState.h"
#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "onball/MicroKicks.h"
#include "onball/OnBallServices.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "skills/VisualDecision.h"
#include "utility/NumericUtils.h"
#include "worldmodel/ViewMode.h"

namespace {

// Goal probability above which the taker shoots at once instead of trying micro kicks or a
// dribble.
constexpr float kSureShot = 0.8f;
constexpr float kSureBall = 0.9f;
constexpr float kDribbleAngle = 30;
// Dribble risk while their goalie is out of his goal. It also seeds the dribble when it is first
// built.
constexpr float kRiskOut = 0.5f;
constexpr float kDanceRisk = 0.8f;
// A tackle is made only above this success probability.
constexpr float kTackleProbability = 0.5f;
// Nearer than this, a ball whose motion I do not know may come any moment.
constexpr float kNearBall = 11;

// Everyone but the taker, or our goalie at their kick, watches the ball.
void WatchTheKick()
{
    Memory& m = *Mem;
    if (m.CurrentViewWidth != VW_Narrow)
        m.change_view_width(VW_Narrow);
    face_neck_and_body_to_ball();
}

// The taker's looks while he plays the ball: their goalie and the ball.
void LookAtGoalieAndBall(int goalie)
{
    // Queues requests to see the goalie and the ball, then acts on them in one visual decision.
    TheVisualControl.RequestSeeOpponent(goalie, 1, 2, 3, -1);
    TheVisualControl.RequestSeeBall(2, 2, 3, -1);
    TheVisualControl.MakeVisualDecision();
}

// In a shoot-out the area in front of the goal in use is always "theirs":
// our own is at the other end, or exchanged with it.
bool CanCatchAtGoalInUse()
{
    const Memory& m = *Mem;
    return m.GetBall().is_catchable() != 0 && m.goalie && m.TheirPenaltyArea.IsInside(m.MyPos());
}

} // namespace

// Rates shots at y = -6.9 and y = 6.9 on the goal line and kicks toward y = 6.0 or -6.0 on the
// better side. A tie goes to -6.0. danger is scratch output that is not read.
void PenaltyShootToSaferPost(float goalX, float speed, const char* who)
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    int danger = 0;
    const float c1 = TheActions.shoot_to_point(ball, Vector(goalX, -6.9f), 2 * m.ball_speed_max, danger, m.MyNumber);
    const float c2 = TheActions.shoot_to_point(ball, Vector(goalX, 6.9f), 2 * m.ball_speed_max, danger, m.MyNumber);
    m.DebugLog(10, "%s: c1=%.2f; c2= %.2f", who, AsDouble(c1), AsDouble(c2));
    TheActions.SmartKickToPoint(speed, Vector(goalX, c2 > c1 ? 6.0f : -6.0f), KT_Safe);
}

bool SetPlay::MyPenaltyTaken()
{
    Memory& m = *Mem;
    const float s = static_cast<float>(PenaltySign);
    if (!IAmPenaltyTaker()) {
        WatchTheKick();
        return true;
    }
    // With a single kick allowed, the taker repeats the kick toward PenaltyTargetY, which
    // MyPenaltyReady chose during the ready mode.
    if (!m.pen_allow_mult_kicks) {
        m.DebugLog(10, "MyPenaltyTaken: make smartkick to y = %.2f", AsDouble(PenaltyTargetY));
        TheActions.SmartKickToPoint(2 * m.ball_speed_max, Vector(m.pitch_length / 2 * s, PenaltyTargetY), KT_Safe);
        face_only_neck_to_ball();
        return true;
    }

    const int goalie = m.TheirGoalieNumber;
    const float goalieConf = goalie != 0 ? m.OpponentPositionValid(goalie) : 0;
    const Vector goalieAt = goalieConf > 0 ? m.OpponentAbsolutePosition(goalie) : Vector(0, 0);
    m.DebugLog(10, "MyPenaltyTaken: goalie_num=%.0f; conf=%.2f; pos=(%.2f,%.2f)", AsDouble(static_cast<float>(goalie)),
               AsDouble(goalieConf), AsDouble(goalieAt.x), AsDouble(goalieAt.y));

    // Without the ball, a running kick-to-myself continues first. Otherwise a ball known above
    // kSureBall is chased, or the taker walks to the spot and scans.
    if (!m.BallKickable()) {
        if (ContinueKickToMyself())
            return true;
        if (m.BallPositionValid() > kSureBall) {
            m.DebugLog(10, "MyPenaltyTaken: get ball");
            get_ball();
            LookAtGoalieAndBall(goalie);
        } else {
            m.DebugLog(10, "MyPenaltyTaken: go to fixed pos there must be ball");
            ThePlayPosition.MoveToPos(PenaltySpot(), 5, 1, true);
            scan_field_with_neck();
        }
        return true;
    }

    const bool out = IsOpponentGoalieOutOfGoal(s);
    LookAtGoalieAndBall(goalie);
    // Tries come in this order: a sure shot, a micro kick round the goalie, a dribble, a dance
    // only when the goalie is out, the hardest micro shot, and last the safer post.
    if (TheActions.GetMyShootProbability(s, ShootSkills::Shoot::kUsualStart) > kSureShot) {
        m.DebugLog(10, "MyPenaltyTaken:shooting with great conf");
        TheActions.shoot(s);
        return true;
    }
    if (TheMicroKicks.CanMicroAvoidGoalie(s))
        return true;
    // The dribble is built on first use and kept across cycles. Its target is refreshed each
    // cycle.
    if (!PenaltyDribble)
        PenaltyDribble.emplace(SelectDribbleTarget(m.MyPos(), m.MyBodyAng(), true, s), kRiskOut);
    Dribble& dribble = *PenaltyDribble;
    dribble.SetTarget(SelectDribbleTarget(m.MyPos(), m.MyBodyAng(), true, s));
    dribble.SetAngleLimit(kDribbleAngle);
    // Risk changes only when the goalie is out. Otherwise the dribble keeps the risk it last had,
    // which may be kDanceRisk from an earlier cycle.
    if (out)
        dribble.SetRisk(kRiskOut);
    if (dribble.GoBaby(0, s)) {
        m.DebugLog(10, "MyPenaltyTaken:with dribble go to pos (52.0,0.0)");
        return true;
    }
    dribble.SetAngleLimit(kDribbleAngle);
    if (out) {
        dribble.SetRisk(kDanceRisk);
        if (dribble.DribbleDance(s)) {
            m.DebugLog(10, "MyPenaltyTaken:try dribble dance");
            return true;
        }
    }
    if (TheMicroKicks.CanMicroHardestShoot(s))
        return true;

    m.DebugLog(10, "MyPenaltyTaken: nothing to do : shoot at end");
    PenaltyShootToSaferPost(52.5f * s, 2 * m.ball_speed_max, "MyPenaltyTaken");
    return true;
}

bool SetPlay::TheirPenaltyTaken()
{
    Memory& m = *Mem;
    const float s = static_cast<float>(PenaltySign);
    if (m.MyNumber != m.goalie_number) {
        WatchTheKick();
        return true;
    }
    if (m.BallPositionValid() == 0) {
        m.DebugLog(10, "TheirPenaltyTaken: ball position not valid!!!");
        TheVisualControl.SearchBall(10, "TheirPenaltyTaken: ball position not valid!!!");
        return true;
    }
    const float half = m.goal_width / 2;
    // With repeated kicks allowed, a taker coming wide pulls me toward the line. For example, with
    // a half goal width of 7 and the ball at y = 14, wide is 4 and d drops by 2 before
    // PenaltyGoalieDistance clamps it.
    if (m.pen_allow_mult_kicks) {
        // Nearer the line when their taker comes in from the side.
        float d = m.pen_max_goalie_dist_x;
        const float wide = std::fabs(m.BallY()) - half - 3;
        if (wide > 0)
            d -= std::min(4.0f, wide * 0.5f);
        d = PenaltyGoalieDistance(d);
        m.DebugLog(10, "TheirPenaltyTaken: select x=%.2f", AsDouble(d));
        PenaltyBehavior(TheGoalieState, d, -s);
        return true;
    }

    const Vector meet = GetSimpleInterceptionPoint(TheGoalieState);
    // Only a catch the server can execute; else the ball is kicked or met.
    const PositionInfo::CatchAim aim = m.AimCatchNow();
    // A catch needs a catchable ball, goalie status, my place inside the area in use, an aim that
    // reaches, and catch_ban_cycle passed since my last catch.
    if (CanCatchAtGoalInUse() && aim.reaches && m.CurrentTime - PenaltyCatchTime > m.catch_ban_cycle) {
        const CatchDash dash = PlanCatchDash(meet);
        if (dash.Better()) {
            m.DebugLog(10, "Catch will be better in next cycle");
            m.dash(dash.power);
        } else {
            m.DebugLog(10, "TheirPenaltyTaken: ball is catchable, so make catch");
            m.goalie_catch(aim.direction);
            PenaltyCatchTime = m.CurrentTime;
        }
    } else if (m.BallKickable()) {
        m.DebugLog(10, "TheirPenaltyTaken: i can not catch ball, but can kick it");
        // Clears the ball toward the halfway line at my own y.
        TheActions.SmartKickToPoint(m.ball_speed_max, Vector(0, m.MyY()), KT_Fast);
    } else if (const float p = m.GetTackleProb(m.BallAbsolutePosition(), m.MyPos(), m.MyBodyAng());
               p > kTackleProbability) {
        m.DebugLog(10, "TheirPenaltyTaken: make tackle with prob %.2f", AsDouble(p));
        m.tackle(100);
    } else if (const int o = m.ClosestOpponentToBall(); o != 0 && m.BallKickableForOpponent(o, 0)) {
        m.DebugLog(10, "TheirPenaltyTaken: ball kickable for opponent %d", o);
    } else if (m.BallVelocityValid() == 0 && m.BallDistance() < kNearBall) {
        m.DebugLog(10, "TheirPenaltyTaken: ball velocity not valid");
        // Between the ball and the goal mouth, where I stand.
        ThePlayPosition.MoveToPos(Vector(m.MyX(), std::clamp(m.BallY(), -half, half)), 15, 10, true);
        face_only_neck_to_ball();
    } else {
        m.DebugLog(10, "TheirPenaltyTaken: go to intercept ball to point (%.2f,%.2f)", AsDouble(meet.x),
                   AsDouble(meet.y));
        ThePlayPosition.MoveToPos(meet, 15, 10, true);
        face_only_neck_to_ball();
    }
    return true;
}
