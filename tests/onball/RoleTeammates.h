#ifndef QUORVANE_TESTS_ONBALL_ROLETEAMMATES_H
#define QUORVANE_TESTS_ONBALL_ROLETEAMMATES_H

#include <array>

#include "onball/OnBallWorld.h"

// The team's positioning with roles set by the test (0, no role, until
// set); teammates are where they were seen.
struct RolePositions : Positioning {
    std::array<int, 12> roles{};

    int GetPlayerRole(int n) const override { return n >= 1 && n <= 11 ? roles[n] : 0; }
    int GetMyRole() const override { return GetPlayerRole(Mem->MyNumber); }
    Vector GetTeammatePosition(int n) override { return Mem->TeammateAbsolutePosition(n); }
};

struct RoleTeammates : SeenTeammates {
    RolePositions positions;
    Positioning& TeamPositions() override { return positions; }
};

// The on-ball world with the team's roles under the test's control.
struct RoleWorld : OnBallWorld {
    RoleTeammates roleTeammates;
    ScopedProvider<TeammatePrediction> rolePrediction{roleTeammates};

    void Role(int n, int role) { roleTeammates.positions.roles[n] = role; }
};

#endif
