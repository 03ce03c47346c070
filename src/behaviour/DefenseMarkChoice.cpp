// Defense: whom each sweeper or defender marks on his defence line.
#include <cmath>

#include "behaviour/Defense.h"
#include "runtime/Memory.h"
#include "utility/MyError.h"

namespace {

// A teammate this much nearer the crossing point, or this near it, blocks.
constexpr float kBlockLead = 2;
// Opponents farther ahead of the line than this are nobody's yet.
constexpr float kAheadOfLine = 20;
constexpr float kSureOpponent = 0.6f;
// Too far from the line and from the defender to be his.
constexpr float kFarFromLine = 10;
constexpr float kFarFromDefender = 8;
// Farther than anything on the pitch.
constexpr float kNoDistance = 100;

} // namespace

bool Defense::IsBlockedByTeammate(int t, const Vector& home, const Vector& x)
{
    const Memory& m = *Mem;
    if (m.TeammatePositionValid(t) == 0)
        return false;
    const Vector R(home.x, x.y);
    const float his = Vector::Distance(m.TeammateAbsolutePosition(t), R);
    return Vector::Distance(x, R) > his + kBlockLead || his < kBlockLead;
}

Defense::OpponentList Defense::GetNotBlockedOpponents(int a, const Vector& p)
{
    Memory& m = *Mem;
    OpponentList list;
    for (int o = 1; o <= kTeamSize; ++o) {
        if (m.OpponentPositionValid(o) < kSureOpponent || m.OpponentX(o) - p.x > kAheadOfLine)
            continue;
        const Vector at = m.OpponentAbsolutePosition(o);
        int blocker = 0;
        ForEachWithRole(kBacks, PS_All, [&](int t) {
            if (blocker == 0 && t != a && IsBlockedByTeammate(t, Vector(p.x, GetHomePosition(t).y), at))
                blocker = t;
        });
        if (blocker != 0) {
            m.DebugLog(30, "GetNotBlockedOpponents: opponent %.0f is blocked by %.0f tm", static_cast<double>(o),
                       static_cast<double>(blocker));
        } else {
            m.DebugLog(30, "GetNotBlockedOpponents: opponent %.0f is NOT blocked by any tm", static_cast<double>(o));
            list.numbers[list.count++] = o;
        }
    }
    return list;
}

int Defense::ResponsibleDefender(const Vector& x, const Vector& p)
{
    const int closest = Mem->ClosestTeammateTo(x, true);
    int answer = 0;
    float best = kNoDistance;
    ForEachWithRole(kBacks, PS_All, [&](int t) {
        const Vector home(p.x, GetHomePosition(t).y);
        const float d = Vector::Distance(x, home);
        if (d < best && (t == closest || IsBlockedByTeammate(t, home, x))) {
            best = d;
            answer = t;
        }
    });
    return answer;
}

void Defense::DefendersAroundBall(float x, int& second, int& nearest)
{
    const Vector ball(x, Mem->BallY());
    second = 0;
    nearest = 0;
    float secondDistance = kNoDistance;
    float nearestDistance = kNoDistance;
    ForEachWithRole(kBacks, PS_All, [&](int t) {
        const float d = Vector::Distance(ball, Vector(x, GetHomePosition(t).y));
        if (d < nearestDistance) {
            second = nearest;
            secondDistance = nearestDistance;
            nearest = t;
            nearestDistance = d;
        } else if (d < secondDistance) {
            second = t;
            secondDistance = d;
        }
    });
}

namespace {

// The candidates of a mark choice: the opponents nobody else blocks, or,
// when every one is, all known opponents.
Defense::OpponentList Candidates(Defense& defense, int a, const Vector& p)
{
    Defense::OpponentList list = defense.GetNotBlockedOpponents(a, p);
    if (list.count > 0)
        return list;
    for (int o = 1; o <= Formations::kTeamSize; ++o) {
        if (Mem->OpponentPositionValid(o) != 0)
            list.numbers[list.count++] = o;
    }
    return list;
}

// The opponents a defender passes over on his way to a choice, with the
// selection's log texts, written only for me.
struct MarkChoiceStep {
    Defense& defense;
    int a;
    const Vector& p;
    float margin;
    bool wing;
    const char* name;
    int offside = 0;
    float offsideDistance = kNoDistance;

    // Skips opponent o unless defender a answers for him and he is near
    // enough; an offside candidate is kept apart. True when he goes on to
    // the selection's own rule.
    bool Eligible(int o)
    {
        Memory& m = *Mem;
        const bool me = defense.IsMe(a);
        const Vector at = m.OpponentAbsolutePosition(o);
        const int f = defense.ResponsibleDefender(Vector(p.x, at.y), p);
        if (f != a) {
            if (me && wing)
                m.DebugLog(10, "SelectWingMarkOpp: opp %.0f must mark by tm %.0f", static_cast<double>(o),
                           static_cast<double>(f));
            else if (me)
                m.DebugLog(10, "SelectCentralMarkOpp: opponent %.0f must mark tm %.0f", static_cast<double>(o),
                           static_cast<double>(f));
            return false;
        }
        const bool maybeOffside =
            (defense.TeammateFirstToBall() && p.x - margin > at.x) ||
            (defense.OpponentFirstToBall() && (m.OurOffsideLineX - margin > at.x || p.x - margin - 5 > at.x));
        if (maybeOffside) {
            if (me)
                m.DebugLog(50, "%s: think that opp %d in offside position", name, o);
            const float d = Vector::Distance(at, p);
            if (d < offsideDistance) {
                offsideDistance = d;
                offside = o;
            }
            return false;
        }
        const float toLine = std::fabs(at.x - p.x);
        const float toDefender = std::fabs(at.x - defense.PlayerPos(a).x);
        if (toLine > kFarFromLine && toDefender > kFarFromDefender) {
            if (me)
                m.DebugLog(10, "%s: ignore opp %.0f, becouse of dist (to_home=%.2f; to_me=%.2f)", name,
                           static_cast<double>(o), toLine, toDefender);
            return false;
        }
        return true;
    }

    // The selection's answer: its choice, else the offside candidate, who
    // may stand offside; the flag stays as it was when there is neither.
    int Answer(int chosen, bool& flag) const
    {
        if (chosen != 0) {
            flag = false;
            return chosen;
        }
        if (offside != 0)
            flag = true;
        return offside;
    }
};

} // namespace

int Defense::SelectWingMarkOpp(int a, const Vector& p, float margin, bool& offside)
{
    Memory& m = *Mem;
    const OpponentList list = Candidates(*this, a, p);
    MarkChoiceStep step{*this, a, p, margin, true, "SelectWingMarkOpp"};
    int widest = 0;
    // The widest opponent wins; one on the middle line never does.
    float width = 1 / kNoDistance;
    for (int i = 0; i < list.count; ++i) {
        const int o = list.numbers[i];
        if (!step.Eligible(o))
            continue;
        const float y = std::fabs(m.OpponentY(o));
        if (y > width) {
            width = y;
            widest = o;
        }
    }
    if (step.offside != 0 && widest != 0 && m.OpponentX(step.offside) >= m.OurOffsideLineX) {
        m.DebugLog(10, "SelectWingMarkOpp: opp %d may be not in offside, so mark him", step.offside);
        offside = true;
        return step.offside;
    }
    return step.Answer(widest, offside);
}

int Defense::SelectCentralMarkOpp(int a, const Vector& p, float margin, bool& offside)
{
    Memory& m = *Mem;
    const OpponentList list = Candidates(*this, a, p);
    MarkChoiceStep step{*this, a, p, margin, false, "SelectCentralMarkOpp"};
    // The defender of the wing away from the ball, and whom he marks: asked
    // once, with a flag of its own.
    const int wing = FirstWithRole(kBacks, m.BallY() > 0 ? PS_Left : PS_Right);
    int wingMark = -1;
    int nearestGoal = 0;
    float best = -1;
    for (int i = 0; i < list.count; ++i) {
        const int o = list.numbers[i];
        if (!step.Eligible(o))
            continue;
        if (wing == 0) {
            MyError("SelectCentralMarkOpp:Have no defender of right wing");
            continue;
        }
        if (wingMark < 0) {
            bool wingOffside = false;
            wingMark = SelectWingMarkOpp(wing, Vector(p.x, GetHomePosition(wing).y), margin, wingOffside);
        }
        if (wingMark == o) {
            if (IsMe(a))
                m.DebugLog(10, "SelectCentralMarkOpp:Don`t mark opp %.0f becouse wing tm %.0f must mark him",
                           static_cast<double>(o), static_cast<double>(wing));
            continue;
        }
        const float e = InvDistToOurGoal(m.OpponentAbsolutePosition(o));
        if (IsMe(a))
            m.DebugLog(10, "SelectCentralMarkOpp: for opp %.0f ocenka=%.4f", static_cast<double>(o), e);
        if (e > best) {
            best = e;
            nearestGoal = o;
        }
    }
    return step.Answer(nearestGoal, offside);
}
