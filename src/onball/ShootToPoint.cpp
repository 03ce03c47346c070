// Shoot: one shot to a point, judged against the opponents near its line.
#include <cmath>

#include "geometry/Ray.h"
#include "geometry/Rectangle.h"
#include "onball/Shoot.h"
#include "onball/ShootPassTables.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "skills/SeenCycles.h"
#include "utility/NumericUtils.h"

namespace ShootSkills {

namespace {

// The factors an opponent leaves: he misses the ball, or he gets it.
constexpr float kMissed = 0.99f;
constexpr float kCaught = 0.1f;
// Their goalie who reaches the shot's first step, or stands in its way.
constexpr float kGoalieInTheWay = 0.4f;
// An interception search without a result.
constexpr float kNoCycles = 1000;

}  // namespace

// Returns ShootPassProbability(from, to) scaled by the smallest factor any opponent leaves. Each
// factor replaces the current one only when it is lower. dangerOpponent stays 0 unless an opponent
// in the loop sets the factor, so the one-cycle goalie check can lower the result while
// dangerOpponent remains 0.
float Shoot::shoot_to_point(const Vector& from, const Vector& to, float speed, int& dangerOpponent, int player)
{
    Memory& m = *Mem;
    dangerOpponent = 0;
    const float distance = Vector::Distance(to, from);
    // Written as a negated `<=` so that a NaN distance is refused as well; a refused shot gives 0
    // with dangerOpponent already 0.
    if (!(distance <= maxShotDistance))
        return 0;

    const float a = GetNormalizeAngleDeg((to - from).Direction());
    const Vector velocity = VectorFromPolar(speed, a);
    // The number of cycles a ball kicked at `speed`, losing ball_decay each cycle, needs to cover
    // the distance; it is compared against each opponent's interception time below.
    const float ballCycles = SolveForSumGeomSeries(speed, m.ball_decay, distance);
    // Not a number counts as never arriving too.
    if (!(ballCycles >= 0))
        return 0;

    float factor = 1.0f;
    // This tests the ball's position after its first cycle (from + velocity), not the target.
    if (TheTeammatePrediction().TeamPositions().CanGoalieReachPoint(from + velocity)) {
        m.DebugLog(10, "shoot_to_point: predict intercept goalie in next cycle with to=(%.2f;%.2f);from=(%.2f;%.2f)",
                   static_cast<double>(to.x), static_cast<double>(to.y), static_cast<double>(from.x),
                   static_cast<double>(from.y));
        factor = kGoalieInTheWay;
    }

    const int goalie = m.TheirGoalieNumber;
    // g is the sign of their goalie's x, and 1 when he is unknown. For example, a goalie at x =
    // -45 gives g = -1, so unseen opponents are put at (-48, 0).
    const bool goalieKnown = goalie != 0 && m.OpponentPositionValid(goalie) != 0;
    float g = 1;
    if (goalieKnown)
        g = m.OpponentX(goalie) > 0 ? 1 : -1;

    const bool me = player == m.MyNumber;
    for (const int o : opponents) {
        const PlPosInfo& snapshot = TheShootPassTables.PlayerRecord(o);
        // An opponent with zero confidence is assumed to stand in front of the goal on the
        // goalie's side.
        Vector p = m.OpponentPositionValid(o) != 0 ? snapshot.position : Vector(48 * g, 0);
        const float toHim = Vector::Distance(p, from);
        const float dAng = AngleDiff(a, GetNormalizeAngleDeg((p - from).Direction()));
        m.DebugLog(10, "shoot_to_point:calc for opponent %.0f (conf=%.2f); diff_ang=%.2f; dist_to_playre=%.2f",
                   static_cast<double>(o), static_cast<double>(m.OpponentPositionValid(o)),
                   static_cast<double>(dAng), static_cast<double>(toHim));
        const bool isGoalie = o == goalie;
        // Other opponents count only within 30 degrees of the shot and more than 2.5 from the
        // kicker; their goalie is always evaluated.
        if (!isGoalie && !(dAng <= 30 && toHim > 2.5f))
            continue;

        if (isGoalie) {
            // Cone of 40 degrees for shots over 10 long, 42 otherwise. With g = 1, goalie x = 50
            // and ball x = 40, ahead = 10 > 0, so he is on his side; within 14 of the kicker and
            // inside the cone, he sets factor 0.4.
            const float cone = distance > 10 ? 40.0f : 42.0f;
            const float ahead = m.OpponentX(o) - m.BallX();
            const bool onHisSide = g > 0 ? ahead > 0 : ahead <= 0;
            if (dAng < cone && toHim < 14 && onHisSide) {
                factor = kGoalieInTheWay;
                dangerOpponent = o;
            }
        }
        // Only when judging my own shot is the assumed position moved toward the shot line.
        if (me)
            ShiftOpponentTowardShot(a, from, o, p);

        const float cycles = OpponentCycles(o, from, velocity, p, snapshot.bodyAngle, ballCycles);
        // Equal cycles count as caught. For example, ball 6 cycles and opponent 6 cycles gives
        // 0.1.
        const float k = cycles > ballCycles ? kMissed : kCaught;
        if (k < factor) {
            factor = k;
            dangerOpponent = o;
        }
        // Their goalie may be facing away from the shot: try him turned round.
        if (isGoalie && snapshot.bodyAngleValid) {
            const float turned =
                OpponentCycles(o, from, velocity, p, GetNormalizeAngleDeg(snapshot.bodyAngle + 180), ballCycles);
            const float kt = turned > ballCycles ? kMissed : kCaught;
            if (kt < factor) {
                factor = kt;
                dangerOpponent = o;
            }
        }
    }
    return ShootPassProbability(from, to) * factor;
}

// Runs the interception search from the opponent's given position and body angle with his snapshot
// velocity. A search without a result gives 1000 cycles, which compares as a miss against any
// smaller ball time.
float Shoot::OpponentCycles(int o, const Vector& from, const Vector& velocity, const Vector& position,
                            float bodyAngle, float ballCycles) const
{
    Memory& m = *Mem;
    const PlPosInfo& snapshot = TheShootPassTables.PlayerRecord(o);
    const InterceptInfo r = m.ActiveCanGetThere(m.maxpower, m.max_int_lookahead, from, velocity, m.TheirSide, o,
                                                position, snapshot.velocity, bodyAngle, snapshot.bodyAngleValid,
                                                snapshot.me);
    const float cycles = ActionInfo::IsResultStatus(r.status) ? static_cast<float>(r.numCyc) : kNoCycles;
    m.DebugLog(50, "shoot_to_point: opp %.0f has %.0f cycles at %.2f angle (ball cycles=%.0f)",
               static_cast<double>(o), static_cast<double>(cycles), static_cast<double>(bodyAngle),
               static_cast<double>(ballCycles));
    return cycles;
}

// Moves the assumed position toward the point where the shot's ray leaves the pitch grown by 2. It
// is skipped for unseen opponents, for those within 3 of the ball, and when the exit comes back as
// (0, 0).
void Shoot::ShiftOpponentTowardShot(float direction, const Vector& from, int o, Vector& position) const
{
    Memory& m = *Mem;
    if (m.OpponentPositionValid(o) == 0 || m.OpponentDistanceToBall(o) <= 3)
        return;
    const Rectangle field = m.PitchRect.Expand(2);
    const Vector exit = field.RayExitPoint(Ray(from, direction));
    if (exit == Vector(0, 0))
        return;
    // For example, last seen 3 cycles ago with top speed 1.0 gives reach 3; with the exit 20 away,
    // the shift is 3. The shift is measured from his absolute position but points from `position`.
    const float reach = static_cast<float>(CyclesSincePlayerSeen(-o)) * m.OpponentSpeedMax(o);
    const float toExit = Vector::Distance(m.OpponentAbsolutePosition(o), exit);
    const float shift = toExit > reach ? reach : toExit;
    position += VectorFromPolar(shift, (exit - position).Direction());
}

}  // namespace ShootSkills
