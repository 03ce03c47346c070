// Positioning: opponent tests of pass lines and of points where the ball could be put.
#include <algorithm>
#include <cmath>

#include "geometry/Line.h"
#include "positioning/Positioning.h"
#include "runtime/Memory.h"
#include "skills/OnBallQueries.h"
#include "skills/SeenCycles.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Floor on the segment length, so that dividing by it stays finite. With start equal to end the
// unit vector is (0,0), and every stepped point is then the start itself.
constexpr float kShortestSegment = 0.01f;
// An opponent farther than this from the point cannot tackle a ball there.
constexpr float kTackleReach = 3;

// How sure an opponent's position must be before he counts as a threat:
// a narrow view sees less, so it asks more.
float ThreatConfidence()
{
    return Mem->CurrentViewWidth == VW_Narrow ? 0.99f : 0.98f;
}

} // namespace

// Builds the line through both points once. For each opponent whose position is known, leaving out
// their goalie, it takes the angle at `from` between him and the pass. It keeps the smallest
// angle, counting only opponents whose foot point lies on the segment. For example, an opponent 10
// m ahead and 1 m to the side gives about 5.7 degrees. `*opponent` is written only when such an
// opponent is found, so callers must set it beforehand.
float Positioning::PassLineClearAngle(const Vector& from, const Vector& to, int* opponent) const
{
    const Line line = LineFromTwoPoints(from, to);
    const float passDirection = (to - from).Direction();
    float best = 360;
    // Runs up to the team size the world model reports, not up to the array bound.
    for (int o = 1; o <= Mem->team_size; ++o) {
        if (Mem->OpponentPositionValid(o) == 0 || o == Mem->TheirGoalieNumber)
            continue;
        const Vector p = Mem->OpponentAbsolutePosition(o);
        const float angle = AngleDiff((p - from).Direction(), passDirection);
        if (line.InBetween(p, from, to) && angle < best) {
            best = angle;
            if (opponent != nullptr)
                *opponent = o;
        }
    }
    return best;
}

Vector Positioning::FindFreePassPointOnSegment(const Vector& from, const Vector& start, const Vector& end, float& angle,
                                               float threshold, float step) const
{
    const float length = std::max(Vector::Distance(start, end), kShortestSegment);
    const Vector unit = (end - start) / length;
    // A step that is no step would walk forever: look at the start alone.
    const bool walk = step > 0 && std::isfinite(step);
    Vector best = start;
    float bestAngle = 0;
    // Walks t = 0, step, 2·step, … while t stays within the length. For a 10 m segment with step 3
    // it tries t = 0, 3, 6 and 9, so the end itself is tried only when the length is a multiple of
    // the step.
    for (int i = 0;; ++i) {
        const float t = i * step;
        if (!walk ? i > 0 : t > length)
            break;
        const Vector point = start + unit * t;
        const float clear = PassLineClearAngle(from, point);
        // Returns at the first point that meets the threshold, so points nearer to start win over
        // clearer ones farther on.
        if (clear >= threshold) {
            angle = clear;
            return point;
        }
        // A strict comparison keeps the earlier point on a tie. Because bestAngle starts at 0, a
        // fully blocked segment returns start with angle 0.
        if (clear > bestAngle) {
            bestAngle = clear;
            best = point;
        }
    }
    angle = bestAngle;
    return best;
}

bool Positioning::CheckWithoutTackle(const Vector& point, int mode, bool trace, float zone, float stopDistance) const
{
    const int goalie = Mem->TheirGoalieNumber;
    const bool goalieKnown = goalie != 0 && Mem->OpponentPositionValid(goalie) > 0;
    const bool goalieOut = TheOnBallQueries().OpponentGoalieOutOfGoal(zone);
    // Unseen cycles are capped at 3 and are 0 when the goalie is unknown. They widen the goalie's
    // distance limit and excuse part of his steal count.
    const int goalieUnseen = goalieKnown ? std::min(3, CyclesSincePlayerSeen(-goalie)) : 0;

    // How near their goalie may come to me before he counts as catching the ball.
    float goalieDistance = 2.5f;
    // Mode 3 uses the caller's stop distance and also switches off the goalie's quick-steal test
    // below. Mode 2 and above use 1.05 times the catch area, and a goalie out of his goal gets 5
    // m. Otherwise the limit widens only when the ball is wide of him: with the ball at |y|=10,
    // the goalie at |y|=3 and 2 unseen cycles it becomes 8 m.
    if (mode == 3) {
        goalieDistance = stopDistance;
    } else if (mode >= 2) {
        goalieDistance = 1.05f * Mem->catchable_area_l;
    } else if (goalieOut) {
        goalieDistance = 5;
    } else {
        const float ballY = std::fabs(Mem->BallY());
        if (ballY > 4.5f && goalieKnown && ballY > std::fabs(Mem->OpponentY(goalie)) + 1)
            goalieDistance = 6.0f + goalieUnseen;
    }
    if (trace && goalieKnown)
        Mem->DebugLog(50, "CheckWithoutTackle: goalie pos_valid=%.2f with dist=%.2f; (dist_stop_dribble=%.2f)",
                      static_cast<double>(Mem->OpponentPositionValid(goalie)),
                      static_cast<double>(Mem->OpponentDistance(goalie)), static_cast<double>(stopDistance));

    // The loop uses this order as returned. Outside their penalty area it decides on the first
    // entry alone.
    int order[2 * PositionInfo::kMaxTeamSize];
    const int count = Mem->SortPlayersByDistanceToPoint('t', point, order, 2 * PositionInfo::kMaxTeamSize);
    const float needed = ThreatConfidence();
    for (int i = 0; i < count; ++i) {
        const int o = order[i];
        const float conf = Mem->OpponentPositionValid(o);
        const int steal = Mem->EstimatedCyclesToSteal(o, point);
        bool danger = false;
        if (o != goalie) {
            // A field player is a threat only when his position is sure enough and he steals
            // within 1 cycle (2 cycles in mode 0).
            danger = steal <= (mode > 0 ? 1 : 2) && conf >= needed;
        } else {
            // The goalie is a threat when he is within the distance limit, or when his steal count
            // minus his unseen cycles is at most 1 (2 when he is out) with a well-known body. For
            // example, steal 3 with 2 unseen cycles gives 1, which counts.
            const bool near = Mem->OpponentDistance(o) <= goalieDistance;
            const bool quick = mode != 3 && steal - goalieUnseen <= (goalieOut ? 2 : 1) &&
                               Mem->OpponentBodyAngleValid(o) > 0.97f;
            danger = near || quick;
        }
        if (danger) {
            if (Mem->OpponentTackling(o))
                continue;  // he cannot move while his tackle lasts
            if (trace)
                Mem->DebugLog(50,
                              "CheckWithoutTackle:point (%.2f,%.2f) is not valid, becouse opp %.0f is too close(conf "
                              "%.2f; num cyc=%.0f)",
                              static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(o),
                              static_cast<double>(conf), static_cast<double>(steal));
            return false;
        }
        if (trace)
            Mem->DebugLog(50,
                          "CheckWithoutTackle:point (%.2f,%.2f) is valid,becouse opp %.0f is not close(conf %.2f; "
                          "num cyc=%.0f)",
                          static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(o),
                          static_cast<double>(conf), static_cast<double>(steal));
        // In their penalty area a harmless field player may hide a dangerous goalie behind him.
        if (!Mem->TheirPenaltyArea.IsInside(point) || o == goalie)
            break;
    }
    // Also true when no player was listed at all.
    return true;
}

bool Positioning::CheckTackleOpportunity(const Vector& point, bool trace) const
{
    // With no opponent in the tackle list, no one is tested.
    if (!IsOpponentInTackleList())
        return false;
    int order[2 * PositionInfo::kMaxTeamSize];
    const int count = Mem->SortPlayersByDistanceToPoint('t', point, order, 2 * PositionInfo::kMaxTeamSize);
    const float needed = ThreatConfidence();
    // Distance a full-power dash moves a player in one cycle, taken as power times rate.
    const float fullDash = Mem->maxpower * Mem->dash_power_rate;
    for (int i = 0; i < count; ++i) {
        const int o = order[i];
        const float conf = Mem->OpponentPositionValid(o);
        if (conf == 0 || Mem->OpponentTackling(o) || Mem->OpponentDistanceTo(o, point) > kTackleReach ||
            o == Mem->TheirGoalieNumber || conf < needed)
            continue;
        const float velConf = Mem->OpponentVelocityValid(o);
        const float bodyConf = Mem->OpponentBodyAngleValid(o);
        // His position next cycle: his velocity is added only when it is known at all.
        Vector at = Mem->OpponentAbsolutePosition(o);
        if (velConf != 0)
            at += Mem->OpponentAbsoluteVelocity(o);
        // A body angle not seen this cycle: he is taken to face the point.
        const float body = bodyConf == 1 ? Mem->OpponentAbsoluteBodyAngle(o) : (point - at).Direction();

        // Puts the point in his body frame: x is ahead of him, y is to his side.
        const Vector rel = (point - at).Rotate(-body);
        if (trace) {
            Mem->DebugLog(10, "CheckTackleOpportunity: opp=%.0f; pos_conf=%.2f; body_conf=%.2f; vel_conf=%.2f",
                          static_cast<double>(o), static_cast<double>(conf), static_cast<double>(bodyConf),
                          static_cast<double>(velConf));
            Mem->DebugLog(50, "CheckTackleOpportunity: player_2_ball=(%.4f,%.4f)", static_cast<double>(rel.x),
                          static_cast<double>(rel.y));
        }
        // This first test bounds only the distance ahead, not the side. A point at (1.0, 2.5) in
        // his frame already counts as tackleable.
        if (rel.x >= -0.4f && rel.x <= 1.7f) {
            if (trace)
                Mem->DebugLog(50, "CheckTackleOpportunity:opponent %.0f is danger with/without turn for point (%.2f,%.2f)",
                              static_cast<double>(o), static_cast<double>(point.x), static_cast<double>(point.y));
            return true;
        }
        // Then he is moved one full dash along his body. The test ahead reaches to 1.8 m and the
        // side is limited to 0.85 m.
        const Vector dashed = at + VectorFromPolar(fullDash, body);
        const Vector relDashed = (point - dashed).Rotate(-body);
        if (trace)
            Mem->DebugLog(50, "CheckTackleOpportunity: after dash player_2_ball=(%.4f,%.4f)",
                          static_cast<double>(relDashed.x), static_cast<double>(relDashed.y));
        if (relDashed.x >= -0.4f && relDashed.x <= 1.8f && std::fabs(relDashed.y) <= 0.85f) {
            if (trace)
                Mem->DebugLog(50, "CheckTackleOpportunity:opponent %.0f is danger after dash for point (%.2f,%.2f)",
                              static_cast<double>(o), static_cast<double>(point.x), static_cast<double>(point.y));
            return true;
        }
    }
    return false;
}

bool Positioning::IsBallPointSafe(const Vector& point, int mode, bool trace, float zone, float stopDistance) const
{
    // A point is safe only when the steal test passes and no tackle is possible. The tackle test
    // runs only after the steal test passes.
    return CheckWithoutTackle(point, mode, trace, zone, stopDistance) && !CheckTackleOpportunity(point, trace);
}
