// SetPlay: our kick-in and corner kick: the taker's approach, look and kick, the others' places and the two scenarios' choices.
#include <cmath>

#include "behaviour/ReceiverChoice.h"
#include "behaviour/SetPlay.h"
#include "geometry/Line.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "worldmodel/ViewMode.h"

namespace {

// Cycles the taker holds still after a scenario starts, so the others can take its places.
// TakerApproach counts these down.
constexpr int kKickInWait = 8;
constexpr int kCornerWait = 5;

// The direction relative to my neck lay outside my view, less 5 degrees,
// at my last two sights.
bool NotSeenLately(float globalDirection)
{
    Memory& m = *Mem;
    const float relative = GetNormalizeAngleDeg(globalDirection - m.MyNeckGlobalAng());
    return m.InViewAngle(m.LastSightTime, relative, 5) == 0 && m.InViewAngle(m.PreviousSightTime(), relative, 5) == 0;
}

void TurnToward(float direction, const Vector& neckTarget)
{
    Memory& m = *Mem;
    m.turn(GetNormalizeAngleDeg(direction - m.MyBodyAng()));
    face_only_neck_to_point(neckTarget.x, neckTarget.y);
}

} // namespace

// Returns true while this cycle still goes on preparation. It returns false only once the wait is
// over, the ball is kickable, the body is within 10 degrees of direction and Recovery() returns
// false, so the caller may then kick. wait and arrived belong to the caller and persist between
// cycles.
bool SetPlay::TakerApproach(int& wait, bool& arrived, float direction, const Vector& neckTarget)
{
    Memory& m = *Mem;
    if (wait > 0) {
        --wait;
        return true;
    }
    // A taker whose turns and stops carried him off the ball walks back.
    if (arrived && !m.BallKickable())
        arrived = false;
    if (!arrived) {
        // Behind the ball as seen from the field, facing it: one kick then
        // sends it anywhere ahead.
        if (ApproachBall(direction) == 0)
            return true;
        arrived = true;
        // On the cycle of arrival the turn is issued as well, but that cycle still counts as
        // preparation.
        if (std::fabs(GetNormalizeAngleDeg(m.MyBodyAng() - direction)) > 10)
            TurnToward(direction, neckTarget);
        return true;
    }
    if (std::fabs(GetNormalizeAngleDeg(m.MyBodyAng() - direction)) > 10) {
        TurnToward(direction, neckTarget);
        return true;
    }
    return Recovery();
}

bool SetPlay::MyKickIn()
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    // The taker faces straight into the field: -90 degrees from the touchline at y > 0, and +90
    // from the other.
    const float direction = ball.y > 0 ? -90.0f : 90.0f;
    const int taker = FirstWithRole(PR_Midfielder, m.BallFlank());

    if (taker != m.MyNumber) {
        if (GetOnSide(true, -50, m.maxpower) || Recovery())
            return true;
        m.DebugLog(10, "SetPlay(kick in):we are going to home position");
        return TakeMyPlace(ScenarioIsChosen && GetMyRole() == PR_Midfielder, Vector(52.0f * ScenarioSign, m.MyY()));
    }

    TakerState& t = Taker;
    // A point at my x, 1 m from the field's long axis on the kicking side, for the neck to look
    // across the field.
    const Vector neckTarget(m.MyX(), direction >= 0 ? 1.0f : -1.0f);
    if (TakerApproach(t.kickInWait, t.kickInArrived, direction, neckTarget))
        return true;
    // No kick is made until the kicking direction was inside my view at both of my last two
    // sights.
    if (NotSeenLately(direction)) {
        m.DebugLog(10, "MyKickIn: must see target angle");
        face_only_neck_to_point(neckTarget.x, neckTarget.y);
        return true;
    }

    // Skips me, teammates of unknown place, offside teammates and any with x at or below -20.
    // During a scenario, a midfielder counts at its kick-in x moved 5 m by ScenarioSign.
    const auto place = [&](int n, Vector& g) {
        if (n == m.MyNumber || m.TeammatePositionValid(n) == 0)
            return ReceiverVerdict::Skip;
        g = m.TeammateAbsolutePosition(n);
        if (ScenarioIsChosen && GetPlayerRole(n) == PR_Midfielder)
            g = Vector(GetMyKickInPosition(n).x + 5.0f * ScenarioSign, g.y);
        if (m.IsTeammateOffside(n) != 0 || m.TeammateX(n) <= -20)
            return ReceiverVerdict::Skip;
        return ReceiverVerdict::Consider;
    };
    // Of two as safe, the one nearer their goal.
    const auto score = [&](const Vector& g) {
        int opponent = 0;
        const ReceiverScore s{PassConfBetweenPoints(ball, g, opponent), InvDistToTheirGoal(g)};
        m.DebugLog(30, "MyKickIn: pass to (%.2f,%.2f) has conf %.4f", AsDouble(g.x), AsDouble(g.y), AsDouble(s.value));
        return s;
    };
    ReceiverChoice start;
    // The chooser starts from a tie value of -1.
    start.best.tie = -1;
    const ReceiverChoice choice =
        ChooseReceiver(*this, PR_Midfielder | PR_Forward, PS_All, place, score, HigherScoreThenTie, start);
    const float best = choice.best.value;
    const Vector& target = choice.target;
    const int receiver = choice.receiver;
    m.DebugLog(10, "MyKickIn: estimate best kick to (%.2f,%.2f) ( tm %.0f), with conf %.2f", AsDouble(target.x),
               AsDouble(target.y), AsDouble(static_cast<float>(receiver)), AsDouble(best));
    // If the best pass is 0.5 or worse and no scenario is chosen yet, one starts from
    // SelectKickInTarget and the taker waits kKickInWait cycles. If a pass is still that poor
    // after the scenario, the ball is cleared instead.
    if (best <= 0.5f && !ScenarioIsChosen) {
        StartScenario(&SetPlay::SelectKickInTarget);
        t.kickInWait = kKickInWait;
        return true;
    }
    if (best <= 0.5f) {
        m.DebugLog(10, "MyKickIn: try to kick, to they side of field (conf=%.2f)", AsDouble(best));
        // The clearing kick aims 10 m ahead and 5 m infield of the ball. For example, a ball at
        // (20, 34) aims at (30, 29), with speed 2 * ball_speed_max.
        KickToPoint(2 * m.ball_speed_max, Vector(ball.x + 10, ball.y > 0 ? ball.y - 5 : ball.y + 5), true);
    } else {
        m.change_view_width(VW_Narrow);
        KickToPoint(m.InitialBallSpeedToPoint(target, 1.4f), target, false);
    }
    // Resetting the taker state makes the next kick-in start again from the approach.
    t.kickInArrived = false;
    t.kickInWait = 0;
    return true;
}

// Chooses between scenarios 7 and 8 from the central midfielder's kick-in place. If that place
// lies over 15 m behind the ball the result is 7, and over 15 m ahead it is 8. Otherwise the side
// on which the pass's most dangerous opponent stands decides.
int SetPlay::SelectKickInTarget()
{
    Memory& m = *Mem;
    const int m8 = FirstOtherWithRole(PR_Midfielder, PS_Centre);
    if (m8 == 0) {
        MyError("MyKickIn: i have no midfielders (maybe except me)!!!");
        return 7;
    }
    const Vector ball = m.BallAbsolutePosition();
    const Vector p = GetMyKickInPosition(m8);
    if (ball.x - p.x > 15)
        return 7;
    if (p.x - ball.x > 15)
        return 8;
    int o = 0;
    IsPassLineFree(ball, p, &o);
    if (o == 0) {
        MyError("MyKickIn: that  suxx!!");
        return 7;
    }
    m.DebugLog(10, "MyKickIn: most danger opponent is %d", o);
    // a is the angle between the ball-to-receiver and ball-to-opponent directions. It is negated
    // for a ball at y < 0, so one sign means the same side on either touchline.
    float a = (ball - p).Direction() - (ball - m.OpponentAbsolutePosition(o)).Direction();
    if (ball.y < 0)
        a = -a;
    return a > 0 ? 7 : 8;
}

bool SetPlay::MyCornerKick()
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    // 10 degrees past straight infield, turned toward lower x.
    const float direction = ball.y > 0 ? -100.0f : 100.0f;
    const int flank = m.BallFlank();
    const int taker = FirstWithRole(PR_Midfielder, flank);

    if (taker != m.MyNumber) {
        m.DebugLog(10, "SetPlay(corner kick):we are going to home position");
        // Only forwards on the ball's flank or in the centre take scenario places.
        return TakeMyPlace(ScenarioIsChosen && GetMyRole() == PR_Forward && (GetMySide() & (flank | PS_Centre)) != 0,
                           Vector(52.0f * ScenarioSign, m.MyY()));
    }

    TakerState& t = Taker;
    const Vector centre(0, 0);
    if (TakerApproach(t.cornerWait, t.cornerArrived, direction, centre))
        return true;
    // The kick waits until the direction of the centre spot was in view at my last two sights.
    if (NotSeenLately((centre - m.MyPos()).Direction())) {
        m.DebugLog(10, "MyCornerKick: must see target angle");
        face_only_neck_to_point(centre.x, centre.y);
        return true;
    }

    const auto place = [&](int n, Vector& g) {
        if (n == m.MyNumber || m.TeammatePositionValid(n) == 0)
            return ReceiverVerdict::Skip;
        g = GetMyCornerKickPosition(n);
        // A teammate's seen position replaces its corner-kick place only at confidence 0.98 or
        // more.
        if (m.TeammatePositionValid(n) >= 0.98f)
            g = m.TeammateAbsolutePosition(n);
        // During a scenario, x is fixed at the corner-kick place plus 3 m by ScenarioSign. y stays
        // as chosen above.
        if (ScenarioIsChosen)
            g = Vector(GetMyCornerKickPosition(n).x + 3.0f * ScenarioSign, g.y);
        return ReceiverVerdict::Consider;
    };
    // Receivers are ranked by pass-line freedom alone, with no tie-break.
    const auto score = [&](const Vector& g) { return ReceiverScore{IsPassLineFree(ball, g), 0}; };
    const ReceiverChoice choice = ChooseReceiver(*this, PR_Forward, PS_All, place, score, HigherScore);
    const float best = choice.best.value;
    const Vector& target = choice.target;
    const int receiver = choice.receiver;
    m.DebugLog(10, "MyCornerKick: estimate best kick to (%.2f,%.2f) ( tm %.0f), with conf %.2f", AsDouble(target.x),
               AsDouble(target.y), AsDouble(static_cast<float>(receiver)), AsDouble(best));
    // Below 0.49 before any scenario, the taker starts one from SelectCornerKickTarget and waits
    // kCornerWait cycles. Otherwise he kicks to the best receiver, even a poor one.
    if (best < 0.49f && !ScenarioIsChosen) {
        StartScenario(&SetPlay::SelectCornerKickTarget);
        t.cornerWait = kCornerWait;
        return true;
    }
    m.change_view_width(VW_Narrow);
    KickToPoint(m.ball_speed_max, target, false);
    t.cornerArrived = false;
    t.cornerWait = 0;
    return true;
}

// Chooses 7 or 8 by which side of the line from the ball to the forward's kick-in place the pass's
// most dangerous opponent stands on.
int SetPlay::SelectCornerKickTarget()
{
    Memory& m = *Mem;
    const int f = FirstOtherWithRole(PR_Forward, m.BallFlank());
    if (f == 0) {
        MyError("MyCornerKick: i have no right forwards!!!");
        return 7;
    }
    const Vector ball = m.BallAbsolutePosition();
    const Vector p = GetMyKickInPosition(f);
    int o = 0;
    IsPassLineFree(ball, p, &o);
    if (o == 0) {
        MyError("MyCornerKick: that  suxx!!");
        return 7;
    }
    m.DebugLog(10, "MyCornerKick: most danger opponent is %d", o);
    return LineFromTwoPoints(ball, p).PointSide(m.OpponentAbsolutePosition(o)) ? 7 : 8;
}
