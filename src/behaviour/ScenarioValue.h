#ifndef QUORVANE_BEHAVIOUR_SCENARIOVALUE_H
#define QUORVANE_BEHAVIOUR_SCENARIOVALUE_H

class ScenarioWorld;

// A number of a scenario plan: a constant, their offside line, the ball's x
// or y, or the x or y of the teammate filling a scenario role 1..8.
struct Value {
    static constexpr int kNone = 0;
    static constexpr int kConstant = 1;
    static constexpr int kOffsideLine = 2;
    static constexpr int kBallX = 3;
    static constexpr int kBallY = 4;
    // The x of role r is type kRoleX + r, its y kRoleY + r.
    static constexpr int kRoleX = 9;
    static constexpr int kRoleY = 19;
    static constexpr int kRoles = 8;

    int type = kNone;
    float constant = 0;

    static Value Constant(float c) { return Value{kConstant, c}; }
    static Value Of(int valueType) { return Value{valueType, 0}; }

    // 0 after a report when it cannot be known.
    float Evaluate(const ScenarioWorld& world) const;
};

#endif
