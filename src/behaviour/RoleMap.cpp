/*
 * Stores and looks up the role-to-uniform assignment of the running scenario, indexed by role with
 * slot 0 unused.
 */
#include "behaviour/RoleMap.h"

#include "utility/MyError.h"

RoleMap TheRoleMap;

void RoleMap::Set(int role, int n)
{
    if (role < 1 || role > kRoles) {
        MyErrorF("RoleMap: no scenario role %d", role);
        return;
    }
    uniforms[role] = n;
}

int RoleMap::UniformToScenarioNumber(int n) const
{
    // Every empty role holds 0, so 0 would match them.
    if (n == 0)
        return 0;
    for (int role = 1; role <= kRoles; ++role) {
        if (uniforms[role] == n)
            return role;
    }
    return 0;
}

bool RoleMap::Empty() const
{
    for (int role = 1; role <= kRoles; ++role) {
        if (uniforms[role] != 0)
            return false;
    }
    return true;
}
