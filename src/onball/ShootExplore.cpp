// Shoot: a player's best shot, scanned along the goal line.
#include <algorithm>
#include <cmath>

#include "onball/OnBallServices.h"
#include "onball/Shoot.h"
#include "onball/ShootPassTables.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "skills/PlanningGuard.h"
#include "skills/SeenCycles.h"
#include "utility/NumericUtils.h"
#include "worldmodel/MarkerId.h"

namespace ShootSkills {

namespace {

// The chance given to a shot while their goalie has not been seen.
constexpr float kGoalieUnknownChance = 0.11f;

// Gives an answer without any scan. It aims at the goal-line centre at maximum ball speed, names
// their goalie as the danger opponent (0 when unknown) and is stamped now; `from` keeps its
// default.
ShootInfo FixedAnswer(int n, float x, float probability)
{
    const Memory& m = *Mem;
    ShootInfo r;
    r.player = n;
    r.target = Vector(x, 0);
    r.probability = probability;
    r.speed = m.ball_speed_max;
    r.dangerOpponent = m.TheirGoalieNumber;
    r.time = m.CurrentTime;
    return r;
}

}  // namespace

ShootInfo Shoot::explore_player(int n, float goalSide, Vector from)
{
    Memory& m = *Mem;
    // Brings the player snapshot to this cycle before any evaluation; a second request in the same
    // cycle leaves it as it is.
    TheShootPassTables.UpdatePlayerPosInfo();
    // With goalSide 1 and a pitch length of 105 this is 52.5; with -1 it is -52.5.
    const float x = goalSide * m.pitch_length / 2;
    const bool me = n == m.MyNumber;
    const int goalie = m.TheirGoalieNumber;
    const bool goalieKnown = goalie != 0 && m.OpponentPositionValid(goalie) != 0;

    if (!goalieKnown && me && !((m.MyX() > 45 && goalSide == 1) || (m.MyX() <= 45 && goalSide == -1)))
        return FixedAnswer(n, x, kGoalieUnknownChance);
    // The distance is measured from player n's predicted position to the goal-line centre, not
    // from `from`.
    if (Vector::Distance(TheTeammatePrediction().GetTeammatePosition(n), Vector(x, 0)) > maxShotDistance)
        return FixedAnswer(n, x, 0);

    // The first evaluation of the cycle fixes which opponents count. With none, the nearest-point
    // scan answers, and it ignores goalSide and `from`.
    RefreshOpponents(n);
    if (opponents.empty()) {
        m.DebugLog(10, "shoot - shoot isn't limited by opponents");
        return ExploreWithoutOpponents(n);
    }

    // Only x is compared with 777. For a teammate the start becomes his smart pass point, and the
    // speed it yields is not used.
    if (from.x == kUsualStart.x) {
        float unusedSpeed = 0;
        from = me ? m.BallAbsolutePosition() : TheTeammatePrediction().GetSmartPassPoint(n, unusedSpeed);
    }

    const int type = ShouldShootNow();
    const bool goalieLeft = goalie != 0 && m.OpponentPositionValid(goalie) >= 0.8f && m.OpponentY(goalie) <= 0;
    // s is -1 only for a goalie seen with confidence 0.8 or more at y <= 0. For me, 29 points 0.5
    // m apart run from y -7 to 7, or from 7 to -7. For a teammate, 3 points run -6, 0, 6 or the
    // reverse.
    const float s = goalieLeft ? -1 : 1;
    // The scan starts on the side away from their goalie.
    const float step = (me ? 0.5f : 6.0f) * s;
    const float y0 = (me ? -7.0f : -6.0f) * s;
    const int points = me ? 29 : 3;

    ShootInfo r;
    r.player = n;
    r.time = m.CurrentTime;
    r.from = from;
    candidates.clear();
    m.DebugLog(10, "shoot calculations for teammate %d", n);
    const Vector idle = m.PredictOwnPositionAfterDashes(1, 0, 0);
    // Cycles since the goalie was last seen, or 100 with no goalie number. This lowers the speed
    // and widens the early-exit angle.
    const float unseen = goalie != 0 ? static_cast<float>(CyclesSincePlayerSeen(-goalie)) : 100.0f;

    for (int i = 0; i < points; ++i) {
        const Vector target(x, y0 + static_cast<float>(i) * step);
        float speed = defaultShotSpeed;
        if (me) {
            // The kick is only planned to see where it sends the ball.
            PlanningGuard keep(m, *this);
            SmartKickToPoint(2 * m.ball_speed_max, target, static_cast<KickType>(type), true);
            Vector ball, velocity;
            m.predict_ball_after_kick(ball, velocity);
            if (Vector::Distance(ball, idle) > m.MyKickableArea() && m.BallKickable(0))
                speed = velocity.Length();
        }
        // Each unseen cycle takes 0.2 off, but never below the default. A predicted 2.7 with 2
        // unseen cycles gives 2.3. A teammate always gets the default.
        speed = std::max(speed - 0.2f * unseen, defaultShotSpeed);
        m.DebugLog(20, "for y=%.2f select speed=%.2f", static_cast<double>(target.y), static_cast<double>(speed));

        int danger = 0;
        const float p = shoot_to_point(from, target, speed, danger, n);
        // r is reused for every point, so what is returned or pushed is its state at that point.
        r.probability = p;
        r.target = target;
        r.speed = speed;
        r.dangerOpponent = danger;
        m.DebugLog(20, "shoot prob to point (%.2f,%.2f) is %.2f; danger opp %.0f", static_cast<double>(target.x),
                   static_cast<double>(target.y), static_cast<double>(p), static_cast<double>(danger));

        // A sure shot well away from their goalie needs no further look.
        if (me && p > 0.98f && goalie != 0 && danger == goalie &&
            AngleDiff((m.OpponentAbsolutePosition(goalie) - from).Direction(), (target - from).Direction()) >
                std::min(180.0f, 45 + 2 * unseen))
            return r;
        candidates.push_back(r);
    }

    ShootInfo choice = ChooseCandidate();

    // This applies for me when the goalie's confidence is below 1 but he stands beyond x 45, the
    // ball lies between x 40 and 45, and the chosen y is within 5 of the centre and within 45
    // degrees of him.
    if (me && goalie != 0 && m.OpponentPositionValid(goalie) < 1.0f && std::fabs(choice.target.y) < 5 &&
        m.OpponentX(goalie) > 45 && m.BallX() > 40 && m.BallX() < 45 &&
        AngleDiff((m.OpponentAbsolutePosition(goalie) - from).Direction(), (choice.target - from).Direction()) < 45) {
        // He was last seen close to the middle: aim wide of him.
        m.DebugLog(10, "explore_player: CORRECT SHOOT POS, fo danger opponent (orig y=%.2f; conf=%.2f)",
                   static_cast<double>(choice.target.y), static_cast<double>(choice.probability));
        // y 0 goes to -5, and the probability stays as scanned.
        choice.target = Vector(x, choice.target.y > 0 ? 5.0f : -5.0f);
    }

    // The penalty is 0.04 per metre the start lies short of x 47*goalSide. From x 37 toward
    // goalSide 1 it is 0.4, so 0.7 becomes 0.3; the result is clamped at 0.
    if (!me && goalieKnown && !IsOpponentGoalieOutOfGoal(1.0f)) {
        // A teammate far out has his goalie set in the goal against him.
        const float q = 47 * goalSide - from.x;
        const float penalty = q < 0 ? 0 : 0.04f * q;
        const float corrected = std::max(choice.probability - penalty, 0.0f);
        m.DebugLog(10, "explore_player: old val %.2f; correct val: %.2f", static_cast<double>(choice.probability),
                   static_cast<double>(corrected));
        choice.probability = corrected;
    }

    m.DebugLog(20, "Max shoot conf = %.2f at y=%.2f; danger opp=%.0f", static_cast<double>(choice.probability),
               static_cast<double>(choice.target.y), static_cast<double>(choice.dangerOpponent));
    return choice;
}

const ShootInfo& Shoot::ChooseCandidate() const
{
    // The list must not be empty. Trace: probabilities 0.5, 0.7, 0.1, 0.6, 0.6 make index 2 the
    // worst. The walk visits 1, 0 and then 3, 4, and keeps index 1 with 0.7.
    const int last = static_cast<int>(candidates.size()) - 1;
    const auto lowest = std::min_element(candidates.begin(), candidates.end(),
                                         [](const ShootInfo& a, const ShootInfo& b) {
                                             return a.probability < b.probability;
                                         });
    const int worst = static_cast<int>(lowest - candidates.begin());
    const int left = worst == 0 ? worst : worst - 1;
    const int right = worst == last ? worst : worst + 1;
    // The worst point (where their goalie stands) is passed over unless it
    // ends the scan; on a tie the later visit wins.
    int chosen = left;
    // Because best starts at 0 and the test is >=, even a zero-probability point becomes the
    // choice once visited.
    float best = 0;
    const auto visit = [&](int i) {
        if (candidates[i].probability >= best) {
            chosen = i;
            best = candidates[i].probability;
        }
    };
    for (int i = left; i >= 0; --i)
        visit(i);
    for (int i = right; i <= last; ++i)
        visit(i);
    return candidates[chosen];
}

void Shoot::RefreshOpponents(int n)
{
    Memory& m = *Mem;
    if (opponentsTime == m.CurrentTime)
        return;
    opponentsTime = m.CurrentTime;
    opponents.clear();
    // The window my view covers around the goal; the first evaluation of a
    // cycle builds it, for a teammate with their goalie alone.
    const float body = m.MyBodyAng();
    // These are global angles 45 degrees past each post's direction. For me, an opponent counts
    // when his global direction lies between lo and hi.
    const float lo = GetNormalizeAngleDeg(body + m.AngleTo(post1) - 45);
    const float hi = GetNormalizeAngleDeg(body + m.AngleTo(post2) + 45);
    const bool me = n == m.MyNumber;
    for (int o = 1; o <= m.team_size; ++o) {
        if (m.OpponentPositionValid(o) == 0)
            continue;
        const float w = GetNormalizeAngleDeg(body + m.OpponentAngleFromBody(o));
        if ((me && lo <= w && w <= hi) || o == m.TheirGoalieNumber)
            opponents.push_back(o);
    }
}

ShootInfo Shoot::ExploreWithoutOpponents(int n) const
{
    const Memory& m = *Mem;
    ShootInfo r;
    r.player = n;
    r.time = m.CurrentTime;
    r.speed = defaultShotSpeed;
    r.dangerOpponent = 0;
    const Vector at = m.TeammateAbsolutePosition(n);
    Vector bestPoint = m.MarkerAbsolutePosition(m.MySide == 'l' ? Goal_R : Goal_L);
    float bestDistance = m.pitch_length;
    float bestProbability = 0;
    // Points run from 2 m inside post1 to 2 m inside post2. With posts at y ±7 and 20 steps, the
    // step is 0.7 and y runs -5, -4.3, ..., 4.8.
    const float step = 2 * std::fabs(post1.y) / static_cast<float>(goalSteps);
    const float first = post1.y + 2;
    const float end = post2.y - 2;
    for (int i = 0;; ++i) {
        const float y = first + static_cast<float>(i) * step;
        // The i cap allows at most goalSteps + 1 points, and the negated test also stops the loop
        // on a NaN y.
        if (!(y <= end) || i > goalSteps)
            break;
        const Vector target(m.pitch_length / 2, y);
        const float p = ShootPassProbability(at, target);
        const float d = Vector::Distance(at, target);
        // This keeps the nearest point with any chance. When no point has one, the goal marker and
        // probability 0 remain.
        if (p > 0 && d < bestDistance) {
            bestDistance = d;
            bestPoint = target;
            bestProbability = p;
        }
    }
    r.probability = bestProbability;
    r.target = bestPoint;
    if (m.TheirGoalieNumber == 0 || m.OpponentPositionValid(m.TheirGoalieNumber) == 0) {
        if (n == m.MyNumber && m.MyX() < 45)
            r.probability = kGoalieUnknownChance;
    }
    return r;
}

}  // namespace ShootSkills
