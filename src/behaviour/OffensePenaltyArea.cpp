// Offense: the places at their penalty area.
#include <algorithm>
#include <cmath>

#include "behaviour/Offense.h"
#include "onball/Cross.h"
#include "runtime/Memory.h"
#include "skills/Dribble.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "skills/VisualRequest.h"
#include "worldmodel/ViewMode.h"

namespace {

// The forwards stay this far in front of the posts' line, clear of the goalie.
constexpr float kDeepestX = 48;

} // namespace

bool Offense::PlayAtTheirPenaltyArea(int n)
{
    // Nothing here applies until the ball is at x 30 or more.
    if (Mem->BallX() < 30)
        return false;
    Cross cross;
    // A player with a role above midfielder first takes his place from the cross code, which also
    // fills the decision for a teammate.
    if (GetPlayerRole(n) > PR_Midfielder && cross.GoToPoint(n, decision))
        return true;
    if (PITPA(n))
        return true;
    // A centre midfielder comes up to x 33 at his home y and stops there.
    if (GetPlayerRole(n) == PR_Midfielder && GetPlayerSide(n) == PS_Centre) {
        const Vector target(33, GetHomePosition(n).y);
        if (IsMe(n))
            Mem->DebugLog(10, "PlayAtTheirPenaltyArea: positioning close to penalty area");
        MoveOrPredict(n, target, 20, 0, true, "center midfielder go closer");
        return true;
    }
    return false;
}

bool Offense::PITPA(int n)
{
    const bool me = IsMe(n);
    const int fastest = FastestTeammate();
    // A fastest teammate who can intercept is treated as the ball carrier.
    const bool mateOnBall = FastestTeammateCanIntercept() && fastest != 0;

    // Where our attack will stand: the end of the ball carrier's dribble.
    Vector stop = Mem->BallAbsolutePosition();
    if (mateOnBall) {
        // The carrier's dribble stop stands in for the ball from here on, so every place follows
        // where the attack will be.
        stop = PredictDribbleStopPosition(fastest, SelectDribbleTargetForTeammate(fastest, me), 0.6f, me);
        if (me)
            Mem->DebugLog(10, "PITPA:: answer of dribble stop position is (%.2f;%.2f)", static_cast<double>(stop.x),
                          static_cast<double>(stop.y));
    }
    // Only a carrier with a role below forward counts as dribbling for the forwards' places.
    const bool mateDribbles = mateOnBall && GetPlayerRole(fastest) < PR_Forward;

    // The dribble stop is worked out before this check, but only forwards take a place here.
    if (GetPlayerRole(n) != PR_Forward)
        return false;

    // One metre short of their offside line, but never behind where the carrier will stop.
    const float lineX = std::max(Mem->TheirOffsideLineX - 1, stop.x);
    const int side = GetPlayerSide(n);
    const Vector predicted = GetTeammatePosition(n);
    Vector target;
    if (side == PS_Centre) {
        // The centre forward stands in the middle, no deeper than kDeepestX; a carrier within 4 of
        // the middle moves him 6 metres aside, on his own side, and 2 back.
        target = Vector(std::min(lineX, kDeepestX), 0);
        if (mateDribbles && std::fabs(stop.y) < 4) {
            target.y = predicted.y > stop.y ? stop.y + 6 : stop.y - 6;
            target.x = lineX - 2;
            if (me)
                Mem->DebugLog(10, "PITPA:: alien is go with ball, so correct my pos to (%.2f;%.2f)",
                              static_cast<double>(target.x), static_cast<double>(target.y));
        }
    } else {
        target = Vector(lineX, side == PS_Left ? -7.0f : 7.0f);
        const bool onMyWing = (stop.y > 0) == (target.y > 0);
        if (mateDribbles && onMyWing && std::fabs(stop.y) > 6) {
            // Beside the carrier, inside him unless that crowds the middle.
            target.y = stop.y > 0 ? stop.y - 2 : stop.y + 2;
            if (std::fabs(target.y) < 6)
                target.y = stop.y > 0 ? stop.y + 2 : stop.y - 2;
            target.x = lineX - 2;
            if (me)
                Mem->DebugLog(10, "PITPA:: alien is go with ball, so correct my pos to (%.2f;%.2f)",
                              static_cast<double>(target.x), static_cast<double>(target.y));
        }
    }

    // Without a dribbling carrier the y is taken from the line through my place and my predicted
    // position, read at lineX.
    if (!mateDribbles) {
        // Along the line from where I am through my place, up to lineX; a
        // vertical line gives the middle.
        if (std::fabs(predicted.x - target.x) < 1e-4f)
            target.y = 0;
        else
            target.y = LineFromTwoPoints(target, predicted).GetY(lineX);
    }

    if (fastest != 0 && Mem->TeammatePositionValid(fastest) != 0 && !mateDribbles &&
        GetPlayerSide(fastest) == PS_Centre) {
        const float mateY = GetTeammatePosition(fastest).y;
        if (std::fabs(mateY) > 5 && (GetHomePosition(n).y >= 0) == (mateY >= 0))
            target = Vector(std::min(lineX, kDeepestX), 0);
    }

    if (me) {
        // The view is narrow while the ball is within 7 metres, normal further away.
        const int width = Mem->BallDistance() <= 7 ? VW_Narrow : VW_Normal;
        TheVisualControl.RequestSeePosition(Vector(52.5f, 0), 5, 11, WithoutTurn, width);
        if (std::fabs(Mem->MyY()) > 6)
            TheVisualControl.RequestSeePosition(Vector(Mem->MyX(), stop.y > 0 ? -30.0f : 30.0f), 5, 12,
                                                WithoutTurn, width);
    }

    // An opponent standing on my spot: go where the ball is instead.
    const Vector at = PlayerPos(n);
    const int marker = Mem->ClosestOpponentTo(target);
    if (marker != 0) {
        const Vector o = Mem->OpponentAbsolutePosition(marker);
        if (std::fabs(at.x - target.x) <= 2 && at.x < o.x + 0.5f && std::fabs(at.y - o.y) <= 2) {
            if (me)
                Mem->DebugLog(10, "PITPA: opp %.0f is VARY bad gay, so try go to ball", static_cast<double>(marker));
            // A wing forward on the far flank from the ball goes to the middle; any other goes to
            // the stop's y, at lineX.
            target.y = (side != PS_Centre && side != Mem->BallFlank()) ? 0 : stop.y;
            target.x = lineX;
        }
    }
    // Keeps 6 metres off the carrier's y, on my side of it.
    if (std::fabs(stop.y - target.y) < 6)
        target.y = stop.y > at.y ? stop.y - 6 : stop.y + 6;

    if (!me) {
        decision = PositioningDecision(PositioningDecision::kGoToPoint, target, 20, Mem->maxpower, "go in PITPA");
        return true;
    }
    if (Vector::Distance(Mem->MyPos(), target) <= 3)
        target.x = std::min(target.x, Mem->TheirOffsideLinePlayer == 0 ? Mem->TheirOffsideLineX - 1
                                                                         : Mem->TheirOffsideLineX - 0.5f);
    Mem->DebugLog(10, "PITPA: go to (%.2f,%.2f)", static_cast<double>(target.x), static_cast<double>(target.y));
    if (!MoveToPos(target, 20, 0, true))
        face_only_body_to_point(52.5f, Mem->MyY());
    return true;
}
