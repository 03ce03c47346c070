// OlderPass: the options along rays from the ball: their directions, who reaches which stretch first, the points kept and their score.
#include <algorithm>
#include <cmath>

#include "uncalled/OlderPass.h"
#include "onball/Pass.h"
#include "onball/TeammatePrediction.h"
#include "runtime/DrawLog.h"
#include "runtime/Memory.h"
#include "skills/PlayerRoles.h"
#include "utility/NumericUtils.h"

namespace {

using PassSkills::newPass::Pass;

// Directions farther round than this from up field are no passes.
constexpr float kWidestDirection = 100;
// This is the spacing of the points EvaluateStretch tries: a stretch from 3 to 7 is tried at 3,
// 4.5 and 6.
constexpr float kRayStep = 1.5f;
// Points closer than this to me are skipped.
constexpr float kNearMe = 4;
constexpr float kPitchMargin = 2;
// Points that need a kick faster than this are dropped, even where ball_speed_max would allow it.
constexpr float kFastestKeptSpeed = 2.4f;
// This is added to the receiver's predicted cycles, so the ball is timed to arrive two cycles
// after him and is kicked softer.
constexpr int kReceiverExtraCycles = 2;
// An opponent's cycles to a point are his distance over player_speed_max plus this half cycle.
constexpr float kOpponentExtraCycles = 0.5f;
// The score's parts: near the point and near the receiver, capped.
constexpr float kCongestionRadius = 8;
constexpr float kCongestionCap = 2.0f;
// The receive point's crowding weighs 0.7 and the receiver's spot 0.3.
constexpr float kCongestionMix = 0.7f;
// An angle between pass and receiver beyond 45 counts as 45, which gives the angle part 0.
constexpr float kAngleLimit = 45;
// The length part weighs 0.6 and the angle part 0.4.
constexpr float kDistanceWeight = 0.6f;
// A forward is best led this far ahead of where he stands.
constexpr float kLeadAngle = 30;
constexpr float kLeadWidth = 20;

constexpr const char* kTeammateColour = "2816EB";
constexpr const char* kOpponentColour = "DD3739";
constexpr const char* kOptionColour = "000000";
constexpr const char* kGridColour = "402FF5";

// Directions past kMaxDirections are dropped without notice, and count stays as it was.
int Append(float* out, int count, float direction)
{
    if (count < OlderPass::kMaxDirections)
        out[count++] = direction;
    return count;
}

// The points filled into a gap between two neighbouring directions.
int FillGap(float a, float b, float* out, int count)
{
    // a and b arrive as ascending neighbours, so g is never negative. A gap under 10 gets nothing,
    // and narrower gaps split evenly: g = 40 gives 3 parts and adds a + 13.3 and a + 26.7.
    const float g = b - a;
    int parts = 0;
    if (g < 10)
        parts = 0;
    else if (g < 30)
        parts = 2;
    else if (g < 45)
        parts = 3;
    else if (g < 60)
        parts = 4;
    else if (g < 90)
        parts = 5;
    else if (g < 120)
        parts = 6;
    else {
        // Gaps of 120 or more get fixed steps inward from each side instead: a = -60 and b = 80
        // add -45, 65, -30, 50, -15 and 35.
        for (float step : {15.0f, 30.0f, 45.0f}) {
            count = Append(out, count, a + step);
            count = Append(out, count, b - step);
        }
        return count;
    }
    for (int k = 1; k < parts; ++k)
        count = Append(out, count, a + g * static_cast<float>(k) / static_cast<float>(parts));
    return count;
}

// How far along the ray from `from` in unit direction u it stays inside the box.
float RayLengthInside(const Rectangle& box, const Vector& from, const Vector& u)
{
    // The length runs to the nearest side the ray heads for, and 1000 stands when a component of u
    // is 0. A start outside the box, heading away, gives a negative length, which is held at 0.
    float length = 1000;
    if (u.x > 0)
        length = std::min(length, (box.right - from.x) / u.x);
    else if (u.x < 0)
        length = std::min(length, (box.left - from.x) / u.x);
    if (u.y > 0)
        length = std::min(length, (box.bottom - from.y) / u.y);
    else if (u.y < 0)
        length = std::min(length, (box.top - from.y) / u.y);
    return std::max(length, 0.0f);
}

// The sum of 1 / distance of the opponents near the point, capped, 0..1.
float Crowding(const Vector& point)
{
    // An opponent at 1 adds 1 and one at 2 adds 0.5, so 1.5 of the cap 2 gives 0.75. Distances
    // below 0.1 count as 0.1, which keeps the sum finite; any opponent within 0.5 reaches the cap
    // alone.
    const Memory& m = *Mem;
    float sum = 0;
    for (int o = 1; o <= OlderPass::kTeam; ++o) {
        if (m.OpponentPositionValid(o) == 0)
            continue;
        const float d = Vector::Distance(point, m.OpponentAbsolutePosition(o));
        if (d < kCongestionRadius)
            sum += 1 / std::max(d, 0.1f);
    }
    return std::min(sum, kCongestionCap) / kCongestionCap;
}

} // namespace

// It keeps at most kTeam directions within ±100, sorts them and writes them first. Three more go
// beyond each extreme, and then the points filling each gap. The output is unsorted and its outer
// steps may go past ±100. With one teammate no gaps are filled.
int OlderPass::PassDirections(const float* toTeammates, int count, float* out)
{
    float sorted[kTeam];
    int kept = 0;
    for (int i = 0; i < count && kept < kTeam; ++i) {
        if (std::fabs(toTeammates[i]) <= kWidestDirection)
            sorted[kept++] = toTeammates[i];
    }
    // With no teammate direction in range there are no directions, and EvaluateRays then evaluates
    // nothing.
    if (kept == 0) {
        Mem->DebugLog(10, "Pass::no pass angles");
        return 0;
    }
    std::sort(sorted, sorted + kept);
    int n = 0;
    for (int i = 0; i < kept; ++i)
        n = Append(out, n, sorted[i]);
    for (float step : {15.0f, 30.0f, 45.0f}) {
        n = Append(out, n, sorted[0] - step);
        n = Append(out, n, sorted[kept - 1] + step);
    }
    for (int i = 0; i + 1 < kept; ++i)
        n = FillGap(sorted[i], sorted[i + 1], out, n);
    return n;
}

// Every other known player of either side is projected on the ray from the ball, and players at or
// behind the ball drop out. Sorted along the ray, each player owns the part between his
// equal-distance points with his neighbours, clipped to 0..end. Empty stretches are dropped, so
// fewer stretches than players may come back, and never more than room.
int OlderPass::RayStretches(float direction, Stretch* out, int room) const
{
    const Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    const Vector u = VectorFromPolar(1, direction);
    struct Ahead {
        char side;
        int n;
        float t;  // the foot point's distance along the ray
        float r;  // the player's distance from the ray
    };
    Ahead ahead[2 * kTeam];
    int count = 0;
    for (char side : {m.MySide, m.TheirSide}) {
        for (int n = 1; n <= kTeam; ++n) {
            if ((side == m.MySide && n == m.MyNumber) || m.PlayerPositionValid(side, n) == 0)
                continue;
            const Vector d = m.PlayerAbsolutePosition(side, n) - ball;
            // With u of length 1, the dot product is the distance along the ray and the cross
            // product's size is the distance off it.
            const float t = d.x * u.x + d.y * u.y;
            if (t > 0 && count < 2 * kTeam)
                ahead[count++] = {side, n, t, std::fabs(d.x * u.y - d.y * u.x)};
        }
    }
    std::sort(ahead, ahead + count, [](const Ahead& a, const Ahead& b) { return a.t < b.t; });
    // The ray ends at longestPass or where it leaves the pitch, whichever comes first.
    const float end = std::min(longestPass, RayLengthInside(m.PitchRect, ball, u));

    // Between two neighbours the boundary lies where both are equally far.
    const auto boundary = [&](const Ahead& a, const Ahead& b) {
        // The boundary is the point x on the ray where (x - a.t)^2 + a.r^2 = (x - b.t)^2 + b.r^2.
        // For example, a at t 4, r 0 and b at t 10, r 6 give d = 6 and 4 + (6 + 6) / 2 = 10, which
        // is 6 from each.
        const float d = b.t - a.t;
        // Players level along the ray would divide by zero, so the boundary is put at a.t.
        if (d < 0.001f)
            return a.t;
        return a.t + (d - (a.r * a.r - b.r * b.r) / d) / 2;
    };
    int stretches = 0;
    for (int i = 0; i < count && stretches < room; ++i) {
        const float from = std::max(0.0f, i == 0 ? 0.0f : boundary(ahead[i - 1], ahead[i]));
        const float to = std::min(end, i + 1 == count ? end : boundary(ahead[i], ahead[i + 1]));
        if (from < to)
            out[stretches++] = {ahead[i].side, ahead[i].n, from, to};
    }
    return stretches;
}

// Directions are taken from my position to each candidate, while the rays start at the ball.
// RayOptions is cleared first, so pointers from BestRayOption do not outlast the next call. Only
// stretches owned by a candidate teammate are tried.
int OlderPass::EvaluateRays()
{
    const Memory& m = *Mem;
    RayOptions.clear();
    float toTeammates[kTeam];
    int count = 0;
    for (int n = 1; n <= kTeam; ++n) {
        if (IsCandidate(n))
            toTeammates[count++] = (m.TeammateAbsolutePosition(n) - m.MyPos()).Direction();
    }
    float directions[kMaxDirections];
    const int n = PassDirections(toTeammates, count, directions);
    const Vector ball = m.BallAbsolutePosition();
    Stretch stretches[2 * kTeam];
    for (int i = 0; i < n; ++i) {
        const int s = RayStretches(directions[i], stretches, 2 * kTeam);
        for (int k = 0; k < s; ++k) {
            if (stretches[k].side == m.MySide && IsCandidate(stretches[k].n))
                EvaluateStretch(ball, directions[i], stretches[k]);
        }
    }
    return static_cast<int>(RayOptions.size());
}

// For each point, the receiver's cycles to it set how long the ball may take. The geometric series
// gives the speed that covers distance t in that many decaying steps, capped at ball_speed_max.
// The cycles back from that speed are weighed against the nearest opponent's cycles by
// Pass::Sigmoid to give the confidence.
void OlderPass::EvaluateStretch(const Vector& ball, float direction, const Stretch& stretch)
{
    Memory& m = *Mem;
    const Vector u = VectorFromPolar(1, direction);
    for (float t = stretch.from; t <= stretch.to; t += kRayStep) {
        const Vector p = ball + u * t;
        if (m.DistanceTo(p) < kNearMe || m.MyPenaltyArea.IsInside(p) || !m.InPitch(p, kPitchMargin))
            continue;
        const int receiver = m.PlayerPredCyclesToPoint(m.MySide, stretch.n, p, m.maxpower, 1) + kReceiverExtraCycles;
        const int opponent = m.ClosestOpponentTo(p);
        // With no known opponent the distance is 1000 and his cycles are kNever.
        const float nearest = opponent != 0 ? m.OpponentDistanceTo(opponent, p) : 1000;
        const float opponentCycles =
            opponent != 0 ? nearest / m.player_speed_max + kOpponentExtraCycles : static_cast<float>(Pass::kNever);
        const float distance = t;
        // At least one cycle is asked for, so the series is never asked for zero terms.
        const float speed = std::min(SolveForFirstTermGeomSeries(m.ball_decay, std::max(receiver, 1), distance),
                                     m.ball_speed_max);
        // !(speed > 0) also rejects NaN, and speeds above kFastestKeptSpeed are dropped.
        if (!(speed > 0) || speed > kFastestKeptSpeed)
            continue;
        const float ballCycles = SolveForSumGeomSeries(speed, m.ball_decay, distance);
        // Negative cycle counts from the sum solver are skipped.
        if (ballCycles < 0)
            continue;
        const float conf = Pass::Sigmoid(ballCycles, opponentCycles);
        // The confidence must exceed minOptionConf strictly. Once kMaxRayOptions are held, later
        // points are skipped but the loop runs on.
        if (conf <= minOptionConf || RayOptions.size() >= static_cast<size_t>(kMaxRayOptions))
            continue;
        PassOption option;
        option.Set(stretch.n, ballCycles, conf, p, speed, opponent, opponentCycles, PassPriority(p));
        RayOptions.push_back(option);
    }
}

float OlderPass::CongestionScore(const Vector& receivePoint, const Vector& receiver) const
{
    // A point crowding 0.5 and a receiver crowding 1 give 1 - (0.35 + 0.3) = 0.35.
    return 1 - (kCongestionMix * Crowding(receivePoint) + (1 - kCongestionMix) * Crowding(receiver));
}

float OlderPass::DistanceAngleScore(const PassOption& option) const
{
    const Memory& m = *Mem;
    TeammatePrediction& team = TheTeammatePrediction();
    const Vector ball = m.BallAbsolutePosition();
    const Vector& point = option.ReceivePoint();
    const Vector receiver = team.GetTeammatePosition(option.Receiver());
    const float t = std::min(Vector::Distance(ball, point) / longestPass, 1.0f);
    // The length part is a parabola in t, the pass length over longestPass capped at 1. It gives
    // 0.3 at t = 0 and t = 1, and 1.0 at t = 0.5, for example 12.5 of 25.
    const float length = -2.8f * t * t + 2.8f * t + 0.3f;
    const float a = std::min(AngleDiff((point - ball).Direction(), (receiver - ball).Direction()), kAngleLimit);
    const Vector goal(m.pitch_length / 2, 0);
    // Outside the forward case the angle part falls straight from 1 at 0 to 0 at kAngleLimit, so
    // 15 gives 0.667.
    float angle = 1 - a / kAngleLimit;
    // A forward whose receive point lies nearer the goal at (pitch_length / 2, 0) than he stands
    // is scored for a lead instead: a = 30 gives 1 and a = 40 gives 0.5.
    if (team.TeamPositions().GetPlayerRole(option.Receiver()) == PR_Forward &&
        Vector::Distance(receiver, goal) > Vector::Distance(point, goal)) {
        const float off = std::fabs(a - kLeadAngle);
        angle = off < kLeadWidth ? 1 - off / kLeadWidth : 0;
    }
    return kDistanceWeight * length + (1 - kDistanceWeight) * angle;
}

float OlderPass::OptionScore(const PassOption& option) const
{
    const Vector receiver = TheTeammatePrediction().GetTeammatePosition(option.Receiver());
    // With every cell at 0, the cell part adds 0.0175 to each option alike, so the choice rests on
    // congestion and the distance-angle part. The weights 0.5, 0.35 and 0.15 sum to 1.
    const float cell = cellValues[static_cast<size_t>(GridCell(option.ReceivePoint()))];
    return 0.5f * CongestionScore(option.ReceivePoint(), receiver) + 0.35f * (cell + 0.05f) +
           0.15f * DistanceAngleScore(option);
}

const PassOption* OlderPass::BestRayOption() const
{
    const PassOption* best = nullptr;
    // Ties keep the earlier option. The pointer points into RayOptions and holds until
    // EvaluateRays clears it.
    float bestScore = -1;
    for (const PassOption& option : RayOptions) {
        const float score = OptionScore(option);
        if (score > bestScore) {
            bestScore = score;
            best = &option;
        }
    }
    return best;
}

int OlderPass::GridCell(const Vector& point) const
{
    const Memory& m = *Mem;
    // With pitch_length 105 and pitch_width 68 a cell is 21 by 17, and the centre spot lands in
    // column 2 of row 2, cell 12. Points on or past the far edges are clamped into the outer
    // cells.
    const float length = m.pitch_length / kColumns;
    const float width = m.pitch_width / kRows;
    const int column = std::clamp(static_cast<int>(std::floor((point.x + m.pitch_length / 2) / length)), 0, kColumns - 1);
    const int row = std::clamp(static_cast<int>(std::floor((point.y + m.pitch_width / 2) / width)), 0, kRows - 1);
    return row * kColumns + column;
}

// It draws each known player and each ray option's receive point. Only the inner grid lines are
// drawn: four across the length and three along it.
void OlderPass::Draw() const
{
    const Memory& m = *Mem;
    for (int n = 1; n <= kTeam; ++n) {
        if (n != m.MyNumber && m.TeammatePositionValid(n) != 0)
            TheDrawLog.AddCircle(m.TeammateAbsolutePosition(n), 1.4f, kTeammateColour, false);
        if (m.OpponentPositionValid(n) != 0)
            TheDrawLog.AddCircle(m.OpponentAbsolutePosition(n), 1.4f, kOpponentColour, false);
    }
    for (const PassOption& option : RayOptions)
        TheDrawLog.AddCircle(option.ReceivePoint(), 0.2f, kOptionColour, true);
    const float halfLength = m.pitch_length / 2;
    const float halfWidth = m.pitch_width / 2;
    for (int k = 1; k < kColumns; ++k) {
        const float x = -halfLength + m.pitch_length * static_cast<float>(k) / kColumns;
        TheDrawLog.AddLine(Vector(x, -halfWidth), Vector(x, halfWidth), kGridColour);
    }
    for (int k = 1; k < kRows; ++k) {
        const float y = -halfWidth + m.pitch_width * static_cast<float>(k) / kRows;
        TheDrawLog.AddLine(Vector(-halfLength, y), Vector(halfLength, y), kGridColour);
    }
}
