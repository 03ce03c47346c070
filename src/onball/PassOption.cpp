/*
 * Fills, checks and traces one pass option. Set writes everything but the congestion and stamps
 * the current time. IsValidNow accepts the option only in that same cycle, for a nonzero receiver
 * and a speed in (0, ball_speed_max].
 */
#include "onball/PassOption.h"

#include "runtime/Memory.h"

void PassOption::Reset()
{
    *this = PassOption();
    // After the reset, a few defaults are overridden: the receive point goes to x 52, the speed to
    // 1 and both cycle counts to 0. The receiver stays 0, so IsValidNow is false for this option.
    receivePoint_ = Vector(52, 0);
    speed_ = 1.0f;
    receiverCycles_ = 0;
    opponentCycles_ = 0;
}

void PassOption::Set(int receiver, float receiverCycles, float confidence, const Vector& receivePoint, float speed,
                     int opponent, float opponentCycles, float priority)
{
    receiver_ = receiver;
    receiverCycles_ = receiverCycles;
    confidence_ = confidence;
    receivePoint_ = receivePoint;
    speed_ = speed;
    opponent_ = opponent;
    opponentCycles_ = opponentCycles;
    priority_ = priority;
    time_ = Mem->CurrentTime;
}

bool PassOption::IsValidNow() const
{
    return time_ == Mem->CurrentTime && receiver_ != 0 && speed_ > 0 && speed_ <= Mem->ball_speed_max;
}

void PassOption::Print(int level) const
{
    // Every value goes through a %f format, integers included, so each is cast to double for the
    // log call.
    Mem->DebugLog(level,
                  "angle %.2f recv_p (%.2f,%.2f) recv %.0f cycles %.2f opp %.0f cycles %.2f conf %.2f speed %.2f "
                  "priority %.8f congest %.9f",
                  static_cast<double>(Mem->AbsoluteAngleTo(receivePoint_)), static_cast<double>(receivePoint_.x),
                  static_cast<double>(receivePoint_.y), static_cast<double>(receiver_),
                  static_cast<double>(receiverCycles_), static_cast<double>(opponent_),
                  static_cast<double>(opponentCycles_), static_cast<double>(confidence_),
                  static_cast<double>(speed_), static_cast<double>(priority_), static_cast<double>(congestion_));
}
