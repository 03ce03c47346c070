// VisualControl: the per-degree map of recently seen directions, the tracked positions and
// the ageing of tagged requests, all refreshed by every world update.
#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// A direction, position or tagged object below this counts as not seen lately.
constexpr float kForgottenLevel = 0.5f;
// Directions this close to the edge of the view cone do not count as seen.
constexpr float kConeEdgeMargin = 1.5f;

// Decay factor over the cycles since `since`, at least one cycle's worth.
float DecayOver(float decay, const Time& now, const Time& since)
{
    return IntPower(decay, std::max(1, now - since));
}

} // namespace

void VisualControl::UpdateAttentionMap(int cycle, int stoppedSteps, bool newSight)
{
    if (Mem == nullptr)
        return;
    const float h = HalfViewAngleFor(Mem->CurrentViewWidth);
    if (h == 0)
        return;
    const float neck = Mem->MyNeckGlobalAng();
    const Time now(cycle, stoppedSteps);
    if (last_map_update == -1)
        last_map_update = now;

    const float trackedFactor =
        last_tracked_update == -1 ? tracked_decay : DecayOver(tracked_decay, now, last_tracked_update);
    const float mapFactor = DecayOver(map_decay, now, last_map_update);

    if (!tracked_positions.empty()) {
        const Vector me = Mem->MyPos();
        for (TrackedPosition& t : tracked_positions) {
            t.value *= trackedFactor;
            if (newSight && AngleDiff(neck, (t.position - me).Direction()) < h - kConeEdgeMargin)
                t.value = 1;
        }
    }

    for (int d = 0; d < kMapSize; ++d) {
        float& a = attention[d];
        a *= mapFactor;
        if (newSight && AngleDiff(neck, static_cast<float>(d)) <= h - kConeEdgeMargin)
            a = 1;
        if (a < kForgottenLevel)
            a = 0;
    }

    for (TaggedRequest& r : tagged_requests) {
        ++r.age;
        switch (r.kind) {
        case VK_Ball: r.confidence = Mem->BallPositionValid(); break;
        case VK_Teammate: r.confidence = Mem->TeammatePositionValid(r.number); break;
        case VK_Opponent: r.confidence = Mem->OpponentPositionValid(r.number); break;
        case VK_Position: r.confidence = PositionAttention(r.position.x, r.position.y); break;
        default: break;
        }
    }

    if (newSight) {
        tracked_positions.erase(std::remove_if(tracked_positions.begin(), tracked_positions.end(),
                                               [](const TrackedPosition& t) { return t.value < kForgottenLevel; }),
                                tracked_positions.end());
        tagged_requests.erase(std::remove_if(tagged_requests.begin(), tagged_requests.end(),
                                             [](const TaggedRequest& r) {
                                                 return r.confidence < kForgottenLevel ||
                                                        r.confidence < r.deadline_confidence || r.age >= r.lifetime;
                                             }),
                              tagged_requests.end());
    }

    last_tracked_update = tracked_positions.empty() ? Time(-1, 0) : now;
    last_map_update = now;
}

float VisualControl::AttentionAt(float angle) const
{
    if (!std::isfinite(angle)) {
        MyError("AttentionAt: the angle is not a number");
        return 0;
    }
    float a = GetNormalizeAngleDeg(angle);
    if (a < 0)
        a += 360;
    int d = static_cast<int>(a);
    // A tiny negative angle rounds up to 360 when wrapped.
    if (d < 0 || d >= kMapSize)
        d = 0;
    return attention[d];
}
