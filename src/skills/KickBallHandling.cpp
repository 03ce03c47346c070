// Kick: the ball-handling kicks: stop the ball, place it beside me, turn it around me.
#include <cmath>

#include "runtime/Memory.h"
#include "skills/Kick.h"
#include "skills/KickModel.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

constexpr int kTraceLevel = 10;

// How far one kick may carry the ball around me: a narrow view sees where
// it goes, a wide one hardly.
float TurnStepLimit()
{
    switch (Mem->CurrentViewWidth) {
    case VW_Narrow:
        return 180;
    case VW_Normal:
        return 50;
    default:
        return 5;
    }
}

// The kick that puts the ball at the point next cycle, seen from me as I move.
float KickBallTo(const Vector& target, KickCommand& cmd, float& needed)
{
    float direction = Mem->AngleFromBallTo(target);
    needed = Vector::Distance(target, Mem->BallAbsolutePosition());
    AddMyVelocity(needed, direction);
    return KickForVelocity(needed, direction, cmd);
}

}  // namespace

float stopball(KickCommand& cmd)
{
    float speed = 0;
    float direction = -Mem->BallAngleFromBody();
    if (Mem->BallVelocityValid() == 0) {
        // Taken as lying still, the ball is played to where I will be.
        TraceLog(kTraceLevel, "stopball::kick then ball vel not valid");
        speed = Mem->BallDistance();
        direction = GetNormalizeAngleDeg((Mem->MyPos() - Mem->BallAbsolutePosition()).Direction() - Mem->MyBodyAng());
    }
    AddMyVelocity(speed, direction);
    return KickForVelocity(speed, direction, cmd);
}

KickResult turnball(float angle, TurnDirection turnDirection, KickCommand& cmd, TurnBallMode mode, float radius)
{
    if (turnDirection == TD_None && mode == TBM_Safe)
        MyError("turnball - turn dir can't be none, if mode is safe");
    cmd = KickCommand();
    NormalizeAngleDeg(angle);
    if (!Mem->BallKickable(0) || Mem->BallPositionValid() == 0)
        return KR_NotKickable;

    const float body = Mem->MyBodyAng();
    const float limit = TurnStepLimit();
    const float ballAngle = Mem->BallAngleFromBody();
    float increasing = angle - ballAngle;
    if (increasing < 0)
        increasing += 360;
    float decreasing = ballAngle - angle;
    if (decreasing < 0)
        decreasing += 360;
    int way = turnDirection;
    if (way == TD_Shortest)
        way = decreasing < increasing ? TD_Decreasing : TD_Increasing;

    float target = body + angle;
    if ((way == TD_Decreasing && decreasing > limit) || (way == TD_Increasing && increasing > limit))
        target = body + ballAngle + way * limit;
    NormalizeAngleDeg(target);

    Vector place = Mem->MyPos() + VectorFromPolar(radius, target);
    float needed = 0;
    const float reached = KickBallTo(place, cmd, needed);

    KickResult result;
    switch (mode) {
    case TBM_Fast:
        result = KR_Final;
        break;
    case TBM_Safe:
        if (reached >= 0.95f * needed && cmd.Power() <= 0.92f * Mem->maxpower) {
            result = KR_Final;
        } else {
            // Out of reach in one kick: first pull the ball in where it lies.
            place = Mem->MyPos() + VectorFromPolar(radius, GetNormalizeAngleDeg(body + ballAngle));
            KickBallTo(place, cmd, needed);
            result = KR_Moved;
        }
        break;
    default:
        MyError("turnball - unimplemented kick mode");
        return KR_Error;
    }

    if (Mem->SightDueThisCycle()) {
        // The neck follows the ball when the sight of this cycle can show it.
        const float seen = Mem->PredictedAngleTo(place);
        if (std::fabs(GetNormalizeAngleDeg(Mem->MyNeckRelAng() - seen)) >= 1 &&
            Mem->CanFaceAngleFromBodyWithNeck(seen))
            cmd.SetTurnNeck(GetNormalizeAngleDeg(seen - Mem->MyNeckRelAng()));
    }
    return result;
}

int Kick::ExecuteStopBall()
{
    KickCommand cmd;
    stopball(cmd);
    ExecuteKickCommand(cmd);
    return 1;
}

bool Kick::PlaceBallCommand(const Vector& target, KickCommand& cmd) const
{
    float needed = 0;
    const float reached = KickBallTo(target, cmd, needed);
    return 0.95f * needed <= reached && reached <= 1.05f * needed;
}

bool Kick::MoveBallToPoint(const Vector& target)
{
    KickCommand cmd;
    if (!PlaceBallCommand(target, cmd))
        return false;
    ExecuteKickCommand(cmd);
    return true;
}

KickResult Kick::TurnBallNow(float angle, TurnDirection turnDirection, TurnBallMode mode, float radius)
{
    KickCommand cmd;
    const KickResult result = turnball(angle, turnDirection, cmd, mode, radius);
    if (result != KR_Error && result != KR_NotKickable)
        ExecuteKickCommand(cmd);
    return result;
}
