// Defense: at our penalty area: the ball, the marks near our goal and the far-side cross.
#include <algorithm>
#include <cmath>

#include "behaviour/Defense.h"
#include "geometry/Line.h"
#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/SeenCycles.h"
#include "skills/VisualControl.h"

namespace {

// The fastest of us goes when this near his interception point.
constexpr float kFastestReach = 7;
// With nobody of ours on it, a ball this near is mine.
constexpr float kLooseBallReach = 6;
// Nearer than this I see an opponent anyway.
constexpr float kVisibleDistance = 3;
// A velocity this sure and a speed above this mean he runs.
constexpr float kSureVelocity = 0.95f;
constexpr float kRunning = 0.2f;
// No blocking point nearer our goal line than this without a sure goalie.
constexpr float kGoalLineBound = -48;
// Cross receivers stand this deep and this near the ball's y.
constexpr float kCrossDepth = -33;
constexpr float kCrossReach = 25;

bool Running(const Memory& m, int o)
{
    return m.OpponentVelocityValid(o) > kSureVelocity && m.OpponentSpeed(o) > kRunning;
}

// Where my body's ray crosses the line t-o between the two, if it does.
bool CrossingAhead(const Memory& m, const Line& k, const Vector& t, const Vector& o, Vector& crossing)
{
    return k.IntersectRay(Ray(m.MyPos(), m.MyBodyAng()), crossing) && k.InBetween(crossing, t, o);
}

} // namespace

Vector Defense::WayBlockPoint(int o, const Vector& at, const Vector& target, bool clearOfHim, const char* who)
{
    Memory& m = *Mem;
    Vector T = target;
    // Only a sure, running opponent has his target replaced. His way then ends where his velocity
    // ray leaves the pitch rectangle, not at the given target.
    if (Running(m, o)) {
        const Vector v = m.OpponentAbsoluteVelocity(o);
        m.DebugLog(10, "%s:Opponent has speed (%.2f,%.2f) with conf %.2f", who, v.x, v.y, m.OpponentVelocityValid(o));
        T = m.PitchRect.ClampedRayExitPoint(at, v);
    }
    const Line K = LineFromTwoPoints(T, at);
    Vector G;
    const bool straight = CrossingAhead(m, K, T, at, G) &&
                          (!clearOfHim || (K.DistanceToPoint(m.MyPos()) > 2 && Vector::Distance(at, G) > 2));
    if (straight)
        m.DebugLog(10, "%s:try to go without turn", who);
    else
        G = BlockAddVector(at, T, m.MyPos(), at);
    G.x = GoalLineBound(G.x);
    return G;
}

float Defense::GoalLineBound(float x) const
{
    const Memory& m = *Mem;
    float bound = kGoalLineBound;
    const int goalie = m.MyGoalieNumber;
    if (goalie != 0 && m.TeammatePositionValid(goalie) > 0.95f) {
        const float gx = m.TeammateX(goalie);
        bound = gx >= m.BallX() ? gx + 4 : gx + 1;
    }
    return std::max(x, bound);
}

// Checks run in order and the first that acts ends the cycle: go for the ball if first to it, go
// as second when the opponent is first, mark a free opponent, take a loose ball within 6, block a
// far-side cross, else go to the fast defence position.
void Defense::AtOurPenaltyArea()
{
    Memory& m = *Mem;
    const int me = m.MyNumber;
    const bool mine = m.MyInterceptionValid();
    const int fastest = FastestTeammate();
    const int opponent = FastestOpponent();
    const bool closestAndHeld = m.ClosestTeammateToBall(true) == me && opponent != 0 &&
                                m.BallKickableForOpponent(opponent, 2) != 0;
    const bool fastestAndNear =
        fastest == me && m.DistanceTo(FastestTeammateInterceptPoint()) <= kFastestReach;
    if (mine && (closestAndHeld || fastestAndNear)) {
        m.DebugLog(10, "AtOurPenaltyArea:i am closest(or fastest) and i go to ball");
        DefenseGetBall(m.maxpower);
        return;
    }
    // Cycle allowance for going second: 5 when the fastest teammate is known and ahead of me in x,
    // else 2.
    const int k = fastest != 0 && m.TeammatePositionValid(fastest) != 0 && m.TeammateX(fastest) > m.MyX() ? 5 : 2;
    if (OpponentFirstToBall()) {
        const int theirs = FastestTeammateCycles();
        const bool second = mine && m.MyInterceptionCycles() - theirs <= k && theirs > 2 && CanLeaveMarkForBall();
        if (second || m.ClosestTeammateTo(m.BallEndPosition(), true) == me) {
            m.DebugLog(10, "Mode: I`m second to ball so go to take ball");
            DefenseGetBall(m.maxpower);
            return;
        }
    }
    if (Mark())
        return;
    if (!FastestTeammateCanIntercept() && m.BallDistance() <= kLooseBallReach) {
        m.DebugLog(10, "AtOurPenaltyArea: i don`t know who is fastest from our tm, so go to ball");
        DefenseGetBall(m.maxpower);
        return;
    }
    const Vector ball = m.BallAbsolutePosition();
    if (BlockCrossAtOurPenaltyArea(ball))
        return;

    m.DebugLog(10, "AtOurPenaltyArea: go to fast home position");
    Vector F = GetFastDefensePos(ball);
    // A ball near the middle of the goal and not deep pulls me 4 behind it in x. Example: ball
    // (-35, 5) gives F.x -39.
    if (std::fabs(ball.y) < 12 && ball.x > -40)
        F.x = ball.x - 4;
    // A forward instead waits at x -1, at the y his home would take for a ball at (50, 0).
    if (GetMyRole() == PR_Forward)
        F = Vector(-1, GetHomePositionForBall(Vector(50, 0), me).y);
    if (!MoveToPos(F, 10, 0, true))
        face_only_body_to_ball();
    // Mode 3 once within 2 of F, else 2, passed to every look request below.
    const int mode = m.DistanceTo(F) < 2 ? 3 : 2;
    const float areaFront = -m.pitch_length / 2 + m.penalty_area_length;
    // The penalty-area corner on the flank away from the ball, where a cross would go.
    const float farCorner = ball.y > 0 ? -m.penalty_area_width / 2 : m.penalty_area_width / 2;
    TheVisualControl.RequestSeePosition(Vector(areaFront, farCorner), 5, 2, mode, 1);
    TheVisualControl.RequestSeePosition(Vector(m.MyX() + 10, m.MyY()), 5, 1, mode, 1);
    TheVisualControl.RequestSeeBall(2, mode, 3, -1);
}

bool Defense::CanLeaveMarkForBall()
{
    Memory& m = *Mem;
    // Only a ball wider than 2 inside the goal-width half, together with an opponent from
    // CFFOIOPA, keeps me marking. A ball in front of the goal lets me go.
    if (std::fabs(m.BallY()) > m.goal_width / 2 - 2 && CFFOIOPA() != 0) {
        m.DebugLog(50, "I must mark, so can not go to ball");
        return false;
    }
    return true;
}

bool Defense::Mark()
{
    Memory& m = *Mem;
    const int o = CFFOIOPA();
    if (o == 0)
        return false;
    const Vector at = m.OpponentAbsolutePosition(o);
    const float d = m.DistanceTo(at);
    const float velConf = m.OpponentVelocityValid(o);
    m.DebugLog(10, "Mark: mark free opponent %.0f in own penalty area(pos val: %.2f; speed: %.2f (speed val: %.2f))",
               static_cast<double>(o), m.OpponentPositionValid(o), m.OpponentSpeed(o), velConf);
    m.DebugLog(20, "His position = (%.2f,%.2f); dist_to_him=%.2f", at.x, at.y, d);
    // Near enough and seen moving lately, he needs no extra look.
    const int look = d < kVisibleDistance && (velConf == 1 || (d < 1.5f && velConf > 0.94f)) ? 0 : 1;

    const Vector ball = m.BallAbsolutePosition();
    const Vector F = GetFastDefensePos(ball);
    const float mine = m.DistanceTo(F);
    const float his = Vector::Distance(at, F);
    if (m.MyX() > ball.x && mine > his && mine > 2) {
        m.DebugLog(10, "Mark: this opp is closer to our fast pos then me (%.2f<%.2f)", his, mine);
        MoveToPos(F, 30, 3, true, kNoPower);
        TheVisualControl.RequestSeePosition(at, 1, 9, 2, look);
        return true;
    }
    if (at.x > ball.x && at.x > -36)
        m.DebugLog(10, "Mark: select mark goal");
    if (Running(m, o)) {
        m.DebugLog(10, "Mark: opponent is moving, so block opponent on speed");
        BlockMovingOpponent(o);
        TheVisualControl.RequestSeeOpponent(o, 1, 2, 3, -1);
    } else {
        const Vector P = PredictOpponentPositionAtOurPenaltyArea(o, CyclesSincePlayerSeen(-o));
        TheVisualControl.RequestSeePosition(at, 1, 9, 2, look);
        // A predicted place at x -45 or deeper is marked on his ball side, otherwise between goal
        // and ball, at distance 1.
        MarkOpponent(o, P.x <= -45 ? kMarkBallSide : kMarkBetween, 1, P);
    }
    TheVisualControl.RequestSeeBall(1, 2, look, -1);
    return true;
}

bool Defense::BlockMovingOpponent(int o)
{
    Memory& m = *Mem;
    // The ball is his target, and without clearOfHim any straight crossing of his way is taken.
    const Vector G = WayBlockPoint(o, m.OpponentAbsolutePosition(o), m.BallAbsolutePosition(), false,
                                   "BlockMovingOpponent");
    MoveToPos(G, 30, 5, true, kNoPower);
    TheVisualControl.RequestSeeOpponent(o, 5, 3, 3, -1);
    TheVisualControl.RequestSeeBall(1, 2, 3, -1);
    return true;
}

Vector Defense::PredictOpponentPositionAtOurPenaltyArea(int o, int cycles)
{
    Memory& m = *Mem;
    m.DebugLog(10, "PredictOpponentPositionAtOurPenaltyArea: can not see opp %.0f with %.0f cycles",
               static_cast<double>(o), static_cast<double>(cycles));
    // Zero or fewer unseen cycles trusts his last position as it is.
    if (cycles <= 0)
        return m.OpponentAbsolutePosition(o);
    // He is taken to run straight for our goal line, but not past our offside line.
    const Vector dash = VectorFromPolar(m.maxpower * m.dash_power_rate, 180);
    Vector Q = m.PredictOpponentPositionAfterDashes(o, cycles, dash);
    // He is kept from going behind our offside line.
    Q.x = std::max(Q.x, m.OurOffsideLineX);
    m.DebugLog(10, "PredictOpponentPositionAtOurPenaltyArea: think, that he go to pos (%.2f;%.2f)", Q.x, Q.y);
    return Q;
}

bool Defense::BlockCrossAtOurPenaltyArea(const Vector& ball)
{
    Memory& m = *Mem;
    if (!IsBack(GetMyRole()))
        return false;
    const float myY = m.MyY();
    const bool ballAbove = ball.y - myY > 0;
    // Opponent numbers run from 1 to at most kTeamSize.
    const int size = std::min(m.team_size, static_cast<int>(kTeamSize));
    int o = 0;
    float across = 0;
    // Picks the opponent nearest to me in y among those deeper than x -33, on the far side of my y
    // from the ball, within 25 of the ball's y. Their goalie and unknown positions are left out.
    // Example: me at y 0, ball y 10, opponent at (-40, -5): other side, 15 from the ball, dy 5.
    for (int n = 1; n <= size; ++n) {
        if (m.OpponentPositionValid(n) == 0 || n == m.TheirGoalieNumber)
            continue;
        const Vector at = m.OpponentAbsolutePosition(n);
        // On the other side of me from the ball; level with me counts as below.
        if (at.x > kCrossDepth || (at.y - myY > 0) == ballAbove || std::fabs(ball.y - at.y) > kCrossReach)
            continue;
        const float dy = std::fabs(at.y - myY);
        // The first candidate is always taken; on equal dy the lower number stays.
        if (o == 0 || dy < across) {
            o = n;
            across = dy;
        }
    }
    if (o == 0) {
        m.DebugLog(10, "BlockCrossAtOurPenaltyArea: can not find opponent to block");
        return false;
    }
    m.DebugLog(10, "BlockCrossAtOurPenaltyArea: block opp %.0f (conf %.2f)", static_cast<double>(o),
               m.OpponentPositionValid(o));
    const Vector P = PredictOpponentPositionAtOurPenaltyArea(o, CyclesSincePlayerSeen(-o));
    MoveToPos(WayBlockPoint(o, P, ball, true, "BlockCrossAtOurPenaltyArea"), 20, 0, true, kNoPower);
    TheVisualControl.RequestSeePosition(P, 1, 9, 2, 3);
    TheVisualControl.RequestSeeBall(1, 3, 3, -1);
    return true;
}
