// PositionInfo: where the ball ends, where a kick sends it, and whether it comes within my reach.
#include "utility/MyError.h"
#include "worldmodel/InterceptionQueries.h"
#include "worldmodel/PositionInfo.h"

// BallEndPosition finds where the ball comes to rest or is first reached. With no valid ball
// position it reports an error and returns the origin. A ball whose velocity is known and that is
// not moving ends where it is. Otherwise the result is the interception point of the fastest
// teammate, replaced by the fastest opponent's point only when the opponent needs strictly fewer
// cycles. With no interception found, the end stays at the current position and the cycle count
// stays 1000.
Vector PositionInfo::BallEndPosition(int* cycles)
{
    if (!BallPositionValid()) {
        MyError("BallEndPosition: ball position not valid!");
        return Vector(0, 0);
    }
    Vector end = BallAbsolutePosition();
    if (BallVelocityValid() && !BallMoving())
        return end;

    // Whoever gets there first controls it; a tie goes to us.
    int best = 1000;
    // k and point are output parameters, and both interception queries reuse them; end and best
    // copy them out straight after each success.
    int k = 0;
    Vector point;
    // A player number of 0 is taken to mean nobody, so the interception query is skipped.
    const int teammate = TheInterceptionQueries().FastestToBall(*this, true);
    if (teammate != 0 && TheInterceptionQueries().InterceptionResult(*this, true, teammate, k, point)) {
        end = point;
        best = k;
    }
    const int opponent = TheInterceptionQueries().FastestToBall(*this, false);
    // The comparison is strict, so on equal cycles the teammate's point is kept: a teammate at 5
    // cycles and an opponent at 5 cycles leave end at the teammate's point.
    if (opponent != 0 && TheInterceptionQueries().InterceptionResult(*this, false, opponent, k, point) && best > k) {
        end = point;
        best = k;
    }
    // The pointer is optional, and the early returns above never write it: an invalid or stopped
    // ball leaves *cycles untouched.
    if (cycles != nullptr)
        *cycles = best;
    return end;
}

Vector PositionInfo::PredictBallPositionAfterKick(int cycles, float power, float direction) const
{
    // The missing velocity is only reported, and the prediction still runs with whatever velocity
    // the ball holds.
    if (!BallVelocityValid())
        MyError("Need to know ball velocity for prediction");
    // The kick direction is relative to my body, so the body angle turns it absolute: body 30 and
    // direction -30 give a kick along 0 degrees, with length kick rate times power.
    const Vector kick = VectorFromPolar(BallKickRate() * power, MyBodyAng() + direction);
    return Ball.estimate_future_pos(cycles, kick, Vector(0, 0));
}

Vector PositionInfo::PredictBallPositionWithPendingKick(int cycles) const
{
    // A kick already queued this cycle is folded into the prediction; any other command leaves the
    // ball on its own course.
    if (CurrentCommand->type == CMD_kick)
        return PredictBallPositionAfterKick(cycles, CurrentCommand->power, CurrentCommand->angle);
    return PredictBallPosition(cycles);
}

bool PositionInfo::BallWillBeKickable(int cycles, float power, float buffer) const
{
    if (!MyPosValid() || !BallPositionValid())
        MyError("Can't predict kickable");
    // The ball is predicted with no kick, and my position after the same number of dashes at the
    // given power.
    const Vector ball = PredictBallPosition(cycles);
    const Vector me = PredictOwnPositionAfterDashes(cycles, power, 0);
    // buffer shrinks the kickable radius, so a positive buffer asks for a margin inside it; for
    // example, with an area of 1.0 and a buffer of 0.1, the ball must end within 0.9.
    return Vector::Distance(ball, me) <= MyKickableArea() - buffer;
}

bool PositionInfo::DashCollidesWithBall(float power, float margin) const
{
    const Vector me = PredictOwnPositionAfterDashes(1, power, 0);
    // Only one cycle ahead is checked: the two collide when their centres come within my size plus
    // the ball's size, plus the extra margin.
    return Vector::Distance(me, PredictBallPosition(1)) <= MyPlayerSize() + ball_size + margin;
}
