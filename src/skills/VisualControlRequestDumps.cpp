// VisualControl: trace dumps of the visual requests, and the widening of the view for an
// object chosen again without having been seen since.
#include <cstdio>

#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"

namespace {

constexpr int kDumpLevel = 10;
constexpr int kWidenLevel = 40;
// Angular uncertainty, in degrees, beyond which a normal view is too narrow.
constexpr float kWideUncertainty = 38;
// This is the uncertainty assumed for a position target or an out-of-range player number; being
// below kWideUncertainty, it always yields the normal width.
constexpr float kPositionHalfWidth = 15;

bool Dumping()
{
    return Mem->save_action_log_level >= kDumpLevel;
}

// Each word starts with a space because the formats put it straight after another word.
const char* WidthWord(int width)
{
    switch (width) {
    case VW_Narrow: return " 'narrow'";
    case VW_Normal: return " 'normal'";
    case VW_Wide: return " 'wide'";
    default: return " 'unknown'";
    }
}

const char* TypeWord(int type)
{
    switch (type) {
    case WithoutTurn: return "'without turn'";
    case WithTurn: return "'with turn'";
    case MustSeeNow: return "'must see now'";
    default: return "'unknown'";
    }
}

} // namespace

// Any kind other than the ball or a teammate prints as an opponent. A priority below 1.1, where an
// object is known well enough, gets a flag, and fresh prints as 1 or 0.
void VisualControl::PrintVisualRequests(int kind, int n, const VisualRequest& slot) const
{
    if (!Dumping())
        return;
    // 32 bytes hold "opponent" followed by any int.
    char who[32];
    bool canSee = false;
    if (kind == VK_Ball) {
        snprintf(who, sizeof(who), "ball");
        canSee = CanSeeBallWithoutTurn();
    } else {
        snprintf(who, sizeof(who), "%s %d", kind == VK_Teammate ? "teammate" : "opponent", n);
        canSee = kind == VK_Teammate ? CanSeeTeammateWithoutTurn(n) : CanSeeOpponentWithoutTurn(n);
    }
    TraceLog(kDumpLevel, "%s priority '%.6f' viewWidth%s request type %s %s%s valid wrtId %d", who,
             static_cast<double>(slot.priority), WidthWord(slot.width), TypeWord(slot.type),
             canSee ? "'can see'" : "'can't see'", slot.priority < 1.1f ? " 'conf hight'" : "", slot.fresh ? 1 : 0);
}

// Prints the same line for a position request, with can-see judged at position_look_limit.
void VisualControl::PrintVisualRequests(const PositionRequest& request) const
{
    if (!Dumping())
        return;
    const bool canSee = CanSeePositionWithoutTurn(request.position.x, request.position.y);
    TraceLog(kDumpLevel, "position (%.2f,%.2f) priority %.6f view width%s request type %s %s%s valid wrtId %d",
             static_cast<double>(request.position.x), static_cast<double>(request.position.y),
             static_cast<double>(request.priority), WidthWord(request.width), TypeWord(request.type),
             canSee ? "'can see'" : "'can't see'", request.priority < 1.1f ? " 'conf hight'" : "",
             request.fresh ? 1 : 0);
}

void VisualControl::PrintVisualRequests(const VisualTarget& target) const
{
    if (!Dumping())
        return;
    switch (target.kind) {
    case VK_Ball: TraceLog(kDumpLevel, "most prioritized object 'ball'"); break;
    case VK_Teammate: TraceLog(kDumpLevel, "most prioritized object 'teammate' %d", target.number); break;
    case VK_Opponent: TraceLog(kDumpLevel, "most prioritized object 'opponent' %d", target.number); break;
    case VK_Position:
        TraceLog(kDumpLevel, "most prioritized object 'position (%.2f,%.2f)'",
                 static_cast<double>(target.request.position.x), static_cast<double>(target.request.position.y));
        break;
    default: TraceLog(kDumpLevel, "most prioritized object 'none'"); break;
    }
}

// True when a target chosen again has not been seen since, meaning its confidence is now below the
// snapshot stored in its slot. The ball is tested whatever last_target was; players are tested
// only when last_target has the same number, whichever team it was on; a position counts when the
// last target's attention exceeds this one's.
bool VisualControl::IsTargetAgainUnseen(const VisualTarget& target) const
{
    const int n = target.number;
    // Out-of-range numbers never match, which keeps the slot index n - 1 within bounds.
    const bool numbered = n >= 1 && n <= kSlots && last_target.number == n;
    switch (target.kind) {
    case VK_Ball:
        if (Mem->BallPositionValid() < ball_request.conf_snapshot) {
            TraceLog(kWidenLevel, "ball is mpo again, and did not see");
            return true;
        }
        return false;
    case VK_Teammate:
        if (numbered && Mem->TeammatePositionValid(n) < teammate_requests[n - 1].conf_snapshot) {
            TraceLog(kWidenLevel, "teammate %.0f is mpo again, and did not see", static_cast<double>(n));
            return true;
        }
        return false;
    case VK_Opponent:
        if (numbered && Mem->OpponentPositionValid(n) < opponent_requests[n - 1].conf_snapshot) {
            TraceLog(kWidenLevel, "opponent %.0f is mpo again, and did not see", static_cast<double>(n));
            return true;
        }
        return false;
    case VK_Position:
        // The attention values stored in the two requests are compared; the map is not read.
        if (last_target.request.attention > target.request.attention) {
            TraceLog(kWidenLevel, "position (%.2f,%.2f) is mpo again, and did not see",
                     static_cast<double>(target.request.position.x), static_cast<double>(target.request.position.y));
            return true;
        }
        return false;
    default: return false;
    }
}

// Picks a normal or wide width from the target's angular uncertainty, sets the look limits to
// match, writes the width into the target's request and applies it. For example, an opponent with
// half_width 40, which exceeds 38, gets a wide width and limits of 80, while a kickable ball
// always gives a normal width.
void VisualControl::WidenViewForTarget(VisualTarget& target)
{
    int width = VW_Normal;
    if (Mem->BallKickable(0)) {
        NormalLookLimits();
    } else {
        float halfWidth = kPositionHalfWidth;
        const int n = target.number;
        if (target.kind == VK_Ball)
            halfWidth = ball_request.half_width;
        else if (target.kind == VK_Teammate && n >= 1 && n <= kSlots)
            halfWidth = teammate_requests[n - 1].half_width;
        else if (target.kind == VK_Opponent && n >= 1 && n <= kSlots)
            halfWidth = opponent_requests[n - 1].half_width;
        // A half-width of exactly 38 still stays normal.
        if (halfWidth <= kWideUncertainty) {
            NormalLookLimits();
        } else {
            WideLookLimits();
            width = VW_Wide;
        }
    }

    // Every queued request equal to the target's gets the width, including duplicates.
    if (target.kind == VK_Position) {
        // The queued request and the target's copy stay equal.
        for (PositionRequest& r : position_requests)
            if (r == target.request)
                r.width = width;
        target.request.width = width;
    } else if (target.kind == VK_Ball) {
        ball_request.width = width;
    } else if (target.number >= 1 && target.number <= kSlots) {
        VisualRequest* slots = target.kind == VK_Teammate ? teammate_requests : opponent_requests;
        slots[target.number - 1].width = width;
    }
    ApplyTargetViewWidth(target);
}
