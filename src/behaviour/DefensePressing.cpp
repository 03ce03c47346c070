// Defense: who presses the ball, when a back may leave his post, and the close tackle.
#include <algorithm>
#include <cmath>

#include "behaviour/Defense.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"

namespace {

constexpr int kMidfieldAndForwards = PR_Midfielder | PR_Forward;
// Tackle probabilities: enough to tackle now, a back's inside our area,
// enough to get ready for next cycle.
constexpr float kTackleNow = 0.75f;
constexpr float kTackleInOurArea = 0.9f;
constexpr float kTackleNext = 0.8f;
// A tackle needs the ball this near.
constexpr float kTackleReach = 4;
// An opponent this near a back's home keeps him there.
constexpr float kDangerNearHome = 10;
constexpr float kDangerAcross = 15;
// The pressing goes on while the pressed opponent is this near the ball.
constexpr float kPressedNearBall = 4;

} // namespace

// Among teammates of the role and side masks, the one nearest the ball's end position, judged by
// TeammateDistanceTo. It returns 0 when the ball's velocity is unknown or nobody is nearer than
// 100. Unknown positions are skipped, and so is goalie_number unless m.goalie is set.
int Defense::FastestByRole(int roleMask, int sideMask)
{
    Memory& m = *Mem;
    if (m.BallVelocityValid() == 0)
        return 0;
    const Vector end = m.BallEndPosition();
    int best = 0;
    float bound = 100;
    ForEachWithRole(roleMask, sideMask, [&](int n) {
        if (m.TeammatePositionValid(n) == 0 || (n == m.goalie_number && !m.goalie))
            return;
        const float distance = m.TeammateDistanceTo(n, end);
        if (distance < bound) {
            bound = distance;
            best = n;
        }
    });
    return best;
}

bool Defense::SelectPressingPlayer()
{
    Memory& m = *Mem;
    const int f = FastestByRole(kMidfieldAndForwards, PS_All);
    float power = m.maxpower;
    if (m.DistanceTo(m.BallEndPosition()) > 15 && m.MyX() > m.BallX() && m.MyStamina() < 0.6f * m.stamina_max)
        power = PlayerDashPowerWithTactics(m.MyNumber);
    m.DebugLog(10, "Fastest player to ball from midfielders and forwards is %.0f", static_cast<double>(f));
    // A forward under 70% stamina never presses, even when he is nearest.
    if (GetMyRole() == PR_Forward && m.MyStamina() < 0.7f * m.stamina_max) {
        m.DebugLog(10, "I forward and tired to go pressing");
        return false;
    }
    if (f == m.MyNumber) {
        m.DebugLog(10, "I`m closest to fastest opp %.0f so go to ball", static_cast<double>(FastestOpponent()));
        DefenseGetBall(power);
        return true;
    }
    if (m.ClosestTeammateToBall(true) == m.MyNumber) {
        m.DebugLog(10, "I`m closest to ball so go to it");
        DefenseGetBall(power);
        return true;
    }
    // f is 0 when the ball's velocity is unknown, so the nearest midfielder or forward to the
    // ball's present position goes.
    if (f == 0 && ClosestTeammateToPoint(kMidfieldAndForwards, PS_All, m.BallAbsolutePosition()) == m.MyNumber) {
        m.DebugLog(10, "I don`t know fastest opp, so go to ball");
        DefenseGetBall(power);
        return true;
    }
    return false;
}

bool Defense::GoToActiveDefense()
{
    Memory& m = *Mem;
    if (m.OpponentWithBall() != 0 && m.ClosestTeammateToBall(true) == m.MyNumber) {
        m.DebugLog(10, "GoToActiveDefense: ball is kickable for opponent and i closest, so go to it");
        DefenseGetBall(m.maxpower);
        return true;
    }
    if (m.MyInterceptionValid() && m.FastestTeammateToBall() == m.MyNumber) {
        m.DebugLog(10, "GoToActiveDefense:i am fastest and i go to ball");
        DefenseGetBall(m.maxpower);
        return true;
    }
    return false;
}

// Non-backs may always go. A back must be above half stamina and have no dangerous opponent, whose
// number goes to `dangerous` if given. He must also be the nearest back to the ball's end or the
// closest to the ball. He may not go when the fastest opponent intercepts under 2 cycles after him
// while home lies over 10 from the ball's end.
bool Defense::CanGoToActiveDefense(int* dangerous)
{
    Memory& m = *Mem;
    if (!IsBack(GetMyRole()))
        return true;
    if (m.MyStamina() <= 0.5f * m.stamina_max)
        return false;
    const Vector home = GetHomePosition(m.MyNumber);
    for (int o = 1; o <= kTeamSize; ++o) {
        if (m.OpponentPositionValid(o) == 0 || o == FastestOpponent())
            continue;
        const Vector at = m.OpponentAbsolutePosition(o);
        // Opponents more than 2 ahead of the ball are no threat to my home.
        if (at.x > m.BallX() + 2)
            continue;
        // Example: home (-35, 10). An opponent at (-30, 20) is 11.2 away and ahead of home, so
        // harmless. One at (-40, 20) is 11.2 away, behind home and only 10 across, so dangerous.
        const bool harmless = Vector::Distance(at, home) > kDangerNearHome &&
                              (at.x > home.x || std::fabs(at.y - home.y) > kDangerAcross);
        if (!harmless) {
            if (dangerous != nullptr)
                *dangerous = o;
            m.DebugLog(30, "CanGoToActiveDefense: opp %d is danger so can`t go to active_defense", o);
            return false;
        }
    }
    if (FastestByRole(kBacks, PS_All) != m.MyNumber && m.ClosestTeammateToBall(true) != m.MyNumber)
        return false;
    return !(FastestOpponentCanIntercept() && m.MyInterceptionValid() &&
             FastestOpponentCycles() < m.MyInterceptionCycles() + 2 &&
             Vector::Distance(home, m.BallEndPosition()) > kDangerNearHome);
}

bool Defense::CloseTackleBehavior()
{
    Memory& m = *Mem;
    // Only within 4 of the ball, with an opponent first to it and the ball's position fully sure.
    if (m.BallDistance() > kTackleReach || !OpponentFirstToBall() || m.BallPositionValid() != 1)
        return false;
    const Vector ball = m.BallAbsolutePosition();
    const Vector me = m.MyPos();
    const float q = m.GetTackleProb(ball, me, m.MyBodyAng());
    if (IsBack(GetMyRole()) && m.OpponentWithBall() != 0) {
        const int n = FastestOpponent();
        const bool aheadOfMe = n != 0 && m.OpponentPositionValid(n) != 0 && m.OpponentX(n) > me.x;
        // A back facing a holder does not tackle inside our area below 0.9. He never tackles when
        // the fastest opponent is ahead of him in x.
        if ((m.MyPenaltyArea.IsInside(me) && q < kTackleInOurArea) || aheadOfMe)
            return false;
    }
    if (q > kTackleNow) {
        m.DebugLog(10, "CloseTackleBehavior:make tackle with probability %.2f", q);
        // Pushed forward whichever way I face.
        m.tackle(std::fabs(m.MyBodyAng()) > 90 ? -100 : 100);
        return true;
    }
    const int o = m.ClosestOpponentToBall();
    // Preparing for next cycle needs a sure ball velocity, and the ball must not be kickable for
    // its closest opponent.
    if (m.BallVelocityValid() < 1 || (o != 0 && m.BallKickableForOpponent(o, 0)))
        return false;
    const Vector next = m.PredictBallPosition(1);
    const float toBall = (next - me).Direction();
    const int turns = m.MyNumTurnsToAngle(toBall);
    m.DebugLog(10, "CloseTackleBehavior: num cycles to turn to ball =%.0f", static_cast<double>(turns));
    // Only a single turn fits into one cycle, so zero or several turns give up.
    if (turns != 1)
        return false;
    // Turning first is tried before dashing: my place after one cycle without dash, facing the
    // ball's next position.
    const float turned = m.GetTackleProb(next, m.PredictOwnPositionAfterDashes(1, 0, 1), toBall);
    if (turned > kTackleNext) {
        m.DebugLog(10, "CloseTackleBehavior: want to make tackle in next cycle with prob %.2f", turned);
        face_only_body_to_point(next.x, next.y);
        return true;
    }
    // Otherwise one full-power dash along my present body angle.
    const float dashed = m.GetTackleProb(next, m.PredictOwnPositionAfterDashes(1, m.maxpower, 0), m.MyBodyAng());
    if (dashed > kTackleNext) {
        m.DebugLog(10, "CloseTackleBehavior: want to make tackle in next cycle with prob %.2f", dashed);
        m.dash(m.maxpower);
        return true;
    }
    return false;
}

bool Defense::MustStopPressing()
{
    Memory& m = *Mem;
    int nearest[kTeamSize];
    // The first three of this list by distance to the ball count as pressers; fewer if the list is
    // shorter.
    const int count = m.SortPlayersByDistanceToPoint('m', m.BallAbsolutePosition(), nearest, kTeamSize);
    const int first = std::min(3, count);
    const bool press = std::find(nearest, nearest + first, m.MyNumber) != nearest + first;
    const int pressed = state.pressed_opponent;
    const bool keep = press && pressed != 0 && FastestOpponent() == pressed &&
                      (m.BallX() <= -30 || !IsBack(GetMyRole())) && m.OpponentPositionValid(pressed) != 0 &&
                      m.OpponentDistanceToBall(pressed) < kPressedNearBall;
    return !keep;
}
