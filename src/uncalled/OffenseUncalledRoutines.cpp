// The attack support routines beside the per-cycle decision, each on the team's offense.
#include "uncalled/OffenseUncalled.h"

#include <algorithm>
#include <cmath>

#include "geometry/Rectangle.h"
#include "onball/Pass.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "utility/NumericUtils.h"

namespace {

constexpr int kDecision = 10;

// A wing forward runs only while the line he runs to is this near the ball's x.
constexpr float kWingRunReach = 7;

// A forward in the centre looks no farther than this ahead of his home x,
// along the line at these offsets from the ball's end y, nearest first, and
// takes a point only when no opponent is within kCentralFree of it.
constexpr float kCentralReach = 15;
constexpr float kCentralOffsets[] = {0, -5, 5, -10, 10};
constexpr float kCentralFree = 4;
// Farther than any opponent on the pitch matters.
constexpr float kNobodyNear = 100;

// A pass line this good over more than kShortPass needs no opening; within
// kShortPass of the passer opening makes no sense either.
constexpr float kGoodPass = 0.85f;
constexpr float kShortPass = 10;
// The opening steps, one metre each up to kOpenReach, off the line from the
// passer to the most dangerous opponent; a metre short of the touch lines.
constexpr int kOpenReach = 8;
constexpr float kTouchLineMargin = 1;

// Where opening for a pass makes sense.
constexpr float kOwnGoalClear = 25;
constexpr float kNearInterception = 10;
constexpr float kFarInterception = 40;

// The check lines of OpenForPass, in metres from our goal line; the middle
// of each at kWingY on the ball's side, the search from kWingY outward
// kWingSteps metres each way (20 to 32).
constexpr float kCheckLines[] = {16, 40.3f, 64.6f, 89};
constexpr float kAheadOfBall = 5;
constexpr float kWingY = 26;
constexpr int kWingSteps = 6;
constexpr float kCheckReach = 30;
constexpr float kOpenPower = 100;

// The distance from the point to the nearest known opponent.
float NearestOpponentDistance(const Vector& point)
{
    const int opponent = Mem->ClosestOpponentTo(point);
    return opponent == 0 ? kNobodyNear : Mem->OpponentDistanceTo(opponent, point);
}

// I am the teammate nearest the point, or the next after the one holding
// the ball, and no farther than kCheckReach from it.
bool IAmToOpenAt(const Vector& point)
{
    const Memory& m = *Mem;
    if (Vector::Distance(m.MyPos(), point) > kCheckReach)
        return false;
    int nearest[2] = {0, 0};
    const int count = m.SortPlayersByDistanceToPoint('m', point, nearest, 2);
    if (count >= 1 && nearest[0] == m.MyNumber)
        return true;
    const int holder = m.TeammateWithBall();
    return count == 2 && holder != 0 && nearest[0] == holder && nearest[1] == m.MyNumber;
}

// On the line at x, the wing point on the ball's side (sign) that a pass
// from the ball reaches best, its confidence in conf. Outward from the
// middle a metre at a time, toward the centre first; the earlier point
// keeps an equal confidence.
Vector BestWingSpot(const Vector& ball, float x, float sign, float& conf)
{
    float bestY = kWingY;
    conf = -1;
    for (int k = 0; k <= 2 * kWingSteps; ++k) {
        const float off = static_cast<float>((k + 1) / 2) * (k % 2 == 1 ? -1.0f : 1.0f);
        const Vector point(x, sign * (kWingY + off));
        int opponent = 0;
        const float value = PassConfBetweenPoints(ball, point, opponent);
        if (value > conf) {
            conf = value;
            bestY = kWingY + off;
        }
    }
    return Vector(x, sign * bestY);
}

}  // namespace

bool WingForwardBehavior(Offense& offense, int n)
{
    if (offense.GetPlayerRole(n) != PR_Forward)
        return false;
    const float line = Mem->TheirOffsideLineX - 1;
    if (std::fabs(line - Mem->BallX()) > kWingRunReach)
        return false;
    if (Mem->breakway() != 0 && offense.fast_attack(n) != 0)
        return true;
    if (offense.IsMe(n))
        Mem->DebugLog(kDecision, "WingForwardBehavior: breakaway on wing (or we backward of ball),so go fast forward");
    return offense.MoveOrPredict(n, Vector(line, offense.GetHomePosition(n).y), 10, 0, true,
                                 "breakaway on wing (or we backward of ball),so go fast forward");
}

bool ForwardPlayInCentralZone(Offense& offense, int n)
{
    if (offense.GetPlayerRole(n) != PR_Forward)
        return false;
    // Never more than kCentralReach ahead of his home: farther, the
    // formation behind him would be left.
    const float x = std::min(Mem->TheirOffsideLineX - 1, offense.GetHomePosition(n).x + kCentralReach);
    const float end = Mem->BallEndPosition().y;
    Vector best(x, end);
    float bestDistance = -1;
    for (float offset : kCentralOffsets) {
        const Vector point(x, offense.WithinTouchLines(end + offset));
        const float distance = NearestOpponentDistance(point);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    if (bestDistance <= kCentralFree)
        return false;
    if (offense.IsMe(n))
        Mem->DebugLog(kDecision, "ForwardPlayInCentralZone: pos(%.2f,%.2f); dist: %.2f", AsDouble(best.x),
                      AsDouble(best.y), AsDouble(bestDistance));
    return offense.MoveOrPredict(n, best, 30, 0, false, "go in ForwardPlayInCentralZone");
}

bool get_dir_to_open_for_pass(const Vector& from, Vector& target)
{
    Memory& m = *Mem;
    const Vector me = m.MyPos();
    int opponent = 0;
    PassConfBetweenPoints(from, me, opponent);
    if (opponent == 0 || m.OpponentPositionValid(opponent) == 0 || Vector::Distance(me, from) <= kShortPass)
        return false;

    // Across the line from the passer to him, on my side of it; standing on
    // it, toward the middle of the pitch.
    const Vector toOpponent = m.OpponentAbsolutePosition(opponent) - from;
    Vector across = toOpponent.Rotate(90).Normalized();
    const Vector toMe = me - from;
    const float side = across.x * toMe.x + across.y * toMe.y;
    if (side < 0 || (side == 0 && std::fabs((me + across).y) > std::fabs((me - across).y)))
        across = -across;

    const Rectangle pitch = m.PitchRect.Shrink(kTouchLineMargin);
    float bestConf = -1;
    for (int step = 1; step <= kOpenReach; ++step) {
        Vector point = pitch.ClampPoint(me + across * static_cast<float>(step));
        point.x = m.LimitToOffsideLine(point.x);
        int blocker = 0;
        const float conf = PassConfBetweenPoints(from, point, blocker);
        if (conf > bestConf) {
            bestConf = conf;
            target = point;
        }
        if (conf > kGoodPass)
            break;
    }
    m.DebugLog(20, "get_dir_to_open_for_pass: away from opp %d to (%.2f,%.2f), conf %.2f", opponent,
               AsDouble(target.x), AsDouble(target.y), AsDouble(bestConf));
    return true;
}

bool open_from_point2point(Offense& offense, const Vector& from)
{
    Memory& m = *Mem;
    const Vector me = m.MyPos();
    int opponent = 0;
    const float conf = PassConfBetweenPoints(from, me, opponent);
    if (conf > kGoodPass && Vector::Distance(me, from) > kShortPass) {
        m.DebugLog(kDecision, "open_from_point2point: pass from (%.2f,%.2f) is good (%.2f), wait", AsDouble(from.x),
                   AsDouble(from.y), AsDouble(conf));
        face_only_body_to_ball();
        return true;
    }
    Vector target;
    if (!get_dir_to_open_for_pass(from, target)) {
        m.DebugLog(kDecision, "open_from_point2point: no point to open to, go to home position");
        offense.GoToHomePosition(offense.MyHome(), Positioning::kNoPower);
        return true;
    }
    m.DebugLog(kDecision, "open_from_point2point: go to pos(%.2f,%.2f)", AsDouble(target.x), AsDouble(target.y));
    if (!offense.MoveToPos(target, 20, 0, false))
        face_only_body_to_ball();
    return true;
}

bool CanOpenForPass(Offense& offense, int n)
{
    const int fastest = offense.FastestTeammate();
    if (fastest == 0 || !offense.TeammateFirstToBall() || offense.GetPlayerRole(fastest) == PR_Goalie)
        return false;
    const Vector at = offense.PlayerPos(n);
    if (Mem->InOwnPenaltyArea(at) || Vector::Distance(at, Mem->MarkerAbsolutePosition(Mem->Roles.MyGoal)) < kOwnGoalClear)
        return false;
    const float distance = Vector::Distance(at, offense.FastestTeammateInterceptPoint());
    return distance >= kNearInterception && distance <= kFarInterception;
}

bool OpenForPass()
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    if (m.MyX() < ball.x + kAheadOfBall && m.CurrentPlayMode == PM_PlayOn)
        return false;
    const float sign = ball.y >= 0 ? 1.0f : -1.0f;
    const float limit = m.TheirOffsideLineX - m.at_point_buffer;
    for (float fromGoalLine : kCheckLines) {
        float x = fromGoalLine - m.pitch_length / 2;
        // The lines up to kAheadOfBall beyond the ball are no place to open.
        if (x <= ball.x + kAheadOfBall)
            continue;
        const bool last = x > limit;
        if (last)
            x = limit;
        if (IAmToOpenAt(Vector(x, sign * kWingY))) {
            float conf = 0;
            const Vector spot = BestWingSpot(ball, x, sign, conf);
            if (Vector::Distance(m.MyPos(), spot) <= m.at_point_buffer) {
                m.DebugLog(kDecision, "Open for pass: at (%.2f,%.2f), face the ball", AsDouble(spot.x),
                           AsDouble(spot.y));
                face_only_body_to_ball();
            } else {
                m.DebugLog(kDecision, "Open for pass: go to (%.2f,%.2f) with conf %.2f", AsDouble(spot.x),
                           AsDouble(spot.y), AsDouble(conf));
                go_to_point(spot.x, spot.y, m.at_point_buffer, kOpenPower, DM_Anyone, false);
            }
            return true;
        }
        if (last)
            break;
    }
    return false;
}
