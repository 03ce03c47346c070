#ifndef QUORVANE_UNCALLED_OLDERPASS_H
#define QUORVANE_UNCALLED_OLDERPASS_H

#include <array>
#include <vector>

#include "geometry/Vector.h"
#include "onball/PassOption.h"

// An older way of choosing a pass, kept beside the pass choice the on-ball
// decision uses: one option straight to each teammate's pass point, and
// options along rays from the ball toward and between the teammates, scored
// by the opponents near them, the pass's length and its angle to the
// receiver. Nothing in the per-cycle play asks it; it kicks through the
// decision maker's shared kick. Positions are global, angles degrees.
class OlderPass {
public:
    static constexpr int kTeam = 11;
    // The coarse field grid: columns along the length, rows across.
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    // Room for the ray options of one evaluation.
    static constexpr int kMaxRayOptions = 512;
    static constexpr int kMaxDirections = 64;

    OlderPass();

    // ---- One option per teammate ----
    // Teammate n may receive: known well enough, near enough, outside our
    // penalty area and no goalie or back.
    bool IsCandidate(int n) const;
    // His option of this cycle, made when the one held is not; nullptr when
    // he is no candidate. fullSpeed: the kick at the ball's top speed.
    const PassOption* TeammateOption(int n, bool fullSpeed = false);
    // Of the teammates with a sure enough option not behind me, the one whose
    // receive point lies farthest up field; 0 when none.
    int ChooseForwardTeammate();
    // Kicks the option at once, in one fast kick near their goalie or a close
    // opponent; a final kick leaves the pass's velocity for its notice.
    int ExecuteOption(const PassOption& option);
    // The same at a given global direction and speed.
    int KickWithAngle(const PassOption& option, float angle, float speed);
    // The least receiver confidence: seen within the last n cycles.
    void SetReceiverSeenWithin(int n);

    // ---- Options along rays ----
    // The global directions to try for passes toward teammates seen in those
    // directions (-100..100) from me, with more filled in beside and between
    // them; answers how many.
    static int PassDirections(const float* toTeammates, int count, float* out);
    // The stretch of a ray that one player reaches first.
    struct Stretch {
        char side;
        int n;
        float from;
        float to;
    };
    // Along the ray from the ball in the direction: the players ahead of it
    // in order, each with the stretch nearest to him, up to where the ray
    // leaves the pitch or the longest pass ends; answers how many.
    int RayStretches(float direction, Stretch* out, int room) const;
    // Evaluates every direction toward the candidate teammates into
    // RayOptions; answers how many options were kept.
    int EvaluateRays();
    // 0..1 by the opponents near the receive point and near the receiver,
    // the cell of the field grid, the pass's length and its angle to him.
    float OptionScore(const PassOption& option) const;
    // The option of RayOptions with the best score; nullptr when none.
    const PassOption* BestRayOption() const;
    // The cell of the field grid holding the point, row * kColumns + column.
    int GridCell(const Vector& point) const;
    // The teammates, opponents, options and the field grid for the display.
    void Draw() const;

    // ---- State ----
    float longestPass = 25;
    float minReceiverConf = 0.95f;
    float minOptionConf = 0.5001f;
    // The value of each grid cell for the score. The tables these come from
    // are not known here: every cell is 0.
    std::array<float, kRows * kColumns> cellValues{};
    std::array<PassOption, kTeam> options;  // teammate n at n - 1
    std::vector<PassOption> RayOptions;

private:
    // Points along one teammate's stretch of a ray, kept when sure enough.
    void EvaluateStretch(const Vector& ball, float direction, const Stretch& stretch);
    float CongestionScore(const Vector& receivePoint, const Vector& receiver) const;
    float DistanceAngleScore(const PassOption& option) const;
};

// A pass practice on the left side: number 1 with the ball evaluates lead
// passes to every known teammate (and kicks nothing), else fetches a ball
// near him when he is the fastest; while he is known the others stop a
// moving ball at their feet, fetch it when number 2 is the fastest and
// otherwise face it; all else scans.
void PassPractice();

namespace PassSkills {
namespace newPass {
class Pass;
}
}

// The older pass's small helpers on the pass part of the on-ball decision.
// Into the pass's B lists, sorted forward or backward as its own lists are.
void StorePassOptionB(PassSkills::newPass::Pass& pass, const PassOption& option);
// The opponent of the pass's Opponents who needs the fewest cycles to the
// point; 0 and the pass's kNever when none gets there.
int FastestOpponentTo(const PassSkills::newPass::Pass& pass, const Vector& point, int& cycles);

#endif
