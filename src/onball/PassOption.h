#ifndef QUORVANE_ONBALL_PASSOPTION_H
#define QUORVANE_ONBALL_PASSOPTION_H

#include "geometry/Vector.h"
#include "utility/Time.h"

// One evaluated pass: to whom, where, how hard, who would get to the ball
// first, and how the receive point scores. Cycle counts of 1000 mean
// nobody gets there.
class PassOption {
public:
    PassOption() = default;

    // The empty last-hope option.
    void Reset();
    // Everything but the congestion, stamped with the current time.
    void Set(int receiver, float receiverCycles, float confidence, const Vector& receivePoint, float speed,
             int opponent, float opponentCycles, float priority);
    void SetCongestion(float congestion) { congestion_ = congestion; }

    // Made this cycle for a teammate, with a speed the ball can be kicked at.
    bool IsValidNow() const;
    // One trace line at the given level.
    void Print(int level) const;

    int Receiver() const { return receiver_; }
    const Vector& ReceivePoint() const { return receivePoint_; }
    float Speed() const { return speed_; }
    float ReceiverCycles() const { return receiverCycles_; }
    int Opponent() const { return opponent_; }
    float OpponentCycles() const { return opponentCycles_; }
    float Confidence() const { return confidence_; }
    const ::Time& Time() const { return time_; }
    float Priority() const { return priority_; }
    float Congestion() const { return congestion_; }

private:
    int receiver_ = 0;
    Vector receivePoint_{52.5f, 0};
    float speed_ = 2.0f;
    float receiverCycles_ = 1000;
    int opponent_ = 0;
    float opponentCycles_ = 1000;
    float confidence_ = 0;
    ::Time time_{-1, 0};
    float priority_ = 0;
    float congestion_ = 0;
};

#endif
