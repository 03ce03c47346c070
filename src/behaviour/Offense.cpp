// Offense: the decision order, the move step and the midfielders' runs.
#include "behaviour/Offense.h"

#include <algorithm>
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Movement.h"
#include "skills/ScanFace.h"

// Keeps y at most two metres inside the touch line on its own side; with pitch_width 68 the limit
// is 32, so 40 gives 32, -40 gives -32, and 0 goes through the else branch as 0.
float Offense::WithinTouchLines(float y)
{
    const float most = Mem->pitch_width / 2 - 2;
    return y > 0 ? std::min(y, most) : -std::min(-y, most);
}

// For a teammate, backDistance, stop and dashPower are ignored: his decision is always a point at
// Mem->maxpower, and the answer is always true.
bool Offense::MoveOrPredict(int n, const Vector& target, float angleTolerance, float backDistance, bool stop,
                            const char* reason, float dashPower)
{
    if (IsMe(n))
        return MoveToPos(target, angleTolerance, backDistance, stop, dashPower);
    decision = PositioningDecision(PositioningDecision::kGoToPoint, target, angleTolerance, Mem->maxpower, reason);
    return true;
}

void Offense::OffenseBehavior(int n)
{
    const bool me = IsMe(n);
    // For me my own interception estimate counts; for a teammate, his estimate as seen in the
    // world model.
    const bool interceptionValid = me ? Mem->MyInterceptionValid() : Mem->TeammateInterceptionValid(n);
    const int fastest = FastestTeammate();

    // The fastest player with a usable interception goes for the ball; for me the old pass info is
    // cleared first.
    if (interceptionValid && fastest == n) {
        if (me) {
            Mem->ClearPassInfo();
            Mem->DebugLog(10, "Offense:I am fastest and I go to ball");
            get_ball();
        } else {
            decision = PositioningDecision(PositioningDecision::kGetBall, "get ball");
        }
        return;
    }

    // A ball nobody of ours goes for and no opponent is about to take.
    const int closest = Mem->ClosestTeammateToBall(true);
    const int opponent = Mem->FastestOpponentToBall();
    // Nobody else is fastest, no other teammate is closest, and no opponent is within 6 metres of
    // the ball.
    if ((fastest == n || fastest == 0) && (closest == 0 || closest == n) &&
        (opponent == 0 || Mem->OpponentDistanceToBall(opponent) > 6)) {
        if (me) {
            Mem->DebugLog(10, "Offense:go to nobody ball becouse im closest teammate");
            if (interceptionValid)
                get_ball();
            else
                go_to_point(Mem->BallX(), Mem->BallY(), Mem->at_point_buffer, 100, 1, false);
        } else if (interceptionValid) {
            decision = PositioningDecision(PositioningDecision::kGetBall, "get ball then nobody go to ball");
        } else {
            decision = PositioningDecision(PositioningDecision::kGoToPoint, Mem->BallAbsolutePosition(), 5, 100,
                                           "go to ball position then nobody go to ball");
        }
        return;
    }

    if (me) {
        // In their box with a mate on my line about to play it: I may take
        // it if he lets it run, so I keep still.
        if (fastest != 0 && Mem->TheirPenaltyArea.IsInside(Mem->MyPos()) &&
            std::fabs(PlayerPos(fastest).y - Mem->MyY()) <= 10 && interceptionValid &&
            Mem->MyInterceptionCycles() <= 5) {
            Mem->DebugLog(10, "I go to ball if tm skip ball");
            return;
        }
        const int role = GetMyRole();
        // A forward is left behind when their fastest player reaches the ball more than 2 cycles
        // before ours.
        const bool forwardLeftBehind =
            FastestOpponentCycles() < FastestTeammateCycles() - 2 && role == PR_Forward;
        const bool midfielderBehindPlay =
            TeammateFirstToBall() && role == PR_Midfielder && Mem->BallX() > Mem->MyX() + 5;
        if (Mem->MyStamina() <= 0.7f * Mem->stamina_max && Mem->MyX() < 30 &&
            (forwardLeftBehind || midfielderBehindPlay) && Mem->MyX() > Mem->OurOffsideLineX + 2) {
            Mem->DebugLog(10, "I tired, so rest");
            face_only_body_to_ball();
            return;
        }
    }

    // The routines are asked in this order and the first that decides ends the cycle; fast_attack
    // counts as deciding with any non-zero answer.
    if (PlayAtTheirPenaltyArea(n) || fast_attack(n) != 0 || PositioningOnOpponentDefenseLine(n) ||
        WingMidfielderBehavior(n) || CorrectPositionToHelpTmBreakaway(n))
        return;

    if (me) {
        Mem->DebugLog(10, "Offense:nothing to do - go to home position");
        // kNoPower leaves the dash power to the positioning.
        GoToHomePosition(MyHome(), kNoPower);
    } else {
        decision = PositioningDecision(PositioningDecision::kGoToPoint, GetHomePosition(n), 5,
                                       PlayerDashPowerWithTactics(n), "go to home pos at end");
    }
}

// Only wing midfielders take part, and only while level with or behind the ball or while our
// fastest player has a role above midfielder.
bool Offense::WingMidfielderBehavior(int n)
{
    if (GetPlayerRole(n) != PR_Midfielder || GetPlayerSide(n) == PS_Centre)
        return false;
    const Vector at = PlayerPos(n);
    const Vector ball = Mem->BallAbsolutePosition();
    const int fastest = FastestTeammate();
    if (!(at.x <= ball.x || (fastest != 0 && GetPlayerRole(fastest) > PR_Midfielder)))
        return false;
    if (IsMe(n) && Mem->MyStamina() < 0.5f * Mem->stamina_max) {
        Mem->DebugLog(10, "WingMidfielderBehavior: i tired to open in this function");
        return false;
    }

    const float homeY = GetHomePosition(n).y;
    Vector target;
    if (Mem->BallFlank() == GetPlayerSide(n))
        target = Vector(Mem->TheirOffsideLineX - 5, std::fabs(at.y - homeY) < 2 ? homeY : at.y);
    else
        target = Vector(Mem->TheirOffsideLineX - 9, homeY);
    // Stays 7 metres off the ball's y on the target's side: ball y 10 with target y 14 becomes 17.
    if (std::fabs(ball.y - target.y) < 7)
        target.y = ball.y > target.y ? ball.y - 7 : ball.y + 7;

    // Not in the lane of a teammate already ahead of me.
    for (int i = 1; i <= kTeamSize; ++i) {
        if (i == n || Mem->TeammatePositionValid(i) == 0)
            continue;
        const Vector mate = Mem->TeammateAbsolutePosition(i);
        if (at.x <= mate.x && std::fabs(mate.y - target.y) < 5) {
            target.y = mate.y > target.y ? mate.y - 5 : mate.y + 5;
            break;
        }
    }
    // The touch line limit comes after every shift, so it can undo part of them.
    target.y = WithinTouchLines(target.y);

    if (IsMe(n))
        Mem->DebugLog(10, "WingMidfielderBehavior: go to pos(%.2f,%.2f)", static_cast<double>(target.x),
                      static_cast<double>(target.y));
    MoveOrPredict(n, target, 20, 0, false, "go in WingMidfielderBehavior");
    return true;
}

bool Offense::CorrectPositionToHelpTmBreakaway(int n)
{
    const Vector at = PlayerPos(n);
    const Vector ball = Mem->BallAbsolutePosition();
    // Applies only when the ball is level with or behind me by at most 15 metres and within 5 in
    // y, and our fastest player can intercept it.
    if (!(ball.x <= at.x && FastestTeammateCanIntercept() && std::fabs(ball.y - at.y) <= 5 && at.x - ball.x <= 15))
        return false;
    Vector target = at;
    target.y = WithinTouchLines(ball.y > target.y ? ball.y - 5 : ball.y + 5);
    if (IsMe(n))
        Mem->DebugLog(10, "CorrectPositionToHelpTmBreakaway: go to pos(%.2f,%.2f)", static_cast<double>(target.x),
                      static_cast<double>(target.y));
    MoveOrPredict(n, target, 20, 0, false, "go in CorrectPositionToHelpTmBreakaway");
    return true;
}
