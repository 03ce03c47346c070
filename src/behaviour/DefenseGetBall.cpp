// Defense: winning the ball, by interception or by standing in the ball carrier's way.
#include <algorithm>
#include <cmath>

#include "behaviour/Defense.h"
#include "geometry/Intersections.h"
#include "geometry/Line.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Near enough to him for a teammate's cover to let me try the ball.
constexpr float kCoveredTry = 5;
// Off his line by this many degrees I must first get onto it.
constexpr float kOffLine = 15;
// A ball carrier facing this far from his target must turn first.
constexpr float kFacingAway = 40;
// The interception point this near our defence line is the line's to defend.
constexpr float kNearDefenseLine = 10;
// Facing the tackle, as seen from behind the interception point.
constexpr float kTackleFacing = 5;
// A blocking point stays this far in front of our goal area.
constexpr float kBeforeGoalArea = 2;
// He faces our goal line beyond this body direction.
constexpr float kFacingOurGoalLine = 145;

} // namespace

// Chooses between intercepting and standing in the way, then asks to see the fastest opponent and
// the ball; branches that return early skip those look requests.
void Defense::DefenseGetBall(float dashPower)
{
    Memory& m = *Mem;
    const int n = FastestOpponent();
    const Vector J = FastestOpponentInterceptPoint();
    const int oppCycles = FastestOpponentCycles();
    const bool mine = m.MyInterceptionValid();
    const int myCycles = mine ? m.MyInterceptionCycles() : kNoCycles;

    // An unknown or harmless fastest opponent leaves nothing to block, so the ball is simply
    // chased.
    const bool unknown = n == 0 || m.OpponentPositionValid(n) == 0 || !FastestOpponentCanIntercept();
    const bool intercept = unknown || (mine && oppCycles >= myCycles) ||
                           (mine && m.BallX() > -30 && !IsILastChance() && oppCycles + 2 >= myCycles &&
                            m.OpponentDistance(n) < kCoveredTry);
    if (intercept) {
        if (mine) {
            m.DebugLog(10, "DefenseGetBall:i`m fastest, so go to ball");
            get_ball();
        } else {
            MyError("I can not intercept ball in DefenseGetBall!!!");
            MoveToPos(m.BallAbsolutePosition(), 15, 0, false, dashPower);
        }
        return;
    }

    const Vector O = m.OpponentAbsolutePosition(n);
    const Vector T = GetOpponentTarget();
    m.DebugLog(10, "DefenseGetBall: i must block opp %d with ball; target=(%.2f;%.2f)", n, T.x, T.y);
    // K runs from his interception point J to his target T on our goal line, and P is my nearest
    // point on it.
    const Line K = LineFromTwoPoints(J, T);
    const Vector me = m.MyPos();
    const Vector P = K.ClosestPointTo(me);
    // The defence line is our offside line, or the sweeper's home x when a sweeper exists.
    float lx = m.OurOffsideLineX;
    if (const int sweeper = FirstWithRole(PR_Sweeper, PS_All); sweeper != 0)
        lx = GetHomePosition(sweeper).x;

    if (m.TheirPenaltyArea.IsInside(me)) {
        m.DebugLog(40, "opp at their p_area so get ball");
        if (mine)
            get_ball();
        else
            MoveToPos(m.BallEndPosition(), 15, 3, false, dashPower);
    } else if (std::fabs(J.x - lx) < kNearDefenseLine && !IsBack(GetMyRole())) {
        m.DebugLog(10, "opp too close to our defense line");
        MoveToPos(J, 15, 3, false, dashPower);
    } else {
        const float u = GetNormalizeAngleDeg((P - J).Direction() - (me - J).Direction());
        // The ball lies more than 2 m ahead of him and he needs over 3 cycles, or he is their
        // goalie, so he is not yet running at our goal with it.
        const bool ballBehindHim = J.x > O.x + 2 && (oppCycles > 3 || n == m.TheirGoalieNumber);
        if (std::fabs(u) >= kOffLine && !ballBehindHim) {
            const bool facingAway =
                m.OpponentBodyAngleValid(n) > 0.9f &&
                std::fabs(GetNormalizeAngleDeg(m.OpponentAbsoluteBodyAngle(n) - T.Direction())) > kFacingAway;
            // A ball holder who must turn first, is at most 3 cycles faster and within 6 m, is met
            // at a point 0.1 m from him toward T.
            if (m.OpponentWithBall() != 0 && facingAway && oppCycles + 3 >= myCycles && m.OpponentDistance(n) < 6) {
                m.DebugLog(10, "DefenseGetBall: opp %.0f need turn so move just to it", static_cast<double>(n));
                MoveToPos(PointAtDistance(O, T, 0.1f), 30, 3, true, kNoPower);
                return;
            }
            const float offLine = K.DistanceToPoint(me);
            const bool block = me.x < -20 || IsOpponentInDefenseList() ? offLine > 0.8f
                                                                       : Vector::Distance(P, O) < offLine + 1;
            if (block) {
                MoveToPos(BlockAddVector(J, T, me, O), 30, 0, false, dashPower);
                m.DebugLog(10, "DefenseGetBall: i`m not ready, so go to block their breakaway");
            } else {
                MoveToPos(PointAtDistance(J, T, 1), 30, 3, false, dashPower);
                m.DebugLog(10, "DefenseGetBall:i`m ready, so go fast to ball");
            }
        } else {
            const Vector A = PointAtDistance(J, T, 0.3f);
            const bool moved = MoveToPos(A, 15, 0, dashPower);
            m.DebugLog(10,
                       "DefenseGetBall: i`m on line (ang is %.2f) or ball is back of opponent, so go to ball. Add "
                       "(%.2f,%.2f)",
                       std::fabs(u), A.x - J.x, A.y - J.y);
            if (!moved) {
                const float a = GetNormalizeAngleDeg((T - J).Direction() + 180 - m.MyBodyAng());
                if (std::fabs(a) > kTackleFacing) {
                    m.DebugLog(30, "DefenseGetBall:i`m at point and must turn to tackle (ang %.2f)", a);
                    m.turn(a);
                }
            }
        }
    }
    TheVisualControl.RequestSeeOpponent(n, 1, 2, 0, -1);
    TheVisualControl.RequestSeeBall(1, 2, 3, -1);
}

Vector Defense::GetOpponentTarget()
{
    Memory& m = *Mem;
    const float goalLine = -m.pitch_length / 2;
    // His target stays level with his interception point, except with the ball behind x -30 or on
    // a breakaway, when it is the goal centre.
    Vector T(goalLine, FastestOpponentInterceptPoint().y);
    if (m.BallX() < -30 || m.OpponentBreakaway() != 0)
        T = Vector(goalLine, 0);
    const int n = FastestOpponent();
    if (n != 0 && (m.BallX() > -20 || std::fabs(m.BallY()) < 15)) {
        const float q = m.OpponentBodyAngleValid(n);
        const float a = q == 0 ? 777.0f : m.OpponentAbsoluteBodyAngle(n);
        m.DebugLog(20, "GetOpponentTarget: opponent %.0f has body ang=%.2f (conf %.2f)", static_cast<double>(n), a,
                   q);
        // A surely known body facing our goal line takes the target y from where his body's ray
        // leaves the pitch.
        if (q > 0.9f && std::fabs(a) >= kFacingOurGoalLine) {
            const float y = m.PitchRect.ClampedRayExitPoint(m.OpponentAbsolutePosition(n), a).y;
            T = Vector(goalLine, y);
            m.DebugLog(20, "GetOpponentTarget: select y=%.2f", y);
        }
    }
    return T;
}

Vector Defense::BlockAddVector(const Vector& start, const Vector& target, const Vector& me, const Vector& opponent)
{
    Memory& m = *Mem;
    const Line K = LineFromTwoPoints(start, target);
    const Vector P = K.ClosestPointTo(me);
    m.DebugLog(30, "BlockAddVector:start_pos=(%.2f,%.2f); opp_pos=(%.2f,%.2f)", start.x, start.y, opponent.x,
               opponent.y);
    float add = 0;
    if (!K.InBetween(P, target, start - Vector(1, 0))) {
        add = Vector::Distance(opponent - Vector(1, 0), P);
        m.DebugLog(30, "I`m backward of opp, so add %.2f m", add);
    }
    const float d = K.DistanceToPoint(me);
    const float e = Vector::Distance(P, opponent);
    // t solves d² + t² = (e + t)²: a point t past P is as far from me as from him. Example: d 4, e
    // 2 gives t 3, both 5 m; R goes 1 m farther.
    const float t = e < 0.001f ? 0 : (d * d - e * e) / (2 * e);
    // On the target itself the line's own direction leads on toward our goal.
    const Vector along = Vector::Distance(P, target) > 0.001f ? target - P : target - start;
    Vector R = P + along.ScaledToLength(t + 1 + add);
    const float nearest = -m.pitch_length / 2 + m.goal_area_length + kBeforeGoalArea;
    // The blocking x lies no nearer our goal line than 2 m before the goal area and no farther up
    // than the ball.
    R.x = std::min(m.BallX(), std::max(R.x, nearest));
    return R;
}

bool Defense::IsILastChance()
{
    Memory& m = *Mem;
    const int goalie = FirstWithRole(PR_Goalie, PS_All);
    const Vector ball = m.BallAbsolutePosition();
    const Vector goalLine(-m.pitch_length / 2, ball.y);
    for (int t = 1; t <= kTeamSize; ++t) {
        if (t == goalie || t == m.MyNumber || m.TeammatePositionValid(t) == 0)
            continue;
        // Any teammate but the goalie and me in the 0.3 cone that IsPointInCone forms between the
        // ball and the goal-line point level with it counts as cover.
        if (IsPointInCone(m.TeammateAbsolutePosition(t), 0.3f, goalLine, ball)) {
            m.DebugLog(10, "Teammate %.0f help me, so i`m not alone", static_cast<double>(t));
            return false;
        }
    }
    m.DebugLog(10, "IsILastChance: seems that i alone");
    return true;
}
