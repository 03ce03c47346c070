// Pass: the evaluation of one option (kick speed, cycles, confidence, congestion, priority).
#include <algorithm>
#include <cmath>

#include "geometry/Intersections.h"
#include "onball/Pass.h"
#include "onball/ShootPassTables.h"
#include "onball/TeammatePrediction.h"
#include "runtime/Memory.h"
#include "utility/NumericUtils.h"

namespace PassSkills {
namespace newPass {

// PowerTable[i] becomes ball_decay to the i-th power for i from 0 to 49; PassSpeed reads it, and
// every entry is 0 until this runs.
void Pass::InitPowerTable()
{
    PowerTable[0] = 1;
    for (int i = 1; i < kPowers; ++i)
        PowerTable[i] = PowerTable[i - 1] * Mem->ball_decay;
}

float Pass::KickSpeedForEndSpeed(const Vector& to, float endSpeed) const
{
    const Memory& m = *Mem;
    const float distance = Vector::Distance(m.BallAbsolutePosition(), to);
    // With a decay of 0.94, an end speed of 1.5 and 20 m, this gives 1.41 + 1.2 = 2.61, then the
    // cap at ball_speed_max applies.
    const float speed = endSpeed * m.ball_decay + (1 - m.ball_decay) * distance;
    return std::min(speed, m.ball_speed_max);
}

int Pass::CyclesToPoint(int n, char side, const Vector& point) const
{
    const Memory& m = *Mem;
    if (m.PlayerPositionValid(side, n) == 0)
        return kNever;
    const Vector at = m.PlayerAbsolutePosition(side, n);
    const float distance = Vector::Distance(at, point);
    if (distance < 0.5f)
        return 0;
    // Extra cycles: 1 by default and when the body angle is unknown, 2 for a turn above 20
    // degrees, 3 from 100; 5 m at a top speed of 1 with a 30-degree turn gives 5 + 2 = 7.
    int extra = 1;
    if (m.PlayerBodyAngleValid(side, n) != 0) {
        const float turn = AngleDiff(m.PlayerAbsoluteBodyAngle(side, n), (point - at).Direction());
        if (turn >= 100)
            extra = 3;
        else if (turn > 20)
            extra = 2;
    }
    return static_cast<int>(std::ceil(distance / m.player_speed_max)) + extra;
}

// A ball kicked at v covers v(1 - decay^k)/(1 - decay) in k cycles, so `meeting` covers the
// distance in k cycles; the answer is the lower of that and the end-speed bound. With a decay of
// 0.94, 10 m and k = 5, this is 0.6 / 0.266, about 2.26.
float Pass::PassSpeed(int n, const Vector& to, float endSpeed, int* ballCycles)
{
    Memory& m = *Mem;
    if (!decayCached) {
        oneMinusDecay = 1 - m.ball_decay;
        decayCached = true;
    }
    const float distance = Vector::Distance(m.BallAbsolutePosition(), to);
    const float arriving = KickSpeedForEndSpeed(to, endSpeed);
    const int receiver = CyclesToPoint(n, m.MySide, to);
    // The ball arrives one cycle after him.
    const int k = receiver <= 0 ? 2 : std::min(receiver + 1, kPowers - 1);
    const float meeting = distance * oneMinusDecay / (1 - PowerTable[k]);
    const float speed = std::min(meeting, arriving);
    if (ballCycles != nullptr) {
        const float cycles = m.BallCyclesToDistance(distance, speed);
        *ballCycles = cycles >= kNever ? kNever : static_cast<int>(cycles + 0.5f);
    }
    return speed;
}

float Pass::Sigmoid(float receiverCycles, float opponentCycles)
{
    return ShootPassTables::Sigmoid(receiverCycles, opponentCycles);
}

float Pass::EvaluatePass(int n, const Vector& from, const Vector& to, float& speed, int& receiverCycles,
                         int& opponent, int& opponentCycles)
{
    Memory& m = *Mem;
    float endSpeed = EndSpeed;
    const Vector target = ReceiverTarget(n);
    // A long pass straight at him may arrive faster.
    if (AngleDiff((to - from).Direction(), m.AbsoluteAngleTo(target)) <= 1 && Vector::Distance(from, to) > 10)
        endSpeed = DirectEndSpeed;
    speed = PassSpeed(n, to, endSpeed, &receiverCycles);

    // The kick direction is taken from the ball whatever `from` is. Each opponent's stored state
    // takes this velocity, only an answer of 1 counts, and the fewest cycles win.
    const Vector kicked = VectorFromPolar(speed, (to - m.BallAbsolutePosition()).Direction());
    opponent = 0;
    opponentCycles = kNever;
    InterceptInfo result;
    for (int o : Opponents) {
        InterceptProblem& state = OpponentStates[o - 1];
        state.ballVel = kicked;
        if (m.InterceptionByNewton(m.TheirSide, o, result, state) == 1 && result.numCyc < opponentCycles) {
            opponentCycles = result.numCyc;
            opponent = o;
        }
    }
    // When no opponent can intercept, opponentCycles stays kNever.
    return Sigmoid(static_cast<float>(receiverCycles), static_cast<float>(opponentCycles));
}

float Pass::FillPassOption(const Vector& from, const Vector& to, int n, PassOption& option)
{
    float speed = Mem->ball_speed_max;
    int receiverCycles = kNever;
    int opponent = 0;
    int opponentCycles = kNever;
    const float confidence = EvaluatePass(n, from, to, speed, receiverCycles, opponent, opponentCycles);
    option.Set(n, static_cast<float>(receiverCycles), confidence, to, speed, opponent,
               static_cast<float>(opponentCycles), PassPriority(to));
    option.SetCongestion(PassCongestion(to));
    return confidence;
}

// Sums 1/d² over opponents within 15 m, with d floored at 0.1 m, and scales by 500: one opponent 1
// m away gives 0.002, one at 0.1 m or closer gives 0.2, and five that close reach the cap of 1.
float Pass::PassCongestion(const Vector& point) const
{
    constexpr float kReach = 15;
    constexpr float kNearest = 0.1f;
    constexpr float kFull = 500;
    const Memory& m = *Mem;
    float sum = 0;
    for (int o : Opponents) {
        const float distance = Vector::Distance(point, m.OpponentAbsolutePosition(o));
        if (distance <= kReach) {
            const float d = std::max(distance, kNearest);
            sum += 1 / (d * d);
        }
    }
    return sum < kFull ? sum / kFull : 1.0f;
}

}  // namespace newPass
}  // namespace PassSkills

float PassPriority(const Vector& point)
{
    // At (54, 0) this gives 1, at (-54, 0) it gives 0, and at (20, 10) about 1 - 35.4 / 108 =
    // 0.67.
    return 1 - Vector::Distance(point, Vector(54, 0)) / 108;
}

// Only opponents with a known position lying between the points count; the lowest table answer and
// its opponent are kept, and the kick speed the tables pick is dropped.
float PassConfBetweenPoints(const Vector& from, const Vector& to, int& opponent)
{
    const Memory& m = *Mem;
    float best = 1.0f;
    opponent = 0;
    for (int p = 1; p <= PassSkills::newPass::Pass::kTeam; ++p) {
        if (m.OpponentPositionValid(p) == 0 || !InBetween(m.OpponentAbsolutePosition(p), from, to))
            continue;
        const KickTables& tables =
            p == m.TheirGoalieNumber ? TheShootPassTables.shootTables : TheShootPassTables.passTables;
        float speed = 0;
        const float value = SelectKickSpeedByNetwork(tables, p, from, to, 0.8f, speed);
        if (value < best) {
            best = value;
            opponent = p;
        }
    }
    return best;
}
