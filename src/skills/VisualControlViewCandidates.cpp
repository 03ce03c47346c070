// VisualControl: candidate view directions of the objects worth seeing, and the search for
// the direction whose view covers the most of their priority.
#include <algorithm>
#include <cstdlib>

#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Degrees the neck can turn to either side of the body.
constexpr float kNeckReach = 90;
// The view's edge is kept this far inside an object's edges.
constexpr float kEdgeMargin = 2;
// Share of the centre priority carried by each of an object's two edge candidates. For example,
// priority 2 at weight 1 gives a centre of 2 and edges of 0.8.
constexpr float kEdgeShare = 0.4f;

// A fair coin for ties between equally good choices.
bool CoinSaysTake()
{
    return std::rand() / (RAND_MAX + 1.0) <= 0.5;
}

} // namespace

// Offsets the angle relative to the next body direction and clamps it to plus or minus (half view
// angle + 90), the farthest a view can see with the neck at its limit. For example, with body 0,
// half angle 45, angle 120 and offset 20, the result is 135.
float VisualControl::ClampToReach(float angle, float offset) const
{
    const float reach = chosen_half_angle + kNeckReach;
    const float r = std::min(reach, std::max(-reach, GetNormalizeAngleDeg(angle - next_body_angle) + offset));
    return GetNormalizeAngleDeg(r + next_body_angle);
}

// A direction within 90 of the body is kept; otherwise the nearer neck limit is returned. For
// example, with body 0, 120 becomes 90 and -150 becomes -90.
float VisualControl::ClampToNeckRange(float angle) const
{
    if (AngleDiff(angle, next_body_angle) <= kNeckReach)
        return angle;
    if (GetNormalizeAngleDeg(angle - next_body_angle) > 0)
        return GetNormalizeAngleDeg(next_body_angle + kNeckReach);
    return GetNormalizeAngleDeg(next_body_angle - kNeckReach);
}

void VisualControl::AddObjectCandidates(float direction, float limit, float priority, float weight, int centreCode,
                                        int number, const Vector& position)
{
    // The edges lie at most limit degrees from the centre and stay 2 degrees inside the view's
    // half angle.
    const float w = std::min(chosen_half_angle - kEdgeMargin, limit);
    const float centre = priority * weight;
    const float edge = centre * kEdgeShare;
    // Edge codes are taken as the centre code plus 4, which Anchored relies on to match VC_*Edge
    // with VC_*Centre.
    const int edgeCode = centreCode + 4;
    float left = direction + w;
    float right = direction - w;
    // Without a body turn, objects the neck cannot see are skipped and their edges are clamped to
    // reach. With a body turn, every direction stays as computed.
    if (!consider_body_turn) {
        if (!CanSeeDirection(direction))
            return;
        left = ClampToReach(direction, w);
        right = ClampToReach(direction, -w);
    }
    candidates.push_back({GetNormalizeAngleDeg(direction), centre, centreCode, number, position});
    candidates.push_back({GetNormalizeAngleDeg(left), edge, edgeCode, number, position});
    candidates.push_back({GetNormalizeAngleDeg(right), edge, edgeCode, number, position});
}

void VisualControl::AddBallCandidates(float priority, float weight)
{
    if (Mem->BallPositionValid() == 0)
        return;
    AddObjectCandidates(DirectionFromNextPosition(Mem->PredictBallPositionWithPendingKick(1)), ball_look_limit, priority, weight, VC_BallCentre,
                        0, Vector(0, 0));
}

void VisualControl::AddTeammateCandidates(int n, float priority, float weight)
{
    if (n == Mem->MyNumber || Mem->TeammatePositionValid(n) == 0)
        return;
    AddObjectCandidates(DirectionFromNextPosition(PlayerNextPoint(Mem->MySide, n)), player_look_limit, priority,
                        weight, VC_TeammateCentre, n, Vector(0, 0));
}

void VisualControl::AddOpponentCandidates(int n, float priority, float weight)
{
    if (Mem->OpponentPositionValid(n) == 0)
        return;
    AddObjectCandidates(DirectionFromNextPosition(PlayerNextPoint(Mem->TheirSide, n)), player_look_limit, priority,
                        weight, VC_OpponentCentre, n, Vector(0, 0));
}

void VisualControl::AddPositionCandidates(float x, float y, float priority, float weight)
{
    const Vector point(x, y);
    AddObjectCandidates(DirectionFromNextPosition(point), position_look_limit, priority, weight, VC_PositionCentre, 0,
                        point);
}

namespace {

// An edge counts only beside its object's centre.
bool Anchored(const ViewCandidate& edge, const std::vector<ViewCandidate>& list, int first, int end)
{
    // Player edges accept a teammate or opponent centre with the same number; position edges need
    // an exactly equal position.
    for (int j = first; j < end; ++j) {
        const ViewCandidate& c = list[j];
        switch (edge.code) {
        case VC_BallEdge:
            if (c.code == VC_BallCentre)
                return true;
            break;
        case VC_TeammateEdge:
        case VC_OpponentEdge:
            if ((c.code == VC_TeammateCentre || c.code == VC_OpponentCentre) && c.number == edge.number)
                return true;
            break;
        case VC_PositionEdge:
            if (c.code == VC_PositionCentre && c.position == edge.position)
                return true;
            break;
        default: break;
        }
    }
    return false;
}

} // namespace

// Sum of the priorities of the window's counting candidates, and where the
// first and the last of them lie; both -1 when none counts.
float VisualControl::WindowScore(int first, int end, int& firstCounting, int& lastCounting) const
{
    float score = 0;
    firstCounting = lastCounting = -1;
    for (int j = first; j < end; ++j) {
        const ViewCandidate& c = window_list[j];
        // Centres always count; an edge counts only when its centre lies in the same window.
        if (!c.IsCentre() && !Anchored(c, window_list, first, end))
            continue;
        score += c.priority;
        if (firstCounting < 0)
            firstCounting = j;
        lastCounting = j;
    }
    return score;
}

float VisualControl::BestViewDirection()
{
    // Returns kNoDirection when there are no candidates, and also when no window has a counting
    // candidate.
    if (candidates.empty())
        return kNoDirection;
    window_list = candidates;
    // The order is ViewCandidate's own; stable_sort keeps equal candidates in the order they were
    // added.
    std::stable_sort(window_list.begin(), window_list.end());

    const float reach = chosen_half_angle + kNeckReach;
    const float span = 2 * chosen_half_angle;
    // Without a body turn, directions beyond the reach of the neck plus half the view are dropped.
    // The list can end up empty, and the loop then breaks on its first step.
    if (!consider_body_turn) {
        window_list.erase(std::remove_if(window_list.begin(), window_list.end(),
                                         [&](const ViewCandidate& c) {
                                             return AngleDiff(next_body_angle, c.direction) > reach;
                                         }),
                          window_list.end());
    } else {
        // Windows may wrap past 180: the leading directions follow the last once more.
        const size_t count = window_list.size();
        const float last = window_list.back().direction;
        // Each duplicated leading candidate lies within one view span of the last direction, so
        // windows around 180 can include them.
        for (size_t k = 0; k < count && AngleDiff(window_list[k].direction, last) <= span; ++k)
            window_list.push_back(window_list[k]);
    }

    // The window is window_list[first, i): it grows at its end and drops its first.
    const int size = static_cast<int>(window_list.size());
    float best = kNoDirection;
    float bestScore = -100;
    int first = 0;
    int i = 0;
    do {
        if (first == i) {
            if (i == size)
                break;
            ++i;
        }
        // The window grows until its newest element is more than one view span from its first
        // element.
        while (i < size && AngleDiff(window_list[first].direction, window_list[i].direction) <= span)
            ++i;
        int a = -1;
        int b = -1;
        const float score = WindowScore(first, i, a, b);
        // bestScore starts at -100 so that any window with a counting candidate is taken. Ties go
        // to a coin toss.
        if (a >= 0 && (score > bestScore || (score == bestScore && CoinSaysTake()))) {
            bestScore = score;
            const float from = window_list[a].direction;
            const float to = window_list[b].direction;
            // The best direction is the midpoint of the first and last counting candidates, taken
            // across the wrap. For example, from 170 to -170: -340 normalises to 20, and 170 + 10
            // gives 180.
            best = GetNormalizeAngleDeg(from + GetNormalizeAngleDeg(to - from) / 2);
            if (!consider_body_turn)
                best = ClampToNeckRange(best);
        }
        ++first;
    } while (i < size);
    return best;
}

bool VisualControl::ApplyBestLook()
{
    const float direction = BestViewDirection();
    candidates.clear();
    if (direction == kNoDirection)
        return false;
    // The neck angle is given relative to the body direction predicted for the next cycle.
    turn_neck_to_angle(direction - next_body_angle);
    return true;
}

void VisualControl::DumpCandidates(int level) const
{
    // Nothing is built or logged unless the action log level reaches level.
    if (Mem->save_action_log_level < level)
        return;
    if (candidates.empty()) {
        TraceLog(level, "There are no visual requests in list");
        return;
    }
    for (const ViewCandidate& c : candidates)
        TraceLog(level, "angle %.3f  priority %.7f, %s", static_cast<double>(c.direction),
                 static_cast<double>(c.priority), CanSeeDirection(c.direction) ? "can see" : "can't see");
}
