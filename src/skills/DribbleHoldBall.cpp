// Dribble: holding the ball away from close opponents: score the directions around
// me by their distance from the opponents, forbid those that leave the field
// or that an opponent reaches with one dash, and turn the ball there.
#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "skills/ScanFace.h"
#include "skills/VisualDecision.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Finds where to put the ball so close opponents cannot take it. BestAvoidDirection scores 36
// directions around my next position by their distance from each opponent's predicted place. It
// forbids directions outside the field or within an opponent's one-dash reach. AvoidRadius then
// picks how far out along the best direction the ball goes. OpponentNextPosition predicts an
// opponent's place after a full dash, and CanOpponentReachBall tests a forward and a backward
// dash. HoldBall turns the ball away from up to maxOpponents players within 7 m.
constexpr int kTraceLevel = 10;
constexpr int kDirections = 36;
constexpr float kDirectionStep = 10;
// These sentinels lie below any real score, since real scores are sums of non-negative distances;
// once set, they are kept.
constexpr float kOutOfField = -200;
constexpr float kReachable = -100;
constexpr float kShortenStep = 0.05f;
// A move is never longer than a few metres; this only stops a wild one.
constexpr int kMostShortenSteps = 400;
// A dribble that risks everything still scores distances, not infinities.
constexpr float kSmallestSafetyDistance = 0.01f;

// Radii tried in order for the held ball.
constexpr float kHoldRadii[] = {0.8f, 0.825f, 0.85f, 0.875f, 0.9f};

bool Sent(KickResult result)
{
    return result != KR_Error && result != KR_NotKickable;
}

}  // namespace

// Returns p when it is more than two player sizes less 0.1 from my next position. Otherwise it
// walks back from p toward from in 0.05 steps and returns the first clear point, or from. Example:
// a 0.3 move checks at most 5 points.
Vector Dribble::KeepOutOfMyBody(const Vector& p, const Vector& myNext, const Vector& from) const
{
    const float limit = 2 * Mem->MyPlayerSize() - 0.1f;
    if (Vector::Distance(p, myNext) > limit)
        return p;
    const Vector move = p - from;
    const float length = move.Length();
    // A zero or non-finite move has no direction to walk back along.
    if (!std::isfinite(length) || length == 0)
        return from;
    const Vector unit = move / length;
    const int steps = std::min(static_cast<int>(std::ceil(length / kShortenStep)), kMostShortenSteps);
    for (int i = 1; i < steps; ++i) {
        const Vector point = from + unit * (length - i * kShortenStep);
        if (Vector::Distance(point, myNext) > limit)
            return point;
    }
    return from;
}

Vector Dribble::OpponentNextPosition(int n, const Vector& q, const Vector& myNext, float body,
                                     const Vector& velocity) const
{
    // His velocity plus a full-power dash along his body, cut to his top speed.
    Vector v = velocity + VectorFromPolar(Mem->PlayerDashPowerRate(Mem->TheirSide, n) * Mem->maxpower, body);
    const float speedMax = Mem->OpponentSpeedMax(n);
    if (v.Length() > speedMax)
        v = v.ScaledToLength(speedMax);
    // His predicted place is kept outside my body.
    return KeepOutOfMyBody(q + v, myNext, q);
}

bool Dribble::CanOpponentReachBall(int n, const Vector& ball, const Vector& at, const Vector& myNext, float body,
                                   const Vector& velocity, bool isGoalie) const
{
    const Vector forward = OpponentNextPosition(n, at, myNext, body, velocity);
    const Vector backward = OpponentNextPosition(n, at, myNext, GetNormalizeAngleDeg(body + 180), velocity);
    // For the goalie the catchable area counts instead of the kickable area; 0.05 is added to
    // both.
    const float reach = (isGoalie ? Mem->catchable_area_l : Mem->OpponentKickableArea(n)) + 0.05f;
    const Line bodyLine(Ray(at, body));
    // A ball farther than reach from his body line is out of reach of any dash along it.
    if (bodyLine.DistanceToPoint(ball) > reach)
        return false;
    // Between his two one-dash places along his body line. The velocity may
    // carry those places off the line, so the test is made on the foot point
    // itself rather than through the line's own ends check.
    const Vector foot = bodyLine.ClosestPointTo(ball);
    const float span = Vector::SquaredDistance(forward, backward);
    const bool between =
        Vector::SquaredDistance(foot, forward) <= span && Vector::SquaredDistance(foot, backward) <= span;
    return between || Vector::Distance(ball, forward) <= reach || Vector::Distance(ball, backward) <= reach;
}

int Dribble::BestAvoidDirection(const CloseOpponent* records, int n, float distance, float margin) const
{
    float score[kDirections] = {};
    const Vector next = DribbleMyNextPosition();
    const Rectangle field = Mem->PitchRect.Shrink(margin);
    // Floored at 0.01 so that a zero safety_distance does not divide by zero.
    const float safety = std::max(safety_distance, kSmallestSafetyDistance);
    for (int i = 0; i < n; ++i) {
        const CloseOpponent& o = records[i];
        const bool bodyKnown = o.body_conf != 0;
        const bool goalie = o.number != 0 && o.number == Mem->TheirGoalieNumber;
        // With an unknown body, the opponent is taken to stay where he is and no reach test is
        // made.
        const Vector q = bodyKnown ? OpponentNextPosition(o.number, o.pos, next, o.body, o.vel) : o.pos;
        for (int d = 0; d < kDirections; ++d) {
            // A forbidden direction stays forbidden whatever the others add.
            if (score[d] <= kReachable)
                continue;
            const Vector ball = next + VectorFromPolar(distance, d * kDirectionStep);
            score[d] += Vector::Distance(q, ball) / safety;
            // With n == 0 no direction gets a score, so the result is -1.
            if (!field.IsInside(ball))
                score[d] = kOutOfField;
            else if (bodyKnown && CanOpponentReachBall(o.number, ball, q, next, o.body, o.vel, goalie))
                score[d] = kReachable;
        }
    }
    int best = -1;
    float bestScore = 0;
    for (int d = 0; d < kDirections; ++d) {
        // Strict > keeps the lowest direction on ties and needs a positive score.
        if (score[d] > bestScore) {
            bestScore = score[d];
            best = d;
        }
    }
    return best < 0 ? -1 : static_cast<int>(best * kDirectionStep);
}

float Dribble::AvoidRadius(const CloseOpponent* records, int n, float best, const float* tries, int count,
                           const char* caller) const
{
    const Vector next = DribbleMyNextPosition();
    // r only grows: each opponent takes the first tried radius at or beyond the current r that he
    // cannot reach. Example with kAvoidRadii: if the first reaches 0.85 but not 0.87, the next
    // tries only 0.87 and 0.89.
    float r = 0.8f;
    for (int i = 0; i < n; ++i) {
        const CloseOpponent& o = records[i];
        if (o.body_conf < 0.95f) {
            TraceLog(kTraceLevel, "%s:body angle of opponent %d is not valid", caller, o.number);
            // An opponent whose body confidence is below 0.95, or one who reaches every radius
            // tried, gives 0.9.
            return 0.9f;
        }
        const bool goalie = o.number != 0 && o.number == Mem->TheirGoalieNumber;
        bool found = false;
        for (int k = 0; k < count && !found; ++k) {
            const float d = tries[k];
            if (d >= r && !CanOpponentReachBall(o.number, next + VectorFromPolar(d, best), o.pos, next, o.body, o.vel,
                                                goalie)) {
                r = d;
                found = true;
            }
        }
        if (!found)
            return 0.9f;
    }
    return r;
}

bool Dribble::HoldBall(int maxOpponents)
{
    CloseOpponent records[kCloseOpponentRoom];
    const int n = CollectCloseOpponents(records, 7.0f);

    // Without a ball velocity, only face_neck_to_ball is called.
    if (Mem->BallVelocityValid() == 0) {
        TraceLog(kTraceLevel, "HoldBall: ball vel not valid so may be very bad!!");
        face_neck_to_ball();
        return false;
    }
    // More players than records were collected: the count alone says too many.
    if (maxOpponents < n || n > kCloseOpponentRoom) {
        TraceLog(kTraceLevel, "HoldBall:too much close opponents: %d. Can not hold ball", n);
        return false;
    }
    if (n == 0) {
        TraceLog(kTraceLevel, "HoldBall: i have no opponent to avoid so turn ball in front of us");
        // A relative angle of 0 puts the ball straight ahead, at the middle kickable distance.
        const KickResult result = own_kick.TurnBallNow(0, TD_None, TBM_Fast, Mem->MyMidKickableDistance());
        const bool made = Sent(result) && !WithdrawKickOutOfField();
        DefaultNeckAction();
        return made;
    }

    TraceLog(kTraceLevel, "HoldBall: must avoid %d opponents", n);
    // The ball is placed 0.9 from my next position, with no margin inside the field.
    const int best = BestAvoidDirection(records, n, 0.9f, 0);
    if (best < 0) {
        TraceLog(kTraceLevel, "HoldBall: i can not hold ball");
        return false;
    }
    const float r = AvoidRadius(records, n, static_cast<float>(best), kHoldRadii,
                                static_cast<int>(sizeof kHoldRadii / sizeof kHoldRadii[0]),
                                "HoldBall");
    TraceLog(kTraceLevel, "HoldBall: can avoid all opp to angle %.2f and dist %.2f", static_cast<float>(best), r);
    // best is an absolute direction, so it is made relative to my body.
    return Sent(own_kick.TurnBallNow(GetNormalizeAngleDeg(best - Mem->MyBodyAng()), TD_None, TBM_Fast, r)) &&
           !WithdrawKickOutOfField();
}
