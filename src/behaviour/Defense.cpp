// Defense: the decision by defence type, the backs' line and the fast defensive positions.
#include "behaviour/Defense.h"

#include <algorithm>
#include <cmath>

#include "coordination/SayMessageType.h"
#include "geometry/Intersections.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"

namespace {

// Beyond these ball x the defence begins far up the pitch.
constexpr float kBeginDefenseX = 20;
// Backs wait for a ball further up than the other roles do (25 rather than 20) before their
// defence begins there; only DefenderPlay reads this.
constexpr float kBackBeginDefenseX = 25;
// A tired forward rests beyond this share of stamina in the central zone,
// and at begin_def outside their penalty area grown by kTheirAreaMargin.
constexpr float kForwardCentralTired = 0.8f;
constexpr float kForwardBeginTired = 0.7f;
constexpr float kTheirAreaMargin = 5;
// The dash power for the walk to my home position in BeginDefense.
constexpr float kBeginDefensePower = 45;
// The power for a back's soft step out of the offside area when no sweeper stands more than 3 m in
// front of him.
constexpr float kSoftPower = 45;
// Half our goal area's width.
constexpr float kHalfGoalAreaWidth = 9.16f;
// A back deep in our half behind play steps out softly.
constexpr float kOffsideAreaX = -33;
// Where a breakaway starts, and how near a teammate must be to stop one.
constexpr float kBreakawayX = -25;
// A wing breakaway is stopped by a teammate nearer our goal than the ball and under 8 m from it
// across the pitch; a central one by a teammate within 2.5 m of the ball.
constexpr float kWingCover = 8;
constexpr float kCentreCover = 2.5f;

} // namespace

// The checks run in a fixed order and each one that applies ends the cycle, so every path returns
// true. Backs go to DefenderPlay before the ball-x test, so they use kBackBeginDefenseX rather
// than kBeginDefenseX.
bool Defense::DefenseBehavior()
{
    Memory& m = *Mem;
    const int me = m.MyNumber;
    if (FastestTeammate() == me && FastestTeammateCycles() <= FastestOpponentCycles()) {
        m.DebugLog(10, "Defense: i`m fastest and go to ball");
        get_ball();
        return true;
    }
    if (CloseTackleBehavior())
        return true;
    // A pressing of the last cycle goes on. Nothing starts one yet, so this never applies.
    if (state.pressing_time.cycle >= 0 && state.pressing_time == m.CurrentTime - 1) {
        if (MustStopPressing()) {
            m.DebugLog(10, "Defense: flash pressing");
            state.pressing_time = Time(-1, 0);
        } else {
            m.DebugLog(10, "Defense: pressing opponent %d", state.pressed_opponent);
            state.pressing_time = m.CurrentTime;
            DefenseGetBall(m.maxpower);
            return true;
        }
    }
    const int role = GetMyRole();
    if (IsBack(role)) {
        DefenderPlay();
        return true;
    }
    if (m.BallX() > kBeginDefenseX) {
        m.DebugLog(10, "Defense: type - begin_def");
        BeginDefense();
        return true;
    }
    if (IsPlayInOurPenaltyArea()) {
        m.DebugLog(10, "Defense: type - at_our_penalty_area.");
        // Only a midfielder on the ball's flank, with ball velocity confidence above 0.8, tells
        // the team where the ball is and how fast it moves.
        if (role == PR_Midfielder && m.BallFlank() == GetMySide() && m.BallVelocityValid() > 0.8f) {
            m.DebugLog(10, "Then play at our penalty arae say about ball");
            m.SayMessageOfType(SMT_BallPosVel);
        }
        AtOurPenaltyArea();
        return true;
    }
    CentralZoneDefense();
    return true;
}

void Defense::CentralZoneDefense()
{
    Memory& m = *Mem;
    m.DebugLog(10, "Defense: play in central zone");
    if (SelectPressingPlayer())
        return;
    const int me = m.MyNumber;
    const Vector home = GetHomePosition(me);
    if (GetMyRole() == PR_Forward) {
        // A tired forward rests only when he is below 80% of his stamina, at least 2 m behind
        // their offside line and more than 7 m in front of the ball.
        if (m.MyStamina() < kForwardCentralTired * m.stamina_max && m.MyX() < m.TheirOffsideLineX - 2 &&
            m.MyX() > m.BallX() + 7) {
            m.DebugLog(10, "Forward tired and can rest");
            return;
        }
        const float ballY = m.BallY();
        // The ball's y picks one of three wing columns: ball y 12 gives 30, -4 gives 0 and -15
        // gives -30. The formation's y for a ball at (0, wing) is then used.
        const float wing = ballY > 10 ? 30.0f : (ballY < -10 ? -30.0f : 0.0f);
        const float y = GetHomePositionForBall(Vector(0, wing), me).y;
        // Once the ball is at x -1 or further back, the forward holds at x = -1 instead of his
        // home x.
        const float x = m.BallX() > -1 ? home.x : -1;
        GoToHomePosition(Vector(x, y), kNoPower);
        return;
    }
    float hx = home.x;
    const int sweeper = FirstWithRole(PR_Sweeper, PS_All);
    // With midfielders close to the defence, my x moves half-way to the sweeper's home x: home -10
    // and sweeper -30 give -20.
    if (m.midfielders_close_to_defense && sweeper != 0)
        hx = (hx + GetHomePosition(sweeper).x) / 2;
    const Vector p(hx, home.y);
    if (!MidfielderMark(p))
        GoToHomePosition(p, kNoPower);
}

void Defense::BeginDefense()
{
    Memory& m = *Mem;
    // The resting forward still turns out when the ball is within 5 m of their penalty area.
    if (GetMyRole() == PR_Forward && m.MyStamina() < kForwardBeginTired * m.stamina_max &&
        !m.TheirPenaltyArea.Expand(kTheirAreaMargin).IsInside(m.BallAbsolutePosition())) {
        m.DebugLog(10, "Forward tired and can rest");
        return;
    }
    if (CanGoToActiveDefense() && GoToActiveDefense())
        return;
    GoToHomePosition(MyHome(), kBeginDefensePower);
}

void Defense::DefenderPlay()
{
    Memory& m = *Mem;
    // This runs first, so IsResting and state.rest_x below see this cycle's rest choice.
    CheckForStartRest();
    if (m.BallX() > kBackBeginDefenseX) {
        m.DebugLog(10, "Defense: type - begin_def");
        BeginDefense();
        return;
    }
    if (IsPlayInOurPenaltyArea()) {
        m.DebugLog(10, "Defense: type - at_our_penalty_area.");
        AtOurPenaltyArea();
        return;
    }
    const int me = m.MyNumber;
    const Vector ball = m.BallAbsolutePosition();
    int second = 0;
    int nearest = 0;
    DefendersAroundBall(m.MyX(), second, nearest);
    const bool besideBall = me == second || me == nearest;

    if (m.MyX() > ball.x && m.BallPositionValid() > 0.6f && FastestTeammateCycles() > 0) {
        m.DebugLog(10, "Defense: type - go_to_our_penalty_area");
        m.DebugLog(10, "go_to_our_penalty_area: ball is between %.0f and %.0f teammates", static_cast<double>(second),
                   static_cast<double>(nearest));
        if (besideBall && m.ClosestTeammateToBall(true) == me) {
            DefenseGetBall(m.maxpower);
            return;
        }
        if (GoToActiveDefense())
            return;
        int mode = 2;
        if (!MoveToPos(GetFastDefensePos(ball), 10, 0, true)) {
            mode = 3;
            face_only_body_to_ball();
        }
        const float goalLine = -m.pitch_length / 2;
        // The looks go to the goal post and the penalty-area corner on the side away from the
        // ball.
        const float farSide = ball.y > 0 ? -1.0f : 1.0f;
        TheVisualControl.RequestSeePosition(Vector(goalLine, farSide * m.goal_width / 2), 5, 1, mode, 1);
        const Vector areaCorner(goalLine + m.penalty_area_length, farSide * m.penalty_area_width / 2);
        TheVisualControl.RequestSeePosition(areaCorner, 5, 2, mode, 1);
        TheVisualControl.RequestSeeBall(2, 2, 3, -1);
        return;
    }

    int dangerous = 0;
    // The call also names the dangerous opponent, who gets a look further down.
    if (CanGoToActiveDefense(&dangerous)) {
        DefenseGetBall(m.maxpower);
        return;
    }
    const Vector home = GetHomePosition(me);
    const int sweeper = FirstWithRole(PR_Sweeper, PS_All);
    // Our line is the sweeper's home x, or mine when there is no sweeper. A rest may only pull it
    // back, since the smaller x wins.
    float lx = sweeper != 0 ? GetHomePosition(sweeper).x : home.x;
    if (IsResting()) {
        lx = std::min(lx, state.rest_x);
        m.DebugLog(10, "Defense: we have rest, so x=%.2f", lx);
    } else {
        m.DebugLog(10, "Defense: our line is=%.2f", lx);
    }

    if (m.MyX() < kOffsideAreaX && !besideBall && TeammateFirstToBall()) {
        m.DebugLog(10, "DefenderPlay: softly move from offside area");
        // The power stays soft unless a sweeper other than me is seen more than 3 m in front of
        // me.
        const bool behindSweeper = sweeper == me || sweeper == 0 || m.TeammatePositionValid(sweeper) == 0 ||
                                   m.TeammateX(sweeper) - m.MyX() <= 3;
        MoveToPos(Vector(lx, m.MyY()), 10, 0, behindSweeper ? kSoftPower : 100.0f);
        return;
    }
    const Vector line(lx, home.y);
    if (WingDefenderMark(line) || PassiveCentralDefense(line))
        return;

    const float myX = m.MyX();
    const float myY = m.MyY();
    TheVisualControl.RequestSeePosition(Vector(myX, myY > 0 ? -35.0f : 35.0f), 5, 7, 2, 1);
    if (dangerous != 0)
        TheVisualControl.RequestSeeOpponent(dangerous, 5, 3, 1, -1);
    else if (std::fabs(myY) < 25)
        TheVisualControl.RequestSeePosition(Vector(myX, myY > 0 ? 35.0f : -35.0f), 5, 8, 2, 1);
    else
        TheVisualControl.RequestSeePosition(Vector(myX - 5, myY), 5, 8, 2, 1);

    float power = PlayerDashPowerWithTactics(me);
    // Far in front of our last line I hurry back, resting or not.
    if (myX > m.OurOffsideLineX + 5) {
        power = 100;
    } else if (IsResting()) {
        // A resting back walks with power in proportion to his stamina's share of the maximum.
        MoveToPos(line, 5, 0, m.MyStamina() * m.MyStaminaIncMax() / m.stamina_max);
        return;
    }
    m.DebugLog(10, "DefenderPlay: Go to home position");
    if (!MoveToPos(line, 7, 0, power))
        face_only_body_to_ball();
}

bool Defense::IsPlayInOurPenaltyArea()
{
    Memory& m = *Mem;
    if (OpponentBreakawayOnWing() || OpponentBreakawayInCenter())
        return true;
    const Vector ball = m.BallAbsolutePosition();
    const float d = m.ClosestOpponentToBallDistance();
    // An opponent counts when he stands at x -35 or deeper, at least 2 m behind the ball and still
    // in front of our offside line. With a ball at x -30 that means x ≤ -35; he raises the limit
    // to -25.
    float limit = std::fabs(ball.y - m.MyY()) > 15 ? -34.5f : -33.0f;
    for (int o = 1; o <= kTeamSize; ++o) {
        if (m.OpponentPositionValid(o) == 0)
            continue;
        const float x = m.OpponentX(o);
        if (x <= std::min(ball.x - 2, -35.0f) && x > m.OurOffsideLineX) {
            m.DebugLog(10,
                       "IsPlayInOurPenaltyArea:Opponent %.0f with conf %.2f is try block us in our penalty area",
                       static_cast<double>(o), m.OpponentPositionValid(o));
            limit = -25;
            break;
        }
    }
    // The play counts as in our area when an opponent is first to the ball or within 3 m of it,
    // and the ball is deeper than the limit.
    return (OpponentFirstToBall() || d < 3) && ball.x < limit;
}

bool Defense::OpponentBreakawayOnWing()
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    // Only a ball at x -25 or deeper, outside the penalty area's width, with no teammate first to
    // it, can be a wing breakaway.
    if (ball.x > kBreakawayX || std::fabs(ball.y) < m.penalty_area_width / 2 || TeammateFirstToBall())
        return false;
    for (int t = 1; t <= kTeamSize; ++t) {
        if (m.TeammatePositionValid(t) == 0)
            continue;
        const Vector at = m.TeammateAbsolutePosition(t);
        if (at.x < ball.x && std::fabs(at.y - ball.y) < kWingCover)
            return false;
    }
    m.DebugLog(10, "Think, that we have breakaway on wing");
    return true;
}

bool Defense::OpponentBreakawayInCenter()
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    if (ball.x > kBreakawayX || std::fabs(ball.y) >= m.penalty_area_width / 2 || TeammateFirstToBall())
        return false;
    // A deep defender (x < -35) who is less than 5 m in front of the ball does not call it a
    // breakaway.
    if (m.MyX() - ball.x < 5 && m.MyX() < -35)
        return false;
    const Vector goalLine(-m.pitch_length / 2, ball.y);
    for (int t = 1; t <= kTeamSize; ++t) {
        if (t == m.MyGoalieNumber || m.TeammatePositionValid(t) == 0)
            continue;
        const Vector at = m.TeammateAbsolutePosition(t);
        // The cone runs from the ball to the goal-line point at the ball's own y; the goalie is
        // left out of this check.
        if (IsPointInCone(at, 0.5f, goalLine, ball) || Vector::Distance(at, ball) < kCentreCover)
            return false;
    }
    m.DebugLog(10, "Think, that we have breakaway in center");
    return true;
}

Vector Defense::GetFastDefensePos(const Vector& ball)
{
    Memory& m = *Mem;
    // The sign of the ball's y counts only beyond ±9.16, so a central ball gives 0.
    const float s = ball.y > kHalfGoalAreaWidth ? 1.0f : (ball.y < -kHalfGoalAreaWidth ? -1.0f : 0.0f);
    const int role = GetMyRole();
    const int side = GetMySide();
    // Backs stand at -43 and others at -30, with a central midfielder at -37 and a forward at -5.
    float x = IsBack(role) ? -43.0f : -30.0f;
    if (role == PR_Midfielder && side == PS_Centre)
        x = -37;
    else if (role == PR_Forward)
        x = -5;
    // Home y shifts 3 m toward the ball's side: home 5 with ball y 12 gives 8.
    float y = GetHomePosition(m.MyNumber).y + 3 * s;
    // The wing defenders stand at the posts.
    if (role == PR_Defender && side != PS_Centre)
        y = side == PS_Left ? -m.goal_width / 2 : m.goal_width / 2;
    m.DebugLog(50, "GetFastDefensePos: new def pos: (%.2f,%.2f) dy=%.0f)", x, y, s);
    return Vector(x, y);
}
