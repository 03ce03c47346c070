#ifndef QUORVANE_BEHAVIOUR_ROLEMAP_H
#define QUORVANE_BEHAVIOUR_ROLEMAP_H

#include <array>

// Who fills each role of the running scenario: scenario role 1..8 ->
// uniform number, 0 for a role nobody fills. Looking a role up never adds it.
class RoleMap {
public:
    static constexpr int kRoles = 8;

    void Clear() { uniforms.fill(0); }
    // A role outside 1..8 is reported and not kept.
    void Set(int role, int n);
    // 0 when the role is not filled.
    int Uniform(int role) const { return role >= 1 && role <= kRoles ? uniforms[role] : 0; }
    // The first role in ascending order that n fills; 0 for none and for n = 0.
    int UniformToScenarioNumber(int n) const;
    bool Empty() const;

private:
    std::array<int, kRoles + 1> uniforms{};
};

// The assignment of the running scenario, one for the process.
extern RoleMap TheRoleMap;

#endif
