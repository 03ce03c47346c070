#ifndef QUORVANE_BEHAVIOUR_ROLEMAP_H
#define QUORVANE_BEHAVIOUR_ROLEMAP_H

#include <map>

// Who fills each role of the running scenario: scenario role -> uniform
// number. Looking a role up never adds it.
class RoleMap {
public:
    void Clear() { entries.clear(); }
    void Set(int role, int n) { entries[role] = n; }
    // 0 when the role is not filled.
    int Uniform(int role) const;
    // The first role in ascending order that n fills; 0 for none and for n = 0.
    int UniformToScenarioNumber(int n) const;
    bool Empty() const { return entries.empty(); }
    const std::map<int, int>& Entries() const { return entries; }

private:
    std::map<int, int> entries;
};

// The assignment of the running scenario, one for the process.
extern RoleMap TheRoleMap;

#endif
