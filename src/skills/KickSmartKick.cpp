// Kick: the multi-cycle smart kicks and the requests that carry them over cycles.
#include <cmath>

#include "geometry/Ray.h"
#include "runtime/Memory.h"
#include "skills/Kick.h"
#include "skills/KickModel.h"
#include "utility/MyError.h"
#include "utility/NumericUtils.h"

namespace {

// This is the trace level of every smartkick_safe log line.
constexpr int kTraceLevel = 10;

// A planned kick goes into the pending main command, so that the world
// model predicts the ball under it; nothing is sent from here.
void PlanCommand(const KickCommand& cmd)
{
    // Type, power, angle and time of the pending command are all overwritten. A turn gets power 0,
    // so it does not carry the power of an earlier kick.
    Command& pending = *Mem->CurrentCommand;
    // The set-play kick may have prepared a body turn instead of a kick.
    pending.type = cmd.Kind();
    pending.power = cmd.Kind() == CMD_kick ? cmd.Power() : 0;
    pending.angle = cmd.Angle();
    pending.time = Mem->CurrentTime;
    // An older command's text must not go out under the planned kick.
    pending.text[0] = '\0';
}

// A ball turn inside a safe kick is one step of it, never its end; a turn
// that could not be made left nothing to send, and the kick must not
// pretend that the ball moved.
KickResult Turned(KickResult turn)
{
    // Every other turnball result counts as a step of the kick, so the caller keeps the kick
    // going.
    return turn == KR_NotKickable ? KR_NotKickable : KR_Moved;
}

}  // namespace

// A fresh command on the stack is filled by the chosen kick and then planned or sent. The request
// is recorded in every case, so ContinueKick can repeat it next cycle.
KickResult Kick::SmartKick(float speed, float direction, KickType type, bool planOnly)
{
    KickCommand cmd;
    KickResult result = KR_Error;
    switch (type) {
    case KT_Fast:
        result = fast_kick(speed, direction, cmd);
        break;
    case KT_Safe:
        result = smartkick_safe(speed, direction, cmd, planOnly);
        break;
    case KT_SetPlay:
        result = setplay_kick(speed, direction, cmd);
        break;
    default:
        MyError("Smart Kick - unimplemented kick type");
        break;
    }
    // Error and NotKickable leave the command empty or meaningless, so nothing is planned or sent.
    if (result != KR_Error && result != KR_NotKickable) {
        if (planOnly)
            PlanCommand(cmd);
        else
            ExecuteKickCommand(cmd);
    }
    // The request is recorded even after a failure, because KickInProgress also looks at
    // kick_result.
    RecordRequest(speed, direction, type);
    return result;
}

KickResult Kick::SmartKickToPoint(float speed, const Vector& target, KickType type, bool planOnly)
{
    // The ball-to-target angle is used as the relative direction that SmartKick takes.
    return SmartKick(speed, Mem->AngleFromBallTo(target), type, planOnly);
}

KickResult Kick::SmartKickToGlobalAngle(float speed, float globalDirection, KickType type)
{
    // The global direction becomes body-relative: global 90 with body 30 gives 60.
    return SmartKick(speed, globalDirection - Mem->MyBodyAng(), type, false);
}

void Kick::RecordRequest(float speed, float direction, KickType type)
{
    kick_speed = speed;
    kick_direction = direction;
    kick_type = type;
    kick_time = Mem->CurrentTime;
}

bool Kick::KickInProgress() const
{
    // A kick is in progress only when the ball is kickable now, the last request came in the
    // previous cycle, and that request did not end with KR_Final.
    return Mem->BallKickable(0) && kick_time == Mem->CurrentTime - 1 && kick_result != KR_Final;
}

KickResult Kick::ContinueKick()
{
    return SmartKick(kick_speed, kick_direction, RequestedType(), false);
}

KickResult Kick::fast_kick(float speed, float direction, KickCommand& cmd)
{
    // Starting from an empty command keeps no neck turn or main kind from an earlier use.
    cmd = KickCommand();
    KickForVelocity(speed, direction, cmd);
    // A fast kick always ends in one kick, even when the reached speed falls short.
    kick_result = KR_Final;
    return KR_Final;
}

KickResult Kick::smartkick_safe(float speed, float direction, KickCommand& cmd, bool planOnly)
{
    cmd = KickCommand();
    // This is the speed the kick really gives the ball, which may be less than the speed asked
    // for.
    const float reached = KickForVelocity(speed, direction, cmd);
    const float firstPower = cmd.Power();
    // Planned kicks are only predictions, so only real kicks are traced.
    const bool trace = !planOnly;
    if (trace) {
        const float ballSpeed = Mem->BallVelocityValid() != 0 ? Mem->BallSpeed() : 0;
        TraceLog(kTraceLevel, "smartkick_safe:preinformation - ball speed is %.2f, kick power is %.2f",
                 static_cast<double>(ballSpeed), static_cast<double>(firstPower));
        TraceLog(kTraceLevel, "smartkick_safe:actual speed is %.2f, while requested one is %.2f",
                 static_cast<double>(reached), static_cast<double>(speed));
    }

    const float body = Mem->MyBodyAng();
    const float midDistance = Mem->MyMidKickableDistance();
    KickResult result;
    // One kick is enough when it reaches 1.9 or 99% of the request. For example, a request of 3
    // reaching 2.0 passes, and a request of 1.0 reaching 0.99 passes.
    if (reached >= 1.9f || reached >= 0.99f * speed) {
        // One kick does it, unless the ball would run into me next cycle.
        const Vector ballNext = Mem->BallAbsolutePosition() + VectorFromPolar(reached, body + direction);
        const Vector meNext = Mem->PredictOwnPositionAfterDashes(1, 0, 0);
        if (Vector::Distance(ballNext, meNext) >= Mem->MyPlayerSize() + Mem->ball_size) {
            if (trace)
                TraceLog(kTraceLevel, "smartkick_safe - kicking ball out");
            result = KR_Final;
        } else {
            if (trace)
                TraceLog(kTraceLevel, "smartkick_safe - turning ball, cos during kick out collision may appear");
            // The ball is rolled 30 degrees from its current angle, the shortest way, at mid
            // kickable distance, before it is kicked out.
            result = Turned(turnball(GetNormalizeAngleDeg(Mem->BallAngleFromBody() - 30), TD_Shortest, cmd,
                                     TBM_Safe, midDistance));
        }
    } else if (speed <= 2.0f) {
        // Slow: bring the ball in front of me, then stop it there.
        if (std::fabs(Mem->BallAngleFromBody()) > 5) {
            // The ball is more than 5 degrees off my body, so it is first brought in front of me.
            result = Turned(turnball(0, TD_Direct, cmd, TBM_Safe, midDistance));
        } else {
            stopball(cmd);
            result = KR_Stopped;
        }
    } else {
        // Strong: first put the ball where the kick will run along my
        // kickable area, then speed it up inside it.
        const float place = SafeTurnDirection(direction);
        // This is the ball's global direction from me.
        const float ballDirection = NormalizeAngle360(body + Mem->BallAngleFromBody());
        // The ball is only repositioned when it lies more than 10 degrees from the place and the
        // first kick needs more than 5% of max power.
        if (AbsAngleDifference(body + place, ballDirection) > 10 && firstPower > 0.05f * Mem->maxpower) {
            result = Turned(turnball(GetNormalizeAngleDeg(place), TD_Shortest, cmd, TBM_Safe, midDistance));
            if (trace)
                TraceLog(kTraceLevel, "smartkick_safe: turning ball to angle %.2f, while kick angle is %.2f",
                         static_cast<double>(place), static_cast<double>(direction));
        } else {
            Vector out;
            // The ball is sped up to 80% of the distance to where the kick line leaves my
            // next-cycle kickable area, so it stays inside.
            if (KickOutPoint(direction, out)) {
                KickForVelocity(0.8f * Vector::Distance(out, Mem->BallAbsolutePosition()), direction, cmd);
                result = KR_Moved;
            } else {
                if (trace)
                    TraceLog(kTraceLevel, "smartkick_safe - something's wrong with ball acceleration");
                // With no exit point the kick is ended as final.
                result = KR_Final;
            }
        }
    }
    // The result is stored for KickInProgress in the next cycle.
    kick_result = result;
    return result;
}

KickResult Kick::setplay_kick(float speed, float direction, KickCommand& cmd)
{
    cmd = KickCommand();
    const float reached = KickForVelocity(speed, direction, cmd);
    KickResult result = KR_Final;
    // The threshold is the same as in the safe kick: 2.0 or 99% of the request.
    if (reached < 2.0f && reached < 0.99f * speed) {
        const float ballAngle = Mem->BallAngleFromBody();
        // The ball is already within 5 degrees of my body, so a turn would not raise the rate. The
        // result stays final.
        if (std::fabs(ballAngle) < 5) {
            MyError("setplay_kick::can't kick that hard????");
        } else {
            // Facing the ball raises the kick rate for the next cycle.
            cmd.SetTurn(ballAngle);
            result = KR_Moved;
        }
    }
    kick_result = result;
    return result;
}

float Kick::SafeTurnDirection(float direction) const
{
    const float body = Mem->MyBodyAng();
    const float wanted = NormalizeAngle360(body + direction);
    const float plus = NormalizeAngle360(wanted + 135);
    const float minus = NormalizeAngle360(wanted - 135);

    bool danger = false;
    float dangerDirection = 0;
    // 100 stands for no teamless player, so any seen opponent nearer than 100 becomes the danger.
    float dangerDistance = 100;
    if (Mem->NumTeamlessPlayers() > 0) {
        const Vector at = Mem->ClosestTeamlessPlayerPosition();
        danger = true;
        dangerDirection = (at - Mem->MyPos()).Direction();
        dangerDistance = Mem->DistanceTo(at);
    }
    const int opponent = Mem->ClosestOpponent();
    // An opponent number of 0 means there is no opponent.
    if (opponent != 0 && Mem->OpponentDistance(opponent) < dangerDistance) {
        danger = true;
        dangerDirection = body + Mem->OpponentAngleFromBody(opponent);
        dangerDistance = Mem->OpponentDistance(opponent);
    }

    float chosen;
    if (danger) {
        // The candidates lie 135 degrees either side of the wanted direction. For example, with
        // body 0, direction 0 and danger at 90, minus (225) is 135 degrees away and plus (135)
        // only 45, so minus is chosen and -135 is returned.
        chosen = AbsAngleDifference(minus, dangerDirection) > AbsAngleDifference(plus, dangerDirection) ? minus : plus;
    } else {
        const float ballDirection = NormalizeAngle360(body + Mem->BallAngleFromBody());
        // Without danger, the candidate nearer the ball's current direction is taken, so the ball
        // needs the shortest turn.
        chosen = AbsAngleDifference(plus, ballDirection) < AbsAngleDifference(minus, ballDirection) ? plus : minus;
    }
    return GetNormalizeAngleDeg(chosen - body);
}

bool Kick::KickOutPoint(float direction, Vector& out) const
{
    const Ray path(Mem->BallAbsolutePosition(), static_cast<AngleDeg>(Mem->MyBodyAng() + direction));
    const Vector meNext = Mem->PredictOwnPositionAfterDashes(1, 0, 0);
    Vector first;
    Vector second;
    // The ray from the ball meets my kickable circle around my next position. With two crossings
    // the second one is used.
    switch (path.RayCircleIntersect(Mem->MyKickableArea(), meNext, first, second)) {
    case 1:
        out = first;
        return true;
    case 2:
        out = second;
        return true;
    default:
        return false;
    }
}

float Kick::MaxKickSpeedAtAngle(float direction) const
{
    KickCommand scratch;
    // Asking for twice the maximum ball speed makes KickForVelocity return the best speed one kick
    // can reach in that direction.
    return KickForVelocity(2 * Mem->ball_speed_max, direction, scratch);
}

int Kick::EstimateKickCycles(float speed, float direction) const
{
    // For example, a request of 2.0 that one kick can reach only to 1.5 (below 1.8) needs 3
    // cycles, and a request of 2.5 needs 4.
    if (MaxKickSpeedAtAngle(direction) >= 0.9f * speed)
        return 1;
    return speed < 2.1f ? 3 : 4;
}
