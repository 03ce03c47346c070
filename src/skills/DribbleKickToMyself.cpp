// Dribble: the kick to myself: one kick far ahead along my own path, then the run after it.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/ActionInfo.h"
#include "skills/Dribble.h"
#include "skills/DribbleGeometry.h"
#include "skills/KickCommand.h"
#include "skills/KickModel.h"
#include "skills/Movement.h"
#include "skills/TeamPositioning.h"
#include "skills/VisualControl.h"
#include "utility/CalcTimeLogger.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// Plans and runs the kick to myself: one kick far ahead, then a run to the ball. CanPNHDribble
// tries meeting points along the kick direction, longest run first. It accepts the first point
// whose kick speed is possible and that no opponent reaches within a margin of my own cycles.
// PNHDribble resolves the direction, turns first when the body is off, and otherwise kicks through
// PassToMyself, which sets Mem->kick_to_myself. ContinueKickToMyself reads that flag on later
// cycles and keeps me running until a teammate, an opponent or the play mode ends the run.
constexpr int kTraceLevel = 10;
constexpr int kDetailLevel = 20;
// Longer runs are not judged: the interception of the opponents looks
// max_int_lookahead cycles ahead, and a caller's wild count must not stall
// the cycle.
constexpr int kLongestRun = 50;
// Marks that no opponent reaches the ball; it is larger than any run judged.
constexpr int kNoCycles = 1000;

// The opponents as the kick search sees them, taken once per cycle.
struct OpponentState {
    Vector pos{0, 0};
    Vector vel{0, 0};
    bool bodyValid = false;
    float body = 0;
};
// Indexed by opponent number, with slot 0 unused. Unseen numbers keep older contents, but the
// search skips those numbers before reading them.
OpponentState opponentCache[PositionInfo::kMaxTeamSize + 1];
Time opponentCacheTime{-1, 0};

void RefreshOpponentCache()
{
    // Keyed on the cycle time, so every search within one cycle reads the same states.
    if (opponentCacheTime == Mem->CurrentTime)
        return;
    opponentCacheTime = Mem->CurrentTime;
    for (int u = 1; u <= DribbleOpponentNumbers(); ++u) {
        if (Mem->OpponentPositionValid(u) == 0)
            continue;
        OpponentState& state = opponentCache[u];
        state.pos = Mem->OpponentAbsolutePosition(u);
        state.vel = Mem->OpponentVelocityValid(u) != 0 ? Mem->OpponentAbsoluteVelocity(u) : Vector(0, 0);
        state.bodyValid = Mem->OpponentBodyAngleValid(u) != 0;
        state.body = state.bodyValid ? Mem->OpponentAbsoluteBodyAngle(u) : 0;
    }
}

bool NoPoint(const Vector& p)
{
    return p.x == Dribble::kNoPointX;
}

}  // namespace

bool Dribble::CanPNHDribble(float a, int maxCycles, Vector& out, const Vector& p)
{
    CalcTimeLogger timer("CanPNHDribble");
    if (!NoPoint(p)) {
        // A given point overrides the angle argument.
        a = Mem->AbsoluteAngleTo(p);
        TraceLog(kDetailLevel, "IN CanPNHDribble: convert pos (%.2f,%.2f) to ang %.2f", p.x, p.y, a);
    } else {
        TraceLog(kTraceLevel, "IN CanPNHDribble: try go to angle %.2f (max_cyc = %.0f)", a,
                 static_cast<float>(maxCycles));
    }
    if (maxCycles > kLongestRun)
        maxCycles = kLongestRun;
    RefreshOpponentCache();

    // Where the ball starts: from beside me after the turn when I must turn first.
    const float body = Mem->MyBodyAng();
    float kickDirection = body;
    Vector start = Mem->BallAbsolutePosition();
    if (std::fabs(GetNormalizeAngleDeg(body - a)) > angle_limit) {
        kickDirection = a;
        const Vector turned = DribbleMyPositionIdle(Mem->MyNumTurnsToAngle(a));
        start = TracePoint(ChooseSide(turned), turned);
    }

    // The shortest run judged: 6 cycles, or 4 when the controlling dribble is not possible.
    int shortest = 6;
    if (!CanAgressiveControllingDribble(1, false)) {
        CanAgressiveControllingDribble(1, true);
        shortest = 4;
    }

    const int goalie = Mem->TheirGoalieNumber;
    const bool goalieUnknown = goalie == 0 || Mem->OpponentPositionValid(goalie) == 0;
    const Rectangle inner = Mem->PitchRect.Shrink(1);
    const Rectangle goalieZone = Mem->TheirPenaltyArea.Expand(1);
    const float myX = Mem->MyX();
    // Example: maxCycles 20 tries 20, 18, …, 6, so the farthest acceptable meeting point wins.
    for (int e = maxCycles; e >= shortest; e -= 2) {
        // My place after e cycles (the kick, then dashes), plus the middle kickable distance along
        // the kick direction.
        const Vector meet = DribbleMyPositionAfter(e) + VectorFromPolar(Mem->MyMidKickableDistance(), kickDirection);
        // Grown by 2e/maxCycles + 1 m. Example: maxCycles 20 gives 3 m at e 20 and 1.6 m at e 6.
        const Rectangle areaGrown = Mem->TheirPenaltyArea.Expand(2.0f * e / maxCycles + 1);
        if (Mem->DistanceTo(meet) > 17 && areaGrown.IsInside(meet) && (myX < 25 || goalieUnknown)) {
            TraceLog(kTraceLevel, "Ball maybe in their penalty area, and goalie take it (cycle %.0f,x=%.2f)",
                     static_cast<float>(e), meet.x);
            continue;
        }
        // With a point given, the meeting point may not lie farther from me than that point; every
        // meeting point stays 1 m inside the field.
        if (!(NoPoint(p) || Mem->DistanceTo(meet) <= Mem->DistanceTo(p)) || !inner.IsInside(meet))
            continue;
        const Vector v = (meet - start) / Mem->BallDecaySeriesSum(e);
        // Written as a negation so that a non-finite speed is also skipped.
        if (!(v.Length() < Mem->ball_speed_max))
            continue;

        int fewest = kNoCycles;
        int danger = 0;
        int margin = 0;
        bool rejected = false;
        for (int u = 1; u <= DribbleOpponentNumbers() && !rejected; ++u) {
            if (Mem->OpponentPositionValid(u) == 0 || ignore_opponent[u])
                continue;
            const bool isGoalie = u == goalie;
            if (isGoalie && !goalieZone.IsInside(meet) && !TheTeamPositioning().IsOpponentInDribbleList())
                continue;
            margin = myX > 25 || myX > Mem->OpponentX(u) - 1.5f ? 1 : 3;
            if (isGoalie && !areaGrown.IsInside(meet))
                margin = 1;
            const OpponentState& state = opponentCache[u];
            const InterceptInfo reach =
                Mem->ActiveCanGetThere(Mem->maxpower, Mem->max_int_lookahead, start, v, Mem->TheirSide, u, state.pos,
                                       state.vel, state.body, state.bodyValid, false);
            if (ActionInfo::IsResultStatus(reach.status)) {
                int cycles = reach.numCyc;
                // Inside his penalty area, the goalie is given 3 fewer cycles, or 1 fewer when the
                // shortest run is 4.
                if (isGoalie && Mem->TheirPenaltyArea.IsInside(meet))
                    cycles = cycles - 3 + (shortest <= 5 ? 2 : 0);
                if (cycles < 0)
                    cycles = 0;
                if (cycles < fewest) {
                    fewest = cycles;
                    danger = u;
                }
            }
            // Compared after each opponent, using that opponent's margin and the fewest cycles so
            // far. Example: with e 10 and margin 1, an opponent at 11 cycles rejects the kick and
            // one at 12 does not.
            rejected = e + margin >= fewest;
        }
        if (!rejected) {
            TraceLog(kDetailLevel, "I can make pass with fixed power with cycles: %.2f", static_cast<float>(e));
            TraceLog(kDetailLevel,
                     "Most danger opponent: %.2f with cycles: %.2f; correct for pos valid: %.2f (pos valid:%.2f)",
                     static_cast<float>(danger), static_cast<float>(fewest), static_cast<float>(margin),
                     danger != 0 ? Mem->OpponentPositionValid(danger) : 0.0f);
            out = v;
            return true;
        }
        TraceLog(kTraceLevel,
                 "Most danger opponent: %.0f with cycles: %.0f (my cycles=%.0f; add_cyc=%.0f); correct for pos valid: "
                 "%.0f (pos valid:%.2f);",
                 static_cast<float>(danger), static_cast<float>(fewest), static_cast<float>(e),
                 static_cast<float>(margin), static_cast<float>(margin),
                 danger != 0 ? Mem->OpponentPositionValid(danger) : 0.0f);
        const Vector ballAt = start + v * Mem->BallDecaySeriesSum(e);
        TraceLog(kTraceLevel, "ballPredPos=(%.2f;%.2f)", ballAt.x, ballAt.y);
    }
    TraceLog(kTraceLevel, "CanPNHDribble: nothing todo");
    return false;
}

bool Dribble::PNHDribble(float a, const Vector& p, int maxCycles)
{
    Vector point = p;
    // kNoDirection with no point falls back to target_angle and target; with a point, the
    // direction runs from my next position to it.
    if (a == kNoDirection) {
        if (NoPoint(point)) {
            a = target_angle;
            point = target;
        } else {
            a = (point - DribbleMyNextPosition()).Direction();
        }
    }
    Vector v;
    if (!CanPNHDribble(a, maxCycles, v, point))
        return false;

    const float dev = std::fabs(GetNormalizeAngleDeg(Mem->MyBodyAng() - a));
    // Turns with the ball first when the body is off by more than angle_limit, or by more than 5°
    // at |y| ≥ 30.
    if (dev > angle_limit || (std::fabs(Mem->MyY()) >= 30 && dev > 5)) {
        if (!CanAgressiveControllingDribble(1, false)) {
            TraceLog(kTraceLevel, "PNHDribble: CanAgressiveControllingDribble say that we can not turn now");
            return false;
        }
        return TurnWithBall(a);
    }
    return PassToMyself(Mem->MyBodyAng(), v);
}

bool Dribble::PassToMyself(float angle, const Vector& velocity)
{
    TraceLog(kTraceLevel, "Make pass to myself:to angle %f and with target vel %f", angle, velocity.Length());
    KickCommand cmd;
    // The angle is relative to the body; PNHDribble passes the body direction, which makes it 0.
    KickForVelocity(velocity.Length(), GetNormalizeAngleDeg(angle - Mem->MyBodyAng()), cmd);
    ExecuteKickCommand(cmd);
    // A withdrawn kick leaves kick_to_myself unset, so no run follows.
    if (WithdrawKickOutOfField())
        return false;
    Mem->kick_to_myself = true;
    return true;
}

// Returns true while the run goes on; every way of ending it clears Mem->kick_to_myself and
// returns false.
bool ContinueKickToMyself()
{
    if (!Mem->kick_to_myself)
        return false;
    const auto end = [] {
        Mem->kick_to_myself = false;
        return false;
    };
    // Ends on a kickable ball while kickToMyselfActive is 0, outside play on, or without a valid
    // interception of my own.
    if ((Mem->BallKickable(0) && Mem->kickToMyselfActive == 0) || Mem->CurrentPlayMode != PM_PlayOn ||
        !Mem->MyInterceptionValid())
        return end();

    const int f = TheTeamPositioning().FastestTeammate();
    if (f != 0 && f != Mem->MyNumber && Mem->TeammatePositionValid(f) > 0.95f) {
        const int theirs = TheTeamPositioning().FastestTeammateCycles();
        if (Mem->MyInterceptionCycles() - theirs > 3 || theirs < 4)
            return end();
    }
    // Any player of either side, seen with confidence over 0.95, who has the ball kickable ends
    // the run; both sides are walked over 1..team_size.
    for (int i = 1; i <= Mem->team_size; ++i) {
        if (Mem->TeammatePositionValid(i) > 0.95f && Mem->BallKickableForTeammate(i, 0))
            return end();
        if (Mem->OpponentPositionValid(i) > 0.95f && Mem->BallKickableForOpponent(i, 0))
            return end();
    }

    TraceLog(kTraceLevel, "Kick to myself in progress:go to ball with max vel");
    // Cleared on every cycle of the run; while it stays 0, a kickable ball ends the run at the
    // first test.
    Mem->kickToMyselfActive = 0;
    if (Mem->MyX() > 30)
        TheVisualControl.RequestSeeOpponent(Mem->TheirGoalieNumber, 2, WithoutTurn, VW_Unknown, -1);
    get_ball();
    return true;
}
