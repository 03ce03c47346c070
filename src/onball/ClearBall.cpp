/*
 * Chooses a direction to clear the ball and queues the kick. FindClearAngle picks a sector from
 * the ball's x. Each sector routine turns two target points into a direction through
 * SectorClearAngle, which asks the teammate prediction for the freest point on the chord between
 * them. ClearByType either makes one fast sector kick when forced, or first tries micro clears, an
 * attacker's forward kick, a through pass and a corner ball. The trace text of a sector kick is
 * kept in message.
 */
#include "onball/ClearBall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "geometry/Line.h"
#include "onball/MicroKicks.h"
#include "onball/TeammatePrediction.h"
#include "onball/ThroughPass.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

namespace {

constexpr int kDecision = 10;
// A direction whose pass line clears every opponent by this much is free.
constexpr float kClearAngle = 30;
constexpr float kSearchStep = 2;
// Goalie, sweeper and defender: a role above them all plays in midfield or attack.
constexpr int kBackRoles = PR_Goalie | PR_Sweeper | PR_Defender;

// Every result other than an error or not-kickable counts as a queued kick.
bool Queued(KickResult r)
{
    return r != KR_Error && r != KR_NotKickable;
}

}  // namespace

ClearAngleChoice ClearBall::FindClearAngle()
{
    const float x = Mem->BallAbsolutePosition().x;
    ClearAngleChoice choice;
    // Bands by the ball's x: goal above 30, defense at -35 or below, midfield from -35 up to below
    // 0, offense from 0 to 30. So x 0 and x 30 both give offense, and x -35 gives defense.
    if (x > 30) {
        choice.type = CT_Goal;
        choice.angle = GoalClearAngle();
    } else if (x <= -35) {
        choice.type = CT_Defense;
        choice.angle = DefenseClearAngle();
    } else if (x < 0) {
        choice.type = CT_Midfield;
        choice.angle = MidfieldClearAngle();
    } else {
        choice.type = CT_Offense;
        choice.angle = OffenseClearAngle();
    }
    return choice;
}

float ClearBall::SectorClearAngle(const char* sector, const Vector& target1, const Vector& target2, float reach,
                                  bool traceReach)
{
    Memory& m = *Mem;
    const Vector me = m.MyPos();
    const float a1 = (target1 - me).Direction();
    const float a2 = (target2 - me).Direction();
    const float low = std::min(a1, a2);
    const float up = std::max(a1, a2);
    float widest = 0;
    // The chord runs between the points at distance reach along the lower and the upper direction.
    // The call fills widest, which is used only in the trace.
    const Vector free = TheTeammatePrediction().TeamPositions().FindFreePassPointOnSegment(
        me, me + VectorFromPolar(reach, low), me + VectorFromPolar(reach, up), widest, kClearAngle, kSearchStep);
    const float angle = (free - me).Direction();
    // traceReach only adds the reach to the trace line.
    if (traceReach)
        m.DebugLog(kDecision, "%s clear:lowang %.2f upang %.2f clearang %.2f widang %.2f dist %.2f", sector,
                   AsDouble(low), AsDouble(up), AsDouble(angle), AsDouble(widest), AsDouble(reach));
    else
        m.DebugLog(kDecision, "%s clear:lowang %.2f upang %.2f clearang %.2f widang %.2f", sector, AsDouble(low),
                   AsDouble(up), AsDouble(angle), AsDouble(widest));
    return angle;
}

float ClearBall::DefenseClearAngle()
{
    // The sector runs from the point at x -20 on my own touchline side to the centre spot. For MyY
    // 10 the targets are (-20, 34) and (0, 0).
    const float side = Mem->MyY() > 0 ? 34.0f : -34.0f;
    return SectorClearAngle("defense", Vector(-20, side), Vector(0, 0), 25, false);
}

float ClearBall::MidfieldClearAngle()
{
    const Vector me = Mem->MyPos();
    // Far ahead on my own wing, only a little ahead across the field; from
    // a wing, ahead between the wing and the middle.
    float y1 = -34;
    float y2 = 34;
    float a = me.y < 0 ? 40.0f : 10.0f;
    float b = me.y > 0 ? 40.0f : 10.0f;
    // Example: at (-10, 5) the targets are (0, -34) and (30, 34). At (-10, 20) they are (5, 0) and
    // (5, 20). Below x -20, both offsets become 30 whatever the wing.
    if (std::fabs(me.y) >= 15) {
        y1 = me.y < 0 ? me.y : 0;
        y2 = me.y < 0 ? 0 : me.y;
        a = b = 15;
    }
    if (me.x < -20)
        a = b = 30;
    return SectorClearAngle("midfield", Vector(me.x + a, y1), Vector(me.x + b, y2), 25, true);
}

float ClearBall::GoalClearAngle()
{
    Memory& m = *Mem;
    const Vector line(m.pitch_length / 2, 0);
    const Vector front(m.pitch_length / 2 - m.penalty_area_length, 0);
    // Reach is the larger of the two distances, so neither end of the chord falls short of its
    // target.
    const float reach = std::max(m.DistanceTo(line), m.DistanceTo(front));
    return SectorClearAngle("goal", line, front, reach, false);
}

float ClearBall::OffenseClearAngle()
{
    Memory& m = *Mem;
    const float sign = m.MyY() > 0 ? 1.0f : -1.0f;
    const Vector corner(m.pitch_length / 2 - m.penalty_area_length, sign * 34);
    const Vector areaCorner(m.pitch_length / 2, sign * m.penalty_area_width / 2);
    // The targets are the touchline point at the front of their penalty area on my side and the
    // goal-line point at the edge of the penalty area's width.
    const float reach = std::max(m.DistanceTo(corner), m.DistanceTo(areaCorner));
    return SectorClearAngle("offense", corner, areaCorner, reach, false);
}

bool ClearBall::CanKickForward(Vector& point) const
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    point = ball + VectorFromPolar(5, m.MyBodyAng());
    const Line line = LineFromTwoPoints(ball, point);
    std::array<int, PositionInfo::kMaxTeamSize> near{};
    const int count = m.SortPlayersByDistanceToLine('t', line, near.data(), static_cast<int>(near.size()), true, ball,
                                                    point);
    // o is 0 when the sort finds nobody. Then only the pitch and stamina tests below can refuse
    // the kick.
    const int o = count > 0 ? near[0] : 0;
    const bool known = o != 0 && m.OpponentPositionValid(o) != 0;
    const Vector at = known ? m.OpponentAbsolutePosition(o) : Vector(0, 0);
    const float reach = known ? m.OpponentKickableArea(o) : 0;
    const float offLine = known ? line.DistanceToPoint(at) : 0;
    // The kick is refused when the nearest opponent already stands within his kickable area of the
    // line.
    if (known && offLine <= reach)
        return false;
    // The point must lie on the pitch, and my stamina must be above 60% of its maximum.
    if (!m.PitchRect.IsInside(point) || !(m.MyStamina() > 0.6f * m.stamina_max))
        return false;

    // The dash test runs only when his body angle is known with confidence of at least 0.98.
    if (known && m.OpponentBodyAngleValid(o) >= 0.98f) {
        // Where one full dash along his body takes him, and how near that
        // brings him to the line.
        const Vector dash = VectorFromPolar(m.dash_power_rate * m.maxpower, m.OpponentAbsoluteBodyAngle(o));
        const Vector after = m.PredictOpponentPositionAfterDashes(o, 1, dash);
        // The kick is refused unless the line point nearest his position after one dash is farther
        // from where he stands now than his kickable area.
        if (!(Vector::Distance(at, line.ClosestPointTo(after)) > reach))
            return false;
    }
    if (known)
        m.DebugLog(kDecision, "ClearBall: can kick forward, becouse opp %d may be not intercept (%.2f>%.2f)", o,
                   AsDouble(offLine), AsDouble(reach));
    return true;
}

bool ClearBall::ClearByType(bool forced)
{
    Memory& m = *Mem;
    const ClearAngleChoice choice = FindClearAngle();
    // Twice the maximum ball speed is requested for every sector kick.
    const float speed = 2 * m.ball_speed_max;
    KickResult result = KR_Error;
    if (forced) {
        result = SmartKickToGlobalAngle(speed, choice.angle, KT_Fast);
    } else {
        // A micro clear is tried only outside my own penalty area. Its argument is false only in
        // the offense sector.
        if (!m.MyPenaltyArea.IsInside(m.MyPos()) && TheMicroKicks.CanMicroClearBall(choice.type != CT_Offense))
            return true;
        // A role value above the combined back-role mask counts as an attacker.
        const bool attacker = TheTeammatePrediction().TeamPositions().GetMyRole() > kBackRoles;
        if (choice.type == CT_Offense) {
            Vector forward;
            if (attacker && CanKickForward(forward))
                return Queued(SmartKickToPoint(1.0f, forward, KT_Safe));
            if (TheMicroKicks.CanMicroClearBall(true))
                return true;
        }
        // Every sector except goal tries a through pass.
        if (choice.type <= CT_Offense && ThroughPass())
            return true;
        if (choice.type == CT_Offense && attacker) {
            // Toward the far corner of their penalty area, arriving in 50 cycles.
            const Vector ball = m.BallAbsolutePosition();
            const float side = ball.y > 0 ? 1.0f : -1.0f;
            const Vector corner(48, side * (m.penalty_area_width / 2 + 3));
            // Dividing the distance by the sum of 50 decay factors gives the starting speed that
            // covers it in 50 cycles.
            const float cornerSpeed = Vector::Distance(corner, ball) / m.BallDecaySeriesSum(50);
            return Queued(SmartKickToPoint(cornerSpeed, corner, KT_Fast));
        }
        result = SmartKickToGlobalAngle(speed, choice.angle, KT_Safe);
    }
    // Only the forced kick and the final sector kick reach this point. The earlier returns leave
    // the previous message in place.
    WriteMessage(choice.type, choice.angle);
    return Queued(result);
}

void ClearBall::WriteMessage(int type, float angle)
{
    const char* sector = nullptr;
    switch (type) {
    case CT_Defense:
        sector = "defense";
        break;
    case CT_Midfield:
        sector = "midfield";
        break;
    case CT_Offense:
        sector = "offense";
        break;
    case CT_Goal:
        sector = "goal";
        break;
    default:
        sector = "unknown";
        break;
    }
    // snprintf truncates the text to the 80-byte buffer. An unknown type, such as 7, reads
    // "ClearBall::unknown clear type at global angle …".
    std::snprintf(message, sizeof message, "ClearBall::%s clear%s at global angle %.2f", sector,
                  type >= CT_Defense && type <= CT_Goal ? "" : " type", AsDouble(angle));
    Mem->DebugLog(kDecision, "%s", message);
}
