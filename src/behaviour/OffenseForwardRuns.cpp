// Offense: the forwards' runs to their offside line and into the gaps of their defence.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "behaviour/Offense.h"
#include "runtime/Memory.h"
#include "skills/ScanFace.h"
#include "skills/VisualControl.h"
#include "skills/VisualRequest.h"
#include "worldmodel/ViewMode.h"

int Offense::fast_attack(int n)
{
    const Vector predicted = GetTeammatePosition(n);
    const Vector ball = Mem->BallAbsolutePosition();
    // Only players with a role above midfielder whose predicted x is at or behind the ball take
    // part.
    if (GetPlayerRole(n) <= PR_Midfielder || predicted.x > ball.x)
        return 0;

    float y = predicted.y;
    // Past x 30 a centre player who strays more than 7 from his home for the ball takes his home
    // for the ball moved to y 0; a wing forward goes to y 7 on his side, the left one to -7.
    if (ball.x > 30) {
        const int side = GetPlayerSide(n);
        if (side == PS_Centre) {
            if (std::fabs(y - GetHomePositionForBall(ball, n).y) > 7)
                y = GetHomePositionForBall(Vector(ball.x, 0), n).y;
        } else if (GetPlayerRole(n) == PR_Forward) {
            y = side == PS_Left ? -7.0f : 7.0f;
        }
    }
    // Out of the carrier's lane, so that he can pass.
    if (std::fabs(ball.y - y) < 6)
        y = y > ball.y ? ball.y + 6 : ball.y - 6;
    // One metre behind their offside line, so the run stays onside.
    const Vector target(Mem->TheirOffsideLineX - 1, WithinTouchLines(y));

    if (!IsMe(n)) {
        decision = PositioningDecision(PositioningDecision::kGoToPoint, target, 15, Mem->maxpower,
                                       "go in fast attack");
        return 2;
    }
    Mem->DebugLog(50, "fast_attack: new pos: (%.2f,%.2f)", static_cast<double>(target.x),
                  static_cast<double>(target.y));
    if (MoveToPos(target, 15, 0, false))
        return 2;
    face_only_body_to_ball();
    return 1;
}

bool Offense::PositioningOnOpponentDefenseLine(int n)
{
    const bool me = IsMe(n);
    const Vector ball = Mem->BallAbsolutePosition();
    if (GetPlayerRole(n) != PR_Forward || Mem->TheirOffsideLineX - ball.x > 15 ||
        (me && Mem->MyStamina() < 0.8f * Mem->stamina_max))
        return false;

    const float lineX = Mem->TheirOffsideLineX - 1;
    const float half = Mem->pitch_width / 2;
    // The y values that bound the gaps: their defenders on the line, the
    // touch lines and a space kept around the ball.
    std::array<float, 2 * kTeamSize> ys{};
    int count = 0;
    for (int i = 1; i <= kTeamSize; ++i) {
        const float conf = Mem->OpponentPositionValid(i);
        // Only opponents seen with confidence 0.7 or more and within 7 metres of the line in x
        // bound a gap.
        if (conf < 0.7f || std::fabs(Mem->OpponentX(i) - lineX) > 7)
            continue;
        if (me)
            Mem->DebugLog(50, "PositioningOnOpponentDefenseLine:add opp %.0f with conf %.2f (y=%.2f)",
                          static_cast<double>(i), static_cast<double>(conf), static_cast<double>(Mem->OpponentY(i)));
        ys[count++] = Mem->OpponentY(i);
    }
    ys[count++] = half;
    ys[count++] = -half;
    // Each ball mark is added only when it lies at least 5 metres inside its touch line.
    if (ball.y < half - 5)
        ys[count++] = ball.y + 5;
    if (ball.y > -half + 5)
        ys[count++] = ball.y - 5;
    // A descending sort makes each neighbouring pair one gap, with y1 the upper bound and y2 the
    // lower.
    std::sort(ys.begin(), ys.begin() + count, std::greater<float>());

    const float homeY = GetHomePosition(n).y;
    bool found = false;
    float bestPriority = 0;
    float bestY = 0;
    for (int k = 0; k + 1 < count; ++k) {
        const float y1 = ys[k];
        const float y2 = ys[k + 1];
        const float width = y1 - y2;
        const Vector middle(lineX, (y1 + y2) / 2);
        // A gap is dropped when its bounds lie more than 30 metres from my home in total, when it
        // is narrower than 4, when another forward is closer to its middle, or when its middle is
        // more than 25 from the ball's y.
        if (std::fabs(y1 - homeY) + std::fabs(y2 - homeY) > 30 || width < 4 ||
            ClosestTeammateToPoint(PR_Forward, PS_All, middle) != n || std::fabs(ball.y - middle.y) > 25)
            continue;
        const float way = Mem->TeammateDistanceTo(n, middle) + Vector::Distance(middle, ball);
        // Wide gaps on a short way are preferred: width 10 over 20 metres of run and pass gives
        // 0.5; the 0.01 floor keeps a zero way from dividing by zero.
        const float priority = width / std::max(way, 0.01f);
        // The gap that holds the ball is kept for the carrier, not for a forward.
        if (ball.y > y2 && ball.y < y1) {
            if (me)
                Mem->DebugLog(50, "Ignore (%.2f,%.2f) with priority %.2f becouse ball is where",
                              static_cast<double>(middle.x), static_cast<double>(middle.y),
                              static_cast<double>(priority));
            continue;
        }
        if (me)
            Mem->DebugLog(50, "Add y=%.2f with priority %.2f", static_cast<double>(middle.y),
                          static_cast<double>(priority));
        // Gaps come from the top down: on a tie the upper one stays.
        if (!found || priority > bestPriority) {
            found = true;
            bestPriority = priority;
            bestY = middle.y;
        }
    }
    if (!found)
        return false;

    const float myY = PlayerPos(n).y;
    if (std::fabs(myY - ball.y) < 5)
        bestY = myY > ball.y ? ball.y + 5 : ball.y - 5;
    // Clamped one metre inside the touch lines after every shift.
    bestY = std::clamp(bestY, -half + 1, half - 1);
    const Vector target(lineX, bestY);

    if (!me) {
        decision = PositioningDecision(PositioningDecision::kGoToPoint, target, 20, Mem->maxpower,
                                       "go to free pos in defense line");
        return true;
    }
    Mem->DebugLog(10, "Go to pos(%.2f,%.2f) with priority %.2f", static_cast<double>(target.x),
                  static_cast<double>(target.y), static_cast<double>(bestPriority));
    const float power = std::min(Mem->maxpower, (0.1f + Mem->MyStamina() / Mem->stamina_max) * Mem->maxpower);
    MoveToPos(target, 20, 3, false, power);
    // Watch the defenders on both sides of the gap.
    TheVisualControl.RequestSeePosition(Vector(lineX, Mem->MyY() > 0 ? -half : half), 3, 10, WithoutTurn,
                                        VW_Unknown);
    if (std::fabs(Mem->MyY()) < 20)
        TheVisualControl.RequestSeePosition(Vector(lineX, Mem->MyY() > 0 ? half : -half), 3, 10, WithoutTurn,
                                            VW_Unknown);
    return true;
}
