#ifndef QUORVANE_BEHAVIOUR_FORMATIONS_H
#define QUORVANE_BEHAVIOUR_FORMATIONS_H

#include <string>

#include "geometry/Vector.h"
#include "runtime/FormationQueries.h"
#include "skills/TeamPositioning.h"
#include "utility/Time.h"

// The team's shape: where each teammate belongs for the current ball. It
// answers the formation queries of the skills, the drawing log and the
// statistics.
class Formations : public TeamPositioning, public FormationQueries {
public:
    static constexpr int kTeamSize = 11;

    Formations() = default;
    ~Formations() override = default;

    // Teammate n's home position, computed once per Time and kept; a number
    // outside 1..11 is reported and answers (0, 0).
    Vector GetHomePosition(int n) override;

    // The label word of my entry in the formation file's "[Players]"; empty
    // until that file has been read.
    static const std::string& PlayerLabel() { return PlayerLabelWord; }
    const char* MyPlayerLabel() const override { return PlayerLabelWord.c_str(); }
    static std::string PlayerLabelWord;

    // ---- Roles and opponent-name tests -----------------------------------
    // Role bits of uniform number n: goalie 1, sweeper 2, defender 4,
    // midfielder 8, forward 16. Until formations are read everyone is a
    // midfielder, the role that tips no test either way.
    int GetPlayerRole(int n) const override;
    int GetMyRole() const override;
    // Their team is one whose goalie the dribble need not fear in his area.
    // False until their name is known; then decided once for the process.
    bool IsOpponentInDribbleList() const override;
    // Any opponent is taken to tackle.
    bool IsOpponentInTackleList() const { return true; }
    // -1 until decided, then 0 or 1.
    static int DribbleListAnswer;
    // ---- end of roles and opponent-name tests ----------------------------

protected:
    Vector HomeCache[kTeamSize];
    Time HomeCacheTime[kTeamSize] = {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0},
                                     {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};

private:
    // Until formations are read every home is the centre spot.
    Vector HomePositionFor(int /*n*/) const { return Vector(0, 0); }
};

#endif
