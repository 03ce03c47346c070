// Formations: the start positions for the set plays.
#include <algorithm>
#include <cmath>

#include "positioning/Formations.h"
#include "runtime/Memory.h"

namespace {

// How far the midfielders step toward the ball's touch line at our kick-ins and corners.
constexpr float kWideStep = 10;

// Sideways moves must not send anyone beyond a touch line.
Vector OnPitch(Vector point)
{
    const float half = Mem->pitch_width / 2;
    point.y = std::clamp(point.y, -half, half);
    return point;
}

} // namespace

Vector Formations::GetMyGoalieFreeKickPosition(int n)
{
    const int role = GetPlayerRole(n);
    if (role == PR_Forward)
        return OnPitch(GetHomePosition(n));
    const Vector back = GetHomePositionForBall(Vector(-30, 0), n);
    if (role == PR_Midfielder)
        return OnPitch(Vector(-18, back.y));
    return OnPitch(back);
}

Vector Formations::GetMyKickInPosition(int n)
{
    const int role = GetPlayerRole(n);
    Vector home = GetHomePosition(n);
    const float line = Mem->TheirOffsideLineX;
    if (role == PR_Forward && home.x > line)
        home.x = line - 1;
    if (role == PR_Midfielder)
        home.y += Mem->BallY() >= 0 ? kWideStep : -kWideStep;
    return OnPitch(home);
}

Vector Formations::GetMyCornerKickPosition(int n)
{
    const int role = GetPlayerRole(n);
    const Vector home = GetHomePosition(n);
    const float by = Mem->BallY();
    if (role == PR_Forward) {
        // The forward on the corner's flank comes inside to meet the cross.
        const int flank = by > 0 ? PS_Right : PS_Left;
        if (GetPlayerSide(n) == flank)
            return OnPitch(Vector(home.x, by >= 0 ? home.y - 5 : home.y + 5));
        return OnPitch(home);
    }
    if (role == PR_Midfielder)
        return OnPitch(Vector(home.x, by >= 0 ? home.y + kWideStep : home.y - kWideStep));
    return OnPitch(Vector(home.x + 5, home.y));
}

Vector Formations::GetMyGoalieKickPosition(int n)
{
    const int role = GetPlayerRole(n);
    if (role == PR_Forward)
        return OnPitch(GetHomePosition(n));
    const float by = Mem->BallY();
    if (role == PR_Midfielder)
        return OnPitch(Vector(-25, GetHomePositionForBall(Vector(-40, by), n).y));
    return OnPitch(Vector(-32, GetHomePositionForBall(Vector(-40, by > 0 ? 10 : -10), n).y));
}

Vector Formations::GetMyFreeKickPosition(int n)
{
    Vector home = GetHomePosition(n);
    const float line = Mem->TheirOffsideLineX;
    if (home.x >= line)
        home.x = line - 1;
    const Vector ball = Mem->BallAbsolutePosition();
    // Near their goal a forward in the ball's lane stands off it, to receive rather than crowd the kicker.
    if (ball.x > 30 && GetPlayerRole(n) == PR_Forward && std::fabs(ball.y) <= std::fabs(home.y) + 4)
        home.y = ball.y >= 0 ? ball.y - 8 : ball.y + 8;
    return OnPitch(home);
}

Vector Formations::GetTheirFreeKickPosition(int n)
{
    const int role = GetPlayerRole(n);
    const Vector ball = Mem->BallAbsolutePosition();
    if ((role == PR_Sweeper || role == PR_Defender) && ball.x < -30) {
        // The backs form the wall line in front of our goal, clear of the ball.
        Vector wall(-37, GetHomePositionForBall(Vector(ball.x, 0), n).y);
        if (Vector::Distance(wall, ball) < 9.5f) {
            const float shift = 11 - std::fabs(wall.y - ball.y);
            wall.y += wall.y >= 0 ? -shift : shift;
        }
        return OnPitch(wall);
    }
    return OnPitch(GetHomePosition(n));
}

Vector Formations::GetTheirGoalKickPosition(int n)
{
    return OnPitch(GetHomePositionForBall(Vector(30, 0), n));
}

Vector Formations::GetTheirCornerKickPosition(int n)
{
    const int role = GetPlayerRole(n);
    if (role == PR_Forward)
        return OnPitch(GetHomePosition(n));
    if (role == PR_Midfielder)
        return OnPitch(Vector(-35, GetHomePositionForBall(Vector(0, 0), n).y));
    return OnPitch(Vector(-43, GetHomePositionForBall(Mem->BallAbsolutePosition(), n).y));
}

Vector Formations::GetTheirKickInPosition(int n)
{
    const int role = GetPlayerRole(n);
    const Vector home = GetHomePosition(n);
    if (role == PR_Forward)
        return OnPitch(home);
    const float bx = Mem->BallX();
    if (bx < -40) {
        if (role == PR_Midfielder)
            return OnPitch(Vector(-30, home.y));
        return OnPitch(Vector(std::max(bx, -48.0f), home.y));
    }
    if (role == PR_Midfielder)
        return OnPitch(Vector(bx > 0 ? home.x : bx, home.y));
    return OnPitch(Vector(bx > 0 ? home.x : home.x - 7, home.y));
}
