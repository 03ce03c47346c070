// ThroughPassState: choosing the receiver of a through pass and the point ahead of him.
#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/Rectangle.h"
#include "onball/TeammatePrediction.h"
#include "onball/ThroughPassState.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

namespace {

// Role bits combined for ForEachWithRole.
constexpr int kRunRoles = PR_Midfielder | PR_Forward;
constexpr float kMinTeammateConf = 0.8f;
// Run points stay this far inside the pitch.
constexpr float kFieldMargin = 3;
// 12 headings, 30 degrees apart, times 4 run lengths gives at most 48 run points per teammate,
// which is the size of `points` below.
constexpr int kHeadingStep = 30;
constexpr int kHeadings = 360 / kHeadingStep;
constexpr std::array<int, 4> kRunLengths = {1, 5, 9, 13};
// A pass across less than this is no through pass.
constexpr float kMinSideways = 7;
constexpr float kMinEndSpeed = 0.5f;
constexpr float kMaxEndSpeed = 1.6f;
constexpr float kMinPassConf = 0.5f;
// Beyond it nobody counts as near the chosen point.
constexpr float kReceiverRange = 100;

// value = InvDistToTheirGoal(M) + 180 - |heading|, so runs near heading 0 rank first.
struct RunPoint {
    float value;
    Vector point;
};

struct Candidate {
    int teammate;
    Vector position;
    float score;
    Vector add;
};

// The teammates a through pass may go to.
template <class Visit>
void ForEachRunner(const Positioning& team, const Memory& m, Visit visit)
{
    // Midfielders and forwards other than me, seen with confidence of at least 0.8.
    team.ForEachWithRole(kRunRoles, PS_All, [&](int e) {
        if (e != m.MyNumber && m.TeammatePositionValid(e) >= kMinTeammateConf)
            visit(e);
    });
}

}  // namespace

// For each runner, run points are ranked and tried in order; the first one whose pass from S
// scores over 0.5 becomes his candidate. The best candidate by score plus closeness of his
// position to their goal gives the point Q. The receiver is whichever runner now stands nearest Q,
// so he can differ from the candidate. Returns 0 with `add` untouched when no runner has a point.
int SelectThroughPass(ThroughPassState& /*state*/, int cyc, const Vector& S, Vector& add)
{
    Memory& m = *Mem;
    TeammatePrediction& prediction = TheTeammatePrediction();
    Positioning& team = prediction.TeamPositions();
    const Rectangle field = m.PitchRect.Shrink(kFieldMargin);
    const float decay = m.ball_decay;

    std::array<Candidate, PositionInfo::kMaxTeamSize> candidates{};
    int candidateCount = 0;
    ForEachRunner(team, m, [&](int e) {
        const Vector P = prediction.GetTeammatePosition(e);
        const float speed = m.TeammateSpeedMax(e);
        if (!(speed > 0))
            return;
        // How far he gets before my dribble is stopped, along each heading.
        const float reach = speed * static_cast<float>(std::max(cyc - 1, 0));

        std::array<RunPoint, kHeadings * kRunLengths.size()> points{};
        int count = 0;
        for (int h = 0; h < 360; h += kHeadingStep) {
            const float heading = GetNormalizeAngleDeg(static_cast<float>(h));
            for (const int t : kRunLengths) {
                const float length = static_cast<float>(t);
                const Vector M = P + VectorFromPolar(length, heading);
                // The first length that leaves the shrunk pitch ends this heading.
                if (!field.IsInside(M))
                    break;
                if (M.x <= S.x)
                    continue;
                // The part of the run he can make within `reach` must stay more than 1 behind
                // their offside line.
                if ((P + VectorFromPolar(std::min(length, reach), heading)).x > m.TheirOffsideLineX - 1)
                    continue;
                // Refused points are nearer to S than the run is long, or less than 7 across from
                // S.
                if (Vector::Distance(S, M) < length || std::fabs(S.y - M.y) < kMinSideways)
                    continue;
                points[count++] = {team.InvDistToTheirGoal(M) + 180 - std::fabs(heading), M};
            }
        }
        // Stable sort, so tied points keep heading-then-length order.
        std::stable_sort(points.begin(), points.begin() + count,
                         [](const RunPoint& a, const RunPoint& b) { return a.value > b.value; });

        int noted = 0;
        bool found = false;
        float score = 0;
        Vector runAdd(0, 0);
        for (int i = 0; i < count && !found; ++i) {
            const Vector M = points[i].point;
            m.DebugLog(50, "SelectThroughPass: calc for add vector (%.2f,%.2f)", static_cast<double>(M.x - P.x),
                       static_cast<double>(M.y - P.y));
            // The series needs at least one cycle of his run.
            const int k = std::max(static_cast<int>(std::trunc(Vector::Distance(P, M) / speed)), 1);
            const float distance = Vector::Distance(S, M);
            const float kick = std::min(SolveForFirstTermGeomSeries(decay, k, distance), m.ball_speed_max);
            // The kick covers the distance in k cycles, capped at ball_speed_max, and its end
            // speed is clamped to [0.5, 1.6].
            const float end = std::clamp(IntPower(decay, k) * kick, kMinEndSpeed, kMaxEndSpeed);
            const float back = SolveForSumGeomSeries(end, 1 / decay, distance);
            // Going backwards from the clamped end speed with ratio 1/decay rebuilds the kick
            // velocity V that arrives at that speed.
            const Vector V = VectorFromPolar(std::pow(1 / decay, back) * end, (M - S).Direction());
            if (noted != 0 && team.CanOpponentInterceptPass(noted, S, M, V) <= kMinPassConf)
                continue;
            const float conf = team.PassDotConf(S, M, V, noted);
            // The first point over 0.5 ends this runner's search.
            if (conf > kMinPassConf) {
                found = true;
                score = conf + team.InvDistToTheirGoal(M);
                runAdd = M - P;
            }
        }
        m.DebugLog(30, "SelectThroughPass. For tm %.0f: all=%.0f;valid=%.0f; add_dot=(%.2f,%.2f); ocenka=%.4f",
                   static_cast<double>(e), static_cast<double>(count), found ? 1.0 : 0.0,
                   static_cast<double>(runAdd.x), static_cast<double>(runAdd.y), static_cast<double>(score));
        if (found)
            candidates[candidateCount++] = {e, P, score, runAdd};
    });
    if (candidateCount == 0)
        return 0;

    // On ties, max_element keeps the earliest candidate.
    const Candidate& best = *std::max_element(
        candidates.begin(), candidates.begin() + candidateCount, [&team](const Candidate& a, const Candidate& b) {
            return a.score + team.InvDistToTheirGoal(a.position) < b.score + team.InvDistToTheirGoal(b.position);
        });
    const Vector Q = best.position + best.add;
    int chosen = 0;
    // Runners farther than 100 from Q are never chosen.
    float nearest = kReceiverRange;
    ForEachRunner(team, m, [&](int e) {
        const float d = m.TeammateDistanceTo(e, Q);
        if (d < nearest) {
            nearest = d;
            chosen = e;
        }
    });
    m.DebugLog(50, "*****SelectThroughPass: selcet tm %.0f", static_cast<double>(chosen));
    add = best.add;
    return chosen;
}
