// ActionInfo: meeting the ball on its path, and the kick speed that reaches a point.
#include <cmath>

#include "geometry/Intersections.h"
#include "skills/ActionInfo.h"
#include "utility/MyError.h"

// Returns 1 with point and cycles set, or 0 when the chosen point does not lie ahead of the ball
// on both axes; cycles is the ball's fractional travel time to point, and 0 on a 0 return.
int ActionInfo::ComputeBallPathInterception(Vector& point, float& cycles, const Vector& player,
                                            const Vector& ballPos, const Vector& ballVel) const
{
    // Both components under 0.001 count as a still ball, which is met where it lies at once.
    if (std::fabs(ballVel.x) < 0.001f && std::fabs(ballVel.y) < 0.001f) {
        point = ballPos;
        cycles = 0;
        return 1;
    }

    const Ray path(ballPos, ballVel);
    // The path's point nearest the player, then pulled back into the pitch along the path's own
    // line so that it stays on the path.
    point = path.ClosestPointTo(player);
    const Rectangle field(Vector(0, 0), Vector(pitch_length, pitch_width));
    point = ClipToRectangleAlongLine(point, field, Line(path));

    // Where my body line crosses the path: near enough, I need not turn.
    Vector crossing;
    const Ray body(MyPos(), MyBodyAng());
    // The crossing replaces the nearest point only when it lies within no_turn_max_dist_diff of
    // it.
    if (path.IntersectRay(body, crossing) && Vector::Distance(crossing, point) < no_turn_max_dist_diff) {
        TraceLog(50, "BPI: using no turn interception, old: (%.1f, %.1f) new: (%.1f, %.1f)",
                 static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(crossing.x),
                 static_cast<double>(crossing.y));
        point = crossing;
    }

    cycles = 0;
    const Vector toPoint = point - ballPos;
    // Each axis of toPoint must have the sign of the ball's velocity: ballVel.x = 0 with toPoint.x
    // = 0.5 returns 0, and so does a point equal to ballPos when ballVel.x > 0.
    if ((ballVel.x > 0 && toPoint.x <= 0) || (ballVel.x <= 0 && toPoint.x > 0))
        return 0;
    if ((ballVel.y > 0 && toPoint.y <= 0) || (ballVel.y <= 0 && toPoint.y > 0))
        return 0;

    const float speed = ballVel.Length();
    const float distance = toPoint.Length();
    // The ball covers speed * (1 - ball_decay^n) / (1 - ball_decay) in n cycles, so ball_decay^n =
    // left; e.g. speed 2, ball_decay 0.94 and distance 10 give left 0.7 and cycles about 5.76.
    const float left = 1 - distance * (1 - ball_decay) / speed;
    if (left <= 0) {
        // The ball stops short (or, at 0, only after forever): meet it where it comes to rest.
        point = ballPos + toPoint / distance * (speed / (1 - ball_decay));
        cycles = static_cast<float>(half_time);
    } else {
        cycles = std::log(left) / std::log(ball_decay);
    }
    return 1;
}

// A zero end speed needs the speed whose whole roll, v / (1 - ball_decay), equals the distance:
// distance 10 at ball_decay 0.94 gives 0.6.
float ActionInfo::InitialBallSpeedToPoint(const Vector& point, float endSpeed) const
{
    const float distance = Vector::Distance(point, MyPos());
    if (endSpeed < 0.001f)
        return distance * (1 - ball_decay);
    // The ball's motion run backwards: from endSpeed it grows by 1 / ball_decay per cycle.
    const float growth = 1 / ball_decay;
    // SolveForSumGeomSeries gives the cycles that backward series needs to cover distance, and the
    // start speed is endSpeed grown over that many cycles.
    const float cycles = SolveForSumGeomSeries(endSpeed, growth, distance);
    return endSpeed * std::pow(growth, cycles);
}

// Recomputes at most once per CurrentTime; both flags are cleared first, so an early error return
// leaves the info invalid and unreachable.
void ActionInfo::UpdateBallPathInterception()
{
    if (ballPathTime == CurrentTime)
        return;
    ballPathTime = CurrentTime;
    ballPathValid = false;
    ballPathReachable = false;

    if (!MyPosValid()) {
        MyError("Can't intercept if I don't know where I am");
        return;
    }
    if (!BallPositionValid()) {
        MyError("Can't get to ball path if I don't know where it is");
        return;
    }
    ballPathValid = true;
    // With the ball already kickable, the point is my own position at zero distance and zero
    // cycles.
    if (BallKickable(0)) {
        ballPathReachable = true;
        ballPathDistance = 0;
        ballPathPoint = MyPos();
        ballPathCycles = 0;
        return;
    }
    // Without a known velocity the ball is treated as still and met where it lies.
    if (!BallVelocityValid()) {
        ballPathReachable = true;
        ballPathDistance = DistanceTo(BallAbsolutePosition());
        ballPathPoint = BallAbsolutePosition();
        ballPathCycles = 0;
        return;
    }
    ballPathReachable = ComputeBallPathInterception(ballPathPoint, ballPathCycles, MyPos(), BallAbsolutePosition(),
                                                    BallAbsoluteVelocity()) != 0;
    // On a 0 result ballPathDistance keeps its earlier value.
    if (ballPathReachable)
        ballPathDistance = Vector::Distance(ballPathPoint, MyPos());
}

// Each accessor refreshes the cached info first; on bad info it logs an error but still returns
// the stored value.
Vector ActionInfo::BallPathInterceptionPoint()
{
    UpdateBallPathInterception();
    if (!ballPathValid)
        MyError("Calling BallPathInterceptionPoint when info not valid?");
    return ballPathPoint;
}

bool ActionInfo::BallPathInterceptionAmIThere(float distance)
{
    UpdateBallPathInterception();
    if (!ballPathValid)
        MyError("Calling BallPathInterceptionAmIThere when info not valid");
    return ballPathReachable && ballPathDistance <= distance;
}

float ActionInfo::BallPathInterceptionDistance()
{
    UpdateBallPathInterception();
    if (!ballPathReachable)
        MyError("Calling BallPathInterceptionDistance when I can't get get there");
    return ballPathDistance;
}

int ActionInfo::BallPathInterceptionCyclesForBall()
{
    UpdateBallPathInterception();
    if (!ballPathReachable)
        MyError("Calling BallPathInterceptionCyclesForBall when I can't get get there");
    // Fractional cycles round up, so 5.76 gives 6.
    return static_cast<int>(std::ceil(ballPathCycles));
}

// True when the run predicted over the ball's cycles at power covers at least my distance to the
// point; it turns first only when the turn exceeds max_go_to_point_angle_err. Only distances are
// compared, not where the run ends.
bool ActionInfo::BallPathInterceptionInTime(float power)
{
    const Vector point = BallPathInterceptionPoint();
    const int cycles = BallPathInterceptionCyclesForBall();
    const float turn = GetNormalizeAngleDeg((point - MyPos()).Direction() - MyBodyAng());
    const bool turnFirst = std::fabs(turn) > max_go_to_point_angle_err;
    const Vector reached = PredictOwnPositionAfterDashes(turnFirst ? turn : 0, cycles, power, turnFirst, 0);
    return Vector::Distance(reached, MyPos()) >= Vector::Distance(point, MyPos());
}
