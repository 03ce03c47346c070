// OlderPass: one option per teammate, the choice among them and the kick, and the pass practice.
#include "uncalled/OlderPass.h"

#include <algorithm>
#include <cmath>

#include "onball/Actions.h"
#include "onball/Pass.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "utility/NumericUtils.h"

namespace {

// Roles below this are the goalie and the backs.
constexpr int kLeastRole = 5;
// Arrival speeds, and the share of the top speed a pass keeps under.
constexpr float kArrival = 2.0f;
// TeammateOption takes this arrival speed when the pass line's clear angle is above kClearAngle,
// and kArrival otherwise; the chosen value goes to InitialBallSpeedToPoint.
constexpr float kClearArrival = 1.4f;
// The computed speed is held under this share of ball_speed_max: with a top of 3.0 a pass goes at
// most 2.7, unless fullSpeed asks for the full 3.0.
constexpr float kSpeedShare = 0.9f;
// A pass line this clear of opponents may arrive slower.
constexpr float kClearAngle = 90;

} // namespace

// EvaluateStretch stops adding at kMaxRayOptions, so after this reserve RayOptions never
// reallocates while it fills.
OlderPass::OlderPass()
{
    RayOptions.reserve(kMaxRayOptions);
}

bool OlderPass::IsCandidate(int n) const
{
    const Memory& m = *Mem;
    // The range check comes first because TeammateOption indexes options[n - 1] only after this
    // answers true.
    if (n < 1 || n > kTeam || n == m.MyNumber)
        return false;
    if (m.TeammatePositionValid(n) < minReceiverConf || m.TeammateDistance(n) > longestPass)
        return false;
    // It tests where the teammate stands now, not the pass point.
    if (m.MyPenaltyArea.IsInside(m.TeammateAbsolutePosition(n)))
        return false;
    return TheTeammatePrediction().TeamPositions().GetPlayerRole(n) >= kLeastRole;
}

// A cached option still valid this cycle is handed back as it stands, so fullSpeed counts only
// when a new option is built. Otherwise the point comes from the teammate prediction and the speed
// from the wanted arrival and the cap. PassTmConf then gives the confidence for the kick velocity,
// and the result overwrites options[n - 1].
const PassOption* OlderPass::TeammateOption(int n, bool fullSpeed)
{
    if (!IsCandidate(n))
        return nullptr;
    PassOption& option = options[n - 1];
    if (option.IsValidNow())
        return &option;
    Memory& m = *Mem;
    TeammatePrediction& team = TheTeammatePrediction();
    float unused = 0;
    const Vector point = team.GetSmartPassPoint(n, unused);
    const Vector ball = m.BallAbsolutePosition();
    const float arrival = team.TeamPositions().PassLineClearAngle(ball, point) > kClearAngle ? kClearArrival : kArrival;
    float speed = std::min(m.InitialBallSpeedToPoint(point, arrival), kSpeedShare * m.ball_speed_max);
    if (fullSpeed)
        speed = m.ball_speed_max;
    int opponent = 0;
    // The velocity handed to PassTmConf is the chosen speed along the direction from the ball to
    // the point.
    const Vector kicked = VectorFromPolar(speed, (point - ball).Direction());
    const float conf = team.TeamPositions().PassTmConf(n, ball, kicked, opponent);
    // Both cycle fields get kNever because this path counts no cycles for the ball or the
    // opponent, unlike the ray options.
    option.Set(n, PassSkills::newPass::Pass::kNever, conf, point, speed, opponent, PassSkills::newPass::Pass::kNever,
               PassPriority(point));
    return &option;
}

// It calls TeammateOption for every number, so it also refreshes each candidate's cached option.
// Among options with confidence at least minOptionConf and a receive x not below mine, the largest
// x wins; the strict comparison keeps the lower number on a tie.
int OlderPass::ChooseForwardTeammate()
{
    const Memory& m = *Mem;
    int best = 0;
    float bestX = -1000;
    for (int n = 1; n <= kTeam; ++n) {
        const PassOption* option = TeammateOption(n);
        if (option == nullptr || !option->IsValidNow() || option->Confidence() < minOptionConf)
            continue;
        const float x = option->ReceivePoint().x;
        if (x >= m.MyX() && x > bestX) {
            bestX = x;
            best = n;
        }
    }
    return best;
}

int OlderPass::ExecuteOption(const PassOption& option)
{
    const Vector ball = Mem->BallAbsolutePosition();
    // The direction is taken from where the ball is now, so the kick still aims at the stored
    // receive point.
    return KickWithAngle(option, (option.ReceivePoint() - ball).Direction(), option.Speed());
}

int OlderPass::KickWithAngle(const PassOption& option, float angle, float speed)
{
    Memory& m = *Mem;
    m.DebugLog(10, "Pass to tm %.0f (conf %.2f) at (%.2f,%.2f) with vel=%.2f and ang=%.2f",
               AsDouble(static_cast<float>(option.Receiver())), AsDouble(option.Confidence()),
               AsDouble(option.ReceivePoint().x), AsDouble(option.ReceivePoint().y), AsDouble(speed), AsDouble(angle));
    const int result = TheActions.SmartKickToGlobalAngle(speed, angle, PassKickType());
    // Only a kick that reports KR_Final records PassVelocity, which ComposePassMessage later
    // encodes; other results are returned untouched.
    if (result == KR_Final)
        m.PassVelocity = VectorFromPolar(speed, angle);
    return result;
}

void OlderPass::SetReceiverSeenWithin(int n)
{
    // With map_decay 0.95 and n = 3 the least confidence is 0.9025 + 0.0001 = 0.9026. The small
    // addition makes a confidence exactly at the power fall short in IsCandidate.
    minReceiverConf = IntPower(TheVisualControl.map_decay, n - 1) + 0.0001f;
}

void PassPractice()
{
    Memory& m = *Mem;
    TeamPositioning& team = TheTeamPositioning();
    // The branches are tried in order and each returns, so number 1 with a kickable ball never
    // fetches, and right-side players always reach the scan at the end.
    const bool kicker = m.MyNumber == 1;
    if (m.MySide == 'l' && kicker && m.BallKickable()) {
        // Every lead pass is weighed; none is kicked.
        PassSkills::newPass::Pass& pass = TheActions;
        PassSkills::newPass::Pass::LeadPointList points;
        PassOption option;
        const Vector ball = m.BallAbsolutePosition();
        // The loop starts at 2, since number 1 is the kicker here. LeadPoints answers how many
        // points it wrote, and the one local option is refilled for each point.
        for (int n = 2; n <= OlderPass::kTeam; ++n) {
            if (m.TeammatePositionValid(n) == 0)
                continue;
            const int count = pass.LeadPoints(ball, m.TeammateAbsolutePosition(n), points);
            for (int i = 0; i < count; ++i)
                pass.FillPassOption(ball, points[i], n, option);
        }
        return;
    }
    // The kicker fetches only a ball within 5 of him, and only while FastestTeammate names him.
    if (m.MySide == 'l' && kicker && team.FastestTeammate() == m.MyNumber && m.BallDistance() < 5) {
        get_ball();
        return;
    }
    if (m.MySide == 'l' && !kicker && m.TeammatePositionValid(1) != 0) {
        if (m.BallKickable() && m.BallMoving()) {
            const Vector ball = m.BallAbsolutePosition();
            m.DebugLog(10, "ball pos (%.2f, %.2f)", AsDouble(ball.x), AsDouble(ball.y));
            stop_ball();
        } else if (team.FastestTeammate() == 2) {
            get_ball();
        } else {
            face_neck_and_body_to_ball();
        }
        return;
    }
    scan_field_with_body();
}

using PassSkills::newPass::Pass;

void StorePassOptionB(Pass& pass, const PassOption& option)
{
    Pass::StoreForwardOrBackward(option, pass.ForwardOptionsB, pass.BackwardOptionsB);
}

int FastestOpponentTo(const Pass& pass, const Vector& point, int& cycles)
{
    // cycles starts at kNever, so an opponent counts only when he needs strictly fewer cycles. A
    // tie keeps the one earlier in Opponents, and when no opponent beats kNever the answer stays
    // 0.
    int fastest = 0;
    cycles = Pass::kNever;
    for (int o : pass.Opponents) {
        const int c = pass.CyclesToPoint(o, Mem->TheirSide, point);
        if (c < cycles) {
            cycles = c;
            fastest = o;
        }
    }
    return fastest;
}
