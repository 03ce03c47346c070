#ifndef QUORVANE_SKILLS_TEAMPOSITIONING_H
#define QUORVANE_SKILLS_TEAMPOSITIONING_H

#include "geometry/Vector.h"
#include "skills/PlayerRoles.h"
#include "utility/ProviderSlot.h"

// What the skills ask of the team's positioning object: its formation roles,
// where teammates are taken to be, its per-cycle estimate of who reaches the
// ball first, its movement steps and its opponent tests of ball points.
// The team behaviour implements it and start-up registers it. Until then the
// answers are those of a team that knows nothing yet: everyone a midfielder
// at the centre spot, nobody fastest, no step taken, no point safe.
class TeamPositioning {
public:
    // The dash power that lets the positioning choose it.
    static constexpr float kNoPower = 777;

    virtual ~TeamPositioning() = default;

    // ---- Formation ----
    // Role bits (PlayerRole) of teammate n.
    virtual int GetPlayerRole(int n) const;
    virtual int GetMyRole() const;
    // The next uniform number after the cursor whose role fits roleMask and
    // lane fits sideMask, stored in the cursor; 0 when none. Start with the
    // cursor at 0.
    virtual int NextPlayerWithRole(int& cursor, int roleMask, int sideMask) const;
    virtual Vector GetTeammatePosition(int n);
    // Their team's goalie need not be feared in his own area.
    virtual bool IsOpponentInDribbleList() const;

    // ---- Fastest player to the ball, this cycle's estimate ----
    // 0 while the ball is not known.
    virtual int FastestTeammate() const;
    virtual int FastestTeammateCycles() const;
    virtual int FastestOpponent() const;
    virtual int FastestOpponentCycles() const;
    virtual bool FastestTeammateCanIntercept() const;
    // Ours strictly first; theirs first or level.
    virtual bool TeammateFirstToBall() const;
    virtual bool OpponentFirstToBall() const;

    // ---- Movement steps: each queues at most one body command and answers whether it moved ----
    virtual bool MoveToPos(const Vector& target, float angleTolerance, float backDistance, bool stop,
                           float dashPower);
    virtual bool MoveBackToPos(const Vector& target, float angleTolerance, float dashPower);
    virtual bool StopMoving();

    // ---- Ball points ----
    // The first point from start toward end, every step metres, whose line
    // from `from` is clear of opponents by threshold degrees, else the
    // clearest; the clear angle goes to angle.
    virtual Vector FindFreePassPointOnSegment(const Vector& from, const Vector& start, const Vector& end,
                                              float& angle, float threshold, float step) const;
    // No opponent near the point can take a ball there without a tackle.
    virtual bool CheckWithoutTackle(const Vector& point, int mode, bool trace, float zone, float stopDistance) const;
    // As CheckWithoutTackle, and nobody can tackle it there either.
    virtual bool IsBallPointSafe(const Vector& point, int mode, bool trace, float zone, float stopDistance) const;
};

// nullptr restores the answers of a team that knows nothing yet.
inline void SetTeamPositioning(TeamPositioning* positioning)
{
    ProviderSlot<TeamPositioning>::Set(positioning);
}
inline TeamPositioning& TheTeamPositioning()
{
    return ProviderSlot<TeamPositioning>::Get();
}

#endif
