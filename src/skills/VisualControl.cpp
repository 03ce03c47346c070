/*
 * Holds the single global vision controller and its request bookkeeping. Its lists are reserved up
 * front: candidates, position requests, tracked positions and tagged requests. Alongside them it
 * keeps per-player and ball request slots. ResetRequestState clears this cycle's requests and
 * per-cycle choices and snapshots the current confidences. Slot maps a uniform number onto a
 * player slot. IsTagQueued lets a tagged request be skipped while one with the same tag is
 * remembered.
 */
#include "skills/VisualControl.h"

#include "runtime/Memory.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

VisualControl TheVisualControl;

namespace {

// Room for a busy cycle, so that the lists grow only in an unusual one.
constexpr int kListRoom = 64;
constexpr int kCandidateRoom = 256;

} // namespace

VisualControl::VisualControl()
{
    candidates.reserve(kCandidateRoom);
    window_list.reserve(2 * kCandidateRoom);
    position_requests.reserve(kListRoom);
    tracked_positions.reserve(kListRoom);
    tagged_requests.reserve(kListRoom);
    ball_request.last_known = true;
}

VisualControl::~VisualControl()
{
    candidates.clear();
    position_requests.clear();
    tracked_positions.clear();
    tagged_requests.clear();
}

VisualRequest* VisualControl::Slot(VisualRequest* slots, int n, const char* caller)
{
    // Valid numbers are 1 to kSlots. Any other number is reported and gives nullptr, which callers
    // must check.
    if (n < 1 || n > kSlots) {
        MyErrorF("%s: no player number %d", caller, n);
        return nullptr;
    }
    return &slots[n - 1];
}

void VisualControl::MarkRequested(int type)
{
    // MustSeeNow raises its own flag; every other type raises other_requested.
    if (type == MustSeeNow)
        must_see_requested = true;
    else
        other_requested = true;
}

bool VisualControl::IsTagQueued(int tag) const
{
    // -1 is the tag of an untagged request, so it never counts as queued.
    if (tag == -1)
        return false;
    for (const TaggedRequest& r : tagged_requests)
        if (r.tag == tag)
            return true;
    return false;
}

void VisualControl::ResetRequestState()
{
    candidates.clear();
    // Tracked positions and tagged requests are not cleared here; they last across cycles.
    position_requests.clear();
    for (int n = 1; n <= kSlots; ++n) {
        teammate_requests[n - 1].requested = false;
        teammate_requests[n - 1].conf_snapshot = Mem->TeammatePositionValid(n);
        opponent_requests[n - 1].requested = false;
        opponent_requests[n - 1].conf_snapshot = Mem->OpponentPositionValid(n);
    }
    ball_request.requested = false;
    ball_request.last_known = true;
    // The stored position, kept even while the ball is not known.
    ball_request.last_position = Mem->GetBall().pos;
    ball_request.conf_snapshot = Mem->BallPositionValid();
    chosen_width = VW_Unknown;
    chosen_half_angle = 0;
    pending_turn = 0;
    next_body_angle = 0;
    consider_body_turn = false;
    search_direction = 1;
    must_see_requested = false;
    other_requested = false;
}
