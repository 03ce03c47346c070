// SetPlay: the steps several handlers share: the kicker, waiting for teammates, the stamina pause, marking, getting onside and the one-touch kicks.
#include <algorithm>
#include <cmath>

#include "behaviour/PlayPosition.h"
#include "behaviour/SetPlay.h"
#include "onball/Actions.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "utility/NumericUtils.h"
#include "worldmodel/ViewMode.h"

namespace {

// The taker's spot behind the ball, and how near counts as there.
constexpr float kSpotDistance = 0.5f;
constexpr float kSpotBuffer = 0.3f;
// Farther round the ball than kRoundStep degrees from his spot, he goes
// round it on a circle well clear of it (body and ball touch at 0.385).
constexpr float kRoundStep = 60;
constexpr float kRoundRadius = 1.2f;
// The last metres at a power that cannot carry him into the ball.
constexpr float kNearSpot = 3;
constexpr float kNearPower = 40;
// Within this angle of the kick's side, a ball at my feet counts as ahead.
constexpr float kBehindBall = 45;

} // namespace

int SetPlay::SelectSetPlayKicker(int roleMask, int sideMask)
{
    const Vector ball = Mem->BallAbsolutePosition();
    float best = 1000;
    int kicker = 0;
    int cursor = RoleIterBegin();
    while (cursor != RoleIterEnd()) {
        const int n = NextPlayerWithRole(cursor, roleMask, sideMask);
        if (n == 0)
            break;
        const float d = Vector::Distance(ball, StartPosition(n));
        if (d <= best) {
            best = d;
            kicker = n;
        }
    }
    return kicker;
}

bool SetPlay::AtTargetPos(int n)
{
    Memory& m = *Mem;
    const float conf = m.TeammatePositionValid(n);
    if (conf == 0)
        return true;
    float tolerance = 2;
    if (m.TeammateVelocityValid(n) != 0 && m.TeammateSpeed(n) < 0.1f)
        tolerance = 5;
    const Vector target = StartPosition(n);
    const float distance = Vector::Distance(m.TeammateAbsolutePosition(n), target);
    if (distance <= tolerance)
        return true;
    m.DebugLog(50, "AtTargetPos: teammate %d (conf %.2f) not at his  home position. Current dist %.2f (target d %.2f)",
               n, AsDouble(conf), AsDouble(distance), AsDouble(tolerance));
    return false;
}

bool SetPlay::Recovery()
{
    Memory& m = *Mem;
    if (m.MySpeed() > 0.3f) {
        m.DebugLog(10, "Recovery: i have big vel so stop first");
        ThePlayPosition.StopMoving();
        return true;
    }
    const int since = m.CurrentTime - m.PlayModeTime;
    if (since < m.drop_ball_time - 10 && m.MyStamina() < 0.9f * m.stamina_max) {
        m.DebugLog(10, "Recovery: dif time - %.2f;stamina - %.2f", AsDouble(static_cast<float>(since)),
                   AsDouble(m.MyStamina()));
        m.change_view_width(VW_Wide);
        const Vector ahead = m.MyPos() + VectorFromPolar(1, m.MyBodyAng());
        face_only_neck_to_point(ahead.x, ahead.y);
        return true;
    }
    return false;
}

int SetPlay::MarkInSetPlay(int me)
{
    Memory& m = *Mem;
    const Vector place = StartPosition(me);
    const Vector ball = m.BallAbsolutePosition();
    int opponents[PositionInfo::kPlayerListRoom];
    const int count = m.SortPlayersByDistanceToPoint('t', place, opponents, PositionInfo::kPlayerListRoom);
    const int nearestToMe = m.ClosestOpponentTo(m.MyPos());
    for (int i = 0; i < count; ++i) {
        const int o = opponents[i];
        if (m.OpponentPositionValid(o) == 0)
            continue;
        const Vector at = m.OpponentAbsolutePosition(o);
        const float toBall = Vector::Distance(at, ball);
        if (toBall <= m.free_kick_distance || toBall > 20 || Vector::Distance(at, place) > 10)
            continue;
        int mates[PositionInfo::kPlayerListRoom];
        const int mateCount = m.SortPlayersByDistanceToPoint('m', at, mates, PositionInfo::kPlayerListRoom);
        for (int j = 0; j < mateCount; ++j) {
            const int t = mates[j];
            if (t == m.MyNumber)
                return o;
            if (nearestToMe == o) {
                m.DebugLog(50, "MarkInSetPlay:opp %.0f(conf %.2f) must mark by tm %.0f(conf %.2f)",
                           AsDouble(static_cast<float>(o)), AsDouble(m.OpponentPositionValid(o)),
                           AsDouble(static_cast<float>(t)), AsDouble(m.TeammatePositionValid(t)));
                break;
            }
        }
    }
    return 0;
}

bool SetPlay::GetOnSide(bool confidenceTest, float targetX, float dashPower)
{
    Memory& m = *Mem;
    if (!m.AmIOffside())
        return false;
    if (confidenceTest && m.TheirOffsideLineConf < 0.96f) {
        m.DebugLog(10, "Mode: i am offside, but not sure (conf %.2f of opponent %d)", AsDouble(m.TheirOffsideLineConf),
                   m.TheirOffsideLinePlayer);
        face_neck_to_opponent(m.TheirOffsideLinePlayer);
        return true;
    }
    m.DebugLog(10, "Mode: get on side (call from SetPlay)");
    go_to_point(targetX, m.MyY(), m.at_point_buffer, dashPower, DM_Anyone, false);
    return true;
}

void SetPlay::GoToStartPosition()
{
    if (!GoToHomePosition(StartPosition(Mem->MyNumber)))
        face_only_body_to_ball();
}

void SetPlay::RunTo(const Vector& target)
{
    Memory& m = *Mem;
    go_to_point(target.x, target.y, m.at_point_buffer, ThePlayPosition.PlayerDashPowerWithTactics(m.MyNumber),
                DM_Never, false);
}

bool SetPlay::PassiveInterception(const char* who)
{
    Memory& m = *Mem;
    if (m.CurrentTime - m.PlayModeTime <= 2 || m.BallVelocityValid() == 0 ||
        ThePlayPosition.FastestTeammate() != m.MyNumber || m.BallSpeed() <= 0.2f)
        return false;
    Vector point;
    float cycles = 0;
    m.ComputeBallPathInterception(point, cycles, m.MyPos(), m.BallAbsolutePosition(), m.BallAbsoluteVelocity());
    m.DebugLog(10, "%s: go to passive pos (%.2f,%.2f) in %.0f cycles to take ball", who, AsDouble(point.x),
               AsDouble(point.y), AsDouble(cycles));
    ThePlayPosition.MoveToPos(point, 5, 0, true);
    DefaultNeckAction();
    return true;
}

bool SetPlay::BehindBall(float angle) const
{
    const Memory& m = *Mem;
    // At the edge of the kickable area one kick is too weak: the set-play
    // kick would turn to the ball, and the taker's facing step turn him back.
    return m.BallKickable() && m.BallDistance() <= kSpotDistance + kSpotBuffer &&
           AngleDiff((m.BallAbsolutePosition() - m.MyPos()).Direction(), angle + 180) < kBehindBall;
}

bool SetPlay::TakerNotReady(int& wait)
{
    Memory& m = *Mem;
    if (wait > 0) {
        --wait;
        DefaultNeckAction();
        return true;
    }
    if (ApproachBall(0) == 0)
        return true;
    if (std::fabs(m.MyBodyAng()) > 10) {
        face_only_body_to_point(m.MyX() + 10, m.MyY());
        return true;
    }
    return Recovery();
}

bool SetPlay::TakeMyPlace(bool wingRun, const Vector& wingTarget)
{
    if (wingRun)
        RunTo(wingTarget);
    else
        GoToStartPosition();
    DefaultNeckAction();
    return true;
}

int SetPlay::FirstOtherWithRole(int roleMask, int sideMask)
{
    int cursor = RoleIterBegin();
    while (cursor != RoleIterEnd()) {
        const int n = NextPlayerWithRole(cursor, roleMask, sideMask);
        if (n == 0)
            return 0;
        if (n != Mem->MyNumber)
            return n;
    }
    return 0;
}

int SetPlay::ApproachBall(float direction)
{
    Memory& m = *Mem;
    if (BehindBall(direction + 180))
        return 1;
    const Vector ball = m.BallAbsolutePosition();
    const Vector fromBall = m.MyPos() - ball;
    const float back = direction + 180;
    const float off = GetNormalizeAngleDeg(back - fromBall.Direction());
    Vector target = ball + VectorFromPolar(kSpotDistance, back);
    if (std::fabs(off) > kRoundStep) {
        // Round the ball, a step of the circle at a time: the straight way
        // to the spot would run into it.
        target = ball + VectorFromPolar(kRoundRadius, fromBall.Direction() + (off > 0 ? kRoundStep : -kRoundStep));
    }
    // Straight on: the players standing round a set play would each send
    // the taker on a dodge. Slowly near the ball, which must not be hit.
    // Full speed unless tired: the referee drops the ball if the kick waits
    // too long.
    float power = m.MyTired() ? m.MyStaminaIncMax() : m.maxpower;
    if (m.DistanceTo(target) < kNearSpot)
        power = kNearPower;
    go_to_point(target.x, target.y, kSpotBuffer, power, DM_Never, false);
    return 0;
}

void SetPlay::KickToPoint(float speed, const Vector& point, bool fast)
{
    // The set-play kick is one kick, or a turn to the ball first when one
    // kick from where it lies is too weak; the safe kick's ball turns would
    // be touches of their own.
    if (TheActions.SmartKickToPoint(speed, point, fast ? KT_Fast : KT_SetPlay) == KR_Moved) {
        // A turn toward the ball is no kick to carry on: my body moved, and
        // the taker aims again in the next cycle.
        TheActions.kick_time = Time(-1, 0);
    }
}

void SetPlay::ClearInOneKick()
{
    TheActions.ClearByType(true);
}
