// VisualControl: serving the visual requests of the cycle: the most prioritized object
// decides the view width and whether the body may turn; every other object
// still counts a little when the best direction is chosen.
#include <algorithm>
#include <cstdlib>

#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"

namespace {

// Trace level used by every log line in this file.
constexpr int kResolveLevel = 40;
// At or below this priority the object is already known well enough.
constexpr float kKnownEnough = 1.1f;
// Weight given to objects nobody requested but whose position is known, so they can only tip the
// balance between directions that requested objects leave equal; the smallest weight a request can
// get is 0.01.
constexpr float kUnrequestedWeight = 0.0001f;

bool CoinSaysTake()
{
    // The draw lies in [0, 1), so the result is true about half the time; callers use it so that a
    // tie does not always go the same way.
    return std::rand() / (RAND_MAX + 1.0) <= 0.5;
}

// A wanted value of 4, as passed by CanHandleObjectsThatMusntSee, accepts both WithoutTurn and
// WithTurn requests; any other wanted value needs an exact type match, so MustSeeNow only matches
// MustSeeNow.
bool Eligible(int requestType, int wanted)
{
    if (requestType == wanted)
        return true;
    return wanted == 4 && (requestType == WithoutTurn || requestType == WithTurn);
}

// The weight of a requested object in a pass; 0 when its type fits no row.
float RequestWeight(int pass, int type, bool chosen)
{
    // Pass 1 serves MustSeeNow and treats WithoutTurn/WithTurn as secondary; pass 2 swaps the
    // roles. For example, in pass 2 a chosen WithTurn request weighs 100, an unchosen one 1, and a
    // MustSeeNow request 0.01.
    const bool must = type == MustSeeNow;
    const bool other = type == WithoutTurn || type == WithTurn;
    const bool served = pass == 1 ? must : other;
    const bool secondary = pass == 1 ? other : must;
    if (served)
        return chosen ? 100.0f : 1.0f;
    return secondary ? 0.01f : 0.0f;
}

VisualRequest* TargetSlot(VisualControl& vc, const VisualTarget& target)
{
    // Player numbers run from 1 to kSlots and map to array index n - 1; any other number yields no
    // slot.
    const bool numbered = target.number >= 1 && target.number <= VisualControl::kSlots;
    // Position targets and unknown kinds have no slot here, so every caller must check for
    // nullptr.
    switch (target.kind) {
    case VK_Ball: return &vc.ball_request;
    case VK_Teammate: return numbered ? &vc.teammate_requests[target.number - 1] : nullptr;
    case VK_Opponent: return numbered ? &vc.opponent_requests[target.number - 1] : nullptr;
    default: return nullptr;
    }
}

int TargetType(VisualControl& vc, const VisualTarget& target)
{
    // A position target carries its own copy of the request, while the other kinds read the live
    // slot; a missing slot reports type 0.
    if (target.kind == VK_Position)
        return target.request.type;
    const VisualRequest* slot = TargetSlot(vc, target);
    return slot != nullptr ? slot->type : 0;
}

void NormaliseRequest(int& type, int& width, int chosenWidth)
{
    // An untyped request is handled as WithoutTurn, so by default it never makes the body turn.
    if (type == 0)
        type = WithoutTurn;
    // A request that gives no width keeps the width already chosen for this cycle.
    if (width == VW_Unknown)
        width = chosenWidth;
}

} // namespace

// Normalises and logs every queued request and drops those not worth serving. It then tries the
// must-see pass first and the other pass second, and returns true only when one of them issued a
// neck or body command.
bool VisualControl::ProcessVisualRequests()
{
    if (!must_see_requested && !other_requested)
        return false;
    auto prepare = [&](VisualRequest& slot, int kind, int n) {
        if (!slot.requested)
            return;
        NormaliseRequest(slot.type, slot.width, chosen_width);
        PrintVisualRequests(kind, n, slot);
        // Since priority is needed + 1.1 - confidence, a value of 1.1 or less means the current
        // confidence already reaches what was asked. Only MustSeeNow requests survive that case.
        if (slot.priority <= kKnownEnough && slot.type != MustSeeNow)
            slot.requested = false;
    };
    for (int n = 1; n <= kSlots; ++n)
        prepare(teammate_requests[n - 1], VK_Teammate, n);
    for (int n = 1; n <= kSlots; ++n)
        prepare(opponent_requests[n - 1], VK_Opponent, n);
    prepare(ball_request, VK_Ball, 0);

    // Positions are normalised and logged before pruning, so requests that are about to be dropped
    // still appear in the log.
    for (PositionRequest& r : position_requests) {
        NormaliseRequest(r.type, r.width, chosen_width);
        PrintVisualRequests(r);
    }
    // Requests that are not fresh (their tag was already queued when they were made) and
    // known-enough positions that are not MustSeeNow are erased for good, not just for this cycle.
    position_requests.erase(std::remove_if(position_requests.begin(), position_requests.end(),
                                           [](const PositionRequest& r) {
                                               return !r.fresh ||
                                                      (r.type != MustSeeNow && r.priority <= kKnownEnough);
                                           }),
                            position_requests.end());

    // If the must-see pass fails, control still falls through to the other pass when such requests
    // exist.
    if (must_see_requested && CanHandleObjectsThatMustSee())
        return true;
    return other_requested && CanHandleObjectsThatMusntSee();
}

// Scans teammates and opponents interleaved by number, then the ball, then positions. A strictly
// higher priority always wins; on an exact tie the later request replaces the kept one with a coin
// toss. When nothing is eligible the result stays a default target, which callers test as VK_None.
VisualTarget VisualControl::MostPrioritizedObject(int type)
{
    VisualTarget result;
    // Starting at -1 lets the first eligible request with any priority above -1 be taken.
    float best = -1;
    auto take = [&](float priority) {
        if (priority > best || (priority == best && CoinSaysTake())) {
            best = priority;
            return true;
        }
        return false;
    };
    auto visit = [&](const VisualRequest& slot, int kind, int n) {
        if (slot.requested && Eligible(slot.type, type) && take(slot.priority)) {
            // The target is rebuilt so that no field of an earlier winner, such as a copied
            // position request, is left over.
            result = VisualTarget();
            result.kind = kind;
            result.number = n;
        }
    };
    for (int n = 1; n <= kSlots; ++n) {
        visit(teammate_requests[n - 1], VK_Teammate, n);
        visit(opponent_requests[n - 1], VK_Opponent, n);
    }
    visit(ball_request, VK_Ball, 0);
    for (const PositionRequest& r : position_requests) {
        TraceLog(kResolveLevel, "MPO priority %.6f", static_cast<double>(r.priority));
        if (Eligible(r.type, type) && take(r.priority)) {
            TraceLog(kResolveLevel, "cool");
            result = VisualTarget();
            result.kind = VK_Position;
            // The copy is later matched by equality in RemoveRequest and AddRequestCandidates to
            // find the same position again.
            result.request = r;
        }
    }
    return result;
}

// A slot-less non-position target leaves chosen_width unchanged, but the half angle is still
// recomputed and the width is queued.
void VisualControl::ApplyTargetViewWidth(const VisualTarget& target)
{
    if (target.kind == VK_Position) {
        chosen_width = target.request.width;
    } else if (const VisualRequest* slot = TargetSlot(*this, target)) {
        chosen_width = slot->width;
    }
    chosen_half_angle = HalfViewAngleFor(chosen_width);
    QueueViewWidth(chosen_width);
}

void VisualControl::RemoveRequest(const VisualTarget& target)
{
    if (target.kind == VK_Position) {
        // Every position request equal to the target's copy is erased, not just the first one.
        position_requests.erase(std::remove(position_requests.begin(), position_requests.end(), target.request),
                                position_requests.end());
        return;
    }
    // Slots only lose their requested flag; their priority, width and type stay in place.
    if (VisualRequest* slot = TargetSlot(*this, target))
        slot->requested = false;
}

// Requested objects get their priority scaled by RequestWeight for this pass and are skipped at
// weight 0. Known but unrequested players and the ball add their own zero-cycle see priority at
// kUnrequestedWeight. Unrequested positions add nothing.
void VisualControl::AddRequestCandidates(int pass, const VisualTarget& target)
{
    for (int n = 1; n <= kSlots; ++n) {
        const VisualRequest& mate = teammate_requests[n - 1];
        if (mate.requested) {
            const float w = RequestWeight(pass, mate.type, target.kind == VK_Teammate && target.number == n);
            if (w > 0)
                AddTeammateCandidates(n, mate.priority, w);
        } else if (n != Mem->MyNumber && Mem->TeammatePositionValid(n) > 0) {
            AddTeammateCandidates(n, PlayerSeePriority(0, Mem->MySide, n), kUnrequestedWeight);
        }
        const VisualRequest& opp = opponent_requests[n - 1];
        if (opp.requested) {
            const float w = RequestWeight(pass, opp.type, target.kind == VK_Opponent && target.number == n);
            if (w > 0)
                AddOpponentCandidates(n, opp.priority, w);
        } else if (Mem->OpponentPositionValid(n) > 0) {
            AddOpponentCandidates(n, PlayerSeePriority(0, Mem->TheirSide, n), kUnrequestedWeight);
        }
    }
    if (ball_request.requested) {
        const float w = RequestWeight(pass, ball_request.type, target.kind == VK_Ball);
        if (w > 0)
            AddBallCandidates(ball_request.priority, w);
    } else if (Mem->BallPositionValid() > 0) {
        AddBallCandidates(BallSeePriority(0), kUnrequestedWeight);
    }
    for (const PositionRequest& r : position_requests) {
        // The chosen position is found by equality with the target's copied request.
        const float w = RequestWeight(pass, r.type, target.kind == VK_Position && r == target.request);
        if (w > 0)
            AddPositionCandidates(r.position.x, r.position.y, r.priority, w);
    }
}

namespace {

// The body turns toward the best direction and the neck straightens.
bool TurnBodyToBest(VisualControl& vc, const VisualTarget& target, const char* failure)
{
    // Callers fill the candidates first, and consider_body_turn must already be true so that every
    // direction is allowed.
    const float d = vc.BestViewDirection();
    if (d == VisualControl::kNoDirection) {
        TraceLog(kResolveLevel, "%s", failure);
        return false;
    }
    // The turn is relative: for example, if the best direction is 30 and the body faces 10, the
    // body turns by 20. The neck then returns to straight ahead.
    Mem->turn(d - Mem->MyBodyAng());
    turn_neck_to_angle(0);
    // last_target is recorded only when a direction was found.
    vc.last_target = target;
    return true;
}

} // namespace

bool VisualControl::CanHandleObjectsThatMustSee()
{
    // Chooses the most important MustSeeNow request, sets the view width for it, and either turns
    // the neck or, when the neck cannot bring it into view, turns the body toward the direction
    // that covers the most requested priority.
    VisualTarget target = MostPrioritizedObject(MustSeeNow);
    if (target.kind == VK_None) {
        TraceLog(kResolveLevel, "CanHandleObjectsThatMustSee - no such objects at all");
        return false;
    }
    // The same object, still unseen after the previous look, widens the view instead of resetting
    // the limits. A body correction cycle always resets them.
    if (!body_correction && target.NamesSameObject(last_target) && IsTargetAgainUnseen(target)) {
        WidenViewForTarget(target);
    } else {
        ResetLookLimits();
        ApplyTargetViewWidth(target);
    }
    // This must be set before AddRequestCandidates, because AddObjectCandidates reads it to decide
    // whether to drop objects outside neck reach and clamp their edges.
    consider_body_turn = !CanSeeTarget(target);
    TraceLog(kResolveLevel, consider_body_turn ? "CanHandleObjectsThatMustSee - consider body turn"
                                               : "CanHandleObjectsThatMustSee - do not consider body turn");
    PrintVisualRequests(target);
    // Candidates left over from an earlier step are cleared so that only this pass's weights
    // count.
    candidates.clear();
    AddRequestCandidates(1, target);
    // Only a log line: with an empty list BestViewDirection returns kNoDirection and the call
    // below fails.
    if (candidates.empty())
        TraceLog(kResolveLevel, "error - at least 1 element must be in list");

    if (consider_body_turn)
        return TurnBodyToBest(*this, target,
                              "CanHandleObjectsThatMustSee - internal error, wrong neck angle when consider body turn");
    // ApplyBestLook clears the candidates whether or not it succeeds.
    if (ApplyBestLook()) {
        last_target = target;
        return true;
    }
    TraceLog(kResolveLevel,
             "CanHandleObjectsThatMustSee - internal error, wrong neck angle when don't consider body turn");
    return false;
}

// Searches the WithoutTurn/WithTurn requests for the most important one that can be served,
// setting aside a WithoutTurn request whenever the neck cannot bring it into view. All requests
// are restored before the candidates are built.
bool VisualControl::CanHandleObjectsThatMusntSee()
{
    // The snapshot covers only the position list and the requested flags, which are the only
    // things RemoveRequest changes.
    saved_position_requests = position_requests;
    bool mates[kSlots];
    bool opponents[kSlots];
    for (int n = 0; n < kSlots; ++n) {
        mates[n] = teammate_requests[n].requested;
        opponents[n] = opponent_requests[n].requested;
    }
    const bool ball = ball_request.requested;
    // Each ApplyTargetViewWidth in the loop changes and queues the width, so the width from before
    // the search is kept to be restored on failure.
    const int savedWidth = chosen_width;

    // Requests the neck cannot serve and the body may not are set aside
    // one by one, only for this search.
    VisualTarget target;
    // The loop ends because each continue removes at least one request: a slot loses its flag, or
    // the position list loses the element the target was copied from.
    for (;;) {
        target = MostPrioritizedObject(4);
        if (target.kind == VK_None) {
            TraceLog(kResolveLevel, "unknown, ups");
            break;
        }
        if (!body_correction && target.NamesSameObject(last_target) && IsTargetAgainUnseen(target)) {
            WidenViewForTarget(target);
        } else {
            ResetLookLimits();
            ApplyTargetViewWidth(target);
        }
        if (CanSeeTarget(target)) {
            consider_body_turn = false;
            break;
        }
        // WithoutTurn forbids a body turn, so an object the neck cannot reach is set aside and the
        // next best one is tried.
        if (TargetType(*this, target) == WithoutTurn) {
            TraceLog(kResolveLevel,
                     "CanHandleObjectsThatMusntSee - removing, 'cause can't see and can't turn body for this request");
            PrintVisualRequests(target);
            RemoveRequest(target);
            continue;
        }
        // A WithTurn target out of neck reach is served by turning the body.
        consider_body_turn = true;
        break;
    }

    // Restoring before AddRequestCandidates lets the set-aside requests still pull on the
    // direction, at pass-2 weight 1.
    position_requests = saved_position_requests;
    for (int n = 0; n < kSlots; ++n) {
        teammate_requests[n].requested = mates[n];
        opponent_requests[n].requested = opponents[n];
    }
    ball_request.requested = ball;

    // Nothing could be served: the width, its queued command and the half angle go back to their
    // values from before the search.
    if (target.kind == VK_None) {
        TraceLog(kResolveLevel, "CanHandleObjectsThatMusntSee - no objects in list or can't execute request(s)");
        chosen_width = savedWidth;
        QueueViewWidth(savedWidth);
        chosen_half_angle = HalfViewAngleFor(savedWidth);
        return false;
    }

    candidates.clear();
    TraceLog(kResolveLevel, "CanHandleObjectsThatMusntSee - most priority object is:");
    PrintVisualRequests(target);
    // Pass 2 gives the chosen target weight 100, the other WithoutTurn/WithTurn requests 1, and
    // MustSeeNow requests 0.01.
    AddRequestCandidates(2, target);
    if (consider_body_turn)
        return TurnBodyToBest(
            *this, target, "CanHandleObjectsThatMusntSee - internal error, wrong neck angle when consider body turn");
    if (ApplyBestLook()) {
        last_target = target;
        return true;
    }
    TraceLog(kResolveLevel,
             "CanHandleObjectsThatMusntSee - internal error, wrong neck angle when don't consider body turn");
    return false;
}
