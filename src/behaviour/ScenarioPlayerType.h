#ifndef QUORVANE_BEHAVIOUR_SCENARIOPLAYERTYPE_H
#define QUORVANE_BEHAVIOUR_SCENARIOPLAYERTYPE_H

#include <vector>

class ScenarioWorld;

// Which players of the formation a scenario means: a list of role bits
// (sweeper 2, defender 4, midfielder 8, forward 16, all 31) and a list of
// lane codes (the kSide values below).
struct ScenarioPlayerType {
    static constexpr int kCenter = 0;
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kWingWithBall = 3;     // the wing the ball is on
    static constexpr int kWingWithoutBall = 4;  // the other wing
    static constexpr int kAll = 5;

    std::vector<int> roles;
    std::vector<int> sides;

    // Empty when either list is.
    bool Empty() const { return roles.empty() || sides.empty(); }
};

// The OR of the role list.
int PlayerTypeRoleMask(const ScenarioPlayerType& type);
// The formation's lane bits (1 left, 2 centre, 4 right) of the side list;
// the wings follow the ball's y, both wings while the ball is unknown.
int PlayerTypeSideMask(const ScenarioWorld& world, const ScenarioPlayerType& type);

#endif
