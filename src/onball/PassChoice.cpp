// Pass: the per-cycle choice (receivers, direct and lead passes, the option lists, the last hope) and the kick.
#include <cmath>

#include "geometry/Intersections.h"
#include "onball/Pass.h"
#include "onball/TeammatePrediction.h"
#include "runtime/DrawLog.h"
#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "utility/NumericUtils.h"

namespace PassSkills {
namespace newPass {

namespace {

constexpr const char* kReceiverColour = "FD2D68";
constexpr const char* kOpponentColour = "1A23D3";
constexpr const char* kAcceptedColour = "1A23D3";
constexpr const char* kRefusedColour = "000000";

// Directions around the receiver by the sector k of the ball as he sees it:
// every 45 degrees but the two that point away from the ball.
constexpr float kSectorDirections[8][6] = {
    {90, 45, 0, -45, -90, -135},   {45, 0, -45, -90, -135, -180}, {0, -45, -90, -135, -180, 135},
    {-45, -90, -135, -180, 135, 90}, {-90, -135, -180, 135, 90, 45}, {-135, -180, 135, 90, 45, 0},
    {-180, 135, 90, 45, 0, -45},   {135, 90, 45, 0, -45, -90},
};

// Maps the direction from the receiver to the ball into eight 45-degree sectors, 0 to 3 going down
// through negative angles and 7 to 4 going up through positive ones. For example, -30 gives sector
// 0, whose row skips 135 and 180, the directions beside 150, the far side from the ball.
int Sector(float angleFrom)
{
    if (angleFrom >= -45 && angleFrom < 0)
        return 0;
    if (angleFrom >= -90 && angleFrom < -45)
        return 1;
    if (angleFrom >= -135 && angleFrom < -90)
        return 2;
    if (angleFrom >= -180 && angleFrom < -135)
        return 3;
    if (angleFrom >= 0 && angleFrom < 45)
        return 7;
    if (angleFrom >= 45 && angleFrom < 90)
        return 6;
    if (angleFrom >= 90 && angleFrom < 135)
        return 5;
    // Angles from 135 up, and any angle the tests above miss, fall here.
    return 4;
}

}  // namespace

Pass::Pass()
{
    // One entry per player number, so the per-cycle refills do not reallocate.
    Opponents.reserve(kTeam);
    Receivers.reserve(kTeam);
    // Room for every option of a cycle, so that the lists never move while
    // the decision holds pointers into them.
    ForwardOptions.reserve(kMaxOptions);
    BackwardOptions.reserve(kMaxOptions);
    LastHopeOption.Reset();
}

Vector Pass::ReceiverTarget(int n)
{
    TeammatePrediction& team = TheTeammatePrediction();
    const Vector position = team.GetTeammatePosition(n);
    if (!Mem->TheirPenaltyArea.IsInside(position))
        return position;
    float speed = 0;
    return team.GetSmartPassPoint(n, speed);
}

bool Pass::IsPotentialReceiver(int n)
{
    Memory& m = *Mem;
    // A receiver needs a position confidence of at least MinReceiverConf, 0.95 by default.
    const float conf = m.TeammatePositionValid(n);
    if (conf < MinReceiverConf) {
        m.DebugLog(10, "teammate %.0f is not passable because of conf %.3f", static_cast<double>(n),
                   static_cast<double>(conf));
        return false;
    }
    if (n == m.MyNumber || n == m.MyGoalieNumber) {
        m.DebugLog(10, "teammate %.0f is goalie or me", static_cast<double>(n));
        return false;
    }
    const float distance = m.TeammateDistance(n);
    const Vector target = ReceiverTarget(n);
    // A target beyond their offside line is refused, and so is the last 2 m before it when the
    // line's player is known: with the line at 30, a target at 28.5 gives 30.5, which is refused.
    if (target.x > m.TheirOffsideLineX || (m.TheirOffsideLinePlayer != 0 && target.x + 2 > m.TheirOffsideLineX)) {
        m.DebugLog(10, "teammate %.0f is too close or beyond the offside line", static_cast<double>(n));
        return false;
    }
    if (!m.PitchRect.IsInside(target)) {
        m.DebugLog(10, "teammate %.0f is outta field", static_cast<double>(n));
        return false;
    }
    // The range applies to his present distance from me, 2 to 25 m by default, not to his target.
    if (distance < MinPassDist || distance > MaxPassDist) {
        m.DebugLog(10, "teammate %.0f is too close or too far", static_cast<double>(n));
        return false;
    }
    if (m.MyPenaltyArea.IsInside(target)) {
        m.DebugLog(10, "teammate %.0f is in our penalty area", static_cast<double>(n));
        return false;
    }
    // More than 5 m behind me, he is kept only when his target lies in their penalty area.
    if (m.TeammateX(n) < m.MyX() - 5 && !IsUsefulBackReceiver(n)) {
        m.DebugLog(10, "teammate %.0f is back of me", static_cast<double>(n));
        return false;
    }
    return true;
}

bool Pass::IsUsefulBackReceiver(int n)
{
    return Mem->TheirPenaltyArea.IsInside(ReceiverTarget(n));
}

bool Pass::IsOpponentKnown(int n) const
{
    return Mem->OpponentPositionValid(n) != 0;
}

// Walks numbers 1 to 11 once for both sides. Each known opponent's intercept state starts from the
// ball's position and velocity (zero when the velocity is not valid), plus his own position,
// velocity and body angle (zero when unknown). EvaluatePass later replaces only the ball velocity
// for each pass.
bool Pass::CollectPlayers()
{
    Memory& m = *Mem;
    Receivers.clear();
    Opponents.clear();
    InterceptProblem state;
    state.ballPos = m.BallAbsolutePosition();
    state.ballVel = m.BallVelocityValid() != 0 ? m.BallAbsoluteVelocity() : Vector(0, 0);
    for (int n = 1; n <= kTeam; ++n) {
        if (IsPotentialReceiver(n)) {
            TheDrawLog.AddCircle(TheTeammatePrediction().GetTeammatePosition(n), 2, kReceiverColour, false);
            Receivers.push_back(n);
        }
        if (IsOpponentKnown(n)) {
            const Vector at = m.OpponentAbsolutePosition(n);
            TheDrawLog.AddCircle(at, 2, kOpponentColour, false);
            Opponents.push_back(n);
            InterceptProblem& o = OpponentStates[n - 1];
            o = state;
            o.myPos = at;
            o.myVel = m.OpponentVelocityValid(n) != 0 ? m.OpponentAbsoluteVelocity(n) : Vector(0, 0);
            o.myBodyAng = m.OpponentBodyAngleValid(n) != 0 ? m.OpponentAbsoluteBodyAngle(n) : 0;
        }
    }
    return !Receivers.empty();
}

// With the defaults, a direction of 30 degrees needs attention of 0.74 at 30 and 0.69 at both 45
// and 15.
bool Pass::DirectionWatched(float angle) const
{
    return TheVisualControl.AttentionAt(angle) >= MinAttention &&
           TheVisualControl.AttentionAt(angle + SideAttentionAngle) >= MinSideAttention &&
           TheVisualControl.AttentionAt(angle - SideAttentionAngle) >= MinSideAttention;
}

// Without a valid velocity, the aim is the target itself.
Vector Pass::PassAimPoint(int r)
{
    const Memory& m = *Mem;
    Vector p = ReceiverTarget(r);
    if (m.TeammateVelocityValid(r) != 0)
        p += m.TeammateAbsoluteVelocity(r);
    return p;
}

// The member `working` is scratch: push_back into the option lists copies it, so the next try may
// overwrite it.
void Pass::TryPass(const Vector& s, int r, float leastConfidence)
{
    const float confidence = FillPassOption(Mem->BallAbsolutePosition(), s, r, working);
    if (confidence >= leastConfidence) {
        TheDrawLog.AddCircle(s, 0.3f, kAcceptedColour, true);
        StorePassOption(working);
        working.Print(10);
    } else {
        TheDrawLog.AddCircle(s, 0.3f, kRefusedColour, true);
    }
}

void Pass::EvaluateDirectPasses()
{
    // A receiver whose direction from me is not watched gets no direct pass and no drawn point.
    for (int r : Receivers) {
        const Vector p = PassAimPoint(r);
        if (DirectionWatched(Mem->AbsoluteAngleTo(p)))
            TryPass(p, r, MinPassConfidence);
    }
}

bool Pass::LeadPointWatched(const Vector& a, const Vector& s) const
{
    return DirectionWatched((s - a).Direction());
}

// For each radius it offers one point back toward the ball, one toward (52.5, ±7.5) on his side
// (-7.5 when b.y is 0) and six sector directions: 8 points, so the four radii give at most 32 and
// `out` cannot overflow.
int Pass::LeadPoints(const Vector& a, const Vector& b, LeadPointList& out) const
{
    Memory& m = *Mem;
    const float angleFrom = (a - b).Direction();
    const float angleTo = (b - a).Direction();
    const Vector goal(52.5f, b.y > 0 ? 7.5f : -7.5f);
    const float angleGoal = (goal - b).Direction();
    const int k = Sector(angleFrom);
    m.DebugLog(10, "my id %.0f angle to %.2f angle from %.2f", static_cast<double>(k), static_cast<double>(angleTo),
               static_cast<double>(angleFrom));

    int count = 0;
    // These points must lie 2 to 25 m from the ball (by default), be watched from it and be on the
    // pitch.
    const auto keepWithinReach = [&](const Vector& s) {
        const float distance = Vector::Distance(s, a);
        if (LeadPointWatched(a, s) && distance >= MinPassDist && distance <= MaxPassDist && m.InPitch(s, 0))
            out[count++] = s;
    };
    for (float radius : {4.0f, 8.0f, 12.0f, 16.0f}) {
        const Vector back = b + VectorFromPolar(radius, angleFrom);
        // A back point needs no distance test, but it must lie between the ball and the receiver.
        if (LeadPointWatched(a, back) && InBetween(back, a, b) && m.InPitch(back, 0))
            out[count++] = back;
        keepWithinReach(b + VectorFromPolar(radius, angleGoal));
        for (float direction : kSectorDirections[k])
            keepWithinReach(b + VectorFromPolar(radius, direction));
    }
    return count;
}

void Pass::EvaluateLeadPasses()
{
    const Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    LeadPointList points;
    for (int r : Receivers) {
        const int count = LeadPoints(ball, PassAimPoint(r), points);
        for (int i = 0; i < count; ++i) {
            const Vector& s = points[i];
            // A point I could almost touch is no pass.
            if (!m.InPitch(s, 0) || m.DistanceTo(s) < m.MyKickableArea())
                continue;
            // Lead passes need kLeadPassConfidence, 0.5001, whatever MinPassConfidence is tuned
            // to.
            TryPass(s, r, kLeadPassConfidence);
        }
    }
}

void Pass::StorePassOption(const PassOption& option)
{
    StoreForwardOrBackward(option, ForwardOptions, BackwardOptions);
}

void Pass::StoreForwardOrBackward(const PassOption& option, std::vector<PassOption>& forward,
                                  std::vector<PassOption>& backward)
{
    const Memory& m = *Mem;
    const Vector& at = option.ReceivePoint();
    // With me at x 20, a receive point at 17 gives 21 > 20 and is forward; one at 15 is backward.
    if (m.TheirPenaltyArea.IsInside(at) || at.x + 4 > m.MyX())
        forward.push_back(option);
    else
        backward.push_back(option);
}

void Pass::ChoosePass()
{
    // Every list and the last hope are cleared first, so a cycle with no receiver keeps nothing
    // from the previous one.
    Opponents.clear();
    Receivers.clear();
    ForwardOptions.clear();
    ForwardOptionsB.clear();
    BackwardOptions.clear();
    BackwardOptionsB.clear();
    LastHopeOption.Reset();

    if (!CollectPlayers()) {
        Mem->DebugLog(10, "no potential receivers->no pass oppotunity");
        return;
    }
    // Direct passes run first, so in each list their options come before the lead ones.
    EvaluateDirectPasses();
    EvaluateLeadPasses();
    ChooseLastHope();
}

// Among receivers no more than 3 m behind me, takes the one with the fewest opponents in the cone
// toward him; lower congestion at his position breaks ties. The option is set only when that count
// is 0, aimed at his position with confidence 0.9 and DirectEndSpeed.
void Pass::ChooseLastHope()
{
    Memory& m = *Mem;
    TeammatePrediction& team = TheTeammatePrediction();
    int best = 0;
    int bestCount = 100;
    float bestCongestion = 1000;
    for (int r : Receivers) {
        const Vector p = team.GetTeammatePosition(r);
        if (m.MyX() > p.x + 3)
            continue;
        const int count = m.NumOpponentsInConeToTeammate(0.3f, r, 0);
        if (count < bestCount) {
            best = r;
            bestCount = count;
            bestCongestion = m.Congestion(p, false);
        } else if (count == bestCount) {
            const float congestion = m.Congestion(p, false);
            if (congestion < bestCongestion) {
                best = r;
                bestCongestion = congestion;
            }
        }
    }
    if (best == 0 || bestCount > 0)
        return;
    const Vector p = team.GetTeammatePosition(best);
    const float speed = PassSpeed(best, p, DirectEndSpeed);
    LastHopeOption.Set(best, 0, 0.9f, p, speed, 0, 0, 0);
}

// Takes the option by value and kicks at its speed toward the global angle of its receive point.
int Pass::ExecutePass(PassOption option)
{
    option.Print(10);
    return SmartKickToGlobalAngle(option.Speed(), Mem->AbsoluteAngleTo(option.ReceivePoint()), PassKickType());
}

}  // namespace newPass
}  // namespace PassSkills

// Fast when their goalie, seen with confidence over 0.98, is under 4.5 m from the ball, or when
// any opponent is under 2 m from it; a nearest opponent at 1.8 m gives KT_Fast.
KickType PassKickType()
{
    const Memory& m = *Mem;
    const int goalie = m.TheirGoalieNumber;
    const bool goalieNear =
        goalie != 0 && m.OpponentPositionValid(goalie) > 0.98f && m.OpponentDistanceToBall(goalie) < 4.5f;
    return goalieNear || m.ClosestOpponentToBallDistance() < 2 ? KT_Fast : KT_Safe;
}
