#ifndef QUORVANE_ONBALL_PASS_H
#define QUORVANE_ONBALL_PASS_H

#include <array>
#include <vector>

#include "geometry/Vector.h"
#include "onball/PassOption.h"
#include "skills/InterceptProblem.h"
#include "skills/Kick.h"

namespace PassSkills {
namespace newPass {

// The pass part of the on-ball decision: once per cycle with the ball it
// picks the teammates worth passing to, evaluates a pass straight to each
// and into the space around him, and keeps the passes the opponents are
// unlikely to reach first; then it kicks the one the decision chooses.
// Positions are global; angles are degrees.
class Pass : public virtual Kick {
public:
    static constexpr int kTeam = 11;
    static constexpr int kPowers = 50;
    static constexpr int kMaxLeadPoints = 32;
    // Receivers times (one direct pass and every lead point).
    static constexpr int kMaxOptions = 10 * (1 + kMaxLeadPoints);
    // Cycles of a player who cannot get there.
    static constexpr int kNever = 1000;
    // A pass into space needs the opponent a cycle later than the ball
    // wherever I am; only the direct passes take an even chance near their goal.
    static constexpr float kLeadPassConfidence = 0.5001f;

    using LeadPointList = std::array<Vector, kMaxLeadPoints>;

    Pass();

    // ---- Choice (once per cycle with the ball) ----
    void ChoosePass();
    // Kicks for the option at once; the kick skill's result.
    int ExecutePass(PassOption option);

    bool IsPotentialReceiver(int n);
    // He stands well behind me but his target lies in their penalty area.
    bool IsUsefulBackReceiver(int n);
    bool IsOpponentKnown(int n) const;
    // Fills Receivers and Opponents; whether anybody can receive.
    bool CollectPlayers();
    // I have looked in that global direction and 15 degrees beside it lately.
    bool DirectionWatched(float angle) const;
    void EvaluateDirectPasses();
    // The points around the receiver's point b, for a pass from a; answers how many.
    int LeadPoints(const Vector& a, const Vector& b, LeadPointList& out) const;
    void EvaluateLeadPasses();
    void StorePassOption(const PassOption& option);
    // Forward: into their penalty area, or not 4 m behind me.
    static void StoreForwardOrBackward(const PassOption& option, std::vector<PassOption>& forward,
                                       std::vector<PassOption>& backward);
    // Where a pass to teammate n should go: his lead point when he stands
    // in their penalty area, else where he is taken to be.
    Vector ReceiverTarget(int n);
    float GetMaxPassDistance() const { return MaxPassDist; }

    // ---- Evaluation of one option ----
    void InitPowerTable();
    float KickSpeedForEndSpeed(const Vector& to, float endSpeed) const;
    // Cycles player n of that side needs to reach the point; kNever when unknown.
    int CyclesToPoint(int n, char side, const Vector& point) const;
    // The kick speed that meets teammate n at the point, arriving at no
    // more than endSpeed; the ball's cycles there when asked for (0 for a
    // point at the ball, kNever when the ball cannot get there).
    float PassSpeed(int n, const Vector& to, float endSpeed, int* ballCycles = nullptr);
    static float Sigmoid(float receiverCycles, float opponentCycles);
    // The confidence of a pass from `from` to `to` for teammate n.
    float EvaluatePass(int n, const Vector& from, const Vector& to, float& speed, int& receiverCycles, int& opponent,
                       int& opponentCycles);
    // Evaluates the pass into `option` and answers its confidence.
    float FillPassOption(const Vector& from, const Vector& to, int n, PassOption& option);
    // 0 (nobody within 15 m of the point) to 1.
    float PassCongestion(const Vector& point) const;

    // ---- State kept between decisions: the tunings, then the opponents,
    // receivers and options of the last evaluation ----
    float MinPassConfidence = 0.5001f;
    float MinPassDist = 2.0f;
    float MaxPassDist = 25.0f;
    float MinReceiverConf = 0.95f;
    float MinAttention = 0.74f;
    float MinSideAttention = 0.69f;
    float SideAttentionAngle = 15.0f;
    float EndSpeed = 1.5f;
    float DirectEndSpeed = 2.0f;
    std::vector<int> Opponents;
    std::array<InterceptProblem, kTeam> OpponentStates;  // opponent n at n - 1
    std::vector<int> Receivers;
    std::vector<PassOption> ForwardOptions;
    // Filled only by the older pass's StorePassOptionB.
    std::vector<PassOption> ForwardOptionsB;
    std::vector<PassOption> BackwardOptions;
    std::vector<PassOption> BackwardOptionsB;
    PassOption LastHopeOption;
    std::array<float, kPowers> PowerTable{};

private:
    // Evaluates the pass to s for receiver r, then draws it, and stores and
    // prints it when its confidence reaches leastConfidence.
    void TryPass(const Vector& s, int r, float leastConfidence);
    void ChooseLastHope();
    // The point the receiver's pass aims at: his target plus one cycle of his motion.
    Vector PassAimPoint(int r);
    bool LeadPointWatched(const Vector& a, const Vector& s) const;

    PassOption working;
    bool decayCached = false;
    float oneMinusDecay = 0;
};

}  // namespace newPass
}  // namespace PassSkills

// The kick of a pass: one fast kick with their goalie near the ball or an
// opponent close to it, else the safe kick.
KickType PassKickType();
// 1 at the point 1.5 m behind the middle of their goal line, falling with
// the distance from it.
float PassPriority(const Vector& point);
// The chance that a ball kicked from `from` to `to` gets past every opponent
// whose foot point lies on the way (1 with nobody there), judged on the
// shot tables for their goalie and the pass tables otherwise; opponent
// receives the one who limits it most, 0 for nobody.
float PassConfBetweenPoints(const Vector& from, const Vector& to, int& opponent);

#endif
