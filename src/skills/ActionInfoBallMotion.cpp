// ActionInfo: the ball's decaying motion: series sums, states after n cycles, cycles to a distance.
#include <cmath>

#include "skills/ActionInfo.h"

// decaySeries[n] = 1 + d + ... + d^(n-1), the factor that turns a start velocity into n cycles of
// travel; for d = 0.94 the table starts 0, 1, 1.94.
void ActionInfo::RefreshBallDecayTables()
{
    const float d = ball_decay;
    decaySeriesFor = d;
    float term = 1.0f;
    float sum = 0.0f;
    for (int n = 0; n < kDecaySeriesRoom; ++n) {
        decaySeries[n] = sum;
        sum += term;
        term *= d;
    }
    oneMinusDecay = 1.0f - d;
    // The logarithm is taken only for 0 < d < 1; otherwise both derived values stay 0, which
    // BallCyclesToDistance treats as never arriving.
    const float logDecay = (d > 0 && d < 1) ? std::log(d) : 0.0f;
    invLogDecay = logDecay != 0 ? 1.0f / logDecay : 0.0f;
    ballTimeSlope = logDecay != 0 ? (d - 1.0f) / logDecay : 0.0f;
}

float ActionInfo::BallDecaySeriesSum(int n)
{
    if (decaySeriesFor != ball_decay)
        RefreshBallDecayTables();
    if (n <= 0)
        return 0;
    if (n < kDecaySeriesRoom)
        return decaySeries[n];
    // Past the table, the closed form (1 - d^n)/(1 - d) is used; a decay of 1 gives plain n.
    if (oneMinusDecay == 0)
        return static_cast<float>(n);
    return (1.0f - std::pow(ball_decay, static_cast<float>(n))) / oneMinusDecay;
}

void ActionInfo::BallStateAfterCycles(int n, const Vector& ballPos, const Vector& ballVel, Vector& outPos,
                                      Vector* outVel)
{
    outPos = ballPos + ballVel * BallDecaySeriesSum(n);
    if (outVel != nullptr)
        *outVel = n <= 0 ? ballVel : ballVel * std::pow(ball_decay, static_cast<float>(n));
}

float ActionInfo::BallCyclesToDistance(float s, float u)
{
    if (decaySeriesFor != ball_decay)
        RefreshBallDecayTables();
    if (u <= 0 || invLogDecay == 0)
        return s <= 0 ? 0.0f : kNeverCycles;
    // Solves s = u(1 - d^t)/(1 - d) for t. With u = 2, d = 0.94 and s = 10, inner is 0.7 and t =
    // log 0.7 / log 0.94 ≈ 5.76. An inner value of 0 or less means the ball's whole travel, u/(1 -
    // d), falls short of s.
    const float inner = 1.0f - s * oneMinusDecay / u;
    if (inner <= 0)
        return kNeverCycles;
    return std::log(inner) * invLogDecay;
}
