#include "behaviour/RoleMap.h"

RoleMap TheRoleMap;

int RoleMap::Uniform(int role) const
{
    const auto it = entries.find(role);
    return it == entries.end() ? 0 : it->second;
}

int RoleMap::UniformToScenarioNumber(int n) const
{
    if (n == 0)
        return 0;
    for (const auto& [role, uniform] : entries) {
        if (uniform == n)
            return role;
    }
    return 0;
}
