// go_to_point: one step toward a point, with the dodge and the detour
// around their penalty area during their goal kick.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geometry/Intersections.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// A detour or a dodge goes for a nearer point through a nested step; the
// geometry ends such chains after a few steps, and this keeps any chain
// from running away.
constexpr int kMaxNestedSteps = 6;
// The edge of the waypoint in front of their penalty area.
constexpr float kDetourMargin = 3;
constexpr float kOffsideLookDistance = 5;
constexpr float kOffsideLookConfidence = 0.9f;

bool SamePoint(const Vector& a, const Vector& b)
{
    return std::fabs(a.x - b.x) < 0.001f && std::fabs(a.y - b.y) < 0.001f;
}

int GoToPoint(const Vector& target, float buffer, float power, int mode, bool toBall, int depth);

// Within the buffer: either look for the offside line or stand.
int AtThePoint()
{
    Memory& m = *Mem;
    if (m.use_offside && std::fabs(m.MyX() - m.TheirOffsideLineX) < kOffsideLookDistance) {
        const int last = m.LastOpponentDefender(true);
        if (last != 0 && m.OpponentPositionValid(last) < kOffsideLookConfidence) {
            TraceLog(10, "go_to_point: looking for offsides line");
            return face_neck_to_opponent(last);
        }
    }
    TraceLog(10, "go_to_point: already at the point");
    return 1;
}

// During their goal kick: when the straight way crosses their penalty area,
// the step goes to a waypoint in front of it. -1 when no detour is needed.
int PenaltyAreaDetour(const Vector& target, float power, int mode, int depth)
{
    Memory& m = *Mem;
    const Vector me = m.MyPos();
    if (m.CurrentPlayMode != PM_TheirGoalKick || SamePoint(me, target))
        return -1;
    const Rectangle& area = m.TheirPenaltyArea;
    const Line way = LineFromTwoPoints(me, target);
    const Vector exit = ClipToRectangleAlongLine(me, area, way);
    if (exit == me || !way.InBetween(exit, me, target))
        return -1;

    TraceLog(10, "go_to_point: moving around penalty area");
    const float x = area.Left() - kDetourMargin;
    Vector waypoint;
    if (me.x < area.Left())
        waypoint = Vector(x, target.y);
    else if (me.y > 0)
        waypoint = Vector(x, area.Bottom() + kDetourMargin);
    else
        waypoint = Vector(x, area.Top() - kDetourMargin);
    if (waypoint == target) {
        TraceLog(10, "go_to_point: AI- may be infinity cycle, so go out");
        return 1;
    }
    return GoToPoint(waypoint, 0, power, mode, false, depth + 1);
}

// Whether the dodge mode cares about this player.
bool DodgeAccepts(const PlayerObject& player, int mode)
{
    if (mode != DM_NonKicker && mode != DM_Kicker)
        return true;
    Memory& m = *Mem;
    if (m.BallPositionValid() == 0)
        return false;
    const float toBall = Vector::Distance(player.get_abs_pos(), m.BallAbsolutePosition());
    const bool canKick = toBall <= m.PlayerKickableArea(player.side, player.unum);
    return mode == DM_NonKicker ? !canKick : canKick;
}

// A player in the way on one side (-1 right, +1 left) of the direction a
// (relative to my body): step aside from him. -1 when nobody is there.
int Dodge(float a, float distance, int sideSign, int mode, const Vector& target, int depth)
{
    Memory& m = *Mem;
    const float w = m.dodge_angle_buffer;
    const float r = std::min(distance, m.dodge_distance_buffer);
    const PlayerObject* other = m.FindPlayerAtPolar(r, w, 0, a + sideSign * w);
    if (other == nullptr || !DodgeAccepts(*other, mode))
        return -1;
    TraceLog(10, sideSign < 0 ? "go_to_point: dodging right" : "go_to_point: dodging left");
    const Vector aside = m.Polar2Gpos(m.MyPlayerSize(), other->get_ang() - sideSign * m.dodge_angle);
    if (aside == target)
        MyError("Dodging isn't changing the point!");
    return GoToPoint(aside, 0, m.dodge_power, DM_Never, false, depth + 1);
}

int Turn(float angle)
{
    TraceLog(10, "go_to_point: turning %f", static_cast<double>(angle));
    Mem->turn(angle);
    return MainCommandQueued(CMD_turn) ? 0 : 1;
}

int GoToPoint(const Vector& target, float buffer, float power, int mode, bool toBall, int depth)
{
    Memory& m = *Mem;
    if (toBall)
        TraceLog(300, "to_ball");
    TraceLog(10, "go_to_point %d (%.1f %.1f)", mode, static_cast<double>(target.x), static_cast<double>(target.y));
    if (depth > kMaxNestedSteps) {
        TraceLog(10, "go_to_point: too many nested steps, standing");
        return 1;
    }
    if (m.MyPosValid() == 0)
        MyError("Can't go to a point if not localized");

    if (m.DistanceTo(target) < buffer)
        return AtThePoint();

    const int detour = PenaltyAreaDetour(target, power, mode, depth);
    if (detour >= 0)
        return detour;

    const Vector next = m.PredictOwnPositionAfterDashes(1, 0, 0);
    const float a = GetNormalizeAngleDeg((target - next).Direction() - m.MyBodyAng());
    const float distance = m.DistanceTo(target);

    if (mode != DM_Never) {
        int dodged = Dodge(a, distance, -1, mode, target, depth);
        if (dodged < 0)
            dodged = Dodge(a, distance, +1, mode, target, depth);
        if (dodged >= 0)
            return dodged;
    }

    const float tolerance =
        toBall ? m.MyInterceptionAngleError() : static_cast<float>(m.max_go_to_point_angle_err);
    if (std::fabs(a) > tolerance)
        return Turn(a);

    // Their goal kick: a dash into their area is not allowed, so only correct the heading.
    if (m.CurrentPlayMode == PM_TheirGoalKick
        && m.TheirPenaltyArea.IsInside(m.PredictOwnPositionAfterDashes(1, power, 0)))
        return Turn(a);

    const float q = m.LimitDashPowerByStamina(power);
    if (q > 0) {
        TraceLog(10, "go_to_point: dashing %f", static_cast<double>(q));
        m.dash(q);
        return MainCommandQueued(CMD_dash) ? 0 : 1;
    }

    std::printf("%d:%d.%d ", m.MyNumber, m.CurrentTime.cycle, m.CurrentTime.stopped);
    std::printf("recovering\n");
    TraceLog(10, "go_to_point: doing nothing?");
    return 1;
}

} // namespace

bool MainCommandQueued(int type)
{
    const Command& c = *Mem->CurrentCommand;
    return c.ValidAt(Mem->CurrentTime) && c.type == type;
}

int go_to_point(float x, float y, float buffer, float dashPower, int dodgeMode, bool toBall)
{
    return GoToPoint(Vector(x, y), buffer, dashPower, dodgeMode, toBall, 0);
}
