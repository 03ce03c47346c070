// Defense: the marking moves of the wing and central defenders and the midfielders.
#include <algorithm>
#include <cmath>

#include "behaviour/Defense.h"
#include "geometry/Line.h"
#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Both marking routines pass this margin to their choice.
constexpr float kMarkMargin = 2;
// A wing defender with the ball this far across may rest on his line.
constexpr float kOtherWing = 30;
// The ball this far across lets a defender level with his line rest.
constexpr float kFarAcross = 15;
// A marked opponent deep behind our line or this far from the ball in y is
// left to the offside.
constexpr float kDeepOffside = -4;
constexpr float kOffsideFromBall = 7;
// The stand-between weights: the ball's share of the distance to the line,
// and the weights of a distance too small to divide by (a central defender
// takes an opponent within 3 m of his line as on it).
constexpr float kWingBallShare = 0.5f;
constexpr float kCentralBallShare = 0.3f;
constexpr float kTinyDistance = 0.001f;
constexpr float kWingBallOnLine = 2000;
constexpr float kCentralBallOnLine = 3333.3333f;
constexpr float kOnLine = 1000;
constexpr float kCentralMarkLineZone = 3;
constexpr float kCentralMarkNearLine = 0.33333334f;
// A wing defender's point between ball and mark stays within this y.
constexpr float kMarkTouchY = 32;
// A midfielder marks only fresh; an opponent this near is his to mark,
// one whose cross runs this near him is his to block.
constexpr float kMidfielderFresh = 0.75f;
constexpr float kMidfielderLane = 7;
constexpr float kMidfielderMarkReach = 7;
constexpr float kCrossLineReach = 7;
// In front of our offside line by less, or this far ahead of the ball, is not a midfielder's.
constexpr float kInFrontOfLine = 7;
constexpr float kAheadOfBall = 10;
// Deep in our half the marker turns to face our goal line.
constexpr float kDeepMarkX = -30;
// Running there would turn my back on the ball this much.
constexpr float kAwayFromBall = 135;

// How much a point counts, the nearer the more; `near` below `least`.
float Weight(float distance, float share, float least, float near)
{
    return distance < least ? near : 1 / (share * distance);
}

} // namespace

float Defense::StandBetweenY(const Vector& p, int r, bool wing) const
{
    Memory& m = *Mem;
    const Vector ball = m.BallAbsolutePosition();
    const Vector mark = m.OpponentAbsolutePosition(r);
    const float toBall = std::fabs(p.x - ball.x);
    const float toMark = std::fabs(p.x - mark.x);
    const float g1 = wing ? Weight(toBall, kWingBallShare, kTinyDistance, kWingBallOnLine)
                          : Weight(toBall, kCentralBallShare, kTinyDistance, kCentralBallOnLine);
    const float g2 = wing ? Weight(toMark, 1, kTinyDistance, kOnLine)
                          : Weight(toMark, 1, kCentralMarkLineZone, kCentralMarkNearLine);
    const float k = g2 / g1;
    const float y = ball.y + (mark.y - ball.y) * k / (k + 1);
    if (wing)
        m.DebugLog(10, "WingDefenderMark: stand between ball and opp %.0f; coef1=%.4f;coef2=%.4f;y=%.2f",
                   static_cast<double>(r), g1, g2, std::clamp(y, -kMarkTouchY, kMarkTouchY));
    else
        m.DebugLog(10, "CentralDefnseMark: stand between ball and opp %.0f; coef1=%.4f;coef2=%.4f;y=%.2f",
                   static_cast<double>(r), g1, g2, y);
    return wing ? std::clamp(y, -kMarkTouchY, kMarkTouchY) : y;
}

void Defense::MarkStep(const Vector& target, float dashPower, int r, int cycles, int mode)
{
    if (!MoveToPos(target, 30, 0, false, dashPower))
        face_only_body_to_ball();
    TheVisualControl.RequestSeeOpponent(r, cycles, mode, 3, -1);
    TheVisualControl.RequestSeeBall(1, 2, 3, -1);
}

namespace {

// The guard both line defenders share: backs only, on our half of the
// ball, not while resting with the ball far ahead or while we have it.
bool LineDefenderMayMark(const Defense& d)
{
    const Memory& m = *Mem;
    if (d.GetMyRole() > PR_Defender || (d.IsResting() && m.BallX() - m.MyX() > 15))
        return false;
    return !d.TeammateFirstToBall() && m.BallX() <= 0;
}

} // namespace

bool Defense::WingDefenderMark(const Vector& p)
{
    Memory& m = *Mem;
    if (!LineDefenderMayMark(*this) || GetMySide() == PS_Centre)
        return false;
    bool offside = false;
    const int r = SelectWingMarkOpp(m.MyNumber, p, kMarkMargin, offside);
    if (r == 0)
        return false;
    int second = 0;
    int nearest = 0;
    DefendersAroundBall(p.x, second, nearest);
    m.DebugLog(10, "WingDefenderMark: ball is between %.0f and %.0f teammates", static_cast<double>(second),
               static_cast<double>(nearest));
    const Vector mark = m.OpponentAbsolutePosition(r);
    const Vector ball = m.BallAbsolutePosition();
    const int me = m.MyNumber;

    if (me == second || me == nearest || me == FastestTeammate()) {
        const int t = ResponsibleDefender(ball, p);
        if (t == 0 || t == me) {
            if (r == FastestOpponent() && (CanGoToActiveDefense() || p.x > mark.x - 5)) {
                m.DebugLog(10, "WingDefenderMark:: opp %d is fastest, so block him", r);
                DefenseGetBall(m.maxpower);
            } else {
                MarkStep(Vector(p.x, StandBetweenY(p, r, true)), kNoPower, r, 1, 2);
            }
            return true;
        }
        m.DebugLog(10, "WingDefenderMark: tm %d must block ball", t);
    }

    if (std::fabs(ball.y - m.MyY()) > kOtherWing) {
        m.DebugLog(10, "WingDefenderMark: ball is on other wing, so can rest");
        MoveToPos(p, 5, 0, m.MyStamina() * m.MyStaminaIncMax() / m.stamina_max);
        return true;
    }

    const bool restFarAcross = std::fabs(ball.y - m.MyY()) > kFarAcross && m.MyX() >= p.x;
    const float myGoalNearness = InvDistToOurGoal(m.MyPos());
    if (offside) {
        if (mark.x - m.OurOffsideLineX < kDeepOffside || std::fabs(ball.y - mark.y) > kOffsideFromBall) {
            m.DebugLog(20, "WingDefenderMark: opp %.0f is too far in offside or ball is too far",
                       static_cast<double>(r));
            return false;
        }
        if (restFarAcross && InvDistToOurGoal(mark) <= myGoalNearness) {
            m.DebugLog(10, "WingDefenderMark: can rest if tired at offside opp");
            face_only_body_to_ball();
            return true;
        }
        m.DebugLog(20, "WingDefenderMark: try mark opp %.0f at offside", static_cast<double>(r));
        const Vector onLine = LineFromTwoPoints(mark, ball).ClosestPointTo(p);
        MarkStep(Vector(p.x, onLine.y), kNoPower, r, 5, 3);
        return true;
    }

    m.DebugLog(20, "WingDefenderMark: try mark opp %.0f (conf: %.2f) in central zone", static_cast<double>(r),
               m.OpponentPositionValid(r));
    float y = mark.y >= 0 ? mark.y - 1 : mark.y + 1;
    if (mark.x <= m.MyX()) {
        y = m.MyY();
        full_power_once = true;
    } else if (restFarAcross && InvDistToOurGoal(Vector(p.x, y)) <= myGoalNearness) {
        m.DebugLog(10, "WingDefenderMark: can rest if tired");
        face_only_body_to_ball();
        return true;
    }
    MarkStep(Vector(p.x, y), kNoPower, r, 5, 3);
    return true;
}

bool Defense::PassiveCentralDefense(const Vector& p)
{
    Memory& m = *Mem;
    if (!LineDefenderMayMark(*this) || GetMySide() != PS_Centre)
        return false;
    bool offside = false;
    const int r = SelectCentralMarkOpp(m.MyNumber, p, kMarkMargin, offside);
    if (r == 0)
        return false;
    int second = 0;
    int nearest = 0;
    DefendersAroundBall(p.x, second, nearest);
    m.DebugLog(10, "PassiveCentralDefense: ball is between %.0f and %.0f teammates", static_cast<double>(second),
               static_cast<double>(nearest));
    const int me = m.MyNumber;
    const Vector ball = m.BallAbsolutePosition();

    if (me == second || me == nearest || me == FastestTeammate()) {
        // The wing defender of the ball's flank may take the ball carrier;
        // without one, my own mark is all that is left to me.
        bool wingTakes = false;
        const int g = FirstWithRole(kBacks, m.BallFlank());
        if (g == 0) {
            MyError("Have no defender of target wing in PassiveCentralDefense");
            wingTakes = true;
        } else {
            bool wingOffside = false;
            const int h = SelectWingMarkOpp(g, Vector(p.x, GetHomePosition(g).y), kMarkMargin, wingOffside);
            if (h == FastestOpponent() && m.TeammatePositionValid(g) > 0.9f) {
                m.DebugLog(10, "PassiveCentralDefense: tm %d must care about ball in this situation", g);
                wingTakes = true;
            }
        }
        if (!wingTakes) {
            if (r == FastestOpponent()) {
                m.DebugLog(10, "WingDefenderMark:: opp %d is fastest, so block him", r);
                DefenseGetBall(m.maxpower);
                return true;
            }
            int o = me == nearest ? second : (me == second ? nearest : second);
            o = WhoCaresAboutBall(p, o);
            const Vector B(p.x, ball.y);
            if (o == me || m.TeammateDistanceTo(o, B) >= m.DistanceTo(B)) {
                MarkStep(Vector(p.x, StandBetweenY(p, r, false)), kNoPower, r, 5, 3);
                return true;
            }
            m.DebugLog(10, "PassiveCentralDefense: tm %d must care about ball in this situation", o);
        }
    }

    if (offside)
        return false;
    const Vector mark = m.OpponentAbsolutePosition(r);
    m.DebugLog(10, "PassiveCentralDefense: must mark opponent %.0f (pos conf: %.2f)", static_cast<double>(r),
               m.OpponentPositionValid(r));
    const float x = std::min(p.x, mark.x);
    if (mark.x < m.MyX()) {
        full_power_once = true;
        MarkStep(Vector(x, m.MyY()), kNoPower, r, 1, 2);
        return true;
    }
    // Soft marking: onto his y, the more the nearer he is to the line.
    const float across = std::fabs(p.y - m.MyY());
    const float toLine = std::fabs(p.x - mark.x);
    const float g1 = Weight(across, 1, kTinyDistance, kOnLine);
    const float g2 = Weight(toLine, 1, kTinyDistance, kOnLine);
    const float k = g2 / g1;
    const float side = mark.y - m.MyY() >= 0 ? 1.0f : -1.0f;
    const float y = mark.y + side * across * k / (k + 1);
    m.DebugLog(10, "CentralDefnseMark: try softly mark opp %.0f; coef1=%.4f;coef2=%.4f;y=%.2f",
               static_cast<double>(r), g1, g2, y);
    const float power = m.OpponentDistanceToBall(r) > 15 ? m.MyStaminaIncMax() : m.maxpower;
    MarkStep(Vector(x, y), power, r, 5, 3);
    return true;
}

int Defense::WhoCaresAboutBall(const Vector& p, int o)
{
    const Memory& m = *Mem;
    const int me = m.MyNumber;
    if (o == 0 || m.TeammatePositionValid(o) <= 0.9f)
        return me;
    const Vector B(p.x, m.BallY());
    const Vector hisHome(p.x, GetHomePosition(o).y);
    return Vector::Distance(hisHome, B) >= Vector::Distance(p, B) - 1 ? me : o;
}

bool Defense::MidfielderMark(const Vector& p)
{
    Memory& m = *Mem;
    if (m.MyStamina() < kMidfielderFresh * m.stamina_max) {
        m.DebugLog(10, "MidfielderMark: i`m quite tired so do not go to mark");
        return false;
    }
    const float y0 = std::fabs(m.MyY() - p.y) < kMidfielderLane ? m.MyY() : p.y;
    const Vector M(m.MyX(), y0);
    const Vector ball = m.BallAbsolutePosition();
    const bool ballAbove = ball.y - y0 > 0;

    int byDistance[kTeamSize];
    const int count = m.SortPlayersByDistanceToPoint('t', m.MyPos(), byDistance, kTeamSize);
    int blockee = 0;
    float lowestX = 100;
    for (int i = 0; i < count; ++i) {
        const int o = byDistance[i];
        const Vector at = m.OpponentAbsolutePosition(o);
        if (o == FastestOpponent() || m.ClosestTeammateTo(at, true) != m.MyNumber ||
            at.x < m.OurOffsideLineX + kInFrontOfLine || at.x - ball.x > kAheadOfBall)
            continue;
        const float d = m.DistanceTo(at);
        if (d < kMidfielderMarkReach) {
            m.DebugLog(10, "MidfielderMark: opp %.0f (conf %.2f) has dist %.2f, so mark him", static_cast<double>(o),
                       m.OpponentPositionValid(o), d);
            MarkOpponent(o, kMarkBallSide, 2, at + Vector(-1.5f, 0));
            TheVisualControl.RequestSeeOpponent(o, 5, 3, 0, -1);
            TheVisualControl.RequestSeeBall(1, 3, 3, -1);
            return true;
        }
        // On the far side of my lane from the ball, where a cross would find him.
        const bool farSide = (at.y - y0 > 0) != ballAbove;
        if (farSide && LineFromTwoPoints(at, ball).DistanceToPoint(M) < kCrossLineReach && at.x < lowestX) {
            lowestX = at.x;
            blockee = o;
        }
    }
    if (blockee == 0)
        return false;
    const Vector at = m.OpponentAbsolutePosition(blockee);
    m.DebugLog(10, "MidfielderMark: opp %.0f (conf %.2f) has project dist %.2f, so block cross",
               static_cast<double>(blockee), m.OpponentPositionValid(blockee), at.x);
    MoveToPos(at + Vector(-1.5f, 0), 10, 0, true, kNoPower);
    TheVisualControl.RequestSeeOpponent(blockee, 5, 3, 0, -1);
    TheVisualControl.RequestSeeBall(1, 3, 3, -1);
    return true;
}

bool Defense::MarkOpponent(int opponent, int side, float distance, const Vector& at)
{
    Memory& m = *Mem;
    const Vector Q = at.x == kOpponentsPlace ? m.OpponentAbsolutePosition(opponent) : at;
    m.DebugLog(30, "Marking opponent %.0f;type: %.0f", static_cast<double>(opponent), static_cast<double>(side));
    const float toGoal = (m.MarkerAbsolutePosition(m.Roles.MyGoal) - Q).Direction();
    const float toBall = (m.BallAbsolutePosition() - Q).Direction();
    float a = AverageAngle(toGoal, toBall);
    if (side == kMarkGoalSide)
        a = toGoal;
    else if (side == kMarkBallSide)
        a = toBall;
    const Vector S = Q + VectorFromPolar(distance, a);
    const float mine = (S - m.MyPos()).Direction();
    m.DebugLog(30, "MarkOpponent: ball_ang=%.2f; my_ang=%.2f; diff_ang=%.2f", toBall, mine, AngleDiff(toBall, mine));
    const bool deep = m.MyX() < kDeepMarkX;
    const bool moved = AngleDiff(mine, toBall) > kAwayFromBall && deep ? MoveBackToPos(S, 10, kNoPower)
                                                                        : MoveToPos(S, 10, 0, false, kNoPower);
    if (moved)
        return true;
    if (deep) {
        m.DebugLog(10, "MarkOpponent: already at pos but must turn body to goal");
        face_only_body_to_point(-m.pitch_length / 2, m.MyY());
    } else {
        m.DebugLog(10, "MarkOpponent: already at pos but must turn body to ball");
        face_only_body_to_ball();
    }
    return true;
}
