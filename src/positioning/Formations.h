#ifndef QUORVANE_POSITIONING_FORMATIONS_H
#define QUORVANE_POSITIONING_FORMATIONS_H

#include <string>

#include "geometry/Vector.h"
#include "positioning/FormationData.h"
#include "runtime/FormationQueries.h"
#include "skills/TeamPositioning.h"
#include "utility/Time.h"

// The team's shape over the formation file's data: roles and lanes, where
// each teammate belongs for a ball position, the set-play start positions,
// and the tests on the opponents' name that switch tactics. Each object has
// its own formation type and home cache.
class Formations : public TeamPositioning, public FormationQueries {
public:
    static constexpr int kTeamSize = 11;

    Formations();
    ~Formations() override = default;

    // How closely j relates to i in the current formation (field players
    // 2..11 but our goalie); 0 otherwise.
    virtual int PlayerRelation(int i, int j) const;
    // The base dash power of teammate n.
    virtual float PlayerDashPower(int n) const;

    // 0 "[433", 1 "[433_offense", 2 "[523_defense"; others are refused.
    void SetFormation(int type);

    // ---- Roles and lanes ----
    // Role bits (PlayerRole) and lane bits (PlayerSide) of uniform number n
    // in the current formation; 0 before the file is read, and 0 after a
    // report for a number outside 1..11.
    int GetPlayerRole(int n) const override;
    int GetPlayerSide(int n) const;
    int GetMyRole() const override;
    int GetMySide() const;
    // A cursor over uniform numbers: start at RoleIterBegin, and loop while
    // it differs from RoleIterEnd and NextPlayerWithRole answers non-zero.
    static int RoleIterBegin() { return 0; }
    static int RoleIterEnd() { return kTeamSize; }
    // The next uniform number after the cursor that fits both masks, stored
    // in the cursor; 0 when none.
    int NextPlayerWithRole(int& cursor, int roleMask, int sideMask) const override;
    // Calls f(n) for every uniform number that fits both masks, in the
    // cursor's order.
    template <class F>
    void ForEachWithRole(int roleMask, int sideMask, F f) const
    {
        int cursor = RoleIterBegin();
        while (cursor != RoleIterEnd()) {
            const int n = NextPlayerWithRole(cursor, roleMask, sideMask);
            if (n == 0)
                return;
            f(n);
        }
    }
    // The first uniform number that fits both masks; 0 when none.
    int FirstWithRole(int roleMask, int sideMask) const
    {
        int cursor = RoleIterBegin();
        return NextPlayerWithRole(cursor, roleMask, sideMask);
    }

    // ---- Home positions ----
    // Teammate n's home position, computed once per Time and kept; a number
    // outside 1..11 is reported and answers (0, 0).
    Vector GetHomePosition(int n) override;
    // The same for a given ball position, not kept.
    Vector GetHomePositionForBall(const Vector& ball, int n);
    // The computation behind both: the ball (given or seen) through n's
    // pieces, his x band, the touch-line margin, the sweeper's place behind
    // the ball, their offside line, and in play on his own position when he
    // is already close enough.
    Vector _GetHomePosition(int n, bool useGivenPoint, const Vector& given) const;

    // ---- Set-play start positions ----
    Vector GetMyGoalieFreeKickPosition(int n);
    Vector GetMyKickInPosition(int n);
    Vector GetMyCornerKickPosition(int n);
    Vector GetMyGoalieKickPosition(int n);
    Vector GetMyFreeKickPosition(int n);
    Vector GetTheirFreeKickPosition(int n);
    Vector GetTheirGoalKickPosition(int n);
    Vector GetTheirCornerKickPosition(int n);
    Vector GetTheirKickInPosition(int n);

    // ---- Opponent-name tests ----
    // Each is false until their name is known, then decided once for the
    // process by a case-blind search of its list in the name.
    bool IsOpponentInFormationList() const;
    bool IsOpponentInDefenseList() const;
    // Their team is one whose goalie the dribble need not fear in his area.
    bool IsOpponentInDribbleList() const override;
    // Any opponent is taken to tackle.
    bool IsOpponentInTackleList() const { return true; }
    // -1 until decided, then 0 or 1.
    static int FormationListAnswer;
    static int DefenseListAnswer;
    static int DribbleListAnswer;

    // ---- Reference grid ----
    // The far corner of each cell of a 3 x 4 division of the pitch.
    void InitGridPoints();
    Vector GridPointForPos(const Vector& point) const;

    // The label word of my entry in the formation file's "[Players]".
    static const std::string& PlayerLabel() { return ::PlayerLabel; }
    static std::string& PlayerLabelWord;
    const char* MyPlayerLabel() const override { return ::PlayerLabel.c_str(); }

    // Set by the marking to get one dash at full power from the tactics' dash power, which clears it.
    bool full_power_once = false;

protected:
    const FormationData& Data() const { return TheFormationData[formation_type]; }

    int formation_type = 1;
    Vector grid[3][4];
    Vector HomeCache[kTeamSize];
    Time HomeCacheTime[kTeamSize] = {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0},
                                     {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}};
};

#endif
