// Positioning: pass confidences, the opponent I must mark, and whether their goalie reaches a point.
#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "positioning/Positioning.h"
#include "runtime/Memory.h"
#include "skills/SeenCycles.h"
#include "utility/NumericUtils.h"

namespace {

// Nearer than this to a goal centre counts as at it, so the inverse stays finite.
constexpr float kNearestGoalDistance = 0.01f;
// An opponent this near the line is a threat wherever he stands along it.
constexpr float kLineThreatDistance = 3;
// Confidence given to an opponent within 3 m of the line; it is applied before the distance ratio.
constexpr float kLineThreat = 0.45f;
// An opponent this near the receiver halves the pass at best.
constexpr float kReceiverThreatDistance = 2;
constexpr float kReceiverThreat = 0.5f;

// Pass confidences for an opponent near the line, and the angles that decide it.
constexpr float kDotConfNearLine = 0.49f;
constexpr float kDotConfAngle = 15;
constexpr float kTmConfAngle = 25;
constexpr float kTmConfAngleScale = 250;

// The marking only looks at opponents this near our goal.
constexpr float kBackMarkRange = 20;
constexpr float kFrontMarkRange = 35;

// Role bits of the back players, who mark over the shorter range.
constexpr int kDefensiveRoles = PR_Goalie | PR_Sweeper | PR_Defender;

float InverseDistance(const Vector& point, const Vector& goal)
{
    // Distances below 0.01 m are floored, so the result never exceeds 100.
    return 1.0f / std::max(Vector::Distance(point, goal), kNearestGoalDistance);
}

} // namespace

// Each known opponent, goalie included, counts if his foot point lies on the segment or he is
// within 2 m of the receiver. Within 3 m of the line he scores 0.45. Otherwise he scores his
// distance to the line over his foot's distance to the receiver, capped at 1: 4 m off with the
// foot 8 m short gives 0.5. Near the receiver the score is capped at 0.5. The lowest score wins.
float Positioning::IsPassLineFree(const Vector& from, const Vector& to, int* opponent) const
{
    if (opponent != nullptr)
        *opponent = 0;
    const Line line = LineFromTwoPoints(from, to);
    float result = 1.0f;
    for (int o = 1; o <= kTeamSize; ++o) {
        if (Mem->OpponentPositionValid(o) == 0)
            continue;
        const Vector p = Mem->OpponentAbsolutePosition(o);
        const float toReceiver = Vector::Distance(p, to);
        const bool nearReceiver = toReceiver <= kReceiverThreatDistance;
        if (!line.InBetween(p, from, to) && !nearReceiver)
            continue;
        const float toLine = line.DistanceToPoint(p);
        const float footToReceiver = Vector::Distance(line.ClosestPointTo(p), to);
        // Level with the receiver the line is as free as it gets.
        float k = 1.0f;
        if (toLine < kLineThreatDistance)
            k = kLineThreat;
        else if (footToReceiver > 0)
            k = std::min(toLine / footToReceiver, 1.0f);
        if (nearReceiver)
            k = std::min(k, kReceiverThreat);
        if (k < result) {
            result = k;
            if (opponent != nullptr)
                *opponent = o;
        }
    }
    return result;
}

float Positioning::InvDistToTheirGoal(const Vector& point) const
{
    return InverseDistance(point, Mem->MarkerAbsolutePosition(Mem->Roles.TheirGoal));
}

float Positioning::InvDistToOurGoal(const Vector& point) const
{
    return InverseDistance(point, Mem->MarkerAbsolutePosition(Mem->Roles.MyGoal));
}

float Positioning::PassDotConf(const Vector& from, const Vector& to, const Vector& ballVelocity, int& opponent)
{
    int nearest = 0;
    const float angle = PassLineClearAngle(from, to, &nearest);
    // An opponent within 15 degrees caps the pass at 0.49 and names him, before any interception
    // search runs.
    if (angle < kDotConfAngle) {
        Mem->DebugLog(50, "Pass dot conf hack: opp %.0f too close to pass line (ang %.2f) so his conf <= 0.49f",
                      static_cast<double>(nearest), static_cast<double>(angle));
        opponent = nearest;
        return kDotConfNearLine;
    }
    for (int o = 1; o <= kTeamSize; ++o) {
        // The interception test returns only 0 or 1, so the first opponent who reaches the ball
        // before `to` makes the pass 0.
        if (CanOpponentInterceptPass(o, from, to, ballVelocity) > kDotConfNearLine) {
            opponent = o;
            return 0;
        }
    }
    return 1.0f;
}

float Positioning::PassTmConf(int n, const Vector& from, const Vector& ballVelocity, int& opponent)
{
    // A bad number or an unknown teammate gives 0 with no opponent.
    if (n < 1 || n > kTeamSize || Mem->TeammatePositionValid(n) == 0) {
        opponent = 0;
        return 0;
    }
    Mem->DebugLog(50, "Calculate for teammate %d", n);
    const bool bodyKnown = Mem->TeammateBodyAngleValid(n) != 0;
    const float body = bodyKnown ? Mem->TeammateAbsoluteBodyAngle(n) : 0.0f;
    const Vector velocity = Mem->TeammateVelocityValid(n) != 0 ? Mem->TeammateAbsoluteVelocity(n) : Vector(0, 0);
    const Vector position = GetTeammatePosition(n);
    // The teammate's unknown velocity is taken as zero and his unknown body as 0 with the flag
    // off. The last argument marks whether the search is for me.
    const InterceptInfo reach =
        Mem->ActiveCanGetThere(Mem->maxpower, Mem->max_int_lookahead, from, ballVelocity, Mem->MySide, n, position,
                               velocity, body, bodyKnown, n == Mem->MyNumber);
    if (!ActionInfo::IsResultStatus(reach.status)) {
        opponent = 0;
        return 0;
    }
    int nearest = 0;
    const float angle = std::fabs(PassLineClearAngle(from, reach.pos, &nearest));
    // Below 25 degrees the confidence is angle/250, under 0.1: for example, 10 degrees gives 0.04.
    // Otherwise the pass is judged to the point where he meets the ball.
    if (angle < kTmConfAngle) {
        Mem->DebugLog(50, "Pass tm conf hack: opp %.0f too close to pass line (ang %.2f) so his conf <= 0.49f",
                      static_cast<double>(nearest), static_cast<double>(angle));
        opponent = nearest;
        return angle / kTmConfAngleScale;
    }
    return PassDotConf(from, reach.pos, ballVelocity, opponent);
}

float Positioning::CanOpponentInterceptPass(int n, const Vector& from, const Vector& to, const Vector& ballVelocity)
{
    if (n < 1 || n > kTeamSize || Mem->OpponentPositionValid(n) == 0)
        return 0;
    PassOpponentState& state = passOpponents[n];
    // The opponent's state is refreshed only on the first ask in a cycle. Later asks in the same
    // cycle reuse it.
    if (state.time != Mem->CurrentTime) {
        state.time = Mem->CurrentTime;
        state.pos = Mem->OpponentAbsolutePosition(n);
        state.vel = Mem->OpponentVelocityValid(n) != 0 ? Mem->OpponentAbsoluteVelocity(n) : Vector(0, 0);
        state.bodyKnown = Mem->OpponentBodyAngleValid(n) != 0;
        state.body = Mem->OpponentAbsoluteBodyAngle(n);
    }
    const InterceptInfo reach = Mem->ActiveCanGetThere(Mem->maxpower, Mem->max_int_lookahead, from, ballVelocity,
                                                       Mem->TheirSide, n, state.pos, state.vel, state.body,
                                                       state.bodyKnown, false);
    if (!ActionInfo::IsResultStatus(reach.status))
        return 0;
    // A ball that stays put is met where it lies, on any line through the kick.
    const Line path = ballVelocity == Vector(0, 0) ? LineFromTwoPoints(from, to) : Line(Ray(from, ballVelocity));
    // Only an interception point between the kick and `to` on the ball's path counts.
    if (!path.InBetween(reach.pos, from, to))
        return 0;
    Mem->DebugLog(50, "opp %.0f (conf %.2f); num cyc:%.0f  is intercept ball", static_cast<double>(n),
                  static_cast<double>(Mem->OpponentPositionValid(n)), static_cast<double>(reach.numCyc));
    return 1.0f;
}

int Positioning::CFFOIOPA() const
{
    const int role = GetMyRole();
    // In play-on forwards mark no one.
    if (Mem->CurrentPlayMode == PM_PlayOn && role == PR_Forward)
        return 0;
    const bool defensive = (role & kDefensiveRoles) != 0;
    const float range = defensive ? kBackMarkRange : kFrontMarkRange;
    const Vector ourGoal = Mem->MarkerAbsolutePosition(Mem->Roles.MyGoal);
    const float myX = Mem->MyX();

    int opponents[PositionInfo::kMaxTeamSize];
    const int opponentCount =
        Mem->SortPlayersByDistanceToPoint('t', Mem->MyPos(), opponents, PositionInfo::kMaxTeamSize);
    for (int i = 0; i < opponentCount; ++i) {
        const int o = opponents[i];
        const Vector at = Mem->OpponentAbsolutePosition(o);
        if (Vector::Distance(at, ourGoal) > range || o == FastestOpponent() || (at.x > -30 && myX > -20))
            continue;
        // Back players ignore an opponent above x=-30 unless he is known to be almost still.
        if (defensive && at.x > -30 && (Mem->OpponentVelocityValid(o) == 0 || Mem->OpponentSpeed(o) > 0.1f))
            continue;

        int teammates[PositionInfo::kMaxTeamSize];
        const int teammateCount =
            Mem->SortPlayersByDistanceToPoint('m', at, teammates, PositionInfo::kMaxTeamSize);
        // Teammates are looked at in the returned order. Reaching me first makes him mine. A
        // teammate who is not our goalie, not tackling, and has this opponent as his nearest
        // already marks him, so the next opponent is tried.
        for (int j = 0; j < teammateCount; ++j) {
            const int t = teammates[j];
            if (t == Mem->MyNumber)
                return o;
            if (t != Mem->MyGoalieNumber && !Mem->TeammateTackling(t) &&
                Mem->ClosestOpponentTo(Mem->TeammateAbsolutePosition(t)) == o) {
                Mem->DebugLog(50, "CFFOIOPA:opp %.0f(conf %.2f) must mark by tm %.0f(conf %.2f)",
                              static_cast<double>(o), static_cast<double>(Mem->OpponentPositionValid(o)),
                              static_cast<double>(t), static_cast<double>(Mem->TeammatePositionValid(t)));
                break;
            }
        }
    }
    return 0;
}

bool Positioning::CanGoalieReachPoint(const Vector& point) const
{
    const int g = Mem->TheirGoalieNumber;
    // A goalie unseen for more than 3 cycles is not trusted to be where he was.
    if (g == 0 || Mem->OpponentPositionValid(g) == 0 || CyclesSincePlayerSeen(-g) > 3)
        return false;
    const float reach = 1.15f * Mem->catchable_area_l;
    const auto within = [&](const Vector& at) { return Vector::Distance(point, at) <= reach; };
    // He reaches the point if it lies within 1.15 catch areas of him now, or of where he drifts in
    // one cycle with no dash.
    if (within(Mem->OpponentAbsolutePosition(g)) || within(Mem->PredictOpponentPositionAfterDashes(g, 1, Vector(0, 0))))
        return true;

    // A dash counts only for a goalie whose body is well known and turned
    // against the ball's direction from the centre spot.
    const float body = Mem->OpponentAbsoluteBodyAngle(g);
    if (Mem->OpponentBodyAngleValid(g) < 0.98f ||
        std::fabs(GetNormalizeAngleDeg(body - Mem->BallAbsolutePosition().Direction())) < 90)
        return false;
    const float dash = Mem->maxpower * Mem->dash_power_rate;
    // One full dash is tried both forward and backward along his body.
    return within(Mem->PredictOpponentPositionAfterDashes(g, 1, VectorFromPolar(dash, body))) ||
           within(Mem->PredictOpponentPositionAfterDashes(g, 1, VectorFromPolar(dash, body + 180)));
}
