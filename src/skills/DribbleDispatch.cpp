// Dribble: the dribble's entry points: the best manoeuvre the situation allows, and
// small sideways dribbles when the way ahead is blocked.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"

namespace {

// Chooses the dribble for the situation. GoBaby marks which opponents the kick to myself may
// ignore and waits when the ball is about to roll into reach. It then tries, as the type allows,
// the kick to myself, the controlling dribble, and last the avoiding dribble over opponents within
// 5 m. DribbleDance tries short moves toward sideways points and then restores target_angle.
constexpr int kTraceLevel = 10;
constexpr int kRunCycles = 20;

// Too many players close by for the avoider allowed by the type.
bool TooManyToAvoid(int type, int n)
{
    // Example: GB_AvoidOne with two close players gives true; any type gives true when n exceeds
    // kCloseOpponentRoom.
    return (type == GB_NoAvoid && n > 0) || (type == GB_AvoidOne && n > 1) || (type == GB_AvoidTwo && n > 2) ||
           n > kCloseOpponentRoom;
}

}  // namespace

bool Dribble::GoBaby(int type, float s)
{
    for (int u = 1; u <= DribbleOpponentNumbers(); ++u)
        ignore_opponent[u] = Mem->OpponentPositionValid(u) == 0 || IsOpponentBehind(u, 3.0f);

    // The ball is about to roll into reach: wait for it.
    const float nextGap = Vector::Distance(Mem->PredictBallPosition(1), DribbleMyNextPosition());
    // When the ball is just out of reach now but will be within 0.8 of my next position without
    // touching me, only a look at the ball is requested.
    if (Mem->BallDistance() > 0.95f * Mem->MyKickableArea() && nextGap < 0.8f &&
        nextGap > Mem->MyPlayerSize() + Mem->ball_size) {
        TraceLog(kTraceLevel, "GoBaby: maybe ball is not kickable, so wait for ball (dist %.4f)", nextGap);
        TheVisualControl.RequestSeeBall(1, WithoutTurn, VW_Unknown, -1);
        return true;
    }

    if (type != GB_ControllingOnly && PNHDribble(kNoDirection, Vector(kNoPointX, 0), kRunCycles))
        return true;
    if (type == GB_KickToMyselfOnly)
        return false;
    if (CanAgressiveControllingDribble(s, true) && ControllingDribble() == 0)
        return true;
    if (type == GB_ControllingOnly)
        return false;

    CloseOpponent records[kCloseOpponentRoom];
    const int n = CollectCloseOpponents(records, 5.0f);
    if (TooManyToAvoid(type, n)) {
        TraceLog(kTraceLevel, "GoBaby: %.0f opponents or teamless players is close to us - can not avoid (type - %.0f)",
                 static_cast<float>(n), static_cast<float>(type));
        return false;
    }
    TraceLog(kTraceLevel, "GoBaby: %d opponents or teamless players is close to us", n);
    // With nobody close, or with GB_NoAvoid, nothing more is tried.
    if (type != GB_NoAvoid && n > 0)
        return AvoidOpponentsDribble(records, n);
    TraceLog(kTraceLevel, "GoBaby: type of dribble is no_avoid and we can not go dribble");
    return false;
}

bool Dribble::DribbleDance(float s)
{
    TraceLog(kTraceLevel, "In dribble dance");
    const bool can = CanAgressiveControllingDribble(s, true);

    const Vector me = Mem->MyPos();
    const float lane = Mem->goal_width / 2;
    Vector candidates[2];
    int count = 0;
    // More than 3 m outside the goal lane, there is one point on the lane edge across from my y.
    // Otherwise there are two points 2s ahead and 5 m to either side.
    if (std::fabs(me.y) > lane + 3) {
        candidates[count++] = Vector(me.x, me.y > 0 ? -lane : lane);
    } else {
        candidates[count++] = Vector(me.x + 2 * s, me.y + 5);
        candidates[count++] = Vector(me.x + 2 * s, me.y - 5);
    }

    const float remembered = target_angle;
    bool done = false;
    for (int i = 0; i < count && !done; ++i) {
        if (PNHDribbleTo(candidates[i], kRunCycles)) {
            done = true;
        } else if (can) {
            SetTarget(candidates[i]);
            // can was taken once before the loop. A point the kick to myself cannot reach is tried
            // with the controlling dribble toward it.
            done = GoBaby(GB_ControllingOnly, 1);
        }
    }
    // The target angle from before the loop is restored whether or not a move was made.
    SetTargetAngle(remembered);
    return done;
}
