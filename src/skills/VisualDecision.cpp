// The per-cycle vision decision: whether it is time to look anew, the view
// width, and in a fixed order of preference what to look at.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/SeenCycles.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "skills/VisualDecision.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Trace level of every log line in this file.
constexpr int kEyeLevel = 40;
// Without a sight due, a look this recent still holds.
constexpr int kLookHoldSteps = 3;
// Degrees the neck can turn to either side of the body.
constexpr float kNeckReach = 90;

// My ball velocity is poor: look at the ball unless their goalie, close to
// it, needs watching more.
bool GoalieAllowsBallLook()
{
    const int g = Mem->TheirGoalieNumber;
    // With no known goalie of theirs, the ball may always be looked at.
    if (g == 0 || Mem->OpponentPositionValid(g) <= 0)
        return true;
    const int unseen = CyclesSincePlayerSeen(-g);
    // A goalie less than 7 ahead of the ball in x must have been seen this cycle; a goalie farther
    // ahead may have gone unseen for one cycle.
    return Mem->OpponentX(g) - Mem->BallX() < 7 ? unseen <= 0 : unseen <= 1;
}

} // namespace

void DefaultNeckAction()
{
    TheVisualControl.MakeVisualDecision();
}

// Starts each cycle by resetting state and predicting the next body direction, then decides
// whether to hold the previous look. If not, it picks the view width and tries each kind of look
// in a fixed order until one succeeds. Every exit path calls ResetRequestState.
void VisualControl::MakeVisualDecision()
{
    body_correction = false;
    const bool ballKnown = Mem->BallPositionValid() > 0;
    // Only a known ball has an opponent nearest to it.
    const int b = ballKnown ? Mem->ClosestOpponentToBall() : 0;
    ResetLookLimits();
    PredictNextBody();
    UpdateAngularHalfWidths();

    const Time now = Mem->CurrentTime;
    const Time sight = Mem->LastSightTime;
    const bool due = Mem->SightDueThisCycle();
    const bool playOn = Mem->CurrentPlayMode == PM_PlayOn;
    // During play on, a sight that arrived this cycle with no other due skips the hold check and
    // makes a fresh look.
    if (!(playOn && sight == now && !due)) {
        // late means a sight came last cycle but no decision was made then, so the look cannot be
        // held.
        const bool late = playOn && sight == now - 1 && last_eye_time != now - 1 && !due;
        if (!late && !due && now - last_eye_time <= kLookHoldSteps) {
            if (pending_turn == 0) {
                TraceLog(kEyeLevel,
                         "Eye - it's not a time to turn for scan,no body turn , keep the previous view width");
                ResetRequestState();
                return;
            }
            TraceLog(kEyeLevel, "Eye - It's not a time to scan turn , but gonna turn body");
            // The neck keeps its global direction while the body turns.
            const float keep = GetNormalizeAngleDeg(Mem->MyNeckRelAng() - pending_turn);
            if (std::fabs(keep) <= kNeckReach) {
                turn_neck_to_angle(keep);
                ResetRequestState();
                return;
            }
            TraceLog(kEyeLevel, "Eye - it's not a time for scan,  but due to the body turn correction is needed");
            // The decision goes on in full, and body_correction stops the request passes from
            // widening the view instead of resetting it.
            body_correction = true;
        }
    }

    last_eye_time = now;
    // A width already chosen is kept; only an unknown width is chosen afresh.
    if (chosen_width == VW_Unknown)
        chosen_width = ChooseViewWidth();
    chosen_half_angle = HalfViewAngleFor(chosen_width);

    if (Mem->CurrentPlayMode == PM_BeforeKickOff) {
        KickOffLook();
        ResetRequestState();
        return;
    }

    consider_body_turn = false;
    last_target = VisualTarget();
    QueueViewWidth(chosen_width);

    // A ball the nearest opponent can kick is watched first, using his size relative to mine.
    if (b != 0 && Mem->BallKickableForOpponent(b, Mem->player_size - Mem->OpponentSize(b)) &&
        BallLook()) {
        TraceLog(kEyeLevel, "Eye - look to ball then he is kickable for opponent %.0f", static_cast<double>(b));
        ResetRequestState();
        return;
    }

    const int f = TheTeamPositioning().FastestTeammate();
    const int fCycles = TheTeamPositioning().FastestTeammateCycles();
    const bool meFastest = f != 0 && f == Mem->MyNumber;
    if (ballKnown && f != 0 && !meFastest) {
        const int closest = Mem->ClosestTeammateToBall(true);
        // The ball counts as controlled when their fastest teammate is already on it or some
        // teammate is within 3 of it.
        const bool controlled = fCycles <= 0 || (closest != 0 && Mem->TeammateDistanceToBall(closest) < 3);
        if (controlled && Mem->DistanceTo(Mem->BallAbsolutePosition()) < 10 && BallLook()) {
            TraceLog(kEyeLevel, "Eye - look to ball tm control ball close to us %.0f", static_cast<double>(f));
            QueueViewWidth(VW_Narrow);
            ResetRequestState();
            return;
        }
    }

    if (meFastest && fCycles <= 1 && Mem->BallVelocityValid() < 0.96f && GoalieAllowsBallLook() && BallLook()) {
        TraceLog(kEyeLevel, "Eye - ball look then bad his vel");
        ResetRequestState();
        return;
    }

    const bool kickable = Mem->BallKickable(0);
    if (!kickable && meFastest && fCycles <= 1 && BallLook()) {
        TraceLog(kEyeLevel, "Eye - first ball look success");
        ResetRequestState();
        return;
    }

    // Behaviour requests come first, then the fixed looks. SimpleLook is the last resort and
    // always runs when everything else fails.
    if (ProcessVisualRequests())
        TraceLog(kEyeLevel, "Eye - agent processed added requests");
    else if (TheirGoalieLook())
        TraceLog(kEyeLevel, "Eye - their goalie look success");
    else if (kickable && PassLook())
        TraceLog(kEyeLevel, "Eye - pass look success");
    else if (OffsideLook())
        TraceLog(kEyeLevel, "Eye - offside look success");
    else if (!kickable && BallLook())
        TraceLog(kEyeLevel, "Eye - second ball look success");
    else {
        SimpleLook();
        TraceLog(kEyeLevel, "Eye - simple look success");
    }
    ResetRequestState();
}
