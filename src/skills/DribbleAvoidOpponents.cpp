// Dribble: dribbling round close opponents: the hold-ball scoring with the ball a
// little nearer, a turn toward the dribble when the ball is safe, and a
// give-up when the same way has been tried three cycles running.
#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"
#include "utility/Time.h"

namespace {

// Dribbles past close opponents in one of three ways, tried in order. When my body points within
// 5° of the target and every opponent is behind me and not chasing, they are marked ignored and
// the kick to myself is tried. Otherwise it takes the best free direction from the hold-ball
// scoring, with the ball 0.8 from my next position and half a metre inside the field. It refuses
// that direction if the three previous cycles chose it too. When the ball is safe it turns my body
// to the target; otherwise it turns the ball to that direction.
constexpr int kTraceLevel = 10;
constexpr float kAvoidRadii[] = {0.85f, 0.87f, 0.89f};

// The last three choices, for the whole process.
constexpr int kRingSize = 3;
// One remembered choice. The time starts at -1, so slots that were never written match no recent
// cycle.
struct AvoidChoice {
    Time time{-1, 0};
    float direction = 0;
};
AvoidChoice ring[kRingSize];
// Starts at -1 so the first call advances it to slot 0; after each advance, ring[ringIndex] holds
// the choice made three calls earlier.
int ringIndex = -1;

// True when the opponent threatens the dribble line. Either his body is known, he is under 2 m
// away and he faces within 45° of targetAngle, or he moves at 0.5 or more per cycle, is under 3 m
// away and heads within 15° of it.
bool Chasing(const CloseOpponent& o, const Vector& me, float targetAngle)
{
    const float dist = Vector::Distance(o.pos, me);
    if (o.body_conf != 0 && dist < 2 && AngleDiff(targetAngle, o.body) <= 45)
        return true;
    return o.vel.Length() >= 0.5f && dist < 3 && AngleDiff(o.vel.Direction(), targetAngle) <= 15;
}

// Any result other than an error or an unkickable ball counts as a kick sent.
bool Sent(KickResult result)
{
    return result != KR_Error && result != KR_NotKickable;
}

}  // namespace

bool Dribble::AvoidOpponentsDribble(const CloseOpponent* records, int n)
{
    // Clamped to 0..kCloseOpponentRoom so the loops never read past the records.
    n = std::max(0, std::min(n, kCloseOpponentRoom));
    const float body = Mem->MyBodyAng();
    const float dev = GetNormalizeAngleDeg(body - target_angle);
    const Vector me = Mem->MyPos();
    const Vector next = DribbleMyNextPosition();

    // Opponents already left behind need not be feared by the kick to myself.
    bool allAvoided = true;
    for (int i = 0; i < n; ++i) {
        const CloseOpponent& o = records[i];
        // A chaser is never counted as left behind, even when he is behind me.
        const bool avoided = std::fabs(dev) < 5 && IsPlayerBehind(o.pos, 0, 0) && !Chasing(o, me, target_angle);
        if (!avoided) {
            allAvoided = false;
            continue;
        }
        TraceLog(kTraceLevel, "AE: think that opp %d is avoid", o.number);
        // Ignored numbers are skipped by the kick-to-myself search; the range check keeps the
        // index inside ignore_opponent.
        if (o.number > 0 && o.number <= PositionInfo::kMaxTeamSize)
            ignore_opponent[o.number] = true;
    }
    // This is also taken when n == 0, since then no opponent clears the flag.
    if (allAvoided) {
        TraceLog(kTraceLevel, "AE:all opponents are avoid so may kick to myself");
        if (PNHDribble(kNoDirection, Vector(kNoPointX, 0), 20))
            return true;
    }

    // The result is a multiple of 10 degrees in 0..350, or -1 when every direction is off the
    // field or reachable.
    const int best = BestAvoidDirection(records, n, 0.8f, 0.5f);
    if (best < 0) {
        TraceLog(kTraceLevel, "AE: i can not avoid opponents");
        return false;
    }
    const float r = AvoidRadius(records, n, static_cast<float>(best), kAvoidRadii,
                                static_cast<int>(sizeof kAvoidRadii / sizeof kAvoidRadii[0]), "AE");

    // The same direction three cycles running: the opponents follow us.
    ringIndex = (ringIndex + 1) % kRingSize;
    const Time now = Mem->CurrentTime;
    // Example: on the fourth call ringIndex becomes 0, so previous is slot 2 (the third call),
    // before is slot 1 and oldest is slot 0 (the first call).
    const AvoidChoice& previous = ring[(ringIndex + 2) % kRingSize];
    const AvoidChoice& before = ring[(ringIndex + 1) % kRingSize];
    const AvoidChoice& oldest = ring[ringIndex];
    const float direction = static_cast<float>(best);
    // On giving up, this cycle's slot is left unwritten.
    if (previous.time == now - 1 && before.time == now - 2 && oldest.time == now - 3 &&
        previous.direction == direction && before.direction == direction && oldest.direction == direction) {
        TraceLog(kTraceLevel, "AE: we 3 cycles try to go to once angle, so think that can not avoid");
        return false;
    }
    ring[ringIndex] = {now, direction};

    const Vector ballNext = Mem->PredictBallPosition(1);
    bool safe = true;
    for (int i = 0; i < n && safe; ++i) {
        const CloseOpponent& o = records[i];
        // Body size plus top speed plus ball size: how near the ball puts it within one step of
        // him, whatever his body direction.
        const float reach = Mem->OpponentSize(o.number) + Mem->OpponentSpeedMax(o.number) + Mem->ball_size;
        const Vector ball = Mem->BallAbsolutePosition();
        if (Vector::Distance(o.pos, ball) < reach)
            safe = false;
        else if (o.body_conf != 0 &&
                 CanOpponentReachBall(o.number, ballNext, o.pos, next, o.body, o.vel,
                                      o.number != 0 && o.number == Mem->TheirGoalieNumber))
            safe = false;
    }
    // A turn is chosen only when no opponent can get the ball next cycle and the ball stays within
    // reliable_kick_area of my next position.
    if (safe && std::fabs(dev) >= 5 && Vector::Distance(ballNext, next) < reliable_kick_area) {
        TraceLog(kTraceLevel, "AE: we may try turn to dribble angle");
        Mem->turn(GetNormalizeAngleDeg(target_angle - body));
        return true;
    }
    TraceLog(kTraceLevel, "AE: can avoid all opp to angle %.2f and dist %.2f", direction, r);
    // The direction is made relative to my body; the result is false if nothing was sent or if the
    // kick was withdrawn as leaving the field.
    return Sent(own_kick.TurnBallNow(GetNormalizeAngleDeg(direction - body), TD_None, TBM_Fast, r)) &&
           !WithdrawKickOutOfField();
}
