// VisualControl: the request operations of the behaviours and the priorities that rank them.
#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "utility/NumericUtils.h"

namespace {

// P + 1.1 - current confidence, where P is what the object's confidence
// would decay to within the cycles asked for; P below the lost level is 0.
float Priority(float needed, float lostLevel, float confidence)
{
    // Example: with needed 0.4, lost level 0.5 and confidence 0.95, needed becomes 0 and the
    // priority is 0.15. With needed 0.9, the priority is 1.05, which is at or below the
    // known-enough level.
    if (needed < lostLevel)
        needed = 0;
    return needed + 1.1f - confidence;
}

} // namespace

float VisualControl::PlayerSeePriority(int cycles, char side, int n) const
{
    // A side that is neither ours nor theirs gets priority 0, as does a player with no known
    // position.
    if (side != Mem->MySide && side != Mem->TheirSide)
        return 0;
    const float confidence = Mem->PlayerPositionValid(side, n);
    if (confidence == 0)
        return 0;
    // needed is the maximum confidence decayed once per requested cycle.
    return Priority(Mem->max_conf * IntPower(Mem->player_conf_decay, cycles), Mem->min_conf, confidence);
}

float VisualControl::BallSeePriority(int cycles) const
{
    const float confidence = Mem->BallPositionValid();
    if (confidence == 0)
        return 0;
    return Priority(Mem->max_conf * IntPower(Mem->ball_conf_decay, cycles), Mem->min_conf, confidence);
}

float VisualControl::PositionSeePriority(int cycles, float x, float y) const
{
    // A position has no confidence of its own: its tracked attention value stands in as the
    // confidence, and tracked_threshold as the lost level.
    return Priority(IntPower(tracked_decay, cycles), tracked_threshold, PositionAttention(x, y));
}

// Returns the value of the first tracked position within tracked_match_distance, or 0 when none is
// that close.
float VisualControl::PositionAttention(float x, float y) const
{
    const Vector point(x, y);
    for (const TrackedPosition& t : tracked_positions)
        if (Vector::Distance(t.position, point) <= tracked_match_distance)
            return t.value;
    return 0;
}

void VisualControl::RequestSeeBall(int cycles, int type, int width, int tag)
{
    const float confidence = Mem->BallPositionValid();
    // An unknown ball cannot be requested at all.
    if (confidence == 0)
        return;
    const float p = BallSeePriority(cycles);
    VisualRequest& slot = ball_request;
    // A queued request of strictly higher priority is kept; an equal priority replaces it.
    if (slot.requested && slot.priority > p)
        return;
    slot.requested = true;
    slot.priority = p;
    slot.width = width;
    slot.type = type;
    // A request whose tag is already queued is not fresh and is discarded when the requests are
    // served. Tag -1 creates no tagged record.
    slot.fresh = !IsTagQueued(tag);
    if (slot.fresh && tag != -1)
        tagged_requests.push_back(
            {VK_Ball, 0, Vector(0, 0), confidence, IntPower(Mem->ball_conf_decay, cycles), tag, 0, cycles});
    MarkRequested(type);
}

void VisualControl::RequestSeeTeammate(int n, int cycles, int type, int width, int tag)
{
    // Number 0 and my own number are ignored.
    if (n == 0 || n == Mem->MyNumber)
        return;
    RequestSeePlayer(teammate_requests, VK_Teammate, Mem->MySide, n, cycles, type, width, tag, "RequestSeeTeammate");
}

void VisualControl::RequestSeeOpponent(int n, int cycles, int type, int width, int tag)
{
    if (n == 0)
        return;
    RequestSeePlayer(opponent_requests, VK_Opponent, Mem->TheirSide, n, cycles, type, width, tag,
                     "RequestSeeOpponent");
}

void VisualControl::RequestSeePlayer(VisualRequest* slots, VisualRequestKind kind, char side, int n, int cycles,
                                     int type, int width, int tag, const char* caller)
{
    // When Slot yields no slot for this number, the request is dropped.
    VisualRequest* slot = Slot(slots, n, caller);
    if (slot == nullptr)
        return;
    const float confidence = Mem->PlayerPositionValid(side, n);
    if (confidence == 0)
        return;
    const float p = PlayerSeePriority(cycles, side, n);
    // As for the ball, only a strictly higher queued priority keeps the old request.
    if (slot->requested && slot->priority > p)
        return;
    slot->requested = true;
    slot->priority = p;
    slot->width = width;
    slot->type = type;
    slot->fresh = !IsTagQueued(tag);
    if (slot->fresh && tag != -1)
        tagged_requests.push_back(
            {kind, n, Vector(0, 0), confidence, IntPower(Mem->player_conf_decay, cycles), tag, 0, cycles});
    MarkRequested(type);
}

void VisualControl::RequestSeePosition(float x, float y, int cycles, int tag, int type, int width)
{
    const Vector point(x, y);
    // The priority is computed from the requested point before any snapping to a tracked position.
    PositionRequest request{point, PositionSeePriority(cycles, x, y), width, type, !IsTagQueued(tag), 0};
    if (!request.fresh) {
        // Queued only to be discarded when the requests are served.
        position_requests.push_back(request);
        MarkRequested(type);
        return;
    }
    if (tag != -1)
        tagged_requests.push_back(
            {VK_Position, 0, point, PositionAttention(x, y), IntPower(tracked_decay, cycles), tag, 0, cycles});

    // A fresh request within tracked_match_distance of a queued one merges into it. The higher
    // priority wins and also moves the queued point; otherwise the queued request stays as it is.
    for (PositionRequest& queued : position_requests) {
        if (Vector::Distance(queued.position, point) < tracked_match_distance) {
            if (queued.priority < request.priority) {
                queued.position = point;
                queued.priority = request.priority;
                queued.width = width;
                queued.type = type;
            }
            return;
        }
    }

    // A point close to a tracked position adopts that position and its attention value; a new
    // point starts being tracked with value 0.
    bool snapped = false;
    for (const TrackedPosition& t : tracked_positions) {
        if (Vector::Distance(t.position, point) < tracked_match_distance) {
            request.position = t.position;
            request.attention = t.value;
            snapped = true;
            break;
        }
    }
    if (!snapped)
        tracked_positions.push_back({point, 0});
    position_requests.push_back(request);
    MarkRequested(type);
}
