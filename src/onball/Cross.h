#ifndef QUORVANE_ONBALL_CROSS_H
#define QUORVANE_ONBALL_CROSS_H

#include <array>

#include "geometry/Vector.h"
#include "skills/Kick.h"

struct PositioningDecision;

// The cross part of the on-ball decision: near their penalty area, the ball
// goes to a teammate's receive point in that area when its path is free,
// valued by how badly their goalie stands for it, or else to a fixed point
// chosen by the ball's x band.
class Cross : public virtual Kick {
public:
    Cross() = default;

    // Chooses target and end speed; outAngle gets the target's direction
    // from the field centre. False when there is nothing to cross to.
    bool SelectTarget(float& outAngle);
    // Kicks to the target; the kick skill's result.
    int cross();

    // 1 when no opponent stands in the straight path, else 0.
    float IsPathFree(const Vector& from, const Vector& to) const;
    // How good a receive point is, 0..1: 0 in the goal cone or beyond the
    // offside line, more the farther their goalie has to go.
    float PointValue(const Vector& p) const;
    // Seen from where the ball comes to rest, the point lies between the
    // directions from the ball to the posts of their goal.
    bool InGoalCone(const Vector& p) const;

    // The receiver's side: whether forward n should go to a point of his own
    // for a cross, deciding for him into `decision`. The point search finds
    // none, so the answer is false and the decision is left as it was.
    bool GoToPoint(int n, PositioningDecision& decision);
    // Fills the grid (row i at y = -10 + i, column j at x = 36 + j): where
    // teammate n is nearest of us, how far a pass there from the ball's end
    // position beats an even chance, more in the middle rows; 0 elsewhere.
    // Its body lives with the routines nothing in play calls (src/uncalled/).
    void EvaluateGrid(int n);

    // An even chance for a pass: the receiver's test, and the grid's zero.
    static constexpr float kPassOk = 0.5f;
    // The grid of points near their goal that EvaluateGrid fills.
    static constexpr int kGridRows = 20;
    static constexpr int kGridColumns = 15;
    std::array<std::array<float, kGridColumns>, kGridRows> grid{};
    Vector target{0, 0};
    float endSpeed = 0;
};

#endif
